/*
 * Serves HTTP on loopback and passes each request to a router that runs on the main thread. A
 * server thread builds a WebCall, queues it through answerOnMainThread() and blocks until the
 * answer, the time limit or a stop. Handlers and queued tasks hold the shared State only weakly
 * and check its stopping flag, so neither outlives a stopped server unnoticed. stop() depends on
 * that flag to free the waiting threads before it joins.
 */
#include "native/web/LocalWebApi.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <thread>

#include "engine/FormText.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "native/ConfigMgr.h"

namespace native {

struct LocalWebApi::State {
    Router router;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

// Splits at "&" before decoding, so an encoded "&" or "=" stays inside its value. For "a=1&&b&a=2"
// the result is a = "1" and b = "": the empty pair is skipped and the second a is ignored.
std::map<std::string, std::string> LocalWebApi::decodeForm(const std::string& text) {
    std::map<std::string, std::string> params;
    std::size_t start = 0;
    // The last pair sets start to size() + 1, which ends the loop; empty text makes one pass and
    // yields nothing.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string_view pair(text.data() + start, end - start);
        if (!pair.empty()) {
            std::size_t eq = pair.find('=');
            std::string name = engine::FormText::decode(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? std::string() : engine::FormText::decode(pair.substr(eq + 1));
            if (!name.empty()) params.emplace(std::move(name), std::move(value));  // the first one wins
        }
        start = end + 1;
    }
    return params;
}

// Runs the router on the main thread and waits for its answer; a stopping
// server or a main thread that does not come round answers 503.
WebAnswer LocalWebApi::answerOnMainThread(const std::weak_ptr<State>& weak, WebCall call) {
    // Shared with the queued task, because the waiting thread may give up first and the task must
    // still have a promise to fill.
    auto promise = std::make_shared<std::promise<WebAnswer>>();
    auto future = promise->get_future();
    engine::MainThreadQueue::instance().post([weak, call = std::move(call), promise] {
        auto state = weak.lock();
        WebAnswer answer;
        // Checked again on the main thread, as the server may have stopped or been destroyed while
        // the task sat in the queue.
        if (!state || state->stopping) {
            answer = WebAnswer::failure(503, "stopping");
        } else {
            // An exception from the router becomes a 500 answer here instead of escaping into the
            // main thread's queue.
            try {
                answer = state->router(call);
            } catch (const std::exception& e) {
                engine::Log::line("LocalWebApi: " + call.method + " " + call.path + " failed: " + e.what());
                answer = WebAnswer::failure(500, "internal error");
            }
        }
        promise->set_value(std::move(answer));
    });
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(LocalWebApi::kMainThreadWaitMs);
    // Waits in steps of 10 ms rather than once for the full limit. When stop() runs on the main
    // thread the queue cannot advance, so the request must notice the flag itself or the join
    // would wait out the limit.
    while (future.wait_for(milliseconds(10)) != std::future_status::ready) {
        auto state = weak.lock();
        if (!state || state->stopping || steady_clock::now() >= until) return WebAnswer::failure(503, "unavailable");
    }
    try {
        return future.get();
    } catch (const std::future_error&) {  // the queue was cleared before it ran
        return WebAnswer::failure(503, "unavailable");
    }
}

LocalWebApi::LocalWebApi(Router router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
}

LocalWebApi::~LocalWebApi() { stop(); }

bool LocalWebApi::start() {
    if (running()) return true;
    std::weak_ptr<State> weak = state_;
    auto handle = [weak](const char* method) {
        return [weak, method](const httplib::Request& request, httplib::Response& response) {
            WebCall call;
            call.method = method;
            call.path = request.path;
            // A POST takes its parameters from the body alone; the other methods use the query
            // that httplib has already decoded.
            if (call.method == "POST")
                call.params = decodeForm(request.body);
            else
                for (const auto& [name, value] : request.params) call.params.emplace(name, value);
            WebAnswer answer = answerOnMainThread(weak, std::move(call));
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType.c_str());
        };
    };
    auto& server = state_->server;
    // One request per connection: an idle kept-alive connection would hold
    // stop() until its keep-alive time ran out.
    server.set_keep_alive_max_count(1);
    server.Get(".*", handle("GET"));
    server.Post(".*", handle("POST"));
    server.Delete(".*", handle("DELETE"));
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port <= 0) {
        engine::Log::line("LocalWebApi: could not listen on 127.0.0.1");
        state_->port = 0;
        return false;
    }
    // Reset before the thread starts, so that a restart after stop() does not answer its first
    // requests with 503.
    state_->stopping = false;
    // The thread gets a raw pointer and does not keep State alive; the destructor's stop() joins
    // it before state_ is released.
    state_->thread = std::thread([state = state_.get()] { state->server.listen_after_bind(); });
    // stop() only reaches a server that has begun listening.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Log::line("LocalWebApi: listening on " + origin());
    return true;
}

void LocalWebApi::stop() {
    if (!state_->thread.joinable()) return;
    // Set before the server is stopped, so requests waiting in answerOnMainThread() return and the
    // join can finish.
    state_->stopping = true;
    state_->server.stop();
    state_->thread.join();
    state_->port = 0;
}

bool LocalWebApi::running() const { return state_->thread.joinable() && !state_->stopping; }

int LocalWebApi::port() const { return state_->port; }

std::string LocalWebApi::origin() const {
    return running() ? "http://127.0.0.1:" + std::to_string(state_->port) : std::string();
}

void LocalWebApi::pointConfigAt(ConfigMgr& config) const {
    const std::string packaged = kPackagedOrigin;
    const std::string here = origin();
    if (here.empty()) return;
    for (int slot = 0; slot < CONFIG_URL_COUNT; ++slot) {
        std::string url = config.GetUrl(slot, false);
        if (url.compare(0, packaged.size(), packaged) == 0) config.SetUrl(slot, here + url.substr(packaged.size()));
    }
}

}  // namespace native

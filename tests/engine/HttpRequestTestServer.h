#pragma once
// A real HTTP server on loopback for tests: records every request it gets
// (method, path, raw query, body) and answers from fixtures set per method
// and path. Unknown routes answer 404. A fixture may hold its answer back
// (to make a client time out); the server releases it when it stops.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class HttpRequestTestServer {
public:
    struct Hit {
        std::string method;
        std::string path;   // as sent, without the query
        std::string query;  // raw text after '?', still encoded
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        int delayMs = 0;
    };

    HttpRequestTestServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Delete(".*", handler);
        server_.Put(".*", handler);
        // One request per connection, so stopping never waits on an idle
        // keep-alive connection.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ~HttpRequestTestServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& pathAndQuery) const { return base() + pathAndQuery; }

    void answer(const std::string& method, const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[{method, path}] = std::move(reply);
    }

    std::vector<Hit> hits() const {
        std::lock_guard lock(mutex_);
        return hits_;
    }

private:
    void serve(const httplib::Request& req, httplib::Response& res) {
        Hit hit;
        hit.method = req.method;
        const std::string& target = req.target;
        size_t q = target.find('?');
        hit.path = target.substr(0, q);
        if (q != std::string::npos) hit.query = target.substr(q + 1);
        hit.body = req.body;
        Reply reply;
        reply.status = 404;
        std::unique_lock lock(mutex_);
        hits_.push_back(hit);
        auto it = replies_.find({hit.method, hit.path});
        if (it != replies_.end()) reply = it->second;
        if (reply.delayMs > 0)
            cv_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return released_; });
        lock.unlock();
        res.status = reply.status;
        if (!reply.body.empty()) res.set_content(reply.body, reply.contentType.c_str());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    std::map<std::pair<std::string, std::string>, Reply> replies_;
    std::vector<Hit> hits_;
};

}  // namespace testsupport

/*
 * Runs transfers side by side on one background thread, using libcurl's multi interface. submit()
 * queues a job under a mutex and wakes the thread; run() turns queued jobs into curl handles,
 * drives them and calls each finished job's done function on that thread. Jobs still waiting or
 * running at shutdown are dropped without a call to done.
 */
#include "engine/HttpRequestWorker.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

// One transfer in flight: the job and what the answer has brought so far.
struct Transfer {
    HttpRequestWorker::Job job;
    std::string received;
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->received.append(data, size * count);
    // Any other count would make libcurl abort the transfer with a write error.
    return size * count;
}

// The handle keeps pointers into t, so t must stay at the same address until the transfer is over.
CURL* makeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, t.job.url.c_str());
    // Stops libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.job.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.job.timeoutMs);
    // Other schemes, such as file, are refused by libcurl.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    switch (t.job.method) {
    case HttpRequest::Method::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case HttpRequest::Method::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body contain NUL bytes, and lets an empty one be sent as such.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.job.body.size()));
        // libcurl does not copy this buffer; it stays valid because the job lives inside the
        // Transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.job.body.c_str());
        break;
    case HttpRequest::Method::Delete:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    }
    return easy;
}

HttpRequest::Result resultOf(CURL* easy, CURLcode code, Transfer& t) {
    HttpRequest::Result r;
    // CURLE_OK means that an answer arrived, whatever its status: a 404 keeps its body and leaves
    // error empty. On failure the status stays 0 and any partial body is discarded.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        r.body = std::move(t.received);
    } else {
        r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        r.error = curl_easy_strerror(code);
    }
    return r;
}

}  // namespace

HttpRequestWorker& HttpRequestWorker::instance() {
    static HttpRequestWorker worker;
    return worker;
}

HttpRequestWorker::HttpRequestWorker() {
    // The queue must outlive this worker: constructed first, destroyed last.
    MainThreadQueue::instance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because run() uses the multi handle from its first lines.
    thread_ = std::thread([this] { run(); });
}

HttpRequestWorker::~HttpRequestWorker() {
    // The flag is set before the wakeup so that the woken loop sees it. The join comes before the
    // cleanup, as the thread uses the multi handle until it ends.
    stop_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void HttpRequestWorker::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
    }
    // A wakeup sent while the thread is not polling makes its next poll return at once, so a new
    // job does not wait out the poll time.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpRequestWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Touched by this thread only, so it needs no lock. The unique_ptr keeps each Transfer at a
    // fixed address while the map changes.
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    while (!stop_) {
        std::vector<Job> fresh;
        {
            std::lock_guard lock(mutex_);
            // Swapping empties the queue quickly, so submit() is not blocked while handles are set
            // up or done functions run.
            fresh.swap(incoming_);
        }
        for (auto& job : fresh) {
            auto t = std::make_unique<Transfer>();
            t->job = std::move(job);
            CURL* easy = makeEasy(*t);
            if (!easy) {
                HttpRequest::Result r;
                r.error = "cannot create a transfer";
                t->job.done(std::move(r));
                continue;
            }
            curl_multi_add_handle(multi, easy);
            active.emplace(easy, std::move(t));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Handle and result are copied out first: the message is no longer valid once the
            // handle is removed.
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = active.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (it != active.end()) {
                auto t = std::move(it->second);
                active.erase(it);
                t->job.done(resultOf(easy, code, *t));
            }
            curl_easy_cleanup(easy);
        }
        // Sleeps until there is socket activity, a curl timer, a wakeup or one second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before they are freed, and the destructor cleans that up
    // only after this thread has ended.
    for (auto& [easy, t] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace engine

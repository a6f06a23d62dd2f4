#pragma once
// The one background thread that runs every HTTP transfer, all at once,
// through a libcurl multi handle. Jobs finish by calling their done function
// on this thread; HttpRequest posts the answer on to the main thread.
// At exit the thread stops, abandoning transfers still in flight.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpRequest.h"

namespace engine {

class HttpRequestWorker {
public:
    struct Job {
        HttpRequest::Method method = HttpRequest::Method::Get;
        std::string url;
        std::string body;
        long timeoutMs = 10000;
        std::function<void(HttpRequest::Result)> done;
    };

    static HttpRequestWorker& instance();

    // Thread-safe.
    void submit(Job job);

    HttpRequestWorker(const HttpRequestWorker&) = delete;
    HttpRequestWorker& operator=(const HttpRequestWorker&) = delete;
    ~HttpRequestWorker();

private:
    HttpRequestWorker();
    void run();

    std::mutex mutex_;
    std::vector<Job> incoming_;
    std::atomic<bool> stop_{false};
    void* multi_ = nullptr;  // CURLM*
    std::thread thread_;
};

}  // namespace engine

#pragma once
// Work handed to the main thread. Worker threads (HTTP) and the native core
// post closures here; the director drains the queue once per step, so every
// answer is delivered on the main thread, never inside the call that asked.
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    // Thread-safe: may be called from any thread.
    void post(std::function<void()> task);

    // Main thread only: runs the tasks queued before the call, in order.
    // Tasks posted while draining run on the next drain.
    void drain();

    // Drops every queued task (a fresh app context in tests).
    void clear();

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace engine

#pragma once
// Timers on the virtual clock: per-frame updates, repeating intervals with a
// repeat count and a first delay, one-shot delays, each found by a key and a
// target (any object identity; nodes use themselves). A target may carry a
// lifetime token: once it expires its timers never fire again. Timers may be
// added, removed or their target destroyed from inside a callback.
//
// Timing is exact: a timer added before a frame counts that frame's whole
// dt; one added during a frame starts counting at the next. A long frame
// fires an interval timer as many times as its interval fits.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    // Replaces a timer with the same key and target. `repeat` is the number
    // of runs after the first; interval 0 runs once every frame.
    void schedule(Callback fn, const void* target, double interval, unsigned repeat, double delay,
                  bool paused, const std::string& key, std::weak_ptr<void> token = {});
    void schedule(Callback fn, const void* target, double interval, bool paused, const std::string& key,
                  std::weak_ptr<void> token = {});
    void scheduleOnce(Callback fn, const void* target, double delay, const std::string& key,
                      std::weak_ptr<void> token = {});
    // Per-frame call before interval timers; lower priority runs first.
    void scheduleUpdate(Callback fn, const void* target, int priority, bool paused,
                        std::weak_ptr<void> token = {});
    void unscheduleUpdate(const void* target);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Handle form: a repeating timer without target, stopped by its id (> 0).
    std::uint64_t scheduleHandle(Callback fn, double interval, bool paused);
    void unscheduleHandle(std::uint64_t id);

    // A paused target's timers keep their progress and fire on resume.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Drops timers and the pause mark of a target that is being destroyed.
    void forgetTarget(const void* target);

    // Marks the frame boundary: timers added from now on wait for the next frame.
    void beginFrame() { ++frame_; }
    void update(double dt);

    std::size_t timerCount() const;

private:
    struct Timer {
        std::string key;
        const void* target = nullptr;
        std::weak_ptr<void> token;
        bool hasToken = false;
        Callback fn;
        bool isUpdate = false;
        int priority = 0;
        double interval = 0;
        unsigned repeat = 0;
        double delay = 0;
        bool useDelay = false;
        double elapsed = 0;
        unsigned runs = 0;
        bool paused = false;
        bool removed = false;
        std::uint64_t frameAdded = 0;
        std::uint64_t seq = 0;
    };

    void add(Timer t);
    bool runnable(const Timer& t) const;
    void tick(const std::shared_ptr<Timer>& t, double dt);
    void purge();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const void*> pausedTargets_;
    std::uint64_t frame_ = 0;
    std::uint64_t seq_ = 0;
    std::uint64_t nextHandle_ = 1;
    int updating_ = 0;
};

}  // namespace engine

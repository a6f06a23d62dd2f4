/*
 * Runs callbacks from one ordered list, updates first and interval timers after them. A frame is
 * beginFrame() followed by update(): a timer is skipped while its frameAdded equals the current
 * frame number, so it needs a beginFrame() after it was added. Removal only marks a timer, and
 * purge() erases marked ones once no update() is running. That lets callbacks change the list
 * freely while a frame is in progress.
 */
#include "engine/Scheduler.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Tolerance for sums of frame times such as 1/60 that fall a hair short,
// and for times given in single precision.
constexpr double kEpsilon = 1e-6;

// A failing timer is logged; the frame goes on with the other timers.
void call(const Scheduler::Callback& fn, double dt, const std::string& key) {
    // Nothing may escape from here: update() would miss its --updating_, and purge() would then
    // stay blocked.
    try {
        fn(static_cast<float>(dt));
    } catch (const std::exception& e) {
        Log::line("Scheduler: timer '" + key + "' failed: " + e.what());
    } catch (...) {
        Log::line("Scheduler: timer '" + key + "' failed");
    }
}
}

void Scheduler::add(Timer t) {
    t.frameAdded = frame_;
    t.seq = ++seq_;
    t.useDelay = t.delay > 0;
    auto ptr = std::make_shared<Timer>(std::move(t));
    if (ptr->isUpdate) {
        // Updates stay ahead of interval timers, sorted by priority.
        auto pos = std::find_if(timers_.begin(), timers_.end(), [&](const auto& o) {
            // Stops at the first greater priority, so equal priorities keep the order in which
            // they were added: a new 0 among 0, 0, 5 goes just before the 5.
            return !o->isUpdate || o->priority > ptr->priority;
        });
        timers_.insert(pos, std::move(ptr));
    } else {
        timers_.push_back(std::move(ptr));
    }
}

void Scheduler::schedule(Callback fn, const void* target, double interval, unsigned repeat, double delay,
                         bool paused, const std::string& key, std::weak_ptr<void> token) {
    // Keeps key and target unique among interval timers; updates are not touched by this.
    unschedule(key, target);
    Timer t;
    t.key = key;
    t.target = target;
    // An empty weak_ptr also reports expired, so this flag tells a timer without a token from one
    // whose token has died. It must be read before the token is moved.
    t.hasToken = !token.expired();
    t.token = std::move(token);
    t.fn = std::move(fn);
    t.interval = std::max(0.0, interval);
    t.repeat = repeat;
    t.delay = std::max(0.0, delay);
    t.paused = paused;
    add(std::move(t));
}

void Scheduler::schedule(Callback fn, const void* target, double interval, bool paused, const std::string& key,
                         std::weak_ptr<void> token) {
    schedule(std::move(fn), target, interval, kRepeatForever, 0, paused, key, std::move(token));
}

void Scheduler::scheduleOnce(Callback fn, const void* target, double delay, const std::string& key,
                             std::weak_ptr<void> token) {
    // Interval 0 with repeat 0 means a single run; without a delay it comes in the first frame the
    // timer may run.
    schedule(std::move(fn), target, 0, 0, delay, false, key, std::move(token));
}

void Scheduler::scheduleUpdate(Callback fn, const void* target, int priority, bool paused,
                               std::weak_ptr<void> token) {
    // A target has at most one update, so a new one replaces the old.
    unscheduleUpdate(target);
    Timer t;
    t.target = target;
    t.hasToken = !token.expired();
    t.token = std::move(token);
    t.fn = std::move(fn);
    t.isUpdate = true;
    t.priority = priority;
    t.repeat = kRepeatForever;
    t.paused = paused;
    add(std::move(t));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& t : timers_)
        if (t->isUpdate && t->target == target) t->removed = true;
    purge();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    // The mark takes effect at once, even for a timer still waiting in the running frame's
    // snapshot.
    for (auto& t : timers_)
        if (!t->isUpdate && t->target == target && t->key == key) t->removed = true;
    purge();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->removed = true;
    purge();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->removed = true;
    pausedTargets_.clear();
    purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->removed && !t->isUpdate && t->target == target && t->key == key &&
               (!t->hasToken || !t->token.expired());
    });
}

std::uint64_t Scheduler::scheduleHandle(Callback fn, double interval, bool paused) {
    std::uint64_t id = nextHandle_++;
    schedule(std::move(fn), nullptr, interval, kRepeatForever, 0, paused, "#handle" + std::to_string(id));
    return id;
}

void Scheduler::unscheduleHandle(std::uint64_t id) { unschedule("#handle" + std::to_string(id), nullptr); }

void Scheduler::pauseTarget(const void* target) { pausedTargets_.insert(target); }
void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::forgetTarget(const void* target) {
    // A later object may get the same address and would otherwise start out paused.
    pausedTargets_.erase(target);
    unscheduleAllForTarget(target);
}

bool Scheduler::runnable(const Timer& t) const {
    if (t.removed || t.paused || t.frameAdded == frame_) return false;
    if (t.hasToken && t.token.expired()) return false;
    // Timers without a target cannot be held back by pauseTarget().
    return t.target == nullptr || pausedTargets_.count(t.target) == 0;
}

void Scheduler::tick(const std::shared_ptr<Timer>& t, double dt) {
    // Every-frame timers get the real frame time and need no accumulation.
    if (t->isUpdate || (t->interval == 0 && !t->useDelay)) {
        call(t->fn, dt, t->key);
        // The first run is not counted as a repeat: with repeat 2, the third run makes 3 > 2 and
        // removes the timer.
        if (!t->isUpdate && t->repeat != kRepeatForever && ++t->runs > t->repeat) t->removed = true;
        return;
    }
    t->elapsed += dt;
    // Asked again before each firing, because the callback may have removed or paused its own
    // timer. With interval 0.5 and 1.2 elapsed it fires twice and carries 0.2 over.
    while (runnable(*t)) {
        double threshold = t->useDelay ? t->delay : t->interval;
        if (t->elapsed + kEpsilon < threshold) break;
        t->elapsed -= threshold;
        t->useDelay = false;
        // The callback receives the delay or interval that was due, not the frame's dt.
        call(t->fn, threshold, t->key);
        if (t->repeat != kRepeatForever && ++t->runs > t->repeat) {
            t->removed = true;
            break;
        }
        // Without this break the threshold would be 0 and the loop would go on firing within the
        // same frame.
        if (t->interval == 0) {  // after its delay, an every-frame timer runs once per frame
            t->elapsed = 0;
            break;
        }
    }
}

void Scheduler::update(double dt) {
    ++updating_;
    // A snapshot: callbacks may add or remove timers; added ones wait for the
    // next frame, removed ones are only marked until the frame ends.
    auto snapshot = timers_;
    for (const auto& t : snapshot)
        if (runnable(*t)) tick(t, dt);
    // A counter rather than a flag, so a nested update() does not let purge() run before the
    // outermost one ends.
    --updating_;
    purge();
}

void Scheduler::purge() {
    if (updating_ > 0) return;  // the frame's snapshot still refers to them
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const auto& t) { return t->removed || (t->hasToken && t->token.expired()); }),
                  timers_.end());
}

std::size_t Scheduler::timerCount() const {
    // Filters like purge(), since dead timers may still be in the list.
    return std::count_if(timers_.begin(), timers_.end(),
                         [](const auto& t) { return !t->removed && (!t->hasToken || !t->token.expired()); });
}

}  // namespace engine

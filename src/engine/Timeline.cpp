/*
 * Plays keyframed changes on a target node and its descendants, with callbacks along the way.
 * play() and gotoFrameAndPlay() choose a time range through startRange(); step() then moves now_
 * through it, and reach() reports the events passed before applyTracks() writes the blended values
 * into the nodes. A range may be chosen before there is a target, since startWithTarget() applies
 * the current pose on attachment.
 */
#include "engine/Timeline.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Timeline::Timeline(double duration, std::vector<Clip> clips, std::vector<FrameEvent> events, std::vector<Track> tracks)
    : duration_(std::max(0.0, duration)), clips_(std::move(clips)), events_(std::move(events)), tracks_(std::move(tracks)) {
    // The check keeps a clone, whose copied clips already hold "default", from getting a second
    // one.
    if (!IsAnimationInfoExists("default")) clips_.push_back({"default", 0, duration_});
    std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& t : tracks_)
        std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // With the end set here, resume() without an earlier play() runs the full length.
    end_ = duration_;
}

// Position, speed and callbacks are not carried over.
std::shared_ptr<Timeline> Timeline::cloneTimeline() const {
    auto t = std::make_shared<Timeline>(duration_, clips_, events_, tracks_);
    t->setTag(getTag());
    return t;
}

bool Timeline::IsAnimationInfoExists(const std::string& name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; });
}

bool Timeline::play(const std::string& clipName, bool loop) {
    for (auto& c : clips_)
        if (c.name == clipName) {
            startRange(c.start, c.end, loop, c.name);
            return true;
        }
    Log::line("Timeline: no animation named '" + clipName + "'");
    return false;
}

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
    // The constant is a double, so frame 90 gives 1.5 seconds.
    startRange(std::max(0, startFrame) / kFramesPerSecond, duration_, loop, "");
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    startRange(std::max(0, startFrame) / kFramesPerSecond, std::max(0, endFrame) / kFramesPerSecond, loop, "");
}

void Timeline::gotoFrameAndPause(int frame) {
    now_ = std::clamp(std::max(0, frame) / kFramesPerSecond, 0.0, duration_);
    playing_ = false;
    applyTracks(now_);
}

int Timeline::getCurrentFrame() const { return static_cast<int>(std::lround(now_ * kFramesPerSecond)); }

void Timeline::setAnimationEndCallFunc(const std::string& clip, std::function<void()> fn) {
    for (auto& [name, cb] : clipEnd_)
        if (name == clip) {
            cb = std::move(fn);
            return;
        }
    clipEnd_.emplace_back(clip, std::move(fn));
}

void Timeline::startRange(double from, double to, bool loop, const std::string& clip) {
    start_ = std::clamp(from, 0.0, duration_);
    end_ = std::clamp(to, start_, duration_);
    now_ = start_;
    // An empty range must not loop: step() would use up no time on it and never leave its loop.
    loop_ = loop && end_ > start_;
    clip_ = clip;
    playing_ = true;
    applyTracks(now_);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    applyTracks(now_);
}

void Timeline::step(double dt) {
    if (!playing_ || !target_) return;
    double left = dt * speed_;
    // The second test lets a range already at its end, such as an empty one, finish with no time
    // left to spend.
    while (left > 0 || now_ >= end_ - kActionEpsilon) {
        double to = std::min(now_ + left, end_);
        bool atEnd = to + kActionEpsilon >= end_;
        if (atEnd) to = end_;
        // Time beyond the end carries into the next loop: from 0.9 with 0.25 to spend and an end
        // at 1.0, 0.15 is left.
        left -= to - now_;
        double from = now_;
        now_ = to;
        reach(from, to);
        if (!target_) return;
        if (!atEnd) return;
        // The local token is tested before target_, because a callback that destroys the node may
        // take this timeline with it.
        std::weak_ptr<void> token = target_->getLifetimeToken();
        if (lastFrame_) {
            auto cb = lastFrame_;
            cb();
            if (token.expired() || !target_) return;
        }
        for (auto& [name, cb] : clipEnd_)
            if (name == clip_ && cb) {
                // The copy keeps the function alive if the callback replaces itself, and the break
                // avoids iterating a vector it may have grown.
                auto fn = cb;
                fn();
                if (token.expired() || !target_) return;
                break;
            }
        if (!loop_) {
            playing_ = false;
            return;
        }
        now_ = start_;
        applyTracks(now_);
        if (left <= kActionEpsilon) return;
    }
}

void Timeline::reach(double from, double to) {
    if (frameEvent_) {
        std::weak_ptr<void> token = target_->getLifetimeToken();
        for (auto& e : events_) {
            // The start of the range counts as inside, other step starts do not: going from 0 to
            // 0.5 to 1, an event at 0.5 fires once, in the first step.
            bool inside = from == start_ ? e.time >= from - kActionEpsilon : e.time > from + kActionEpsilon;
            if (!inside || e.time > to + kActionEpsilon) continue;
            auto fn = frameEvent_;
            fn(e.name);
            if (token.expired() || !target_) return;
        }
    }
    applyTracks(to);
}

namespace {
// A plain number answers for any index, so 5 as a "position" sets both x and y to 5.
double number(const nlohmann::json& v, std::size_t i = 0) {
    if (v.is_number()) return v.get<double>();
    if (v.is_array() && v.size() > i && v[i].is_number()) return v[i].get<double>();
    return 0;
}
}  // namespace

void Timeline::applyTracks(double at) {
    if (!target_) return;
    for (auto& t : tracks_) {
        if (t.keys.empty()) continue;
        Node* n = t.node.empty() || t.node == target_->getName() ? target_ : target_->findDescendantByName(t.node).get();
        if (!n) continue;
        // The keys around `at`: before the first key the first holds, after the last the last.
        std::size_t i = 0;
        while (i + 1 < t.keys.size() && t.keys[i + 1].time <= at + kActionEpsilon) ++i;
        const Key& a = t.keys[i];
        const Key& b = i + 1 < t.keys.size() ? t.keys[i + 1] : a;
        // Keys of 10 at 1.0 and 30 at 2.0 give k = 0.25 and a value of 15 at 1.25. Outside the
        // keys k is 0.
        double k = (b.time > a.time && at > a.time) ? std::min(1.0, (at - a.time) / (b.time - a.time)) : 0.0;
        auto mix = [&](std::size_t idx) { return number(a.value, idx) + (number(b.value, idx) - number(a.value, idx)) * k; };
        const std::string& p = t.property;
        if (p == "x") n->setPositionX(float(mix(0)));
        else if (p == "y") n->setPositionY(float(mix(0)));
        else if (p == "position") n->setPosition(float(mix(0)), float(mix(1)));
        else if (p == "scale") n->setScale(float(mix(0)));
        else if (p == "scaleX") n->setScaleX(float(mix(0)));
        else if (p == "scaleY") n->setScaleY(float(mix(0)));
        else if (p == "rotation") n->setRotation(float(mix(0)));
        else if (p == "opacity") n->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(mix(0)), 0L, 255L)));
        else if (p == "visible") n->setVisible(a.value.is_boolean() ? a.value.get<bool>() : number(a.value) != 0);
    }
}

}  // namespace engine

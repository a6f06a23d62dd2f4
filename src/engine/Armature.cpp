/*
 * Plays the movements of an armature on a clock that advance moves forward. Armature::create
 * registers the player with the director's timeline manager; play and playWithIndex look a
 * movement up and hand it to start, which resets the clock. From then on advance fires frame
 * events and completion callbacks as their times are crossed.
 */
#include "engine/Armature.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

std::shared_ptr<Armature> Armature::create(const std::string& name) {
    auto a = std::make_shared<Armature>(name);
    Director::getInstance()->getTimelineManager()->add(a->animation_, a.get());
    return a;
}

Armature::Armature(std::string name) : name_(std::move(name)), animation_(std::make_shared<ArmatureAnimation>(this)) {
    if (auto* d = ArmatureDataManager::getInstance().getArmatureData(name_)) data_ = *d;
    else Log::line("Armature: no data for '" + name_ + "'");
    setAnchorPoint({0.5f, 0.5f});
}

int ArmatureAnimation::getMovementCount() const { return static_cast<int>(owner_->getData().movements.size()); }

bool ArmatureAnimation::play(const std::string& name, int loop) {
    for (auto& m : owner_->getData().movements)
        if (m.name == name) return start(m, loop);
    Log::line("Armature: '" + owner_->getArmatureName() + "' has no movement '" + name + "'");
    return false;
}

bool ArmatureAnimation::playWithIndex(int index, int loop) {
    auto& ms = owner_->getData().movements;
    if (index < 0 || index >= static_cast<int>(ms.size())) {
        Log::line("Armature: '" + owner_->getArmatureName() + "' has no movement " + std::to_string(index));
        return false;
    }
    return start(ms[index], loop);
}

bool ArmatureAnimation::start(const ArmatureDataManager::Movement& m, int loop) {
    movement_ = m;
    current_ = m.name;
    now_ = 0;
    loop_ = loop < 0 ? m.loop : loop > 0;
    // A looping movement of zero length would use up no time and keep advance in its loop forever.
    if (movement_.duration <= 0) loop_ = false;
    playing_ = true;
    paused_ = false;
    if (movementCb_) {
        // The callback runs from a copy, so it may install another callback without destroying the
        // function being executed.
        auto cb = movementCb_;
        cb(owner_, MovementEventType::START, current_);
    }
    return true;
}

void ArmatureAnimation::advance(double dt) {
    if (!playing_ || paused_) return;
    // A callback may destroy the armature and this player with it; once the token has expired, no
    // member may be touched.
    std::weak_ptr<void> token = owner_->getLifetimeToken();
    double left = dt * speed_;
    double d = movement_.duration;
    // Each turn covers the time up to the movement's end. At 0.75 of a looping 1 second movement,
    // a step of 0.5 runs to 1, then carries the remaining 0.25 into the next pass.
    for (;;) {
        double to = std::min(now_ + left, d);
        bool atEnd = to + kActionEpsilon >= d;
        if (atEnd) to = d;
        if (frameCb_)
            for (auto& e : movement_.events) {
                // A pass starting at 0 includes events at time 0; later steps exclude their start,
                // so an event on a boundary isn't fired twice.
                bool inside = now_ == 0 ? e.time >= 0 : e.time > now_ + kActionEpsilon;
                if (!inside || e.time > to + kActionEpsilon) continue;
                auto cb = frameCb_;
                cb(e.name);
                if (token.expired() || !playing_) return;
            }
        left -= to - now_;
        now_ = to;
        if (!atEnd) return;
        bool again = loop_;
        // Cleared before the callback, so a play() made inside it stays in force.
        if (!again) playing_ = false;
        if (movementCb_) {
            auto cb = movementCb_;
            cb(owner_, again ? MovementEventType::LOOP_COMPLETE : MovementEventType::COMPLETE, current_);
            if (token.expired()) return;
        }
        if (!again || !playing_) return;
        now_ = 0;
        if (left <= kActionEpsilon) return;
    }
}

}  // namespace engine

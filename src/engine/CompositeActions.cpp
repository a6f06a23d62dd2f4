/*
 * Drives child actions from the progress of their container. Sequence, Spawn and Repeat turn t
 * back into seconds and give each running child its own progress from 0 to 1, while RepeatForever
 * adds up dt itself. A child is started, updated up to 1.0 and then stopped. target_ can become
 * null during a child's call, so it is tested again before work goes on.
 */
#include "engine/CompositeActions.h"

#include <algorithm>

namespace engine {

namespace {
// Works on its own copy. The constructors filter once for the duration, as the base is built
// first, and only then move the list into actions_.
std::vector<FiniteActionPtr> withoutNulls(std::vector<FiniteActionPtr> v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}
double totalOf(const std::vector<FiniteActionPtr>& v) {
    double sum = 0;
    for (auto& a : v) sum += a->getDuration();
    return sum;
}
double longestOf(const std::vector<FiniteActionPtr>& v) {
    double m = 0;
    for (auto& a : v) m = std::max(m, a->getDuration());
    return m;
}
}  // namespace

// --- Sequence ------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteActionPtr> actions)
    : ActionInterval(totalOf(withoutNulls(actions))), actions_(withoutNulls(std::move(actions))) {
    // Durations 1, 2 and 0.5 give the starts 0, 1 and 3.
    double at = 0;
    for (auto& a : actions_) {
        starts_.push_back(at);
        at += a->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = -1;
    currentFinished_ = false;
}

void Sequence::update(double t) {
    if (actions_.empty()) return;
    // At the end the duration is taken as it is, so rounding cannot leave the last child short.
    double now = t >= 1.0 ? duration_ : t * duration_;
    // Each turn starts a child, finishes one, or updates one and returns. With starts 0, 1 and 3,
    // a first update at 3.2 seconds finishes two children and gives the third 0.2 / 0.5 = 0.4.
    for (;;) {
        if (!target_) return;
        if (current_ < 0 || currentFinished_) {
            if (current_ + 1 >= static_cast<int>(actions_.size())) return;
            if (current_ >= 0 && now + kActionEpsilon < starts_[current_ + 1]) return;
            ++current_;
            currentFinished_ = false;
            actions_[current_]->startWithTarget(target_);
            continue;
        }
        auto& a = actions_[current_];
        double d = a->getDuration();
        double local = now - starts_[current_];
        // A child of no length ends in the turn after its start, which also keeps zero out of the
        // division below.
        if (d <= 0 || local + kActionEpsilon >= d) {
            a->update(1.0);
            if (!target_) return;
            a->stop();
            currentFinished_ = true;
            continue;
        }
        a->update(std::max(0.0, local / d));
        return;
    }
}

void Sequence::stop() {
    // Finished children were already stopped by update, so only one still under way is left.
    if (current_ >= 0 && !currentFinished_) actions_[current_]->stop();
    ActionInterval::stop();
}

// --- Spawn ---------------------------------------------------------------

Spawn::Spawn(std::vector<FiniteActionPtr> actions)
    : ActionInterval(longestOf(withoutNulls(actions))), actions_(withoutNulls(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so the same Spawn can run again inside a repeat.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) {
        if (!target_) return;
        a->startWithTarget(target);
    }
}

void Spawn::update(double t) {
    double now = t >= 1.0 ? duration_ : t * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!target_) return;
        if (finished_[i]) continue;
        double d = actions_[i]->getDuration();
        // Shorter children end early: with durations 1 and 2, t = 0.5 finishes the first and gives
        // the second 0.5.
        if (d <= 0 || now + kActionEpsilon >= d) {
            actions_[i]->update(1.0);
            if (!target_) return;
            actions_[i]->stop();
            finished_[i] = true;
        } else {
            actions_[i]->update(now / d);
        }
    }
}

void Spawn::stop() {
    // Before the first start finished_ is empty, so no child is stopped that never ran.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// --- Repeat --------------------------------------------------------------

Repeat::Repeat(FiniteActionPtr inner, unsigned times)
    : ActionInterval(inner ? inner->getDuration() * times : 0), inner_(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (inner_ && times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(double t) {
    if (!inner_ || completed_ >= times_) return;
    double d = inner_->getDuration();
    double now = t >= 1.0 ? duration_ : t * duration_;
    while (completed_ < times_) {
        if (!target_) return;
        // Three rounds of 2 seconds at t = 0.5: now is 3, the first round ends, and the second
        // gets 1 / 2 = 0.5.
        double local = now - completed_ * d;
        // With d at 0 this never holds, so all remaining rounds run in one update.
        if (d > 0 && local + kActionEpsilon < d) {
            inner_->update(std::max(0.0, local / d));
            return;
        }
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
}

void Repeat::stop() {
    if (inner_ && completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

// --- RepeatForever -------------------------------------------------------

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(double dt) {
    if (!inner_) return;
    double d = inner_->getDuration();
    // Has to return here, as the loop below would never end with a length of 0.
    if (d <= 0) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    elapsed_ += dt;
    // Time left over goes into the next round: d = 1, 0.9 elapsed and a dt of 0.3 end one round
    // and leave 0.2.
    while (elapsed_ + kActionEpsilon >= d) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        // The epsilon can end a round slightly early, which would make the rest negative.
        elapsed_ = std::max(0.0, elapsed_ - d);
        inner_->startWithTarget(target_);
        if (!target_) return;
    }
    inner_->update(elapsed_ / d);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

}  // namespace engine

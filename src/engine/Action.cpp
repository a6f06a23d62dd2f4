/*
 * Keeps time for the two basic kinds of action: intervals turn elapsed time into progress,
 * instants finish in one step.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(double duration) { duration_ = std::max(0.0, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    elapsed_ += dt;
    // Testing isDone() first gives exactly 1.0 at the end and avoids dividing by a zero duration.
    update(isDone() ? 1.0 : elapsed_ / duration_);
}

bool ActionInterval::isDone() const { return elapsed_ + kActionEpsilon >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double /*dt*/) {
    done_ = true;
    update(1.0);
}

}  // namespace engine

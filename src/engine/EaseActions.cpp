/*
 * Takes over the duration of the wrapped action and sends the progress through a curve before
 * passing it on. Start and stop are forwarded unchanged. With no inner action it lasts 0 seconds
 * and does nothing.
 */
#include "engine/EaseActions.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kBackOvershoot = 1.70158;
}

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::update(double t) {
    // The curve is skipped at the end, so its rounding cannot shift the final value.
    if (inner_) inner_->update(t >= 1.0 ? 1.0 : ease(t));
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

double EaseCubicActionIn::ease(double t) const { return t * t * t; }

double EaseCubicActionOut::ease(double t) const {
    double u = t - 1;
    return u * u * u + 1;
}

// Dips below 0 first: t = 0.5 gives about -0.088.
double EaseBackIn::ease(double t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

double EaseBackOut::ease(double t) const {
    double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

// The power alone would give 2^-10, about 0.001, at the start instead of 0.
double EaseExponentialIn::ease(double t) const { return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }

double EaseExponentialOut::ease(double t) const { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }

}  // namespace engine

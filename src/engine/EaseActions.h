/*
 * ActionEase does the wrapping and forwarding once, and each curve class supplies only ease(t).
 * EaseOf sits between them and gives every curve a typed create. During a run, update passes the
 * inner action the bent progress in place of the real one.
 */
#pragma once
// Easings: wrap an interval action and bend its progress curve. Each curve
// maps 0 to 0 and 1 to exactly 1, so end values stay exact.
#include "engine/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    explicit ActionEase(std::shared_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    // update calls this only for t below 1. The result may leave the range 0 to 1, so the inner
    // action must cope with that.
    virtual double ease(double t) const = 0;

protected:
    std::shared_ptr<ActionInterval> inner_;
};

// Self is the deriving class, so create returns a pointer to that curve and not to the base.
template <typename Self>
class EaseOf : public ActionEase {
public:
    using ActionEase::ActionEase;
    static std::shared_ptr<Self> create(std::shared_ptr<ActionInterval> inner) {
        return std::make_shared<Self>(std::move(inner));
    }
};

// Slow start: t = 0.5 gives 0.125.
class EaseCubicActionIn : public EaseOf<EaseCubicActionIn> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

// Slow end: t = 0.5 gives 0.875.
class EaseCubicActionOut : public EaseOf<EaseCubicActionOut> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

class EaseBackIn : public EaseOf<EaseBackIn> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

// Runs past 1 before settling: t = 0.5 gives about 1.088.
class EaseBackOut : public EaseOf<EaseBackOut> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

class EaseExponentialIn : public EaseOf<EaseExponentialIn> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

// Most of the way is covered early: t = 0.5 gives 0.96875.
class EaseExponentialOut : public EaseOf<EaseExponentialOut> {
public:
    using EaseOf::EaseOf;
    double ease(double t) const override;
};

}  // namespace engine

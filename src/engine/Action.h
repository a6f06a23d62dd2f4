#pragma once
// Base of everything a node can run over time on the virtual clock. An
// action is started on a target, stepped by the action manager, and driven
// by containers (sequence, spawn, repeat, easing) through update(t), t in
// [0, 1]. At t = 1 every action lands exactly on its end value.
//
// stop() clears the target; containers check it after each child so that a
// callback that stops the actions or destroys the node ends the walk.
#include <memory>

namespace engine {

class Node;

class Action : public std::enable_shared_from_this<Action> {
public:
    static constexpr int kInvalidTag = -1;
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds of virtual time.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Applies progress t (0..1; easings may overshoot).
    virtual void update(double /*t*/) {}

    // Layout timelines run after every other action of a frame.
    virtual bool isTimeline() const { return false; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known length (instants have length 0).
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }

protected:
    double duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration);
    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

// Sums of frame lengths (1/60 ...) and single-precision durations count as
// exact when within this much.
inline constexpr double kActionEpsilon = 1e-6;

}  // namespace engine

#pragma once
// Actions made of actions: one after another, all together, n times, forever.
// Children are driven through update(t) on the container's own clock, so a
// long frame finishes every child it passes over, in order.
#include "engine/Action.h"

#include <vector>

namespace engine {

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<FiniteActionPtr> actions);
    template <typename... A>
    static std::shared_ptr<Sequence> create(A... actions) {
        return std::make_shared<Sequence>(std::vector<FiniteActionPtr>{actions...});
    }
    static std::shared_ptr<Sequence> create(std::vector<FiniteActionPtr> actions) {
        return std::make_shared<Sequence>(std::move(actions));
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    std::vector<FiniteActionPtr> actions_;
    std::vector<double> starts_;
    int current_ = -1;
    bool currentFinished_ = false;
};

class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<FiniteActionPtr> actions);
    template <typename... A>
    static std::shared_ptr<Spawn> create(A... actions) {
        return std::make_shared<Spawn>(std::vector<FiniteActionPtr>{actions...});
    }
    static std::shared_ptr<Spawn> create(std::vector<FiniteActionPtr> actions) {
        return std::make_shared<Spawn>(std::move(actions));
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    std::vector<FiniteActionPtr> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    Repeat(FiniteActionPtr inner, unsigned times);
    static std::shared_ptr<Repeat> create(FiniteActionPtr inner, unsigned times) {
        return std::make_shared<Repeat>(std::move(inner), times);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    FiniteActionPtr inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

// Never done; restarts its inner action each time it ends. An inner action
// of no length runs once per frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteActionPtr inner) : inner_(std::move(inner)) {}
    static std::shared_ptr<RepeatForever> create(FiniteActionPtr inner) {
        return std::make_shared<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    FiniteActionPtr inner_;
    double elapsed_ = 0;
};

}  // namespace engine

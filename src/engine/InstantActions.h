#pragma once
// Actions that act once, at their moment in a sequence: show, hide, remove
// the target from its parent, call a function.
#include "engine/Action.h"

#include <functional>

namespace engine {

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    void update(double t) override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    void update(double t) override;
};

// Removes the target from its parent (with cleanup by default); the target
// may be destroyed by it, which ends the actions around it.
class RemoveSelf : public ActionInstant {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return std::make_shared<RemoveSelf>(cleanup); }
    void update(double t) override;

private:
    bool cleanup_;
};

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
    void update(double t) override;

private:
    std::function<void()> fn_;
};

// Calls with the target node.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    static std::shared_ptr<CallFuncN> create(std::function<void(Node*)> fn) {
        return std::make_shared<CallFuncN>(std::move(fn));
    }
    void update(double t) override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine

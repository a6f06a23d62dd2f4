/*
 * Each update ignores its time argument and acts on the target at once, so a second call acts
 * again; without a target it does nothing.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

void Show::update(double) {
    if (target_) target_->setVisible(true);
}

void Hide::update(double) {
    if (target_) target_->setVisible(false);
}

void RemoveSelf::update(double) {
    if (target_) target_->removeFromParent(cleanup_);
}

void CallFunc::update(double) {
    if (target_ && fn_) {
        auto fn = fn_;  // the call may destroy this action
        fn();
    }
}

void CallFuncN::update(double) {
    if (target_ && fn_) {
        // Copied for the same reason as in CallFunc.
        auto fn = fn_;
        fn(target_);
    }
}

}  // namespace engine

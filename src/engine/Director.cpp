/*
 * Queues scene requests in pending_ and works them off through startScene and endScene, which run
 * the enter, exit and cleanup hooks around changes to stack_. A step feeds one dt to the managers
 * owned here, and advance cuts a longer span into such steps. The same managers are told when a
 * node goes away. Hooks may call back into the director, so the stack and the queue are brought up
 * to date before they run.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TimelineManager.h"
#include "engine/TransitionScene.h"

#include <cmath>

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main's scope still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      timelineManager_(std::make_unique<TimelineManager>()) {}

void Director::reset() { getInstance()->resetState(); }

void Director::resetState() {
    pending_.clear();
    while (!stack_.empty()) {
        auto top = stack_.back();
        // Taken off the stack before its exit hooks run, while the local pointer keeps it alive
        // through them.
        stack_.pop_back();
        endScene(top, true);
    }
    // Exit hooks may have queued new changes, which must not reach the fresh state.
    pending_.clear();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    timelineManager_->clear();
    MainThreadQueue::instance().clear();
    frame_ = {kDesignWidth, kDesignHeight};
    visible_ = frame_;
    interval_ = 1.0 / 60;
    clock_ = 0;
    frames_ = 0;
    applying_ = false;
    displayStats_ = false;
}

// --- scenes --------------------------------------------------------------

void Director::runWithScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::line("Director: runWithScene without a scene");
        return;
    }
    // Starts at once only when nothing runs, waits or is being applied. Otherwise a hook could
    // start one scene in the middle of another's change.
    if (stack_.empty() && pending_.empty() && !applying_) {
        pending_.push_back({Op::Push, scene});
        applyPendingSceneChanges();
        return;
    }
    replaceScene(scene);
}

void Director::replaceScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::line("Director: replaceScene without a scene");
        return;
    }
    pending_.push_back({Op::Replace, scene});
}

void Director::pushScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::line("Director: pushScene without a scene");
        return;
    }
    pending_.push_back({Op::Push, scene});
}

void Director::popScene() { pending_.push_back({Op::Pop, nullptr}); }

std::shared_ptr<Scene> Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back(); }

void Director::startScene(const std::shared_ptr<Scene>& scene) {
    auto transition = std::dynamic_pointer_cast<TransitionScene>(scene);
    // A transition lends only its incoming scene and its duration; it never goes on the stack
    // itself.
    std::shared_ptr<Scene> shown = transition ? transition->getInScene() : scene;
    if (!shown) return;
    // Pushed before entering, so enter hooks already get this scene from getRunningScene.
    stack_.push_back(shown);
    shown->enterTree();
    if (!transition || transition->getDuration() <= 0) {
        shown->enterTransitionDidFinishTree();
        return;
    }
    // A shared pointer in the callback would let the timer keep the scene alive, so a raw one is
    // captured and the lifetime token is passed beside it.
    Node* raw = shown.get();
    scheduler_->scheduleOnce([raw](float) { raw->enterTransitionDidFinishTree(); }, raw,
                             transition->getDuration(), "#transition", shown->getLifetimeToken());
}

void Director::endScene(const std::shared_ptr<Scene>& scene, bool cleanup) {
    scene->exitTree();
    // A scene covered by a push exits without cleanup, since a later pop enters it again.
    if (cleanup) scene->cleanupTree();
}

void Director::applyPendingSceneChanges() {
    // A hook that calls this during a change returns here; what it queued is picked up by the next
    // round of the outer call.
    if (applying_) return;
    applying_ = true;
    // Hooks of a new scene may ask for another change; a bounded number of
    // rounds keeps a scene that always replaces itself from hanging a step.
    for (int round = 0; round < 16 && !pending_.empty(); ++round) {
        // Moved out so that hooks can add to pending_ without disturbing the list being walked.
        auto changes = std::move(pending_);
        pending_.clear();
        for (auto& c : changes) {
            std::shared_ptr<Scene> old;  // released at the end of the change
            switch (c.op) {
            case Op::Replace:
                if (!stack_.empty()) {
                    old = stack_.back();
                    stack_.pop_back();
                    endScene(old, true);
                    // Lets go before the next scene starts, so an old scene held by nobody else is
                    // destroyed first.
                    old.reset();
                }
                startScene(c.scene);
                break;
            case Op::Push:
                // The covered scene stays on the stack below the new one.
                if (!stack_.empty()) endScene(stack_.back(), false);
                startScene(c.scene);
                break;
            case Op::Pop:
                // A pop with no scene does nothing, and popping the last one leaves none running.
                if (stack_.empty()) break;
                old = stack_.back();
                stack_.pop_back();
                endScene(old, true);
                old.reset();
                if (!stack_.empty()) {
                    stack_.back()->enterTree();
                    // No transition runs on the way back, so the uncovered scene hears of its end
                    // at once.
                    stack_.back()->enterTransitionDidFinishTree();
                }
                break;
            }
        }
    }
    applying_ = false;
}

// --- window and clock ------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    frame_ = {width, height};
    // A 1920 x 1080 window gives 768 * 1920 / 1080 = 1365.33, rounded to a width of 1365.
    visible_ = {std::round(kDesignHeight * width / height), kDesignHeight};
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::step(double dt) {
    // Written as a negation so that NaN, like a negative dt, becomes 0.
    if (!(dt >= 0)) dt = 0;
    applyPendingSceneChanges();
    clock_ += dt;
    ++frames_;
    scheduler_->beginFrame();
    actionManager_->beginFrame();
    timelineManager_->beginFrame();
    MainThreadQueue::instance().drain();
    scheduler_->update(dt);
    actionManager_->update(dt);
    timelineManager_->update(dt);
    applyPendingSceneChanges();
}

void Director::advance(double seconds) {
    // The margin keeps a rounding remainder from costing an extra frame. At 1/60, 0.04 seconds
    // take two full steps and one of about 0.0067.
    while (seconds > 1e-9) {
        double dt = std::min(interval_, seconds);
        step(dt);
        seconds -= dt;
    }
}

// --- notices ---------------------------------------------------------------

void Director::applicationDidEnterBackground() { eventDispatcher_->dispatchCustomEvent(kEventComeToBackground); }

void Director::applicationWillEnterForeground() { eventDispatcher_->dispatchCustomEvent(kEventComeToForeground); }

void Director::forgetNode(const Node* node) {
    scheduler_->forgetTarget(node);
    actionManager_->forgetTarget(node);
    eventDispatcher_->forgetNode(node);
    timelineManager_->forgetNode(node);
}

void Director::cleanupNodeListeners(Node* node) { eventDispatcher_->removeEventListenersForTarget(node); }

}  // namespace engine

/*
 * Holds the running actions of all nodes and steps them once per update(). Code run by an action
 * may add or remove actions in the middle of that walk, so removal only marks an entry and stops
 * its action, while purge() erases marked entries once no update is under way. Each entry also
 * holds a token of its node, which shows when the node is gone without touching the bare pointer.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

bool ActionManager::live(const Entry& e) const { return !e.removed && !e.token.expired(); }

void ActionManager::drop(Entry& e) {
    if (e.removed) return;
    // Marked before stop() is called, so a removal that comes back here from inside stop() returns
    // at once.
    e.removed = true;
    auto action = e.action;  // stop() may run code that drops the last other owner
    action->stop();
}

void ActionManager::addAction(const std::shared_ptr<Action>& action, Node* target, bool paused) {
    if (!action || !target) return;
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->token = target->getLifetimeToken();
    e->action = action;
    // update() skips the entry while frame_ still has this value, so a new action does not receive
    // time that passed before it was added.
    e->frameAdded = frame_;
    if (paused) paused_.insert(target);
    entries_.push_back(e);
    action->startWithTarget(target);
}

void ActionManager::removeAction(const std::shared_ptr<Action>& action) {
    for (auto& e : entries_)
        if (e->action == action) drop(*e);
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& e : entries_)
        if (live(*e) && e->target == target && e->action->getTag() == tag) {
            drop(*e);
            break;
        }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (auto& e : entries_)
        if (e->target == target && e->action->getTag() == tag) drop(*e);
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Walking a copy keeps the loop valid if stopping an action changes entries_. The copy shares
    // the entries themselves, so marks made on the way are seen.
    auto snapshot = entries_;
    for (auto& e : snapshot)
        if (e->target == target) drop(*e);
    purge();
}

void ActionManager::removeAllActions() {
    auto snapshot = entries_;
    for (auto& e : snapshot) drop(*e);
    paused_.clear();
    purge();
}

std::shared_ptr<Action> ActionManager::getActionByTag(int tag, const Node* target) const {
    for (auto& e : entries_)
        if (live(*e) && e->target == target && e->action->getTag() == tag) return e->action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return live(*e) && e->target == target; });
}

void ActionManager::pauseTarget(const Node* target) { paused_.insert(target); }
void ActionManager::resumeTarget(const Node* target) { paused_.erase(target); }

void ActionManager::forgetTarget(const Node* target) {
    paused_.erase(target);
    auto snapshot = entries_;
    for (auto& e : snapshot)
        if (e->target == target) drop(*e);
    purge();
}

void ActionManager::update(double dt) {
    ++updating_;
    auto snapshot = entries_;
    // Two passes over the same snapshot: ordinary actions first, then timelines.
    for (bool timelines : {false, true}) {
        for (auto& e : snapshot) {
            if (!live(*e) || e->frameAdded == frame_ || paused_.count(e->target)) continue;
            if (e->action->isTimeline() != timelines) continue;
            auto action = e->action;
            try {
                action->step(dt);
            } catch (const std::exception& ex) {
                // A failing callback ends its action; the others go on.
                Log::line(std::string("ActionManager: action failed: ") + ex.what());
                drop(*e);
                continue;
            } catch (...) {
                Log::line("ActionManager: action failed");
                drop(*e);
                continue;
            }
            // The step may have removed the action or destroyed its node, so the entry is checked
            // again before it is finished.
            if (live(*e) && action->isDone()) drop(*e);
        }
    }
    --updating_;
    purge();
}

void ActionManager::purge() {
    // A counter rather than a flag, so that a nested update() does not erase entries while the
    // outer one is still running.
    if (updating_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed || e->token.expired(); }),
                   entries_.end());
}

}  // namespace engine

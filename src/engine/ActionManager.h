#pragma once
// Runs the actions of every node, frame by frame, on the virtual clock.
// A node's actions pause while it is off the running scene and are dropped
// when it is cleaned up or destroyed; actions may be added or stopped, and
// targets destroyed, from inside an action's callback.
//
// An action added before a frame counts that frame's whole dt; one added
// during a frame starts with the next, so it ends exactly its duration after
// the moment it was started.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    // Starts the action on the target at once.
    void addAction(const std::shared_ptr<Action>& action, Node* target, bool paused);
    void removeAction(const std::shared_ptr<Action>& action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    std::shared_ptr<Action> getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // A destroyed target: its actions end and its pause mark goes.
    void forgetTarget(const Node* target);

    void beginFrame() { ++frame_; }
    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::weak_ptr<void> token;
        std::shared_ptr<Action> action;
        bool removed = false;
        std::uint64_t frameAdded = 0;
    };
    bool live(const Entry& e) const;
    void drop(Entry& e);
    void purge();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_set<const Node*> paused_;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace engine

#pragma once
// Steps layout timelines and skeletal animations after the actions in each
// frame. A player is bound to a node: it pauses while the node is off the
// running scene and goes when the node is destroyed. Players added during a
// frame start with the next one.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

class TimelineManager {
public:
    // Something that advances on the virtual clock while its node runs.
    class Player {
    public:
        virtual ~Player() = default;
        virtual void advance(double dt) = 0;
        // Finished players are dropped from the manager.
        virtual bool isFinished() const = 0;
    };

    void add(const std::shared_ptr<Player>& player, Node* owner);
    void remove(const Player* player);
    bool contains(const Player* player) const;
    void forgetNode(const Node* owner);
    void clear();

    void beginFrame() { ++frame_; }
    void update(double dt);

private:
    struct Entry {
        std::shared_ptr<Player> player;
        Node* owner = nullptr;
        std::weak_ptr<void> token;
        std::uint64_t frameAdded = 0;
        bool removed = false;
    };
    void purge();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace engine

#pragma once
// A game of the game tree: its id, name and tree node.
#include <cstdint>
#include <memory>
#include <string>

namespace native {

class GameTreeNode;

class GameInfo {
public:
    std::int64_t GetId() const { return id; }
    const std::string& GetName() const { return name; }
    std::shared_ptr<GameTreeNode> GetGameTreeNode() const { return node.lock(); }

    std::int64_t id = 0;
    std::string name;
    std::weak_ptr<GameTreeNode> node;
};

}  // namespace native

/*
 * Reads children with a bounds check and links a new child both ways.
 */
#include "native/GameTreeNode.h"

namespace native {

std::shared_ptr<GameTreeNode> GameTreeNode::GetChild(int i) const {
    if (i < 0 || i >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(i)];
}

void GameTreeNode::AddChild(const std::shared_ptr<GameTreeNode>& child) {
    if (!child) return;
    // weak_from_this is empty unless a shared_ptr already owns this node.
    child->parent = weak_from_this();
    children.push_back(child);
}

}  // namespace native

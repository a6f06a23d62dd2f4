#pragma once
// Records behind game-tree nodes (theScriptMgr): the room of a room or
// station node, the category record of a category node.
#include "native/CategoryInfo.h"
#include "native/GameTreeNode.h"
#include "native/RoomInfo.h"

#include <memory>

namespace native {

class ScriptMgr {
public:
    std::shared_ptr<RoomInfo> GetRoomInfoPtr(const std::shared_ptr<GameTreeNode>& node) const;
    std::shared_ptr<CategoryInfo> GetCategoryInfoPtr(const std::shared_ptr<GameTreeNode>& node) const;
};

}  // namespace native

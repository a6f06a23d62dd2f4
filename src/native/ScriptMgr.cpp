/*
 * Each lookup returns null for a null node, a missing theObjectMgr or a node of another type.
 */
#include "native/ScriptMgr.h"

#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"

namespace native {

std::shared_ptr<RoomInfo> ScriptMgr::GetRoomInfoPtr(const std::shared_ptr<GameTreeNode>& node) const {
    if (!node || !theObjectMgr) return nullptr;
    if (node->GetType() != GameDefine::GTI_ROOM && node->GetType() != GameDefine::GTI_STATION) return nullptr;
    // Rooms and stations are looked up by the node's data value, whereas a category is looked up
    // by the node's own id.
    return theObjectMgr->GetRoom(node->GetData());
}

std::shared_ptr<CategoryInfo> ScriptMgr::GetCategoryInfoPtr(const std::shared_ptr<GameTreeNode>& node) const {
    if (!node || !theObjectMgr || node->GetType() != GameDefine::GTI_CATEGORY) return nullptr;
    return theObjectMgr->GetCategory(node->GetId());
}

}  // namespace native

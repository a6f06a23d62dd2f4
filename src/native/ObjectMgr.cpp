#include "native/ObjectMgr.h"

namespace native {

std::shared_ptr<RoomInfo> ObjectMgr::GetRoom(std::int64_t roomId) const {
    auto it = rooms_.find(roomId);
    return it == rooms_.end() ? nullptr : it->second;
}

std::shared_ptr<GameInfo> ObjectMgr::GetGame(std::int64_t gameId) const {
    auto it = games_.find(gameId);
    return it == games_.end() ? nullptr : it->second;
}

std::shared_ptr<const ItemPrototype> ObjectMgr::FindItemPrototype(int itemId) const {
    auto it = items_.find(itemId);
    return it == items_.end() ? nullptr : it->second;
}

std::shared_ptr<CategoryInfo> ObjectMgr::GetCategory(std::int64_t nodeId) const {
    auto it = categories_.find(nodeId);
    return it == categories_.end() ? nullptr : it->second;
}

void ObjectMgr::Clear() {
    root_.reset();
    rooms_.clear();
    games_.clear();
    categories_.clear();
    items_.clear();
    sysMsgs_.clear();
}

void ObjectMgr::SetGameTree(std::shared_ptr<GameTreeNode> root) { root_ = std::move(root); }

void ObjectMgr::AddRoom(std::shared_ptr<RoomInfo> room) {
    if (room) rooms_[room->GetId()] = std::move(room);
}

void ObjectMgr::AddGame(std::shared_ptr<GameInfo> game) {
    if (game) games_[game->GetId()] = std::move(game);
}

void ObjectMgr::AddCategory(std::int64_t nodeId, std::shared_ptr<CategoryInfo> category) {
    if (category) categories_[nodeId] = std::move(category);
}

void ObjectMgr::AddItemPrototype(ItemPrototype prototype) {
    int id = prototype.itemId;
    items_[id] = std::make_shared<const ItemPrototype>(std::move(prototype));
}

}  // namespace native

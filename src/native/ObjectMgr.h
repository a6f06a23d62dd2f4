#pragma once
// The lobby's records (theObjectMgr): the game tree with its games and
// rooms, the item prototypes and the timed system messages. Filled by the
// lobby session at login; empty before.
#include "native/CategoryInfo.h"
#include "native/GameInfo.h"
#include "native/GameTreeNode.h"
#include "native/ItemPrototype.h"
#include "native/PlazaSysMsg.h"
#include "native/RoomInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace native {

class ObjectMgr {
public:
    using ItemPrototypeMap = std::map<int, std::shared_ptr<const ItemPrototype>>;

    std::shared_ptr<GameTreeNode> GetGameTreeRoot() const { return root_; }
    std::shared_ptr<RoomInfo> GetRoom(std::int64_t roomId) const;
    std::shared_ptr<GameInfo> GetGame(std::int64_t gameId) const;
    const std::vector<std::shared_ptr<PlazaSysMsg>>& GetPlazaSysMsgs() const { return sysMsgs_; }
    std::shared_ptr<const ItemPrototype> FindItemPrototype(int itemId) const;
    const ItemPrototypeMap& GetItemPrototypeMap() const { return items_; }
    // Category record of a category node (theScriptMgr reads it).
    std::shared_ptr<CategoryInfo> GetCategory(std::int64_t nodeId) const;

    // --- filled by the lobby session -------------------------------------
    void Clear();
    void SetGameTree(std::shared_ptr<GameTreeNode> root);
    void AddRoom(std::shared_ptr<RoomInfo> room);
    void AddGame(std::shared_ptr<GameInfo> game);
    void AddCategory(std::int64_t nodeId, std::shared_ptr<CategoryInfo> category);
    void AddItemPrototype(ItemPrototype prototype);
    void SetPlazaSysMsgs(std::vector<std::shared_ptr<PlazaSysMsg>> msgs) { sysMsgs_ = std::move(msgs); }
    const std::map<std::int64_t, std::shared_ptr<RoomInfo>>& rooms() const { return rooms_; }

private:
    std::shared_ptr<GameTreeNode> root_;
    std::map<std::int64_t, std::shared_ptr<RoomInfo>> rooms_;
    std::map<std::int64_t, std::shared_ptr<GameInfo>> games_;
    std::map<std::int64_t, std::shared_ptr<CategoryInfo>> categories_;
    ItemPrototypeMap items_;
    std::vector<std::shared_ptr<PlazaSysMsg>> sysMsgs_;
};

}  // namespace native

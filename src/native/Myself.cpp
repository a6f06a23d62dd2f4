#include "native/Myself.h"

namespace native {

std::optional<UserItem> Myself::GetItemByID(int itemId) const {
    auto it = items_.find(itemId);
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<GameBoxInfo> Myself::FindGameBoxInfo(std::int64_t code) const {
    auto it = boxes_.find(code);
    return it == boxes_.end() ? nullptr : it->second;
}

void Myself::Clear() { *this = Myself(); }

void Myself::SetItem(const UserItem& item) {
    if (item.count <= 0)
        items_.erase(item.itemId);
    else
        items_[item.itemId] = item;
}

void Myself::PutGameBox(std::shared_ptr<GameBoxInfo> box) {
    if (box) boxes_[box->GetBoxCode()] = std::move(box);
}

}  // namespace native

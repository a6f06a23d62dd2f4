/*
 * Looks up a chair's user, giving null for an index outside 0 to 3.
 */
#include "native/GameTable.h"

namespace native {

std::shared_ptr<RoomUser> GameTable::GetChair(int i) const {
    if (i < 0 || i >= kMaxChairs) return nullptr;
    return chairs[static_cast<std::size_t>(i)];
}

}  // namespace native

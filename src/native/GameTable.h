#pragma once
// A table of a room: its chairs and, at a private-room table, its owner and
// rounds.
#include "native/RoomUser.h"

#include <array>
#include <memory>

namespace native {

class GameTable {
public:
    static constexpr int INVALID_CHAIR_ID = RoomUser::INVALID_CHAIR_ID;
    static constexpr int kMaxChairs = 4;

    int GetTableId() const { return tableId; }
    int GetChairCount() const { return chairCount; }
    // The user in chair i (0..3), or null.
    std::shared_ptr<RoomUser> GetChair(int i) const;
    int GetOwnerChairId() const { return ownerChairId; }
    int GetMinRound() const { return minRound; }

    int tableId = 0;
    int chairCount = kMaxChairs;
    std::array<std::shared_ptr<RoomUser>, kMaxChairs> chairs{};
    int ownerChairId = INVALID_CHAIR_ID;
    int minRound = 0;
};

}  // namespace native

#pragma once
// The room a room session is logged in to: its option bits and, for a match
// room, its match.
#include "native/RoomMatch.h"

#include <cstdint>
#include <memory>

namespace native {

class GameRoom {
public:
    std::shared_ptr<RoomMatch> GetMatch() const { return match; }
    std::uint32_t GetRoomOption() const { return roomOption; }
    bool HasRoomOption(std::uint32_t bit) const { return bit != 0 && (roomOption & bit) == bit; }
    std::int64_t GetId() const { return id; }

    std::int64_t id = 0;
    std::uint32_t roomOption = 0;
    std::shared_ptr<RoomMatch> match;
};

}  // namespace native

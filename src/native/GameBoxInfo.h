#pragma once
// A private room ("game box") the player created or joined: its code, game,
// creation time, state of its table and players, as the lobby reports it.
#include <cstdint>
#include <string>

namespace native {

class GameBoxInfo {
public:
    std::int64_t GetBoxCode() const { return boxCode; }
    std::int64_t GetGameId() const { return gameId; }
    std::int64_t GetRoomId() const { return roomId; }
    std::int64_t GetCreateTime() const { return createTime; }
    const std::string& GetSettleContent() const { return settleContent; }
    int GetTableFlag() const { return tableFlag; }
    int GetUserCount() const { return userCount; }
    int GetSetupRound() const { return setupRound; }
    // True when this record changes one the player already had.
    bool HasUpdateMask() const { return updateMask != 0; }

    std::int64_t boxCode = 0;
    std::int64_t gameId = 0;
    std::int64_t roomId = 0;
    std::int64_t createTime = 0;
    std::string settleContent;
    int tableFlag = 0;
    int userCount = 0;
    int setupRound = 0;
    std::int64_t ownerUserId = 0;
    std::uint32_t updateMask = 0;
};

}  // namespace native

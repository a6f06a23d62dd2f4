#pragma once
// A user as a room sees them: seat, state, balances, record, position, and
// the match run they play in. During a user-update event IsFieldUpdate
// tells which room-user fields (UpdateDefine::USER_GAME_FIELD_*) changed.
#include "native/MatchInstance.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace native {

class RoomUser {
public:
    static constexpr int INVALID_CHAIR_ID = 65535;
    // Where the user is.
    enum State : int { STATE_FREE = 0, STATE_SIT = 1, STATE_READY = 2, STATE_PLAY = 3, STATE_LOOKON = 4 };

    std::int64_t GetId() const { return id; }
    int GetChairId() const { return chairId; }
    int GetLastChairId() const { return lastChairId; }
    int GetTableId() const { return tableId; }
    int GetGender() const { return gender; }
    const std::string& GetNickName() const { return nickName; }
    std::int64_t GetWealth() const { return wealth; }
    int GetWinRound() const { return winRound; }
    int GetLostRound() const { return lostRound; }
    int GetFleeRound() const { return fleeRound; }
    // Hundredths of a percent.
    int GetWinRate() const;
    std::uint32_t GetClientIp() const { return clientIp; }
    double GetLatitude() const { return latitude; }
    double GetLongitude() const { return longitude; }
    int GetFaceId() const { return faceId; }
    const std::string& GetCustomFace() const { return customFace; }
    bool InFree() const { return state == STATE_FREE; }
    bool InReady() const { return state == STATE_READY; }
    bool InPlay() const { return state == STATE_PLAY; }
    bool IsLookOn() const { return state == STATE_LOOKON; }
    bool IsOffLine() const { return offline; }
    bool IsFieldUpdate(int field) const { return updated.count(field) != 0; }
    std::shared_ptr<MatchInstance> GetMatchInstance() const { return matchInstance; }
    int GetMatchInstIndex() const { return matchInstIndex; }
    bool HasMatchFlags(std::uint32_t flag) const { return flag != 0 && (matchFlags & flag) == flag; }

    std::int64_t id = 0;
    int chairId = INVALID_CHAIR_ID;
    int lastChairId = INVALID_CHAIR_ID;
    int tableId = INVALID_CHAIR_ID;
    int gender = 0;
    std::string nickName;
    std::int64_t wealth = 0;
    int winRound = 0;
    int lostRound = 0;
    int fleeRound = 0;
    int drawRound = 0;
    std::uint32_t clientIp = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    int faceId = 0;
    std::string customFace;
    int state = STATE_FREE;
    bool offline = false;
    std::set<int> updated;
    std::shared_ptr<MatchInstance> matchInstance;
    int matchInstIndex = INVALID_CHAIR_ID;
    std::uint32_t matchFlags = 0;
};

}  // namespace native

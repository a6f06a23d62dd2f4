#pragma once
// The rules and times of one table, as the room sets them: the number of
// players, honours in the wall or not, the optional rules the service plays
// by, the base score, the waiting times and, for a private room, its rounds.
// The scene head the clients receive is built from it, so a client and the
// service always play by the same switches.
#include <cstdint>

#include "lomj/models/core/GamePacket.h"

namespace native {

struct TableRules {
    int players = 4;               // 2, 3 or 4
    bool playWithZi = true;        // 136 tiles with honours, else 108
    bool playWithBaiDa = true;     // a wild tile each hand (see WildTileRule)
    bool canEatCard = false;       // runs on the left neighbour's discard
    bool canDianPao = true;        // win on a discard
    bool baoTing = false;          // ready hands are declared with a discard
    bool canQiangGangHu = true;    // rob an added kong
    bool gangKai = true;           // win on a kong's replacement scores
    bool play7DuiHu = true;        // seven pairs
    bool haiDiLao = true;          // last-tile win scores
    bool hunYiSe = true;           // mixed one suit scores
    bool anGangFanKai = false;     // concealed kongs shown face up (display only)
    bool privateRoom = false;
    int rounds = 8;                // private room: hands to play
    std::uint32_t payRule = 0;     // private room: 0 the owner pays
    std::uint32_t emptyBoxLifeTime = 30;  // minutes an empty private room is kept
    std::uint32_t baseScore = 1;
    std::uint16_t readyTime = 30;
    std::uint16_t outCardTime = 30;
    std::uint16_t actionTime = 10;
    std::uint16_t voteTime = 120;  // seconds a dismissal vote runs

    int wallSize() const;
    // The scene head of this table with the given running totals.
    lomj::SceneHead sceneHead(const lomj::SeatArray<std::int32_t>& totals) const;
};

}  // namespace native

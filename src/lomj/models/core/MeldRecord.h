#pragma once
// One meld as the game-end and scene packets carry it and as the client
// keeps it per seat: the rules engine's meld record, so the claim tests read
// the client's melds directly. qiangGangHu is memory only (never on the wire).
#include "lomj/models/core/GameLogic.h"

namespace lomj {

using MeldRecord = GameLogic::PitchData;

// Field-wise equality (packets compare equal when their melds do).
inline bool operator==(const GameLogic::PitchData& a, const GameLogic::PitchData& b) {
    return a.pitchType == b.pitchType && a.chairId == b.chairId && a.pitchCards == b.pitchCards &&
           a.eatType == b.eatType && a.ting == b.ting && a.qiangGangHu == b.qiangGangHu;
}

}  // namespace lomj

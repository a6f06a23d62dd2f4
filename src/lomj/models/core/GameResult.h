#pragma once
// The record a game end hands to its event: each list holds one entry per
// chair (four, whatever the number of players). The controller later adds
// the end reason, every chair's melds and hands to it for the result views.
#include <cstdint>
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/MeldRecord.h"

namespace lomj {

struct GameResult {
    std::uint8_t card = 0;
    std::uint16_t chairId = 65535;
    std::vector<std::int32_t> score;
    std::vector<std::int32_t> jiuZiXiScore;
    std::vector<CardList> huCards;
    std::vector<std::uint16_t> endGameChairVec;
    std::vector<std::uint32_t> huType;
    std::vector<std::int32_t> totalResult;
    std::vector<std::uint8_t> zimoCount;
    std::vector<std::uint8_t> anGangCount;
    std::vector<std::uint8_t> mingGangCount;
    std::vector<std::uint8_t> dianPaoCount;
    std::vector<std::uint8_t> jiePaoCount;

    // Filled by the controller, not by the client.
    std::uint8_t reason = 0;
    std::vector<std::vector<MeldRecord>> pitchDatas;
    std::vector<CardList> handCards;

    bool operator==(const GameResult&) const = default;
};

}  // namespace lomj

#pragma once
// Scores a winning hand: its hand-type bits (GameShare HU_TYPE_*) and its
// fan, both from the rules engine's tests and count.
//
// fan = max(1, rules-engine count) + 1 for a self-draw + 2 for a win on a
// kong's replacement + 5 for a last-tile win + 5 for mixed one suit (when
// the room scores it) + 5 for a heavenly or earthly win. A plain win (no
// shape bit) carries HU_TYPE_PING_HU. Who pays is the table's business.
#include <cstdint>

#include "lomj/models/core/GameLogic.h"

namespace native {

struct WinContext {
    lomj::CardList hand;       // the concealed tiles, winning tile included
    std::uint8_t winTile = 0;
    lomj::CardList meldTiles;  // every tile of the winner's melds
    bool selfDraw = false;
    bool kongReplacement = false;  // won on the tile drawn after an own kong
    bool lastTile = false;         // won with the wall empty
    bool heavenly = false;         // the banker's win on its first draw
    bool earthly = false;          // another player's win before its first discard
};

struct WinScore {
    std::uint32_t huType = 0;
    int fan = 0;
};

class HandScorer {
public:
    struct Options {
        bool wildTiles = false;
        bool gangKai = true;
        bool haiDiLao = true;
        bool hunYiSe = true;
    };

    static WinScore score(const lomj::GameLogic& logic, const Options& options, const WinContext& win);
};

}  // namespace native

#pragma once
// Tile-list helpers of the claim options: the flat list of a player's meld
// tiles, the missing-suit test and copy counts. They are pure functions on
// lists so the claim mask, the wait lists and the local tests share them.
#include <cstdint>
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/MeldRecord.h"

namespace lomj {

class ClaimTiles {
public:
    // Appends every tile of the melds, meld after meld, to the list.
    static void InsertPitachCards(CardList& list, const std::vector<MeldRecord>& melds);
    // Removes one copy of the tile from the list itself (0 removes nothing),
    // then passes unless the list holds a character, a dot and a bamboo tile.
    static bool CheckQueYiMen(CardList& tiles, std::uint8_t tile);
    // The list with every copy of the tiles in `drop` left out.
    static CardList without(const CardList& list, const CardList& drop);
};

}  // namespace lomj

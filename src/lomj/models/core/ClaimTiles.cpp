/*
 * Flattens melds, tests for a missing suit and filters tile lists, keeping no state between calls.
 */
#include "lomj/models/core/ClaimTiles.h"

#include <algorithm>

#include "lomj/models/core/GameLogic.h"

namespace lomj {

void ClaimTiles::InsertPitachCards(CardList& list, const std::vector<MeldRecord>& melds) {
    for (const auto& meld : melds) list.insert(list.end(), meld.pitchCards.begin(), meld.pitchCards.end());
}

bool ClaimTiles::CheckQueYiMen(CardList& tiles, std::uint8_t tile) {
    // The caller's own list loses the copy, so pass a scratch list when the hand must survive.
    if (tile != Card::MJCARD_NULL) GameLogic::RemoveCard(tiles, tile);
    bool characters = false, dots = false, bamboos = false;
    for (std::uint8_t t : tiles) {
        const std::uint8_t colour = Card::color(t);
        // Honours set no flag, so 0x11, 0x22 and 0x41 together still lack a suit and pass.
        characters = characters || colour == 16;
        dots = dots || colour == 32;
        bamboos = bamboos || colour == 48;
    }
    return !(characters && dots && bamboos);
}

CardList ClaimTiles::without(const CardList& list, const CardList& drop) {
    CardList out;
    for (std::uint8_t t : list)
        if (std::find(drop.begin(), drop.end(), t) == drop.end()) out.push_back(t);
    return out;
}

}  // namespace lomj

#pragma once
// The four special winning hands of 14 tiles: seven pairs (wild tiles allowed),
// thirteen orphans, seven honours and thirteen knitted (wild tiles never, the
// callers check that). Each test has a list form that builds the arrangement
// and a count form for the ready-hand finder's many trials; both answer alike.
#include <array>
#include <cstdint>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/HandSearch.h"

namespace lomj {

class SpecialHands {
public:
    static constexpr std::array<std::uint8_t, 13> kOrphans = {0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41,
                                                              0x42, 0x43, 0x44, 0x45, 0x46, 0x47};
    static bool isOrphan(std::uint8_t code);

    // List forms: append the arrangement to out on success.
    static bool sevenPairs(const GameLogic& logic, const CardList& tiles, CardList& out);
    static bool thirteenOrphans(const GameLogic& logic, const CardList& tiles, CardList& out);
    static bool sevenHonours(const CardList& tiles, CardList& out);
    static bool thirteenKnitted(const CardList& tiles, CardList& out);

    // Counts a list of 14 tiles as they are (wild tiles by their code); false
    // for another length or a code that is not a tile.
    static bool countPlain(const CardList& tiles, HandSearch::State& s);

    // Count forms on a built hand (wild tiles already counted apart).
    static bool sevenPairs(const HandSearch::State& s);
    static bool thirteenOrphans(const HandSearch::State& s);
    static bool sevenHonours(const HandSearch::State& s);
    static bool thirteenKnitted(const HandSearch::State& s);

private:
    static bool knittedShape(const HandSearch::State& s, bool exactStep, int& honours, int& suitedTiles);
    static void honoursThenSuits(const CardList& tiles, CardList& out);
};

}  // namespace lomj

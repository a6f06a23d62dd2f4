#pragma once
// Brute-force reference for the standard win test, written apart from the
// engine: every decomposition of each suit's counts into sets, runs, one pair
// and wild fillers is enumerated (memoised per suit pattern, so equal
// sub-problems are counted once), and the suits are then combined so that the
// wild tiles are used up exactly. Also checks that an arrangement really is a
// pair followed by sets made of the hand's own tiles.
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameLogic.h"

namespace rulestest {

class RulesOracle {
public:
    // True if the list (wild tiles by the logic's wild list) is one pair and
    // sets. Codes outside the tiles and the probe tile never win.
    bool standardWin(const lomj::GameLogic& logic, const lomj::CardList& list);

    // True if `arrangement` holds exactly the tiles of `list` and reads as a
    // pair then sets, every wild tile standing for any tile.
    static bool validArrangement(const lomj::GameLogic& logic, const lomj::CardList& list,
                                 const lomj::CardList& arrangement);

private:
    // Achievable (wild tiles used, pair held) for a pattern: bit k of first
    // means k wild tiles without the pair, of second with it.
    using Masks = std::pair<std::uint64_t, std::uint64_t>;
    Masks suitMasks(std::uint64_t key, int values, bool runs);

    std::unordered_map<std::uint64_t, Masks> m_suitMemo;
    std::unordered_map<std::uint64_t, Masks> m_honourMemo;
};

}  // namespace rulestest

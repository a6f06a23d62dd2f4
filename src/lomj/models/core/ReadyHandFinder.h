#pragma once
// The ready-hand finder behind GameLogic::CheckJiaTing: for a hand one tile
// over, every discard that leaves a ready hand and the tiles that would then
// win. It runs on every own turn (turn tips, ready declaration), so it works
// on tile counts: one exact completion check per distinct discard, then one
// per candidate wait, without building lists.
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/HandSearch.h"

namespace lomj {

class ReadyHandFinder {
public:
    explicit ReadyHandFinder(const GameLogic& logic) : m_logic(logic) {}

    // Main pass for standard hands, then the special passes, merged.
    bool find(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;

    // The special-hand finders (14-tile hands only), raw entries.
    bool sevenHonours(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool thirteenKnitted(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool thirteenOrphans(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    bool sevenPairs(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;

    // CheckHu's answer for a counted hand, without an arrangement.
    bool wins(const HandSearch::State& state) const;

private:
    void addTile(HandSearch::State& state, std::uint8_t tile) const;
    void mainPass(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const;
    // Waits of a 14-tile hand when the tile at pos is swapped for each of the 34 tiles.
    CardList swapWaits(const CardList& hand, std::size_t pos, bool knitted) const;
    void merge(const CardList& hand, const CardList& found, const std::vector<CardList>& foundWaits,
               bool noWildOnly, CardList& discards, std::vector<CardList>& waits) const;

    const GameLogic& m_logic;
};

}  // namespace lomj

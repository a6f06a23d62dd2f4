/*
 * Finds which tiles of a hand can be thrown so that one more tile wins, and which tiles those are.
 * The results are two parallel lists: waits[k] belongs to discards[k], so both must grow together.
 * mainPass covers discards whose rest is one tile short of the standard shape; find then runs the
 * special-hand finders allowed by the rules and folds their results in through merge. The special
 * finders fill fresh lists and know nothing of the main results.
 */
#include "lomj/models/core/ReadyHandFinder.h"

#include <algorithm>

#include "lomj/models/core/SpecialHands.h"

namespace lomj {

namespace {

// The special finders work on a hand that still holds the tile to be thrown, so thirteen tiles
// remain after the discard.
constexpr std::size_t kSpecialLength = 14;

bool contains(const CardList& list, std::uint8_t tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

CardList without(const CardList& hand, std::uint8_t tile) {
    CardList rest = hand;
    GameLogic::RemoveCard(rest, tile);
    return rest;
}

}  // namespace

// A wild tile must raise the wild count and not its own code's count, or the search would treat it
// as an ordinary tile.
void ReadyHandFinder::addTile(HandSearch::State& state, std::uint8_t tile) const {
    if (m_logic.IsBaiDaCard(tile)) ++state.wild;
    else state.add(tile);
}

bool ReadyHandFinder::wins(const HandSearch::State& s) const {
    if (HandSearch::standardWins(s)) return true;
    if (m_logic.GetPlay7DuiHu() && SpecialHands::sevenPairs(s)) return true;
    // The order matters: the standard shape and seven pairs may use wild tiles, while the hands
    // below are accepted only without any.
    if (s.wild != 0) return false;
    if (m_logic.GetPlay13YaoHu() && SpecialHands::thirteenOrphans(s)) return true;
    return m_logic.GetPlayWithZi() && (SpecialHands::sevenHonours(s) || SpecialHands::thirteenKnitted(s));
}

// The lists are not cleared here, and mainPass takes a tile already in discards as solved, so they
// should arrive empty. The order of the passes sets the order of the results.
bool ReadyHandFinder::find(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    mainPass(hand, discards, waits);
    CardList found;
    std::vector<CardList> foundWaits;
    auto pass = [&](bool (ReadyHandFinder::*finder)(const CardList&, CardList&, std::vector<CardList>&) const,
                    bool noWildOnly) {
        found.clear();
        foundWaits.clear();
        (this->*finder)(hand, found, foundWaits);
        merge(hand, found, foundWaits, noWildOnly, discards, waits);
    };
    if (m_logic.GetPlayWithZi()) {
        pass(&ReadyHandFinder::sevenHonours, true);
        pass(&ReadyHandFinder::thirteenKnitted, true);
    }
    if (m_logic.GetPlay13YaoHu()) pass(&ReadyHandFinder::thirteenOrphans, true);
    if (m_logic.GetPlay7DuiHu()) pass(&ReadyHandFinder::sevenPairs, false);
    return !discards.empty();
}

void ReadyHandFinder::mainPass(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    int inPlay = 0;
    const std::uint8_t* all = m_logic.tilesInPlay(inPlay);
    CardList failed;  // discards whose search failed: a later copy fails alike
    for (std::uint8_t d : hand) {
        // A tile held twice gets two entries with equal waits, without a second search.
        const auto first = std::find(discards.begin(), discards.end(), d);
        if (first != discards.end()) {
            const std::size_t k = static_cast<std::size_t>(first - discards.begin());
            discards.push_back(d);
            waits.push_back(CardList(waits[k]));
            continue;
        }
        if (contains(failed, d)) continue;
        const CardList rest = without(hand, d);
        // The extra wild tile stands for the draw. If even that does not complete the standard
        // shape, no single tile will, and the discard is left to the special finders.
        HandSearch::State base;
        if (!HandSearch::build(rest, m_logic, 1, base) || !HandSearch::standardWins(base)) {
            failed.push_back(d);
            continue;
        }
        HandSearch::State open;
        // The result needs no check: the same tiles were accepted above with one more wild tile.
        HandSearch::build(rest, m_logic, 0, open);
        CardList found;
        bool everyTile = false;
        if (m_logic.GetPlayWithZi()) {
            // The probe equals no real tile, so it can only be completed by wild tiles. If the
            // hand wins with it, any drawn tile could take its place, and the trials tile by tile
            // are skipped.
            HandSearch::State probe = open;
            addTile(probe, GameLogic::PROBE_CARD);
            everyTile = wins(probe);
        }
        if (everyTile) {
            found.assign(all, all + inPlay);
        } else {
            for (int k = 0; k < inPlay; ++k) {
                HandSearch::State trial = open;
                addTile(trial, all[k]);
                if (wins(trial)) found.push_back(all[k]);
            }
        }
        // A discard without a winning draw is dropped, so mainPass adds no empty waits.
        if (found.empty()) continue;
        discards.push_back(d);
        waits.push_back(std::move(found));
    }
}

void ReadyHandFinder::merge(const CardList& hand, const CardList& found, const std::vector<CardList>& foundWaits,
                            bool noWildOnly, CardList& discards, std::vector<CardList>& waits) const {
    CardList scratch;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const std::uint8_t d = found[k];
        CardList kept;
        if (noWildOnly) {
            scratch.clear();
            // These hands allow no wild tile, so waits count only if the rest of the hand holds
            // none and the drawn tile is not wild itself.
            const int restWilds = m_logic.FindBaiCardCards(without(hand, d), scratch);
            for (std::uint8_t t : foundWaits[k])
                if (restWilds == 0 && !m_logic.IsBaiDaCard(t)) kept.push_back(t);
            if (kept.empty()) continue;
        } else {
            kept = foundWaits[k];
        }
        if (!contains(discards, d)) {
            discards.push_back(d);
            waits.push_back(std::move(kept));
            continue;
        }
        // The loop runs on past the first match, because mainPass may have entered the same tile
        // once per copy and the copies must keep equal waits.
        for (std::size_t j = 0; j < discards.size(); ++j) {
            if (discards[j] != d) continue;
            for (std::uint8_t t : kept)
                if (!contains(waits[j], t)) waits[j].push_back(t);
        }
    }
}

// Tries every code of m_cbCards in place of hand[pos]. Tiles are added as plain ones, even wild
// ones; merge filters those waits afterwards.
CardList ReadyHandFinder::swapWaits(const CardList& hand, std::size_t pos, bool knitted) const {
    HandSearch::State base;
    CardList waitsFound;
    if (!SpecialHands::countPlain(hand, base)) return waitsFound;
    base.take(hand[pos], 1);
    for (std::uint8_t t : GameLogic::m_cbCards) {
        HandSearch::State trial = base;
        trial.add(t);
        if (knitted ? SpecialHands::thirteenKnitted(trial) : SpecialHands::sevenHonours(trial)) waitsFound.push_back(t);
    }
    return waitsFound;
}

bool ReadyHandFinder::sevenHonours(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    if (hand.size() != kSpecialLength) return false;
    const std::size_t before = discards.size();
    const int honours = static_cast<int>(std::count_if(
        hand.begin(), hand.end(), [](std::uint8_t c) { return Card::color(c) == Card::MJCARD_COLOR_ZI; }));
    // One swap changes the number of honours by at most one, so six to eight can still become
    // seven.
    if (honours < 6 || honours > 8) return false;
    CardList pairs;
    for (std::uint8_t c : hand) {
        const int n = GameLogic::FindCardCount(hand, c);
        // After one swap three equal tiles still leave a duplicate, and so do the two pairs
        // refused below.
        if (n >= 3) return false;
        if (n == 2 && !contains(pairs, c)) pairs.push_back(c);
    }
    if (pairs.size() >= 2) return false;
    // Six honours with a pair among them are five different ones, and one swap brings them to six
    // at most.
    if (pairs.size() == 1 && Card::color(pairs[0]) == Card::MJCARD_COLOR_ZI && honours == 6) return false;
    if (pairs.empty() && honours == 8) return false;
    // The duplicate has to go, so a copy of the pair is the only discard worth trying.
    if (pairs.size() == 1) {
        const std::size_t pos = static_cast<std::size_t>(std::find(hand.begin(), hand.end(), pairs[0]) - hand.begin());
        CardList found = swapWaits(hand, pos, false);
        if (!found.empty()) {
            discards.push_back(pairs[0]);
            waits.push_back(std::move(found));
        }
    } else {
        for (std::size_t pos = 0; pos < hand.size(); ++pos) {
            CardList found = swapWaits(hand, pos, false);
            if (found.empty()) continue;
            discards.push_back(hand[pos]);
            waits.push_back(std::move(found));
        }
    }
    return discards.size() > before;
}

bool ReadyHandFinder::thirteenKnitted(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    if (hand.size() != kSpecialLength) return false;
    const std::size_t before = discards.size();
    // Counts suited tiles by value across the suits, so 0x11 and 0x21 both count under value 1.
    int valueCount[16] = {};
    for (std::uint8_t c : hand)
        if (Card::isSuited(c)) ++valueCount[Card::value(c)];
    int doubled = -1, doubles = 0;
    for (int v = 0; v < 16; ++v) {
        if (valueCount[v] >= 3) return false;
        if (valueCount[v] == 2) {
            doubled = v;
            ++doubles;
        }
    }
    if (doubles >= 2) return false;
    for (std::size_t pos = 0; pos < hand.size(); ++pos) {
        // When one value occurs twice, throwing a tile of another value would keep the clash, so
        // those positions are skipped.
        if (doubles == 1 && Card::value(hand[pos]) != doubled) continue;
        CardList found = swapWaits(hand, pos, true);
        if (found.empty()) continue;
        discards.push_back(hand[pos]);
        waits.push_back(std::move(found));
    }
    return discards.size() > before;
}

bool ReadyHandFinder::thirteenOrphans(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    if (hand.size() != kSpecialLength) return false;
    CardList rest = hand;
    for (std::uint8_t o : SpecialHands::kOrphans) GameLogic::RemoveCard(rest, o);
    // Fourteen tiles less the thirteen orphans leave one, the spare tile x.
    if (rest.size() != 1) return false;
    const std::uint8_t x = rest[0];
    const CardList orphans(SpecialHands::kOrphans.begin(), SpecialHands::kOrphans.end());
    // Without the stray tile the hand holds one of each orphan, and drawing any of them makes the
    // pair.
    if (!SpecialHands::isOrphan(x)) {
        discards.push_back(x);
        waits.push_back(orphans);
        return true;
    }
    for (std::uint8_t o : SpecialHands::kOrphans) {
        discards.push_back(o);
        // Here x is the doubled orphan. Throwing one copy leaves thirteen singles waiting for any
        // orphan; throwing another orphan keeps the pair and waits for just that tile.
        waits.push_back(o == x ? orphans : CardList{o});
    }
    return true;
}

bool ReadyHandFinder::sevenPairs(const CardList& hand, CardList& discards, std::vector<CardList>& waits) const {
    if (hand.size() != kSpecialLength) return false;
    const std::size_t before = discards.size();
    int wild = 0;
    CardList odd;  // distinct non-wild codes held an odd number of times, hand order
    for (std::uint8_t c : hand) {
        if (m_logic.IsBaiDaCard(c)) {
            ++wild;
        } else if (!contains(odd, c) && GameLogic::FindCardCount(hand, c) % 2 == 1) {
            odd.push_back(c);
        }
    }
    int inPlay = 0;
    const std::uint8_t* all = m_logic.tilesInPlay(inPlay);
    const CardList& wildCodes = m_logic.GetBaiDaCardList();
    const int oddCount = static_cast<int>(odd.size());
    // The hand has fourteen tiles, so oddCount and wild are both even or both odd. With no wild
    // tile and two odd tiles, throwing one waits for the other or for a wild tile.
    if (oddCount == wild + 2) {
        for (std::uint8_t o : odd) {
            CardList found;
            for (std::uint8_t other : odd)
                if (other != o) found.push_back(other);
            found.insert(found.end(), wildCodes.begin(), wildCodes.end());
            discards.push_back(o);
            waits.push_back(std::move(found));
        }
    } else if (oddCount == wild) {
        // The hand already makes seven pairs here, since each odd tile has a wild partner.
        // Throwing an odd tile frees its partner to match any draw, which the probe detects;
        // otherwise the waits are the thrown tile, the odd tiles and the wild codes.
        CardList mine;  // this finder's discards so far
        for (std::size_t pos = 0; pos < hand.size(); ++pos) {
            const std::uint8_t tile = hand[pos];
            if (contains(mine, tile)) continue;
            mine.push_back(tile);
            CardList probed = hand;
            probed[pos] = GameLogic::PROBE_CARD;
            CardList scratch;
            CardList found;
            if (m_logic.Check7DuiHu(probed, scratch)) {
                found.assign(all, all + inPlay);
            } else {
                found.push_back(tile);
                for (std::uint8_t o : odd)
                    if (!contains(found, o)) found.push_back(o);
                for (std::uint8_t w : wildCodes)
                    if (!contains(found, w)) found.push_back(w);
            }
            discards.push_back(tile);
            waits.push_back(std::move(found));
        }
    } else if (wild > oddCount) {
        // There are at least two wild tiles to spare, so any discard followed by any draw still
        // pairs up. Repeated tiles are listed again here, and merge adds nothing for the repeats.
        for (std::uint8_t tile : hand) {
            discards.push_back(tile);
            waits.push_back(CardList(all, all + inPlay));
        }
    }
    return discards.size() > before;
}

}  // namespace lomj

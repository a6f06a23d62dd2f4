/*
 * Decides whether 14 tiles form one of four special hands and, for a list of tiles, appends the
 * arrangement to the caller's list. The list forms first turn the tiles into counts, through
 * HandSearch::build for seven pairs and countPlain for the other three, and then ask the count
 * form of the same name, so each rule is written once. The two knitted hands share knittedShape
 * and differ in the step it demands. A failed test leaves the output list as it was.
 */
#include "lomj/models/core/SpecialHands.h"

#include <algorithm>

namespace lomj {

namespace {

constexpr std::size_t kSpecialLength = 14;

}  // namespace

// Whatever s held before is dropped, and after a false result it may hold only some of the tiles.
bool SpecialHands::countPlain(const CardList& tiles, HandSearch::State& s) {
    s = HandSearch::State{};
    if (tiles.size() != kSpecialLength) return false;
    for (std::uint8_t c : tiles) {
        if (!Card::isTile(c)) return false;
        s.add(c);
    }
    return true;
}

bool SpecialHands::isOrphan(std::uint8_t code) {
    return std::find(kOrphans.begin(), kOrphans.end(), code) != kOrphans.end();
}

// ---- count forms ----

bool SpecialHands::sevenPairs(const HandSearch::State& s) {
    if (s.real + s.wild != static_cast<int>(kSpecialLength)) return false;
    // Each code held an odd number of times takes one wild tile; the wild tiles left over are even
    // in number, as the total is 14, and pair with each other. With 11 real tiles, 3 odd codes and
    // 3 wild tiles, 3 >= 3 wins.
    return s.wild >= s.oddCodes;
}

bool SpecialHands::thirteenOrphans(const HandSearch::State& s) {
    if (s.wild != 0 || s.real != static_cast<int>(kSpecialLength) || s.honourLike < 7) return false;
    int orphanTiles = 0;
    for (std::uint8_t o : kOrphans) {
        if (s.cnt[o] == 0) return false;
        orphanTiles += s.cnt[o];
    }
    return orphanTiles == s.real;  // the fourteenth tile is an orphan as well
}

// Both counts are complete only when this returns true, because a failed check leaves the scan
// midway.
bool SpecialHands::knittedShape(const HandSearch::State& s, bool exactStep, int& honours, int& suitedTiles) {
    honours = suitedTiles = 0;
    bool valueSeen[10] = {};
    for (int code = 0; code < static_cast<int>(s.cnt.size()); ++code) {
        const int c = s.cnt[code];
        if (c == 0) continue;
        if (c > 1 || !Card::isTile(static_cast<std::uint8_t>(code))) return false;
        if (Card::color(static_cast<std::uint8_t>(code)) == Card::MJCARD_COLOR_ZI) {
            ++honours;
            continue;
        }
        ++suitedTiles;
        const int v = code & 15;
        if (exactStep) {
            // With the exact step a value may occur in one suit only, so a 4 in two suits fails.
            if (valueSeen[v]) return false;
            valueSeen[v] = true;
        }
    }
    for (int colour = 0x10; colour <= 0x30; colour += 0x10) {
        int last = -1;
        for (int v = 1; v <= 9; ++v) {
            if (!s.cnt[colour + v]) continue;
            // 2-5-8 passes either way; 2-6, a gap of 4, passes the loose rule and fails the exact
            // one.
            if (last >= 0 && (exactStep ? v - last != 3 : v - last < 3)) return false;
            last = v;
        }
    }
    return true;
}

bool SpecialHands::sevenHonours(const HandSearch::State& s) {
    if (s.wild != 0 || s.real != static_cast<int>(kSpecialLength) || s.honourLike != 7) return false;
    int honours = 0, suitedTiles = 0;
    // No code repeats in a knitted shape, so seven honours means one of each.
    return knittedShape(s, false, honours, suitedTiles) && honours == 7 && suitedTiles == 7;
}

bool SpecialHands::thirteenKnitted(const HandSearch::State& s) {
    // At most nine suited tiles knit, so five honours at least.
    if (s.wild != 0 || s.real != static_cast<int>(kSpecialLength) || s.honourLike < 5) return false;
    int honours = 0, suitedTiles = 0;
    return knittedShape(s, true, honours, suitedTiles);
}

// ---- list forms ----

bool SpecialHands::sevenPairs(const GameLogic& logic, const CardList& tiles, CardList& out) {
    if (tiles.size() != kSpecialLength) return false;
    HandSearch::State s;
    if (!HandSearch::build(tiles, logic, 0, s) || !sevenPairs(s)) return false;
    // The tiles go out in the order given, unlike the other list forms, which rearrange them.
    out.insert(out.end(), tiles.begin(), tiles.end());
    return true;
}

bool SpecialHands::thirteenOrphans(const GameLogic& logic, const CardList& tiles, CardList& out) {
    HandSearch::State s;
    if (!countPlain(tiles, s) || !thirteenOrphans(s)) return false;
    CardList sorted = tiles;
    logic.SortCards(sorted);
    out.insert(out.end(), sorted.begin(), sorted.end());
    return true;
}

// The honours keep their input order. out must not be the same list as tiles, since it grows while
// tiles is being walked.
void SpecialHands::honoursThenSuits(const CardList& tiles, CardList& out) {
    for (std::uint8_t c : tiles)
        if (Card::color(c) == Card::MJCARD_COLOR_ZI) out.push_back(c);
    CardList suitedTiles;
    for (std::uint8_t c : tiles)
        if (Card::color(c) != Card::MJCARD_COLOR_ZI) suitedTiles.push_back(c);
    std::sort(suitedTiles.begin(), suitedTiles.end());  // characters, dots, bamboos, each ascending
    out.insert(out.end(), suitedTiles.begin(), suitedTiles.end());
}

bool SpecialHands::sevenHonours(const CardList& tiles, CardList& out) {
    HandSearch::State s;
    if (!countPlain(tiles, s) || !sevenHonours(s)) return false;
    honoursThenSuits(tiles, out);
    return true;
}

bool SpecialHands::thirteenKnitted(const CardList& tiles, CardList& out) {
    HandSearch::State s;
    if (!countPlain(tiles, s) || !thirteenKnitted(s)) return false;
    honoursThenSuits(tiles, out);
    return true;
}

}  // namespace lomj

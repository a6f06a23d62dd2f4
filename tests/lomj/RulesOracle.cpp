/*
 * Decides by exhaustive search whether a tile list is one pair plus sets, with wild tiles filling
 * the gaps. standardWin packs each suit into a key of small counts, suitMasks finds how many wild
 * tiles each key can use with and without the pair, and combine merges those answers until one bit
 * gives the result. The memo tables are shared by all hands an oracle sees, which works because a
 * key holds counts only and nothing of the wild list. validArrangement stands apart and checks a
 * finished arrangement tile by tile.
 */
#include "RulesOracle.h"

#include <algorithm>
#include <array>

namespace rulestest {

namespace {

constexpr int kBits = 4;                 // bits per count in a pattern key
// Highest count one field can hold, 15; one more would carry into the next value's count.
constexpr int kCountMax = (1 << kBits) - 1;
constexpr int kMaxWild = 60;

int countAt(std::uint64_t key, int v) { return static_cast<int>((key >> (kBits * v)) & kCountMax); }
std::uint64_t unit(int v) { return std::uint64_t{1} << (kBits * v); }

// Masks are 64 bits wide, so the limit keeps the shift defined. Bits pushed off the top stand for
// more than kMaxWild wild tiles, which standardWin refuses anyway.
std::uint64_t shifted(std::uint64_t mask, int by) { return by > kMaxWild ? 0 : (mask << by); }

// Sets of (wilds, pair) reachable by two independent groups together.
std::pair<std::uint64_t, std::uint64_t> combine(std::pair<std::uint64_t, std::uint64_t> a,
                                                std::pair<std::uint64_t, std::uint64_t> b) {
    // Wild counts add up while the pair may come from one side only. If a can use 1 and b can use
    // 0 or 2, both without a pair, the sums are 1 and 3: 0b10 with 0b101 gives 0b1010.
    std::uint64_t none = 0, pair = 0;
    for (std::uint64_t bits = a.first; bits; bits &= bits - 1) {
        const int k = __builtin_ctzll(bits);
        none |= shifted(b.first, k);
        pair |= shifted(b.second, k);
    }
    for (std::uint64_t bits = a.second; bits; bits &= bits - 1) pair |= shifted(b.first, __builtin_ctzll(bits));
    return {none, pair};
}

}  // namespace

// The lowest tile left must belong to some group, so trying each group that holds it and recursing
// on the rest covers every decomposition. Each step removes at least one real tile, which ends the
// recursion at the empty key: no wild tiles, no pair.
RulesOracle::Masks RulesOracle::suitMasks(std::uint64_t key, int values, bool runs) {
    if (key == 0) return {1, 0};
    // The tables must stay apart because one key has two meanings: 0x111 is a finished run in a
    // suit but three unrelated singles where runs are not allowed.
    auto& memo = runs ? m_suitMemo : m_honourMemo;
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    int j = 0;
    while (countAt(key, j) == 0) ++j;
    const int c = countAt(key, j);
    // A lone tile ends with first = 0b100 (a set with two wild tiles) and second = 0b10 (a pair
    // with one).
    Masks out{0, 0};
    auto set = [&](std::uint64_t used, int wilds) {
        const Masks rest = suitMasks(key - used, values, runs);
        out.first |= shifted(rest.first, wilds);
        out.second |= shifted(rest.second, wilds);
    };
    // Takes only the rest's answers without a pair, since this group is already the hand's single
    // pair.
    auto pair = [&](std::uint64_t used, int wilds) {
        out.second |= shifted(suitMasks(key - used, values, runs).first, wilds);
    };
    // Every group that holds the lowest tile j.
    pair(unit(j), 1);
    if (c >= 2) pair(2 * unit(j), 0);
    set(unit(j), 2);
    if (c >= 2) set(2 * unit(j), 1);
    if (c >= 3) set(3 * unit(j), 0);
    if (runs) {
        // Starts of the runs that contain j, kept inside the suit. For j = 7 of 9 values low is 5
        // or 6, the runs 6-7-8 and 7-8-9 in tile numbers.
        for (int low = std::max(0, j - 2); low <= j && low + 2 < values; ++low) {
            // The other two places of the run: a real tile where one is left,
            // or a wild tile (also where a real one would fit).
            int others[2], n = 0;
            for (int v = low; v <= low + 2; ++v)
                if (v != j) others[n++] = v;
            for (int choice = 0; choice < 4; ++choice) {
                std::uint64_t used = unit(j);
                int wilds = 0;
                bool ok = true;
                for (int o = 0; o < 2; ++o) {
                    // Bit o of choice says whether place o takes a real tile, so the four choices
                    // cover every mix of real and wild.
                    const bool real = choice >> o & 1;
                    if (!real) {
                        ++wilds;
                    } else if (countAt(key - used, others[o]) > 0) {
                        used += unit(others[o]);
                    } else {
                        ok = false;
                    }
                }
                if (ok) set(used, wilds);
            }
        }
    }
    memo.emplace(key, out);
    return out;
}

bool RulesOracle::standardWin(const lomj::GameLogic& logic, const lomj::CardList& list) {
    std::array<std::uint64_t, 3> suits{};
    std::array<int, 8> honours{};  // 7 honours, then the probe tile
    int wild = 0;
    for (std::uint8_t c : list) {
        // Asked first, so that a wild tile never also counts towards its own suit or honour.
        if (logic.IsBaiDaCard(c)) {
            ++wild;
        } else if (c == lomj::GameLogic::PROBE_CARD) {
            ++honours[7];
        } else if (!lomj::Card::isTile(c)) {
            return false;
        } else if (lomj::Card::color(c) == lomj::Card::MJCARD_COLOR_ZI) {
            ++honours[lomj::Card::value(c) - 1];
        } else {
            // Colours 0x10, 0x20, 0x30 become indexes 0, 1, 2; tile 0x24 adds one to the fourth
            // count of the second key.
            std::uint64_t& key = suits[(lomj::Card::color(c) >> 4) - 1];
            if (countAt(key, lomj::Card::value(c) - 1) == kCountMax) return false;  // beyond the oracle
            key += unit(lomj::Card::value(c) - 1);
        }
    }
    if (wild > kMaxWild) return false;
    // Wild tiles on their own: sets of three, or a pair and sets.
    static const Masks wildOnly = [] {
        // suitMasks places wild tiles only beside a real one, so groups made wholly of wild tiles
        // are supplied here: 0, 3, 6... without a pair and 2, 5, 8... with it.
        Masks m{0, 0};
        for (int k = 0; k <= kMaxWild; ++k) {
            if (k % 3 == 0) m.first |= std::uint64_t{1} << k;
            if (k >= 2 && (k - 2) % 3 == 0) m.second |= std::uint64_t{1} << k;
        }
        return m;
    }();
    Masks total = wildOnly;
    for (std::uint64_t key : suits)
        if (key) total = combine(total, suitMasks(key, 9, true));
    for (int h : honours) {
        if (h > kCountMax) return false;
        if (h) total = combine(total, suitMasks(static_cast<std::uint64_t>(h), 1, false));
    }
    // The pair must be present and the wild tiles used up exactly; a decomposition that leaves
    // some over does not count.
    return (total.second >> wild) & 1;
}

bool RulesOracle::validArrangement(const lomj::GameLogic& logic, const lomj::CardList& list,
                                   const lomj::CardList& arrangement) {
    lomj::CardList a = list, b = arrangement;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // The size test has to come before the subtraction, which would wrap round for fewer than two
    // tiles.
    if (a != b || arrangement.size() < 2 || (arrangement.size() - 2) % 3 != 0) return false;
    auto realOf = [&](std::size_t from, std::size_t n) {
        lomj::CardList real;
        for (std::size_t k = from; k < from + n; ++k)
            if (!logic.IsBaiDaCard(arrangement[k])) real.push_back(arrangement[k]);
        std::sort(real.begin(), real.end());
        return real;
    };
    const lomj::CardList pair = realOf(0, 2);
    if (pair.size() == 2 && pair[0] != pair[1]) return false;
    for (std::size_t at = 2; at < arrangement.size(); at += 3) {
        const lomj::CardList real = realOf(at, 3);
        // One real tile with two wild ones can always be completed, and so can three wild ones.
        if (real.size() < 2) continue;
        const bool equal = std::all_of(real.begin(), real.end(), [&](std::uint8_t c) { return c == real[0]; });
        if (equal) continue;
        const bool suited = std::all_of(real.begin(), real.end(), [](std::uint8_t c) { return lomj::Card::isSuited(c); });
        const bool oneSuit = lomj::Card::color(real.front()) == lomj::Card::color(real.back());
        const bool distinct = std::adjacent_find(real.begin(), real.end()) == real.end();
        // The tiles are sorted, so last minus first is the span: 4 and 6 with a wild tile fit a
        // run, 4 and 7 do not.
        if (!suited || !oneSuit || !distinct || real.back() - real.front() > 2) return false;
    }
    return true;
}

}  // namespace rulestest

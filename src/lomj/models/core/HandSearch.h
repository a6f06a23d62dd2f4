#pragma once
// The win search of the rules engine. A hand is held as counts per tile code
// plus a number of wild tiles; the search tries, for the highest tile left,
// the pair, the set of equal tiles and the runs in a fixed order, and the
// first arrangement found is the result callers see.
//
// The fast form asks SuitNeedTable before every step whether the rest can
// still be completed, so it only ever walks into branches that succeed: one
// table lookup per suit per step instead of a backtracking tree. It gives the
// same arrangement as the plain search, which stays for records the table
// cannot hold (a code held more than four times) and as the reference.
#include <array>
#include <cstdint>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/SuitNeedTable.h"

namespace lomj {

namespace handsearch_detail {

// Where a placeable code counts: its suit (-1 for honour-like codes), its
// weight in the suit's table key, and its group's bit in State::dirty.
struct CodeInfo {
    std::int8_t suit = -1;
    std::uint8_t groupBit = 8;
    int weight = 0;
};

constexpr std::array<CodeInfo, 96> makeCodeInfo() {
    std::array<CodeInfo, 96> info{};
    for (int code = 0x11; code <= 0x39; ++code) {
        const int v = code & 15;
        if (v < 1 || v > 9) continue;
        const int suit = (code >> 4) - 1;
        info[code] = {static_cast<std::int8_t>(suit), static_cast<std::uint8_t>(1u << suit), SuitNeedTable::weight(v)};
    }
    return info;
}

inline constexpr std::array<CodeInfo, 96> kCodeInfo = makeCodeInfo();

}  // namespace handsearch_detail

class HandSearch {
public:
    static constexpr int kMaxTiles = 40;  // longer lists use the plain search

    // A hand in counts. Entries 0 in head and sets stand for wild tiles.
    struct State {
        std::array<std::uint8_t, 96> cnt{};  // per code; the probe tile is 95
        std::array<int, 3> keys{};           // SuitNeedTable key per suit
        int wild = 0;
        int real = 0;
        int honourLike = 0;  // honours and probe tiles among the real ones
        int oddCodes = 0;    // codes held an odd number of times
        int topCode = 0;     // no code above this is held
        bool tabled = true;  // every suited count fits the table
        bool pairPlaced = false;
        // Wild tiles each group (three suits, the honour-like tiles) needs
        // for sets only, and the extra it needs to hold the pair as well;
        // recomputed for the groups a change has touched.
        mutable std::array<std::int8_t, 4> groupSets{};
        mutable std::array<std::int8_t, 4> groupPair{};
        mutable std::uint8_t dirty = 0xF;
        std::array<std::uint8_t, 2> head{};
        std::array<std::uint8_t, kMaxTiles + 2> sets{};
        int setLen = 0;

        void add(std::uint8_t code) { put(code, 1); }
        void take(std::uint8_t code, int n) { put(code, -n); }
        void put(std::uint8_t code, int n) {
            const handsearch_detail::CodeInfo info = handsearch_detail::kCodeInfo[code];
            cnt[code] = static_cast<std::uint8_t>(cnt[code] + n);
            real += n;
            if (code > topCode) topCode = code;
            if (n & 1) oddCodes += (cnt[code] & 1) ? 1 : -1;
            dirty |= info.groupBit;
            if (info.suit >= 0) {
                keys[info.suit] += n * info.weight;
                if (cnt[code] > SuitNeedTable::kMaxCount) tabled = false;
            } else {
                honourLike += n;
            }
        }
    };

    // True for the codes the search can place: the 34 tiles and the probe.
    static bool placeable(std::uint8_t code) { return Card::isTile(code) || code == GameLogic::PROBE_CARD; }

    // Counts the list; false when it holds a code that is neither wild nor
    // placeable, or is too long for the fixed buffers.
    static bool build(const CardList& list, const GameLogic& logic, int extraWild, State& state);
    // Whether the rest of the state can still be completed (exact).
    static bool feasible(const State& state);
    // The search; on success head and sets hold the arrangement.
    static bool search(State& state);

    // Whether the standard analysis accepts the state (no arrangement).
    static bool standardWins(const State& state);

    // The literal search on an analysis record, for any record.
    static bool searchPlain(GameLogic::HuData& record);
    // Moves a state into an analysis record and back.
    static void toRecord(const State& state, GameLogic::HuData& record);
    static bool fromRecord(const GameLogic::HuData& record, State& state);

private:
    static bool searchFrom(State& state, int top);
    static bool finish(State& state);
    static bool tryPair(State& state, int i, int real);
    static bool trySet(State& state, int i, std::uint8_t b, std::uint8_t c, int top);
};

}  // namespace lomj

// Speed of the rules engine: the win test on 14-tile hands by number of wild
// tiles (winning and non-winning hands apart), the ready-hand finder on
// ordinary, one-suit and wild-heavy hands, and the fan count. Hands are dealt
// from a fixed seed, so the figures are reproducible.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "lomj/models/core/GameLogic.h"

namespace {

using lomj::CardList;
using lomj::GameLogic;

constexpr std::uint8_t kWildA = 0x23;  // 3 dots
constexpr std::uint8_t kWildB = 0x45;  // red

struct Dealer {
    explicit Dealer(unsigned seed = 0) : rng(12345 + seed) {}
    std::mt19937_64 rng;
    // Copies still to be dealt of each tile, indexed by the tile's code. The 96 slots reach code
    // 0x5F, so the red wild tile, 0x45 = 69, fits.
    std::array<int, 96> left{};

    void reset() {
        left.fill(0);
        for (std::uint8_t c : GameLogic::m_cbCards) left[c] = 4;
    }
    // Picks a kind evenly from the first `count` entries of the card table, however many copies of
    // it remain. The result may be used up, so dealing code has to go through take() or look at
    // `left` itself.
    std::uint8_t tile(int count = 34) { return GameLogic::m_cbCards[rng() % static_cast<unsigned>(count)]; }
    bool take(std::uint8_t c) {
        if (left[c] == 0) return false;
        --left[c];
        return true;
    }
    // Wild tiles first (3 dots, then red after four), then plain tiles.
    void wilds(int n, CardList& hand) {
        for (int k = 0; k < n; ++k) hand.push_back(k < 4 ? kWildA : kWildB);
        // Both kinds are emptied even when n is 0. Otherwise a plain draw could add a wild tile,
        // and the hand would hold more than the benchmark's argument says.
        left[kWildA] = left[kWildB] = 0;
    }
    CardList random(int wildCount, int suits = 34) {
        reset();
        CardList hand;
        wilds(wildCount, hand);
        // A draw that take() refuses is simply repeated. With nine kinds there are 9 x 4 = 36
        // tiles after a reset, so fourteen can be reached.
        while (hand.size() < 14) {
            const std::uint8_t c = tile(suits);
            if (take(c)) hand.push_back(c);
        }
        std::shuffle(hand.begin(), hand.end(), rng);
        return hand;
    }
    // Builds a complete hand, a pair and four sets of three, then swaps `wildCount` random tiles
    // for wild ones, which can stand in for the tiles taken out.
    CardList winning(int wildCount) {
        for (;;) {
            reset();
            CardList hand;
            left[kWildA] = left[kWildB] = 0;
            const std::uint8_t p = tile();
            // The wild kinds have no copies here, so drawing one as the pair fails and the deal
            // starts again from reset().
            if (!take(p) || !take(p)) continue;
            hand = {p, p};
            while (hand.size() < 14) {
                const std::uint8_t c = tile();
                // The low four bits are the rank, and a run takes c, c + 1 and c + 2, so 7 is the
                // last rank that can start one: 0x17 gives 0x17, 0x18, 0x19, while 0x18 can only
                // become a triplet. Codes from 0x40 up form triplets only. A set that lacks copies
                // adds nothing and the loop draws again.
                if (rng() % 3 == 0 || c >= 0x40 || (c & 15) > 7) {
                    if (left[c] >= 3) {
                        left[c] -= 3;
                        hand.insert(hand.end(), {c, c, c});
                    }
                } else if (left[c] && left[c + 1] && left[c + 2]) {
                    --left[c], --left[c + 1], --left[c + 2];
                    hand.insert(hand.end(), {c, static_cast<std::uint8_t>(c + 1), static_cast<std::uint8_t>(c + 2)});
                }
            }
            std::shuffle(hand.begin(), hand.end(), rng);
            // The shuffle before this makes the cut fall on random tiles rather than on the last
            // set. With two wild tiles, twelve tiles stay and wilds() brings the hand back to
            // fourteen.
            hand.resize(static_cast<std::size_t>(14 - wildCount));
            wilds(wildCount, hand);
            std::shuffle(hand.begin(), hand.end(), rng);
            return hand;
        }
    }
};

GameLogic makeLogic() {
    GameLogic logic;
    logic.SetBaiDaCardList({kWildA, kWildB});
    return logic;
}

// Hands whose CheckHu answer is `wins`.
std::vector<CardList> hands(const GameLogic& logic, int wildCount, bool wins) {
    Dealer dealer(static_cast<unsigned>(wildCount));
    std::vector<CardList> out;
    CardList scratch;
    while (out.size() < 1024) {
        CardList h = wins ? dealer.winning(wildCount) : dealer.random(wildCount);
        scratch.clear();
        // The engine has the last word: a random hand that happens to win is thrown away when
        // non-winning ones are wanted. The loop ends only if such hands can turn up under the
        // rules set in `logic`.
        if (logic.CheckHu(h, 0, scratch) == wins) out.push_back(std::move(h));
    }
    return out;
}

// With eight wild tiles every hand is seven pairs, so the non-winning mix is
// measured with seven pairs switched off (one count test less).
void runCheckHu(benchmark::State& state, bool wins) {
    GameLogic logic = makeLogic();
    // This has to come before hands(), which sorts hands by the answer of this same logic.
    if (!wins) logic.SetPlay7DuiHu(false);
    const std::vector<CardList> set = hands(logic, static_cast<int>(state.range(0)), wins);
    CardList out;
    out.reserve(16);
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        // The set holds 1024 hands, a power of two, so the mask wraps the index without a
        // division: 1023 is followed by 0.
        benchmark::DoNotOptimize(logic.CheckHu(set[i++ & 1023], 0, out));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CheckHu_Winning(benchmark::State& state) { runCheckHu(state, true); }
void BM_CheckHu_NotWinning(benchmark::State& state) { runCheckHu(state, false); }
BENCHMARK(BM_CheckHu_Winning)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(BM_CheckHu_NotWinning)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8);

void runFinder(benchmark::State& state, const std::vector<CardList>& set, const GameLogic& logic) {
    CardList discards;
    std::vector<CardList> waits;
    std::size_t i = 0;
    for (auto _ : state) {
        discards.clear();
        waits.clear();
        benchmark::DoNotOptimize(logic.CheckJiaTing(set[i++ % set.size()], discards, waits));
    }
    state.SetItemsProcessed(state.iterations());
}

// Ready or nearly ready hands: a winning hand with one tile changed.
std::vector<CardList> nearReady(int wildCount, int suits) {
    Dealer dealer;
    std::vector<CardList> out;
    while (out.size() < 256) {
        CardList h = suits == 34 ? dealer.winning(wildCount) : dealer.random(wildCount, suits);
        if (suits == 34) h[dealer.rng() % h.size()] = dealer.tile();
        out.push_back(std::move(h));
    }
    return out;
}

void BM_CheckJiaTing_Ordinary(benchmark::State& state) {
    runFinder(state, nearReady(static_cast<int>(state.range(0)), 34), makeLogic());
}
BENCHMARK(BM_CheckJiaTing_Ordinary)->Arg(0)->Arg(1);

void BM_CheckJiaTing_OneSuit(benchmark::State& state) {
    // Both temporaries live until runFinder returns, so its references stay valid, and the dealing
    // is done before the timed loop begins.
    runFinder(state, nearReady(0, 9), makeLogic());  // characters only: many waits per discard
}
BENCHMARK(BM_CheckJiaTing_OneSuit);

void BM_CheckJiaTing_WildHeavy(benchmark::State& state) {
    runFinder(state, nearReady(static_cast<int>(state.range(0)), 34), makeLogic());
}
BENCHMARK(BM_CheckJiaTing_WildHeavy)->Arg(4)->Arg(8);

void BM_GetHuTypeTimes(benchmark::State& state) {
    const GameLogic logic = makeLogic();
    const std::vector<CardList> set = hands(logic, static_cast<int>(state.range(0)), true);
    std::vector<bool> flag;
    std::size_t i = 0;
    for (auto _ : state) {
        const CardList& h = set[i++ & 1023];
        benchmark::DoNotOptimize(logic.GetHuTypeTimes(h, h.back(), {}, flag));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetHuTypeTimes)->Arg(0)->Arg(1)->Arg(4);

}  // namespace

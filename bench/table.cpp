// Speed of the local table service: whole hands played by four bots (and by
// three and two), from dealing to the game-end packet, through the same
// rules engine, claim windows and scoring the players meet. The table's
// seed is fixed, so the figures are reproducible. Reports hands per second.
#include <benchmark/benchmark.h>

#include "engine/MainThreadQueue.h"
#include "native/table/MahjongTable.h"

namespace {

void playHands(benchmark::State& state, int players, bool honours, bool wild) {
    native::TableRules rules;
    rules.players = players;
    rules.playWithZi = honours;
    rules.playWithBaiDa = wild;
    auto table = native::MahjongTable::create(rules, 2026);
    table->fillWithBots();
    for (auto _ : state) {
        const int target = table->handsPlayed() + 1;
        while (table->handsPlayed() < target) table->advance(1.0);
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::MainThreadQueue::instance().clear();
}

void BM_Hand4PlayersWild(benchmark::State& s) { playHands(s, 4, true, true); }
void BM_Hand4PlayersPlain(benchmark::State& s) { playHands(s, 4, true, false); }
void BM_Hand3PlayersNoHonours(benchmark::State& s) { playHands(s, 3, false, true); }
void BM_Hand2Players(benchmark::State& s) { playHands(s, 2, true, true); }

BENCHMARK(BM_Hand4PlayersWild);
BENCHMARK(BM_Hand4PlayersPlain);
BENCHMARK(BM_Hand3PlayersNoHonours);
BENCHMARK(BM_Hand2Players);

}  // namespace

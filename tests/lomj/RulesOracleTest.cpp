// The win test and the ready-hand finder against brute force on seeded random
// and near-winning hands, for every number of wild tiles from 0 to 8.
//
// Each wild-tile count is its own test (they run in parallel under ctest).
// A million hands per count in an optimised build; sanitizer builds run a
// tenth of that, since they are an order of magnitude slower and their point
// is memory errors, not coverage of more hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "RulesNotation.h"
#include "RulesOracle.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/HandSearch.h"
#include "lomj/models/core/ReadyHandFinder.h"
#include "lomj/models/core/SpecialHands.h"

#if defined(__SANITIZE_ADDRESS__)
#define RULES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse the call in a shared
// condition.
#define RULES_SANITIZED 1
#endif
#endif

namespace {

using lomj::CardList;
using lomj::GameLogic;
using rulestest::RulesOracle;
using rulestest::text;

#ifdef RULES_SANITIZED
constexpr int kHands = 100000;
constexpr int kFinderHands = 500;
#else
constexpr int kHands = 1000000;
// Far fewer than above, because brute force may try 14 discards with 34 tiles each, 476 calls of
// CheckHu for one hand.
constexpr int kFinderHands = 4000;
#endif

// A small, fast seeded generator (splitmix64); the standard engines cost
// more than the hands they deal.
struct SplitMix {
    using result_type = std::uint64_t;
    std::uint64_t state;
    // With result_type, min, max and the call operator this meets what std::shuffle asks of a
    // generator.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Deals seeded hands with a given number of wild tiles from a 136-tile set:
// half of them at random, half built as a winning hand (pair and sets) that
// is then given its wild tiles and often spoiled by one changed tile.
class HandMaker {
public:
    explicit HandMaker(std::uint64_t seed) : m_rng{seed} {}

    // Fills `hand` and also sets the rule switches and wild list of `logic`, so the hand has to be
    // judged with that same object. All random choices come from one stream: hand i can be dealt
    // again only by dealing the hands before it, and one added or dropped pick changes every later
    // hand. `wilds` may be at most 8, the copies that two wild codes supply.
    void deal(int wilds, GameLogic& logic, CardList& hand, bool probe = true) {
        const bool zi = pick(5) != 0;
        logic.SetPlayWithZi(zi);
        logic.SetPlay7DuiHu(pick(4) != 0);
        logic.SetPlay13YaoHu(pick(8) != 0);
        // Without honours only the first 27 entries of m_cbCards are dealt, which relies on the
        // suited tiles standing first in that table.
        m_inPlay = zi ? 34 : 27;
        m_left.fill(0);
        for (int k = 0; k < m_inPlay; ++k) m_left[GameLogic::m_cbCards[k]] = 4;

        CardList wildCodes;
        // One code has four copies, so more than four wild tiles need two codes. With no wild
        // tiles wanted there may still be up to two codes, which tests a wild list that the hand
        // does not use.
        const int codes = wilds > 4 ? 2 : (wilds == 0 ? static_cast<int>(pick(3)) : 1 + static_cast<int>(pick(2)));
        while (static_cast<int>(wildCodes.size()) < codes) {
            const std::uint8_t c = randomTile();
            // A repeated code would leave only four copies to draw from, and the loop below could
            // not reach five or more.
            if (std::find(wildCodes.begin(), wildCodes.end(), c) == wildCodes.end()) wildCodes.push_back(c);
        }
        logic.SetBaiDaCardList(wildCodes);
        CardList wildTiles;
        while (static_cast<int>(wildTiles.size()) < wilds) {
            const std::uint8_t c = wildCodes[pick(wildCodes.size())];
            if (m_left[c] == 0) continue;
            --m_left[c];
            wildTiles.push_back(c);
        }
        for (std::uint8_t c : wildCodes) m_left[c] = 0;  // the rest draws no wild tile

        int length = 14;
        // Shorter hands of 2, 5, 8 or 11 tiles, which can still be a pair and sets.
        if (pick(8) == 0) length = 2 + 3 * static_cast<int>(pick(4));
        // 13 or 15 tiles can never be a pair and sets, so these test the refusal of a wrong
        // length.
        if (pick(32) == 0) length = 13 + 2 * static_cast<int>(pick(2));
        // A short hand grows to hold its wild tiles, so length - wilds below cannot be negative.
        length = std::max(length, wilds);
        hand.clear();
        if (pick(16) == 0 && length == 14) {
            special(hand);
            std::shuffle(hand.begin(), hand.end(), m_rng);
            // The shuffle before this cut makes random tiles drop out, and the wild tiles added
            // later take their places. With 3 wild tiles 11 of the 14 stay, and the shape can
            // still be completed.
            hand.resize(static_cast<std::size_t>(length - wilds));
            if (pick(2) == 0 && !hand.empty()) hand[pick(hand.size())] = draw();
        } else if (pick(2) == 0) {
            while (static_cast<int>(hand.size()) < length - wilds) hand.push_back(draw());
        } else {
            built(length, hand);
            std::shuffle(hand.begin(), hand.end(), m_rng);
            hand.resize(static_cast<std::size_t>(std::max(0, length - wilds)));
            // Half the time one tile is replaced by a random one, which often gives a near miss
            // but may leave the hand winning.
            if (pick(2) == 0 && !hand.empty()) hand[pick(hand.size())] = draw();
        }
        // Done before the wild tiles join, so the probe tile never replaces one and the wild count
        // stays as requested. With `probe` false no random number is used up here.
        if (probe && pick(16) == 0 && !hand.empty()) hand[pick(hand.size())] = GameLogic::PROBE_CARD;
        hand.insert(hand.end(), wildTiles.begin(), wildTiles.end());
        std::shuffle(hand.begin(), hand.end(), m_rng);
    }

private:
    // n must not be 0; callers test for an empty hand first.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }
    std::uint8_t randomTile() { return GameLogic::m_cbCards[pick(static_cast<std::size_t>(m_inPlay))]; }

    // Retries until it meets a tile with a copy left. The set has at least 108 tiles, far more
    // than one hand takes, so the loop ends.
    std::uint8_t draw() {
        for (;;) {
            const std::uint8_t c = randomTile();
            if (m_left[c] > 0) {
                --m_left[c];
                return c;
            }
        }
    }

    // All or nothing: on failure the counts stay as they were. Wild codes and honours that are out
    // of play have a count of 0, so they are refused here without a separate test.
    bool take(std::uint8_t c, int n) {
        if (m_left[c] < n) return false;
        m_left[c] = static_cast<std::uint8_t>(m_left[c] - n);
        return true;
    }

    // Fourteen tiles shaped like a special hand: seven pairs, thirteen
    // orphans, or honours with knitted suits (seven honours or knitted).
    void special(CardList& hand) {
        const int shape = static_cast<int>(pick(3));
        if (shape == 0) {
            // The same tile may be picked twice, so four equal tiles can appear as two pairs. The
            // limit on tries keeps bad luck from stalling the deal, and the loop at the end fills
            // any gap.
            for (int tries = 0; tries < 50 && hand.size() < 14; ++tries) {
                const std::uint8_t c = randomTile();
                if (take(c, 2)) hand.insert(hand.end(), {c, c});
            }
        } else if (shape == 1) {
            for (std::uint8_t o : lomj::SpecialHands::kOrphans)
                if (take(o, 1)) hand.push_back(o);
        } else {
            std::array<int, 3> order = {0, 1, 2};
            // Gives each suit a different one of the series 1-4-7, 2-5-8 and 3-6-9. An order of 2,
            // 0, 1 means 3-6-9 in the first suit, 1-4-7 in the second and 2-5-8 in the third.
            std::shuffle(order.begin(), order.end(), m_rng);
            for (int suit = 0; suit < 3; ++suit)
                for (int v = 1 + order[suit]; v <= 9; v += 3)
                    if (pick(4) != 0) {
                        // For the second suit (index 1) and value 4 this is 0x20 + 4 = 0x24.
                        const auto c = static_cast<std::uint8_t>(0x10 * (suit + 1) + v);
                        if (take(c, 1)) hand.push_back(c);
                    }
            for (std::uint8_t h = 0x41; h <= 0x47; ++h)
                if (take(h, 1)) hand.push_back(h);
        }
        while (hand.size() < 14) hand.push_back(draw());
        // Nine knitted tiles and seven honours can make 16; the cut takes the surplus from the
        // end, where the honours are.
        hand.resize(14);
    }

    // A pair and sets of `length` tiles, as far as the set allows.
    void built(int length, CardList& hand) {
        for (int tries = 0; tries < 50 && static_cast<int>(hand.size()) < length; ++tries) {
            const std::uint8_t c = randomTile();
            if (hand.empty()) {
                // The pair comes first and only once; every later group is a set of three.
                if (take(c, 2)) hand.insert(hand.end(), {c, c});
            } else if (pick(3) == 0 || !lomj::Card::isSuited(c) || lomj::Card::value(c) > 7) {
                if (take(c, 3)) hand.insert(hand.end(), {c, c, c});
            } else {
                const auto c1 = static_cast<std::uint8_t>(c + 1), c2 = static_cast<std::uint8_t>(c + 2);
                // All three are checked before any is taken, so a run that cannot be completed
                // uses up nothing.
                if (m_left[c] && m_left[c1] && m_left[c2]) {
                    take(c, 1), take(c1, 1), take(c2, 1);
                    hand.insert(hand.end(), {c, c1, c2});
                }
            }
        }
        while (static_cast<int>(hand.size()) < length) hand.push_back(draw());
        // Groups can overshoot an odd length: for 15 the sizes go 2, 5, 8, 11, 14, 17 and the last
        // two tiles are cut.
        hand.resize(static_cast<std::size_t>(length));
    }

    SplitMix m_rng;
    // Copies left in the set, indexed directly by tile code; the highest code dealt from it is
    // 0x47.
    std::array<std::uint8_t, 96> m_left{};
    int m_inPlay = 34;
};

// Builds the search's input by hand: wild tiles are only counted, and every other tile goes into a
// table indexed by its code.
GameLogic::HuData recordOf(const GameLogic& logic, const CardList& hand) {
    GameLogic::HuData record = GameLogic::CreateHuDataTable();
    for (std::uint8_t c : hand) {
        if (logic.IsBaiDaCard(c)) {
            ++record.cbBaidaCount;
            continue;
        }
        // Makes room before indexing, as a code such as the probe tile's 0x5F may lie past the end
        // of the table.
        if (c >= record.remainCardIndexs.size()) GameLogic::resizeTable(record.remainCardIndexs, c + 1u);
        ++record.remainCardIndexs[c];
        ++record.cbRemainCount;
    }
    return record;
}

// Only the yes or no matters here; `out` is scratch space. The standard win and seven pairs are
// tried with wild tiles in the hand, the remaining special hands only when FindBaiCardCards
// returns 0, and the last two also need honours in play.
bool listFormCheckHu(const GameLogic& logic, const CardList& hand) {
    CardList out;
    if (logic.CheckHu1(hand, 0, out)) return true;
    if (logic.GetPlay7DuiHu() && logic.Check7DuiHu(hand, out)) return true;
    CardList wild;
    if (logic.FindBaiCardCards(hand, wild) != 0) return false;
    if (logic.GetPlay13YaoHu() && logic.Check13YaoHu(hand, out)) return true;
    return logic.GetPlayWithZi() && (logic.Check7ZiQuan(hand, out) || logic.Check13DuanHu(hand, out));
}

class RulesOracleTest : public ::testing::TestWithParam<int> {};

TEST_P(RulesOracleTest, WinTestAgreesWithBruteForce) {
    const int wilds = GetParam();
    const std::uint64_t seed = 20240101u + static_cast<std::uint64_t>(wilds);
    HandMaker maker(seed);
    // Lives through the whole run, so suit patterns solved for one hand are looked up for later
    // ones.
    RulesOracle oracle;
    GameLogic logic;
    CardList hand, out, full;
    int wins = 0;
    for (int i = 0; i < kHands; ++i) {
        maker.deal(wilds, logic, hand);
        out.clear();
        const bool fast = logic.CheckHu1(hand, 0, out);
        // A lambda, because the text is needed only when an assertion fails and would be costly to
        // build for each hand.
        const auto where = [&] {
            return "hand " + std::to_string(i) + " of seed " + std::to_string(seed) + ": " + text(hand) +
                   " wilds " + text(logic.GetBaiDaCardList()) + (logic.GetPlayWithZi() ? "" : " no honours");
        };
        ASSERT_EQ(fast, oracle.standardWin(logic, hand)) << where();
        if (fast) {
            ++wins;
            ASSERT_TRUE(RulesOracle::validArrangement(logic, hand, out)) << where() << " -> " << text(out);
        }
        if (i % 8 == 0) {
            // The fast search leaves the same arrangement as the plain one.
            GameLogic::HuData a = recordOf(logic, hand), b = a;
            // Each search works on its own copy and leaves its pair and sets there. The copies are
            // compared even when the hand does not win, so both searches must also agree on what a
            // failed search leaves behind.
            ASSERT_EQ(logic._Hu(a), lomj::HandSearch::searchPlain(b)) << where();
            ASSERT_EQ(a.headCards, b.headCards) << where();
            ASSERT_EQ(a.pitchCardDatas, b.pitchCardDatas) << where();
        }
        if (i % 4 == 0) {
            // CheckHu and the finder's count form answer as the list forms of
            // the tests, taken in CheckHu's order, do.
            full.clear();
            const bool listForm = listFormCheckHu(logic, hand);
            ASSERT_EQ(logic.CheckHu(hand, 0, full), listForm) << where();
            lomj::HandSearch::State state;
            const bool built = lomj::HandSearch::build(hand, logic, 0, state);
            // If build refuses the hand, that counts as no win and the finder is not asked about
            // the state.
            ASSERT_EQ(built && lomj::ReadyHandFinder(logic).wins(state), listForm) << where();
        }
    }
    // Both outcomes are well represented.
    EXPECT_GT(wins, kHands / 20);
    // For a million hands the wins must lie between 50,000 and 950,000, so agreement cannot rest
    // on one outcome alone.
    EXPECT_LT(wins, kHands - kHands / 20);
}

// Every discard d: the tiles t for which the hand without d plus t wins.
std::vector<std::pair<std::uint8_t, CardList>> bruteWaits(const GameLogic& logic, const CardList& hand) {
    std::vector<std::pair<std::uint8_t, CardList>> result;
    int inPlay = 0;
    const std::uint8_t* all = logic.tilesInPlay(inPlay);
    CardList out;
    for (std::uint8_t d : hand) {
        // Equal tiles give equal results, so each kind of discard is worked out once.
        if (std::any_of(result.begin(), result.end(), [&](const auto& e) { return e.first == d; })) continue;
        CardList rest = hand;
        GameLogic::RemoveCard(rest, d);
        CardList waits;
        // Tries each tile in play, even one the hand already holds four times, so a wait here does
        // not mean that a copy is still to be had.
        for (int k = 0; k < inPlay; ++k) {
            CardList trial = rest;
            trial.push_back(all[k]);
            out.clear();
            if (logic.CheckHu(trial, all[k], out)) waits.push_back(all[k]);
        }
        // Discards without waits are kept with an empty list; the caller uses them to check that
        // the finder left them out.
        result.emplace_back(d, waits);
    }
    return result;
}

bool twelveOrphanKinds(const CardList& hand) {
    int kinds = 0;
    for (std::uint8_t o : lomj::SpecialHands::kOrphans) kinds += GameLogic::CheckCardExit(hand, o);
    return kinds == 12;
}

TEST_P(RulesOracleTest, FinderMatchesEveryDiscardAndWait) {
    const int wilds = GetParam();
    const std::uint64_t seed = 777000u + static_cast<std::uint64_t>(wilds);
    HandMaker maker(seed);
    GameLogic logic;
    CardList hand;
    int ready = 0;
    for (int i = 0; i < kFinderHands; ++i) {
        maker.deal(wilds, logic, hand, false);  // real hands hold no probe tile
        // Discarding one tile and drawing another must give 3n + 2 tiles again, so lengths such as
        // 13 and 15 are passed over.
        if (hand.size() % 3 != 2) continue;
        // Replaces the switch chosen by deal, so it must stand after it and before both the finder
        // and brute force, which have to judge by the same rules. Every third hand goes without
        // seven pairs.
        logic.SetPlay7DuiHu(i % 3 != 0);
        CardList discards;
        std::vector<CardList> waits;
        logic.CheckJiaTing(hand, discards, waits);
        // The two lists run side by side: waits[k] belongs to discards[k].
        ASSERT_EQ(discards.size(), waits.size());
        ready += !discards.empty();
        const std::string where = "hand " + std::to_string(i) + " of seed " + std::to_string(seed) + ": " +
                                  text(hand) + " wilds " + text(logic.GetBaiDaCardList()) +
                                  (logic.GetPlayWithZi() ? "" : " no honours") + " -> " + text(discards, waits);
        for (const auto& [d, expected] : bruteWaits(logic, hand)) {
            const auto first = std::find(discards.begin(), discards.end(), d);
            if (expected.empty()) {
                ASSERT_EQ(first, discards.end()) << where << " discard " << text({d});
                continue;
            }
            // For a hand with exactly twelve kinds of orphan the finder may omit a discard that
            // brute force finds ready. Only a missing entry is excused; one that is present must
            // still have the right waits.
            if (first == discards.end() && twelveOrphanKinds(hand)) continue;
            ASSERT_NE(first, discards.end()) << where << " discard " << text({d});
            CardList got = waits[static_cast<std::size_t>(first - discards.begin())];
            CardList want = expected;
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            // Both sides are sorted because the finder's order is not part of the check, and
            // compared as text so that a failure prints readable tiles.
            ASSERT_EQ(text(got), text(want)) << where << " discard " << text({d});
            ASSERT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << where << " repeated wait";
        }
    }
    EXPECT_GT(ready, 0);
}

// The end of the range is excluded, giving 0 to 8 wild tiles, and the tests are named "0wild" to
// "8wild".
INSTANTIATE_TEST_SUITE_P(Wilds, RulesOracleTest, ::testing::Range(0, 9),
                         [](const auto& info) { return std::to_string(info.param) + "wild"; });

TEST(RulesOracle, CountsAboveFourUseThePlainSearchAndStillAgree) {
    // The output of this engine is fixed by the standard and is used here only through %, so the
    // hands are the same on every platform.
    std::mt19937_64 rng(99);
    RulesOracle oracle;
    GameLogic logic;
    logic.SetBaiDaCardList({0x23});
    CardList hand, out;
    for (int i = 0; i < 20000; ++i) {
        hand.clear();
        // Lengths of 2, 5, 8, 11 or 14, so a wrong length is never the reason for a refusal.
        const int length = 2 + 3 * static_cast<int>(rng() % 5);
        const std::uint8_t heavy = GameLogic::m_cbCards[rng() % 34];
        // Puts in five copies of one tile, more than a real set has, or two when the hand is that
        // short. The heavy tile can also be the wild 0x23, and the draws that follow have no limit
        // on copies.
        for (int k = 0; k < 5 && static_cast<int>(hand.size()) < length; ++k) hand.push_back(heavy);
        while (static_cast<int>(hand.size()) < length) hand.push_back(GameLogic::m_cbCards[rng() % 34]);
        out.clear();
        const bool got = logic.CheckHu1(hand, 0, out);
        ASSERT_EQ(got, oracle.standardWin(logic, hand)) << text(hand);
        if (got) {
            ASSERT_TRUE(RulesOracle::validArrangement(logic, hand, out)) << text(hand) << " -> " << text(out);
        }
    }
}

}  // namespace

// Ready-hand finder: main pass, special passes and their merge.
#include <gtest/gtest.h>

#include "RulesNotation.h"
#include "lomj/models/core/GameLogic.h"

namespace {

using lomj::CardList;
using lomj::GameLogic;
using rulestest::text;
using rulestest::tiles;

// All 34 tile kinds, the expected waits when any tile wins; kSuited is the same without the seven
// honours, 27 kinds.
const char* const kAll = "123456789m 123456789p 123456789s 1234567z";
const char* const kSuited = "123456789m 123456789p 123456789s";

// Runs the finder and returns its two parallel lists as one text, where waits[i] belongs to
// discards[i]. It also checks on the way that the result flag agrees with whether there are
// entries.
std::string ting(const GameLogic& logic, const char* hand) {
    CardList discards;
    std::vector<CardList> waits;
    const CardList before = tiles(hand);
    CardList copy = before;
    const bool found = logic.CheckJiaTing(copy, discards, waits);
    EXPECT_EQ(copy, before) << "the hand is not changed";
    EXPECT_EQ(found, !discards.empty());
    EXPECT_EQ(discards.size(), waits.size());
    return text(discards, waits);
}

// "(d: waits) ..." written in notation.
std::string entries(std::initializer_list<std::pair<const char*, const char*>> list) {
    CardList discards;
    std::vector<CardList> waits;
    for (const auto& [d, w] : list) {
        // Takes the first tile of the notation, and at() throws if a table entry names no discard.
        discards.push_back(tiles(d).at(0));
        waits.push_back(tiles(w));
    }
    return text(discards, waits);
}

TEST(GameLogicTing, MainPassEntries) {
    // Hands with entries hold 3n + 2 tiles, here 14 or 5. In the second case, dropping 7z leaves
    // 3p, 11z and 6z beside complete runs: 1z makes 111z with 3p6z as the pair, 6z makes 6z6z3p
    // with 11z as the pair, and a second wild also fits. In the main pass a repeated tile gives a
    // repeated entry, as with the three 7z of the third case.
    struct Case { const char* wilds; bool zi; const char* hand; std::string expected; };
    const Case cases[] = {
        {"", true, "111234m 123p 12s 11z 7z", entries({{"7z", "3s"}})},
        {"3p", true, "3p 111234m 123s 11z 7z 6z", entries({{"7z", "3p 1z 6z"}, {"6z", "3p 1z 7z"}})},
        {"", true, "123m 123p 123s 11z 777z",
         entries({{"1m", "1m4m"}, {"2m", "2m"}, {"3m", "3m"}, {"1p", "1p4p"}, {"2p", "2p"}, {"3p", "3p"},
                  {"1s", "1s4s"}, {"2s", "2s"}, {"3s", "3s"}, {"1z", "1z"}, {"1z", "1z"},
                  {"7z", "1z7z"}, {"7z", "1z7z"}, {"7z", "1z7z"}})},
        {"", true, "111234m 123p 12s 1z", ""},   // 3n + 1 tiles
        {"", true, "111234m 123p 1z", ""},
        {"", true, "", ""},
        // a wild tile beside a lone tile completes it whatever comes: every tile wins
        {"3p", true, "3p 111z 5z",
         entries({{"3p", "3p5z"}, {"1z", "3p1z5z"}, {"1z", "3p1z5z"}, {"1z", "3p1z5z"}, {"5z", kAll}})},
        // without honours the candidates are the suited tiles, tried one by one
        {"3p", false, "3p 111s 2p",
         entries({{"3p", "23p"}, {"1s", "1234p1s"}, {"1s", "1234p1s"}, {"1s", "1234p1s"}, {"2p", kSuited}})},
    };
    for (const auto& c : cases) {
        GameLogic logic;
        logic.SetBaiDaCardList(tiles(c.wilds));
        logic.SetPlayWithZi(c.zi);
        EXPECT_EQ(ting(logic, c.hand), c.expected) << c.hand;
    }
}

TEST(GameLogicTing, SpecialPassesMerge) {
    struct Case { const char* wilds; bool zi; const char* hand; std::string expected; };
    // In the pairs case, dropping 1m leaves 1m and 6z single with one wild, so 1m, 6z or 3p
    // finishes the hand. Dropping 6z leaves six pairs and a wild, which pairs with anything.
    // Unlike the main pass, a tile held twice is listed once.
    const Case cases[] = {
        // complete thirteen orphans with white twice: seven-honours waits first
        {"", true, "19m 19p 19s 1234567z 7z",
         entries({{"7z", "456m 456p 456s 19m 19p 19s 1234567z"}, {"1m", "1m"}, {"9m", "9m"}, {"1p", "1p"},
                  {"9p", "9p"}, {"1s", "1s"}, {"9s", "9s"}, {"1z", "1z"}, {"2z", "2z"}, {"3z", "3z"},
                  {"4z", "4z"}, {"5z", "5z"}, {"6z", "6z"}})},
        // seven pairs with one wild tile and a lone green
        {"3p", true, "3p 11m 44m 77m 11s 44s 11z 6z",
         entries({{"3p", "3p 6z"}, {"1m", "1m 6z 3p"}, {"4m", "4m 6z 3p"}, {"7m", "7m 6z 3p"},
                  {"1s", "1s 6z 3p"}, {"4s", "4s 6z 3p"}, {"1z", "1z 6z 3p"}, {"6z", kAll}})},
        // twelve orphan kinds, green missing: only the seven-honours wait
        {"", true, "11m 9m 1p 5p 9p 19s 12345z 7z", entries({{"1m", "6z"}})},
    };
    for (const auto& c : cases) {
        GameLogic logic;
        logic.SetBaiDaCardList(tiles(c.wilds));
        logic.SetPlayWithZi(c.zi);
        EXPECT_EQ(ting(logic, c.hand), c.expected) << c.hand;
    }
}

TEST(GameLogicTing, SevenPairsWithoutHonoursGivesEverySuitedTile) {
    GameLogic logic;
    logic.SetBaiDaCardList(tiles("3p"));
    logic.SetPlayWithZi(false);
    CardList discards;
    std::vector<CardList> waits;
    // Both 3p are wild. Without 1m, one wild pairs the remaining 1m and the other pairs whatever
    // is drawn; without a 3p, the six natural pairs stay complete and the remaining wild does the
    // same.
    ASSERT_TRUE(logic.CheckJiaTing(tiles("3p3p 11m 44m 77m 11s 33s 44s"), discards, waits));
    EXPECT_EQ(text(discards), text(tiles("3p 1m 4m 7m 1s 3s 4s")));  // one entry per distinct tile
    for (const CardList& w : waits) EXPECT_EQ(text(w), text(tiles(kSuited)));
}

}  // namespace

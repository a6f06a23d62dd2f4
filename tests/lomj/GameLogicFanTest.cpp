// Fan count of the rules engine and the colour tests it rests on.
#include <gtest/gtest.h>

#include "RulesNotation.h"
#include "lomj/models/core/GameLogic.h"

namespace {

using lomj::CardList;
using lomj::GameLogic;
using rulestest::tiles;

TEST(GameLogicFan, EngineCounts) {
    struct Case { const char* wilds; const char* hand; const char* win; const char* melds; int times; bool single; };
    const Case cases[] = {
        {"", "111234m 123p 111z 77z", "7z", "", 1, false},           // no wild tile
        {"3p", "3p 111234m 123s 111z 7z", "7z", "", 2, true},        // single wait
        {"3p", "3p 111234m 123s 111z 7z", "3p", "", 0, false},       // won on the drawn wild tile
        {"3p", "3p3p 111234m 123s 111z", "3p", "", 4, true},
        {"", "11123456788999m", "9m", "", 6, false},                 // one suit, no wild tile
        {"", "11223344m 11p 11s 11z", "1z", "", 6, false},           // seven pairs, no wild tile
        {"3p", "3p 11223344m 11p 11s 1z", "1z", "", 7, false},       // seven pairs, single wait
        {"3p", "3p 11223344m 11p 11s 1z", "3p", "", 5, false},
        {"", "111222333444z 55z", "5z", "", 6, false},               // all honours, no wild tile
        {"", "1234567z 147m 26p 37s", "1z", "", 6, false},           // seven honours, not knitted as well
        {"", "147m 258p 36s 123456z", "1z", "", 3, false},           // thirteen knitted
        {"", "19m 19p 19s 1234567z 7z", "7z", "", 3, false},         // thirteen orphans
        {"", "123m 55m", "5m", "456m 789m 999m", 6, false},          // melds count for one suit
        {"", "123m 55m", "5m", "456m 789m 111z", 1, false},
        {"", "11223344m 11p 11s", "1p", "11z", 1, false},            // melds rule out seven pairs
    };
    for (const auto& c : cases) {
        GameLogic logic;
        logic.SetBaiDaCardList(tiles(c.wilds));
        std::vector<bool> out;
        EXPECT_EQ(logic.GetHuTypeTimes(tiles(c.hand), tiles(c.win)[0], tiles(c.melds), out), c.times) << c.hand;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], c.single) << c.hand;
    }
}

TEST(GameLogicFan, ColourTests) {
    struct Case { const char* hand; const char* melds; bool qing, zi, hun; };
    const Case cases[] = {
        {"3p3p", "", true, true, false},          // wild tiles only
        {"", "", true, true, false},
        {"123m 3p", "789m", true, false, false},  // the wild 3p is left out
        {"123m 11z", "", false, false, true},
        {"11z", "123m", false, false, true},
        {"123m 11z", "1p", false, false, false},
        {"11z 22z", "", false, true, false},
        {"123m", "123s", false, false, false},
    };
    GameLogic logic;
    logic.SetBaiDaCardList(tiles("3p"));
    for (const auto& c : cases) {
        const CardList hand = tiles(c.hand), melds = tiles(c.melds);
        EXPECT_EQ(logic.IsQingYiSe(hand, melds), c.qing) << c.hand << " + " << c.melds;
        EXPECT_EQ(logic.IsZiQing(hand, melds), c.zi) << c.hand << " + " << c.melds;
        EXPECT_EQ(logic.IsHunYiSe(hand, melds), c.hun) << c.hand << " + " << c.melds;
    }
    EXPECT_TRUE(GameLogic::IsSameColorCards({}));
    EXPECT_TRUE(GameLogic::IsSameColorCards(tiles("159m")));
    EXPECT_FALSE(GameLogic::IsSameColorCards(tiles("15m9p")));
    EXPECT_TRUE(logic.Is7Dui(tiles("11223344m 11p 11s 11z"), {}));
    EXPECT_FALSE(logic.Is7Dui(tiles("11223344m 11p 11s 11z"), tiles("555m")));
    EXPECT_FALSE(logic.Is7Dui(tiles("11223344m 11p 11s"), {}));
}

}  // namespace

// Tile-list operations, hand order, state defaults and the claim tests.
#include <gtest/gtest.h>

#include "RulesNotation.h"
#include "lomj/models/core/GameLogic.h"

namespace {

using lomj::CardList;
using lomj::GameLogic;
using rulestest::text;
using rulestest::tiles;

// Resets first because the instance is shared by the whole process, so values set by another test
// would otherwise be read here as defaults. The second reset leaves it at its defaults for
// whatever runs next.
TEST(GameLogicState, FreshInstanceHasDefaultsAndResetRestoresThem) {
    GameLogic::resetInstance();
    GameLogic& logic = GameLogic::getInstance();
    EXPECT_TRUE(logic.GetBaiDaCardList().empty());
    EXPECT_TRUE(logic.GetPlayWithZi());
    EXPECT_TRUE(logic.GetPlay7DuiHu());
    EXPECT_TRUE(logic.GetPlay13YaoHu());
    logic.SetBaiDaCardList(tiles("3p"));
    logic.SetPlayWithZi(false);
    logic.SetPlay7DuiHu(false);
    logic.SetPlay13YaoHu(false);
    // The setters went through a reference, so the same address and the new values on later calls
    // show that getInstance hands out one shared object, not a copy.
    EXPECT_EQ(&logic, &GameLogic::getInstance());
    EXPECT_EQ(GameLogic::getInstance().GetBaiDaCardList(), tiles("3p"));
    EXPECT_FALSE(GameLogic::getInstance().GetPlayWithZi());
    GameLogic::resetInstance();
    // Fetched again instead of read through logic, so the check does not depend on the old
    // reference outliving the reset.
    EXPECT_TRUE(GameLogic::getInstance().GetBaiDaCardList().empty());
    EXPECT_TRUE(GameLogic::getInstance().GetPlayWithZi());
    EXPECT_TRUE(GameLogic::getInstance().GetPlay7DuiHu());
}

TEST(GameLogicState, WildListIsReplacedNotMerged) {
    GameLogic logic;
    // A tile code holds the suit in its high four bits and the rank in its low four: 3p is 0x23
    // and 5z is 0x45.
    logic.SetBaiDaCardList(tiles("3p 5z"));
    EXPECT_TRUE(logic.IsBaiDaCard(0x23));
    EXPECT_TRUE(logic.IsBaiDaCard(0x45));
    logic.SetBaiDaCardList(tiles("1m"));
    EXPECT_FALSE(logic.IsBaiDaCard(0x23));
    EXPECT_TRUE(logic.IsBaiDaCard(0x11));
    // An ordinary tile sorts by its own code, as 3p does once it is no longer wild. A wild 1m
    // sorts as 10 instead of 0x11 (17), which puts it ahead of ordinary tiles.
    EXPECT_EQ(logic.GetSortValue(0x11), 10);
    EXPECT_EQ(logic.GetSortValue(0x23), 0x23);
}

TEST(GameLogicOrder, WildTilesFirstThenAscending) {
    struct Case { const char* wilds; const char* hand; const char* sorted; };
    const Case cases[] = {
        {"3p", "3m3p1z1m3p1s", "3p3p 1m3m 1s 1z"},       // {19,35,65,17,35,49} -> {35,35,17,19,49,65}
        {"", "9s1z5m1m", "15m9s1z"},
        {"5z 2m", "5z 7z 2m 1m 5z 9p", "2m5z5z 1m9p7z"},     // wilds ascending among themselves
        {"4s", "", ""},
    };
    for (const auto& c : cases) {
        GameLogic logic;
        logic.SetBaiDaCardList(tiles(c.wilds));
        CardList hand = tiles(c.hand);
        logic.SortCards(hand);
        EXPECT_EQ(text(hand), text(tiles(c.sorted))) << c.hand;
        CardList byValue = tiles(c.hand);
        // This sort is static, so it has no wild list to consult and goes by plain codes: the
        // first case becomes 17,19,35,35,49,65, with the 3p pair back in its natural place.
        GameLogic::SortCardsValue(byValue);
        EXPECT_TRUE(std::is_sorted(byValue.begin(), byValue.end()));
    }
}

TEST(GameLogicLists, RemoveTakesFirstOccurrencesOnly) {
    CardList list = tiles("112m");
    GameLogic::RemoveCardList(list, tiles("111m"));  // the third 1m is skipped
    EXPECT_EQ(list, tiles("2m"));
    // The leading 1m goes and the later one stays, and the remaining tiles keep their order.
    // Removing a tile that is absent, as with 0x47 below, changes nothing.
    list = tiles("121m");
    GameLogic::RemoveCard(list, 0x11);
    EXPECT_EQ(list, tiles("21m"));
    GameLogic::RemoveCard(list, 0x47);
    EXPECT_EQ(list, tiles("21m"));
}

TEST(GameLogicLists, PresenceAndCounts) {
    const CardList list = tiles("1m1p1z 1m 5s");
    // The second list is looked up in the first, tile by tile and without using tiles up, so one
    // 1m satisfies two. An empty second list therefore passes, while a single absent tile such as
    // 2m fails the whole check.
    EXPECT_TRUE(GameLogic::CheckCardListExit(tiles("1m"), tiles("11m")));  // presence only
    EXPECT_TRUE(GameLogic::CheckCardListExit(list, {}));
    EXPECT_FALSE(GameLogic::CheckCardListExit(list, tiles("1m2m")));
    EXPECT_TRUE(GameLogic::CheckCardExit(list, 0x35));
    EXPECT_FALSE(GameLogic::CheckCardExit(list, 0x36));
    EXPECT_EQ(GameLogic::FindCardCount(list, 0x11), 2);
    EXPECT_EQ(GameLogic::FindCardCount(list, 0x00), 0);
    // Compares the rank alone: 0x11, 0x21 and 0x41 all end in 1, so the count is 3.
    EXPECT_EQ(GameLogic::FindCardValueCount(tiles("1m1p1z"), 1), 3);  // east has value 1 too
    EXPECT_EQ(GameLogic::FindCardValueCount(list, 5), 1);
}

TEST(GameLogicLists, FindersAppendAndReturnTheOutLength) {
    GameLogic logic;
    logic.SetBaiDaCardList(tiles("3p 7z"));
    const CardList hand = tiles("7z 1m 3p 1m 2s 3p");
    // Starts with a tile already in the list, so appending can be told from overwriting. Two 1m
    // are found, yet the result is 3 because the 9s is counted too.
    CardList out = tiles("9s");
    EXPECT_EQ(GameLogic::FindCardList(hand, 0x11, out), 3);
    EXPECT_EQ(out, tiles("9s 11m"));
    CardList colour;
    EXPECT_EQ(GameLogic::FindSameColorCards(hand, lomj::Card::MJCARD_COLOR_TONG, colour), 2);
    EXPECT_EQ(colour, tiles("3p3p"));
    CardList wild;
    EXPECT_EQ(logic.FindBaiCardCards(hand, wild), 3);
    EXPECT_EQ(wild, tiles("7z 3p 3p"));  // list order
}

TEST(GameLogicClaims, EatOptionsInFixedOrder) {
    std::vector<GameLogic::TagPitchData> out;
    ASSERT_TRUE(GameLogic::CanEat(tiles("1245m 9p"), 0x13, out));
    // Must stop the test on a wrong size, as the lines below index three entries. ET_RIGHT, ET_MID
    // and ET_LEFT mean the claimed 3m is the highest, middle or lowest tile of the run.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].pitchCards, tiles("123m"));
    EXPECT_EQ(out[0].eatType, GameLogic::ET_RIGHT);
    EXPECT_EQ(out[1].pitchCards, tiles("234m"));
    EXPECT_EQ(out[1].eatType, GameLogic::ET_MID);
    EXPECT_EQ(out[2].pitchCards, tiles("345m"));
    EXPECT_EQ(out[2].eatType, GameLogic::ET_LEFT);

    struct Case { const char* hand; std::uint8_t tile; std::size_t options; };
    const Case cases[] = {
        {"1122z", 0x41, 0},       // honours never run
        {"23m", 0x41, 0},
        {"89m 12p", 0x21, 0},     // no run across suits (8m 9m 1p)
        {"89m 12p", 0x19, 0},
        {"78m", 0x19, 1},
        {"23p", 0x11, 0},
        {"123m", 0x00, 0},
        {"123m", 0x5F, 0},
        {"123m", 0x1A, 0},
    };
    for (const auto& c : cases) {
        // A new list per case, so the size counts this case's runs alone. With 78m, a claimed 9m
        // gives just 789m, as nothing can follow a nine.
        std::vector<GameLogic::TagPitchData> found;
        EXPECT_EQ(GameLogic::CanEat(tiles(c.hand), c.tile, found), c.options > 0) << c.hand;
        EXPECT_EQ(found.size(), c.options) << c.hand;
    }
}

TEST(GameLogicClaims, PungAndKongThresholds) {
    // Claiming needs two matching tiles for a pung and at least three for a kong; a concealed kong
    // needs all four. The 5z does not help 5m (0x15), since suit and rank must both match.
    const CardList hand = tiles("11m 222m 3333m 5z");
    EXPECT_FALSE(GameLogic::CanPeng(hand, 0x15));
    EXPECT_TRUE(GameLogic::CanPeng(hand, 0x11));
    EXPECT_FALSE(GameLogic::CanGang(hand, 0x11));
    EXPECT_TRUE(GameLogic::CanGang(hand, 0x12));
    EXPECT_TRUE(GameLogic::CanGang(hand, 0x13));
    EXPECT_FALSE(GameLogic::CanAnGang(hand, 0x12));
    EXPECT_TRUE(GameLogic::CanAnGang(hand, 0x13));
    // Code 0 stands for no tile, so even four equal zeros must not count as a set.
    CardList zeros = {0, 0, 0, 0};
    EXPECT_FALSE(GameLogic::CanPeng(zeros, 0));
    EXPECT_FALSE(GameLogic::CanAnGang(zeros, 0));
}

TEST(GameLogicClaims, ConcealedKongListOnceEachInHandOrder) {
    CardList out;
    EXPECT_TRUE(GameLogic::CanAnGangList(tiles("7z 3p 7z 1m 3p 7z 3p 7z 3p 1m"), out));
    // 7z leads although its code 0x47 is above 0x23 for 3p, so the result is not sorted by code.
    // The 1m pair is left out.
    EXPECT_EQ(out, tiles("7z 3p"));
    CardList none;
    EXPECT_FALSE(GameLogic::CanAnGangList(tiles("111m 222p"), none));
    EXPECT_TRUE(none.empty());
}

TEST(GameLogicClaims, AddedKongNeedsAnExposedPungOfThree) {
    auto meld = [](GameLogic::_actionType type, const char* cards) {
        // Works on a copy of the shared default record; the checks at the end of the test confirm
        // that the default still has chair 65535 and Action_Null.
        GameLogic::PitchData m = GameLogic::_pitchData;
        m.pitchType = type;
        m.pitchCards = tiles(cards);
        return m;
    };
    const std::vector<GameLogic::PitchData> melds = {
        meld(GameLogic::Action_Peng, "555m"), meld(GameLogic::Action_Chi, "123p"),
        meld(GameLogic::Action_Gang, "7777z"), meld(GameLogic::Action_Peng, "99s"),
    };
    EXPECT_TRUE(GameLogic::CanBuGang(melds, 0x15));
    EXPECT_FALSE(GameLogic::CanBuGang(melds, 0x21));  // a run
    EXPECT_FALSE(GameLogic::CanBuGang(melds, 0x47));  // already a kong
    EXPECT_FALSE(GameLogic::CanBuGang(melds, 0x39));  // only two tiles
    CardList out;
    EXPECT_TRUE(GameLogic::CanBuGangList(melds, tiles("5m 1p 5m 9s"), out));
    EXPECT_EQ(out, tiles("5m5m"));  // each occurrence
    CardList none;
    EXPECT_FALSE(GameLogic::CanBuGangList(melds, tiles("1p9s"), none));
    EXPECT_EQ(GameLogic::_pitchData.chairId, 65535);
    EXPECT_EQ(GameLogic::_pitchData.pitchType, GameLogic::Action_Null);
}

}  // namespace

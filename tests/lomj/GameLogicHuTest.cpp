// Win test: the standard analysis with its arrangement, the special hands and
// the rule switches.
#include <gtest/gtest.h>

#include "RulesNotation.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/HandSearch.h"

namespace {

using lomj::CardList;
using lomj::GameLogic;
using rulestest::text;
using rulestest::tiles;

GameLogic withWilds(const char* wilds) {
    GameLogic logic;
    logic.SetBaiDaCardList(tiles(wilds));
    return logic;
}

TEST(GameLogicHu, StandardArrangementIsPairThenSetsFoundLastFirst) {
    struct Case { const char* wilds; const char* hand; const char* arrangement; };
    const Case cases[] = {
        // {17,17,17,18,19,20,33,34,35,65,65,65,71,71}
        {"", "111234m 123p 111z 77z", "77z 111m 432m 321p 111z"},
        // wild 35: {35,35,17,18,20,21,22,49,49,49,65,65,66,66}
        {"3p", "3p3p 12345m 111s 1122z", "22z 21m 3p 543m 111s 11z 3p"},
        // only wild tiles: a wild pair, then wild sets
        {"3p", "3p3p3p3p3p", "3p3p 3p3p3p"},
        {"3p", "3p3p", "3p3p"},
        // two wild codes fill the slots code by code in wild-list order
        {"5z 3p", "3p 5z 5z 19m", "9m5z 1m5z3p"},
        {"", "22m", "22m"},
        // the pair of the highest tile is tried first and given up when the rest fails
        {"3p", "3p 1m 5z55z", "1m3p 555z"},
        {"3p", "3p3p 2345m 11z", "11z 432m 5m3p3p"},
        // runs read from the top, listed lowest first
        {"", "123456789m 11p", "11p 321m 654m 987m"},
    };
    for (const auto& c : cases) {
        const GameLogic logic = withWilds(c.wilds);
        CardList out = tiles("9s");  // emptied by a standard win
        ASSERT_TRUE(logic.CheckHu(tiles(c.hand), 0, out)) << c.hand;
        EXPECT_EQ(text(out), text(tiles(c.arrangement))) << c.hand;
        CardList out1;
        ASSERT_TRUE(logic.CheckHu1(tiles(c.hand), 0, out1)) << c.hand;
        EXPECT_EQ(out1, out) << c.hand;
    }
}

TEST(GameLogicHu, NonWinsLeaveTheOutListAlone) {
    struct Case { const char* wilds; const char* hand; };
    const Case cases[] = {
        {"", "123z 111222333m 44m"},      // honours do not run
        {"", "111234m 123p 111z 7z"},     // 13 tiles
        {"3p", "3p 111234m 123p 11z 7z"}, // 13 tiles with a wild tile
        {"", ""},
        {"", "1m"},
        {"3p", "3p"},
        {"", "89m 1p 11z"},               // no run across suits
        {"", "9m 12p 11z"},
        {"", "11m 1z2z3z"},
        {"3p", "3p3p3p 1m"},              // 4 tiles
        {"", "1122m 445566p 1177z"},      // seven pairs is not a standard win
    };
    for (const auto& c : cases) {
        const GameLogic logic = withWilds(c.wilds);
        CardList out = tiles("9s");
        EXPECT_FALSE(logic.CheckHu1(tiles(c.hand), 0, out)) << c.hand;
        EXPECT_EQ(out, tiles("9s")) << c.hand;
    }
}

TEST(GameLogicHu, SpecialHandsTable) {
    enum Test { SevenPairs, Orphans, SevenHonours, Knitted };
    struct Case { Test test; const char* wilds; const char* hand; bool pass; };
    const Case cases[] = {
        {SevenPairs, "", "1111223344 55m 11z", true},   // four equal tiles are two pairs
        {SevenPairs, "3p", "3p 1122334455m 11z 7z", true},
        {SevenPairs, "3p", "3p 1122334455m 1z 6z 7z", false},
        {SevenPairs, "3p", "3p3p3p 11223344m 11z 7z", true},
        {SevenPairs, "", "1122334455m 1177z 7z", false},  // 15 tiles
        {SevenPairs, "", "11223344m 1177z", false},       // 12 tiles
        {Orphans, "", "19m 19p 19s 1234567z 7z", true},
        {Orphans, "", "19m 19p 19s 1234567z 5m", false},
        {Orphans, "", "19m 19p 19s 123456z 77z", true},
        {Orphans, "", "19m 19p 19s 12345z 77z 1m", false},  // green missing
        {SevenHonours, "", "1234567z 147m 26p 37s", true},
        {SevenHonours, "", "1234567z 147m 26p 3s 5z", false},  // an honour twice
        {SevenHonours, "", "1234567z 147m 25p 37s", true},     // 2p 5p differ by 3: enough
        {SevenHonours, "", "1234567z 147m 23p 7s", false},     // 2p 3p too close
        {Knitted, "", "147m 258p 36s 123456z", true},
        {SevenHonours, "", "147m 258p 36s 123456z", false},  // six honours
        {Knitted, "", "147m 258p 39s 123456z", false},  // 3s 9s differ by 6
        {Knitted, "", "147m 258p 36s 12345z 5z", false},
        {Knitted, "", "147m 148p 36s 123456z", false},  // 1m and 1p share a value
        {Knitted, "", "1234567z 147m 26p 37s", false},  // 2p 6p differ by 4
        {Knitted, "", "147m 258p 369s 12345z", true},
    };
    for (const auto& c : cases) {
        const GameLogic logic = withWilds(c.wilds);
        const CardList hand = tiles(c.hand);
        CardList out;
        bool got = false;
        switch (c.test) {
            case SevenPairs: got = logic.Check7DuiHu(hand, out); break;
            case Orphans: got = logic.Check13YaoHu(hand, out); break;
            case SevenHonours: got = logic.Check7ZiQuan(hand, out); break;
            case Knitted: got = logic.Check13DuanHu(hand, out); break;
        }
        EXPECT_EQ(got, c.pass) << c.hand;
        EXPECT_EQ(out.empty(), !got) << c.hand;
    }
}

TEST(GameLogicHu, SpecialArrangements) {
    GameLogic logic = withWilds("3p");
    CardList out;
    ASSERT_TRUE(logic.Check7DuiHu(tiles("7z 11m 3p 2233m 11z 4455m"), out));
    EXPECT_EQ(text(out), text(tiles("7z 11m 3p 2233m 11z 4455m")));  // the list itself
    out.clear();
    ASSERT_TRUE(logic.Check13YaoHu(tiles("7z 19m 19p 19s 123456z 7z"), out));
    EXPECT_EQ(text(out), text(tiles("19m 19p 19s 1234567z 7z")));  // hand order
    out.clear();
    ASSERT_TRUE(logic.Check7ZiQuan(tiles("37s 5z 26p 1234z 741m 67z"), out));
    EXPECT_EQ(text(out), text(tiles("5z 1234z 67z 147m 26p 37s")));  // honours in list order, suits ascending
    out.clear();
    ASSERT_TRUE(logic.Check13DuanHu(tiles("36s 6z 258p 12345z 741m"), out));
    EXPECT_EQ(text(out), text(tiles("6z 12345z 147m 258p 36s")));
}

TEST(GameLogicHu, CheckHuOrderAndSwitches) {
    struct Case { const char* wilds; bool zi, dui, yao; const char* hand; bool win; const char* arrangement; };
    const Case cases[] = {
        {"", true, true, true, "1111223344 55m 11z", true, "1111223344 55m 11z"},
        {"", true, false, true, "1111223344 55m 11z", false, ""},
        {"3p", true, true, true, "3p 1122334455m 11z 7z", true, "3p 1122334455m 11z 7z"},
        {"", true, true, true, "7z 19m 19p 19s 123456z 7z", true, "19m 19p 19s 1234567z 7z"},
        {"", true, true, false, "7z 19m 19p 19s 123456z 7z", false, ""},
        {"1m", true, true, true, "19m 19p 19s 1234567z 7z", false, ""},  // orphans never with a wild tile
        {"", true, true, true, "1234567z 147m 26p 37s", true, "1234567z 147m 26p 37s"},
        {"", false, true, true, "1234567z 147m 26p 37s", false, ""},
        {"", true, true, true, "147m 258p 36s 123456z", true, "123456z 147m 258p 36s"},
        {"", false, true, true, "147m 258p 36s 123456z", false, ""},
        {"9s", true, true, true, "147m 258p 36s 123456z", true, "123456z 147m 258p 36s"},  // no wild held
        // a hand that is both seven honours and knitted stops at seven honours (same arrangement shape)
        {"", true, true, true, "147m 258p 369s 12345z", true, "12345z 147m 258p 369s"},
    };
    for (const auto& c : cases) {
        GameLogic logic = withWilds(c.wilds);
        logic.SetPlayWithZi(c.zi);
        logic.SetPlay7DuiHu(c.dui);
        logic.SetPlay13YaoHu(c.yao);
        CardList out;
        EXPECT_EQ(logic.CheckHu(tiles(c.hand), 0, out), c.win) << c.hand;
        EXPECT_EQ(text(out), c.win ? text(tiles(c.arrangement)) : "") << c.hand;
    }
}

TEST(GameLogicHu, CodesOutsideTheTileSetNeverWin) {
    const GameLogic logic;
    const CardList bad[] = {
        {0x00, 0x00},
        {0x51, 0x51},                  // flowers
        {0x1A, 0x1A},                  // between two suits
        {0xFF, 0xFF, 0xFF, 0x11, 0x11},
        {0x48, 0x48, 0x48, 0x11, 0x11},
    };
    for (const CardList& hand : bad) {
        CardList out;
        EXPECT_FALSE(logic.CheckHu(hand, 0, out));
        EXPECT_FALSE(logic.Check7DuiHu(hand, out));
        EXPECT_TRUE(out.empty());
    }
    CardList out;
    CardList longHand(60, 0x11);
    EXPECT_FALSE(logic.CheckHu(longHand, 0, out));  // 60 tiles: not 3n + 2
    longHand.resize(62, 0x11);
    EXPECT_TRUE(logic.CheckHu1(longHand, 0, out));  // 62 equal tiles do split, by the plain search
    EXPECT_EQ(out.size(), 62u);
}

TEST(GameLogicHu, SearchOnARecord) {
    const GameLogic logic;
    GameLogic::HuData record = GameLogic::CreateHuDataTable();
    record.cbBaidaCount = 2;
    for (std::uint8_t c : tiles("2345m 11z")) {
        if (c >= record.remainCardIndexs.size()) GameLogic::resizeTable(record.remainCardIndexs, c + 1u);
        ++record.remainCardIndexs[c];
        ++record.cbRemainCount;
    }
    GameLogic::HuData plain = record;
    ASSERT_TRUE(logic._Hu(record));
    ASSERT_TRUE(lomj::HandSearch::searchPlain(plain));
    EXPECT_EQ(record.headCards, tiles("11z"));
    EXPECT_EQ(record.pitchCardDatas, (CardList{0x14, 0x13, 0x12, 0x15, 0, 0}));
    EXPECT_EQ(record.remainCardIndexs, std::vector<int>(0x42, 0));
    EXPECT_EQ(record.headCards, plain.headCards);
    EXPECT_EQ(record.pitchCardDatas, plain.pitchCardDatas);
    EXPECT_EQ(record.cbBaidaCount, plain.cbBaidaCount);
    EXPECT_EQ(record.cbRemainCount, 0);

    // A failed search, fast or plain, leaves the record as it was.
    GameLogic::HuData failing = GameLogic::CreateHuDataTable();
    GameLogic::resizeTable(failing.remainCardIndexs, 0x48);
    failing.remainCardIndexs[0x11] = 2;
    failing.remainCardIndexs[0x13] = 1;
    failing.remainCardIndexs[0x41] = 1;
    failing.remainCardIndexs[0x47] = 1;
    failing.cbRemainCount = 5;
    failing.cbBaidaCount = 3;
    GameLogic::HuData failingPlain = failing;
    EXPECT_FALSE(logic._Hu(failing));
    EXPECT_FALSE(lomj::HandSearch::searchPlain(failingPlain));
    for (const GameLogic::HuData* r : {&failing, &failingPlain}) {
        EXPECT_EQ(r->remainCardIndexs[0x11], 2);
        EXPECT_EQ(r->remainCardIndexs[0x13], 1);
        EXPECT_EQ(r->remainCardIndexs[0x41], 1);
        EXPECT_EQ(r->cbRemainCount, 5);
        EXPECT_EQ(r->cbBaidaCount, 3);
        EXPECT_TRUE(r->headCards.empty());
        EXPECT_TRUE(r->pitchCardDatas.empty());
    }

    CardList list = {1, 2, 3};
    GameLogic::resizeTable(list, 5);
    EXPECT_EQ(list, (CardList{1, 2, 3, 0, 0}));
    GameLogic::resizeTable(list, 2);
    EXPECT_EQ(list, (CardList{1, 2}));
}

}  // namespace

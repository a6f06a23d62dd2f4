/*
 * Pins the exact texts the player sees and the helpers that shorten names, numbers and addresses
 * for display. The tests are mostly tables of inputs and expected results, run in a loop that adds
 * the input to the failure message so that a failing row can be found. They call the functions
 * directly and need no scene or controller. The view settings are the exception: they are one
 * shared object, so that test changes a flag and checks that the reset undoes it.
 */
#include "lomj/models/core/GameDefine.h"

#include <gtest/gtest.h>

#include "lomj/models/core/MessageDefine.h"
#include "lomj/utils/utility.h"

namespace {

using namespace lomj;

// Several codes may share a text, as 5 and 24 do, and codes without one, including 0 and negative
// ones, get the general text. Marks such as $ScoreType$ come back unreplaced.
TEST(MessageDefine, SitDownTextsByCodeWithTheFallbackForCodesWithoutOne) {
    struct Case {
        int code;
        const char* text;
    };
    for (const Case c : {Case{1, "系统不允许您入座！"}, Case{5, "您的$ScoreType$不符合桌子的设置！"},
                         Case{24, "您的$ScoreType$不符合桌子的设置！"}, Case{8, "该桌子已锁！"},
                         Case{26, ">玩家的$ScoreType$太高，与您的设置不符！"},
                         Case{27, "您的账号没有权限游戏，如有疑问请与我们客服$CustomerService$联系！"},
                         Case{-1, "换座失败！"}, Case{28, "换座失败！"}, Case{30, "换座失败！"},
                         Case{0, "换座失败！"}, Case{99, "换座失败！"}})
        EXPECT_EQ(MessageDefine::handleMessageSitDown(c.code), c.text) << c.code;
    EXPECT_EQ(MessageDefine::text("STRING_FRAME_SIT_DOWN_ERR_TABLE_LOCKED"), "该桌子已锁！");
    EXPECT_EQ(MessageDefine::text("STRING_FRAME_SIT_DOWN_ERR_NEED_VIP"), "");
}

// An unknown code gives the function's name, a dash and the number, which is why -4 appears with
// two dashes.
TEST(MessageDefine, KickAndDismissTextsNameUnknownCodes) {
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(2), "你的金蛋不满足房间要求，请重新选择！");
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(3), MessageDefine::handleMessageKickedBySystem(1));
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(15), "包厢提前解散！");
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(255), "有玩家逃跑，本桌游戏结束，请您重新开始游戏！");
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(99), "handleMessageKickedBySystem-99");
    EXPECT_EQ(MessageDefine::handleMessageKickedBySystem(0), "handleMessageKickedBySystem-0");
    EXPECT_EQ(MessageDefine::handleMessageGameDismiss(1), "所有玩家都同意解散游戏，本桌游戏结束！");
    EXPECT_EQ(MessageDefine::handleMessageGameDismiss(3), "您当前游戏存在异常情况，系统解散了游戏！");
    EXPECT_EQ(MessageDefine::handleMessageGameDismiss(-4), "handleMessageGameDismiss--4");
}

// A name of more than 8 units is cut after the character that reaches 5, so plain letters stop at
// exactly 5 while wide ones overshoot to 6. The literal with the stray byte is written in two
// parts because the letters a to f would otherwise be read as more hex digits of the escape.
TEST(Utility, ShortNamesCountWideCharactersAsTwoUnits) {
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case c : {
             Case{"一二三四五", "一二三.."},      // 10 units: three characters reach 5 and more
             Case{"abcdefghi", "abcde.."},        // 9 units
             Case{"abcdefgh", "abcdefgh"},        // 8 units: unchanged
             Case{"一二三四", "一二三四"},        // 8 units: unchanged
             Case{"一二三四a", "一二三.."},       // 9 units
             Case{"ab一二三四", "ab一二.."},      // 2 + 2 + 2 reaches 5 at the second wide one
             Case{"ＡＢＣＤＥ", "ＡＢＣ.."},      // full-width letters (lead byte 239) are wide too
             Case{"", ""},
         })
        EXPECT_EQ(utility::GetShortName(std::string(c.name)), std::optional<std::string>(c.shown)) << c.name;
    // A missing name stays missing and is kept apart from the empty one, which comes back empty.
    EXPECT_EQ(utility::GetShortName(std::nullopt), std::nullopt);
    // Stray continuation bytes start no character and are dropped when cut.
    EXPECT_EQ(utility::GetShortName(std::string("\x80" "abcdefghij")), std::optional<std::string>("abcde.."));
    // With 4 and 2 in place of the defaults, ten units are cut down to two.
    EXPECT_EQ(utility::GetShortName(std::string("abcdefghij"), 4, 2), std::optional<std::string>("ab.."));
}

// Digits are dropped, not rounded: 12345678 is 1234.5678 units and shows 1234. One decimal is kept
// up to ten million and again from a hundred million. Negative numbers stay as they are, whatever
// their size.
TEST(Utility, ShortNumbersTakeAUnitFromTenThousand) {
    struct Case {
        long long n;
        const char* shown;
    };
    for (const Case c : {Case{123456789, "1.2亿"}, Case{100000000, "1.0亿"}, Case{12345678, "1234万"},
                         Case{10000000, "1000万"}, Case{123456, "12.3万"}, Case{10000, "1.0万"},
                         Case{9999, "9999"}, Case{0, "0"}, Case{-50000, "-50000"}})
        EXPECT_EQ(utility::getShortNum(c.n), c.shown) << c.n;
}

// The first part of the address is the highest byte. The u suffixes matter, since 192 shifted by
// 24 does not fit a signed int.
TEST(Utility, IpAddressesKeepTheirOuterBytes) {
    EXPECT_EQ(utility::convertClientIpToString((192u << 24) | (168u << 16) | (1u << 8) | 100u), "192.***.***.100");
    EXPECT_EQ(utility::convertClientIpToString(0xFFFFFFFFu), "255.***.***.255");
    EXPECT_EQ(utility::convertAlatsNumber(12), ".12");
    EXPECT_EQ(utility::convertAlatsNumber(-7), "/7");
}

TEST(GameDefine, ViewSettingsResetForEachGame) {
    auto& conf = GameDefine::gameConf();
    EXPECT_EQ(conf.Card_Disable, (engine::Color3B{125, 125, 125}));
    EXPECT_EQ(conf.Card_Selected, (engine::Color3B{150, 150, 150}));
    conf.ShowOffline = true;
    // The flag is read through a fresh gameConf() call afterwards, not through the older
    // reference.
    GameDefine::resetGameConf();
    EXPECT_FALSE(GameDefine::gameConf().ShowOffline);
}

}  // namespace

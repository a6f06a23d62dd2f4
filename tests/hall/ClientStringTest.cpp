#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/Log.h"
#include "hall/config/ClientString.h"

using hall::ClientString;

TEST(ClientStringTest, RoomLoginErrorShowsTheCode) {
    EXPECT_EQ(ClientString::fill(ClientString::STRING_ROOM_LOGIN_ERROR, {{"ErrorId", std::to_string(37)}}),
              "无法登录房间，错误号: 37，详情请咨询客服！");
}

TEST(ClientStringTest, FillReplacesEveryOccurrenceAndLeavesOthers) {
    EXPECT_EQ(ClientString::fill("$d$/$d$ and $h$", {{"d", "3"}}), "3/3 and $h$");
    EXPECT_EQ(ClientString::fill("no placeholder", {{"d", "3"}}), "no placeholder");
    // A value that looks like the placeholder is inserted once, not rescanned.
    EXPECT_EQ(ClientString::fill("[$d$]", {{"d", "$d$$d$"}}), "[$d$$d$]");
    EXPECT_EQ(ClientString::fill(ClientString::STRING_QUICK_RECHARGE_TIP_RECHARGE,
                                 {{"TQCount", "60"}, {"itemName", "6万金蛋"}}),
              "是否充值60通宝购买6万金蛋？");
}

TEST(ClientStringTest, KeysChosenAtRunTimeFindTheirText) {
    EXPECT_EQ(ClientString::get("MODIFY_NICKNAME_ERR_EXIST"), ClientString::MODIFY_NICKNAME_ERR_EXIST);
    EXPECT_EQ(ClientString::get("STRING_CLIENT_NAME"), "Tazu游戏中心");
    EXPECT_TRUE(ClientString::has("WITHDRAW_WEALTH_ERR_SUCCESS"));

    engine::Log::clear();
    EXPECT_EQ(ClientString::get("STRING_NOT_A_KEY"), "");
    EXPECT_TRUE(engine::Log::contains("STRING_NOT_A_KEY"));
}

TEST(ClientStringTest, TextsCarryThePlaceholdersTheirScreensFill) {
    struct Case {
        const char* key;
        const char* placeholder;
    };
    const Case cases[] = {
        {"STRING_ROOM_LOGIN_ERROR", "$ErrorId$"},
        {"STRING_LOGIN_MOBILE_VERIFY_TIP", "$mobileNum$"},
        {"STRING_BIND_MOBILE_SUCCEED", "$MobileNumber$"},
        {"STRING_PACKAGE_EXPIREDTIME_D", "$d$"},
        {"STRING_QUICK_RECHARGE_TIP_EXCHARGE", "$TQCount$"},
        {"STRING_QUICK_RECHARGE_TIP_EXCHARGE", "$itemName$"},
        {"STRING_QUICK_RECHARGE_TIP_RECHARGE", "$TQCount$"},
        {"STRING_QUICK_RECHARGE_TIP_RECHARGE", "$itemName$"},
        {"STRING_AUCTION_ITEM_TEXT", "$GameName$"},
        {"STRING_AUCTION_ITEM_TEXT", "$OrderNumber$"},
        {"STRING_WHETHER_EXCHANGE_AWARD", "$awardCount$"},
        {"STRING_WHETHER_EXCHANGE_AWARD", "$awardName$"},
        {"STRING_MATCHERS_MATCH_INFO", "$requireCount$"},
        {"STRING_RELIEF_WEALTH_TESK", "$Wealth$"},
        {"STRING_LOTTERY_TO_PRIZE", "$prizeName$"},
        {"STRING_MAIL_DEL_TIME1", "$d$"},
        {"STRING_MAIL_DEL_TIME2", "$h$"},
        {"STRING_GAMEBOX_COPY_RIGHT", "$PubilcNum$"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ClientString::get(c.key).find(c.placeholder), std::string::npos) << c.key << " " << c.placeholder;
}

TEST(ClientStringTest, EveryTextIsNonEmptyWithWellFormedPlaceholders) {
    // Dollar signs only ever come in pairs around a placeholder name.
    for (const auto& [key, text] : ClientString::all()) {
        EXPECT_FALSE(text.empty()) << key;
        std::string rest = std::regex_replace(text, std::regex(R"(\$[A-Za-z0-9_]+\$)"), "");
        EXPECT_EQ(rest.find('$'), std::string::npos) << key << ": " << text;
    }
}

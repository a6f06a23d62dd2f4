// The whole app in one process, driven as a player would: start, tick the user
// agreement, log in as a guest on the local service world (the device is
// registered through its web API on a first start), reach the hall.
#include <gtest/gtest.h>

#include "AppFixture.h"

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ConsoleDriver.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "hall/HallGlobals.h"
#include "hall/config/UserDefaultKeys.h"

namespace {

class GuestRoadTest : public e2etest::AppFixture {
protected:
    // The line of the screen that names the player.
    std::string nicknameLine() {
        std::istringstream screen(driver_.describeScreen());
        for (std::string line; std::getline(screen, line);)
            if (line.find("Text_NickName") != std::string::npos) return line;
        return {};
    }
};

TEST_F(GuestRoadTest, StartShowsTheLoginSceneAndAGuestLoginReachesTheHall) {
    ASSERT_TRUE(app_.start(options_));
    EXPECT_EQ(runningSceneName(), "LoginScene");
    EXPECT_TRUE(engine::Log::contains("HallEventMgr.registerUiHandler : 0")) << "the login scene listens for the login";

    ASSERT_TRUE(driver_.runLine("tap tip_1")) << out_.str();
    ASSERT_TRUE(driver_.runLine("tap guest_login_btn")) << out_.str();
    ASSERT_TRUE(driver_.runLine("expect 游客账号仅保存在本机")) << out_.str();
    ASSERT_TRUE(driver_.runLine("tap ok_btn")) << out_.str();
    ASSERT_TRUE(driver_.runLine("wait 20000 5")) << out_.str();
    EXPECT_EQ(runningSceneName(), "HallScene");
}

TEST_F(GuestRoadTest, TheGuestSerialIsKeptSoASecondStartIsTheSameGuest) {
    ASSERT_TRUE(app_.start(options_));
    ASSERT_TRUE(driver_.runLine("tap tip_1"));
    ASSERT_TRUE(driver_.runLine("tap guest_login_btn"));
    ASSERT_TRUE(driver_.runLine("tap ok_btn"));
    ASSERT_TRUE(driver_.runLine("wait 20000 5")) << out_.str();
    // The day's first hall also opens the daily pop-ups; the player is what must match.
    const std::string first = nicknameLine();
    ASSERT_FALSE(first.empty());
    app_.stop();

    // The agreement stays ticked and the stored serial needs no tip.
    options_.fresh = false;
    ASSERT_TRUE(app_.start(options_));
    ASSERT_TRUE(driver_.runLine("tap guest_login_btn"));
    ASSERT_TRUE(driver_.runLine("wait 20000 5")) << out_.str();
    EXPECT_EQ(nicknameLine(), first);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getStringForKey(hall::UserDefaultKeys::GUEST_SERIAL).empty());
}

}  // namespace

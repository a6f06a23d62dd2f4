#include <gtest/gtest.h>

#include "../native/NativeFixture.h"
#include "hall/HallGlobals.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/GameInfo.h"
#include "native/ObjectMgr.h"

namespace {

// The hall's configuration reads the native core's objects through the
// globals start-up leaves behind.
class ConfigNativeSourcesTest : public nativetest::NativeTest {
protected:
    void TearDown() override {
        hall::resetHallGlobals();
        native::Capabilities::reset();
        nativetest::NativeTest::TearDown();
    }
};

TEST_F(ConfigNativeSourcesTest, GlobalConfigurationFollowsTheNativeCore) {
    hall::createConfigMgr();
    hall::ConfigMgr& cfg = *hall::theConfigMgr;

    EXPECT_EQ(cfg.appChannel(), "release");

    // The per-user file lands in the folder of the user now logged in.
    native::theConfigMgr->SetCurrentUserId(7001);
    cfg.loadUserConfigValue();
    cfg._lastHallScene = hall::GAME_BOX_HALL_SCENE;
    cfg.writeIntUserConfig(hall::CONFIG_UINT32_LAST_HALL_SCENE);
    EXPECT_TRUE(engine::FileUtils::instance().isFileExist(native::theConfigMgr->GetCurrentUserDir() + "config.ini"));

    native::Capabilities::setPresent("GetAppType", false);
    EXPECT_FALSE(cfg.isJivClient());
    EXPECT_FALSE(cfg.isVelkClient());
}

TEST_F(ConfigNativeSourcesTest, NativeSettingsAreReachedThroughTheExtension) {
    hall::createConfigMgr();
    hall::ConfigMgr& cfg = *hall::theConfigMgr;
    native::theConfigMgr->SetSwitchOptions(0);
    EXPECT_FALSE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_POPUP_HIDE));  // no pop-up chain
    EXPECT_FALSE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_PLAZA_MSG_BAR));  // the bar shows
    native::theConfigMgr->SetSwitchOptions(hall::HallConstants::SWITCH_OPT_POPUP_HIDE |
                                           hall::HallConstants::SWITCH_OPT_SIGN_HIDE);
    EXPECT_TRUE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_POPUP_HIDE));
    EXPECT_TRUE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_SIGN_HIDE));
    EXPECT_FALSE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_DIAMOND_HIDE));

    native::theConfigMgr->SetUInt32Config(hall::CONFIG_UINT32_UI_BEHAVE, hall::UI_BEHAVE_SCRIPT);
    EXPECT_EQ(cfg.GetUInt32Config(hall::CONFIG_UINT32_UI_BEHAVE), static_cast<std::uint32_t>(hall::UI_BEHAVE_SCRIPT));
    native::theConfigMgr->SetUrl(hall::CONFIG_URL_CUSTOMER_SERVICE, "http://127.0.0.1:18080/service/");
    EXPECT_EQ(cfg.GetUrl(hall::CONFIG_URL_CUSTOMER_SERVICE), "http://127.0.0.1:18080/service/");
}

TEST(ConfigWithoutNativeCoreTest, NativeMembersGiveNeutralValues) {
    hall::ConfigMgr cfg;
    ASSERT_EQ(hall::ConfigMgr::native(), nullptr);
    EXPECT_FALSE(cfg.HasSwitchOption(hall::HallConstants::SWITCH_OPT_POPUP_HIDE));
    EXPECT_FALSE(cfg.GetBoolConfig(hall::CONFIG_BOOL_SHOW_TASK));
    EXPECT_EQ(cfg.GetUrl(hall::CONFIG_URL_API_DOMAIN), "");
    EXPECT_EQ(cfg.GetGameId(), 0);
}

TEST_F(ConfigNativeSourcesTest, ShareTextFallsBackToTheAppTitleWhileTheGameIsNotInTheTree) {
    nlohmann::json config = native::theConfigMgr->raw();
    config["gameId"] = 301;
    native::theConfigMgr->LoadFromJson(config);
    ASSERT_FALSE(native::theObjectMgr->GetGame(301));  // no game tree before login

    hall::createConfigMgr();
    const std::string text = hall::theConfigMgr->getShareInfo()["text"];
    EXPECT_NE(text.find(hall::ClientString::STRING_CLIENT_NAME), std::string::npos) << text;
    EXPECT_EQ(text.find("$GameName$"), std::string::npos) << text;
}

}  // namespace

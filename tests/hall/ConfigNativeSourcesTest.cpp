#include <gtest/gtest.h>

#include "../native/NativeFixture.h"
#include "hall/HallGlobals.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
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

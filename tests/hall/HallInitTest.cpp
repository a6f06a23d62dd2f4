// The hall's init step on a fresh native core: the globals in their fixed
// order, each in place once the step has run.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "hall/HallGlobals.h"
#include "hall/HallInit.h"
#include "hall/mgrs/PayEventMgr.h"
#include "native/NativeContext.h"

namespace {

class HallInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::FileUtils::reset();
        engine::MainThreadQueue::instance().clear();
        dir_ = std::filesystem::temp_directory_path() / ("tazu-init-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::Director::reset();
        native_ = std::make_unique<native::NativeContext>();
        hall::resetHallGlobals();
    }
    void TearDown() override {
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        std::filesystem::remove_all(dir_);
        engine::Log::setEcho(true);
    }

    std::filesystem::path dir_;
    std::unique_ptr<native::NativeContext> native_;
};

TEST_F(HallInitTest, GlobalsAreMadeInTheFixedOrder) {
    const std::vector<std::string> expected = {
        "UIBehave",          "theAppDelegateBase", "thePlazaSession",    "ConfigMgr",        "ANALYTICS_EVENT_ID",
        "ClientString",      "HallConstants",      "ServiceString",      "theTazuApiClient", "theTazuApiRequest",
        "theTazuClientLogic", "theHallDataMgr",    "theGameClientLibUtil", "theXml",         "theAudioMgr",
        "theHallEventMgr",   "theTazuAppHelper",   "thePayEventMgr",     "RechargeLayer",    "TaskLayer",        "ToastLayer",       "AppShare",
        "JsonReader"};
    EXPECT_EQ(hall::HallInit::run(), expected);
}

TEST_F(HallInitTest, ThePaymentManagerStartsWithNoPlugInLoaded) {
    hall::HallInit::run();
    ASSERT_NE(hall::thePayEventMgr, nullptr);
    EXPECT_EQ(hall::thePayEventMgr->getIAPCount(), 0);
    EXPECT_TRUE(hall::thePayEventMgr->getIAPPlugins().empty());
    EXPECT_NE(hall::theXml, nullptr);
}

}  // namespace

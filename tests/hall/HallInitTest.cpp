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
#include "hall/ScreenRegistry.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/mgrs/HallDataMgr.h"
#include "native/RoomInfo.h"
#include "native/ScoreType.h"
#include "native/NativeContext.h"

namespace {

class HallInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::FileUtils::reset();
        engine::MainThreadQueue::instance().clear();
        // The process id in the name keeps test processes running side by side from sharing or
        // deleting each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("tazu-init-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::Director::reset();
        native_ = std::make_unique<native::NativeContext>();
        hall::resetHallGlobals();
    }
    void TearDown() override {
        // Teardown runs against the order of setup: the hall globals go while the native core
        // still exists, then the core, then the director, and the directory last.
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        std::filesystem::remove_all(dir_);
        engine::Log::setEcho(true);
    }

    std::filesystem::path dir_;
    std::unique_ptr<native::NativeContext> native_;
};

// run() returns the names of the globals in the order it made them. Comparing whole vectors means
// that an added, missing or moved step fails here, so a change to the init order has to be made in
// this list too.
TEST_F(HallInitTest, GlobalsAreMadeInTheFixedOrder) {
    const std::vector<std::string> expected = {
        "UIBehave",          "theAppDelegateBase", "thePlazaSession",    "ConfigMgr",        "ANALYTICS_EVENT_ID",
        "ClientString",      "HallConstants",      "ServiceString",      "theTazuApiClient", "theTazuApiRequest",
        "theTazuClientLogic", "theHallDataMgr",    "theGameClientLibUtil", "theXml",         "theAudioMgr",
        "theHallEventMgr",   "theTazuAppHelper",   "thePayEventMgr",     "RechargeLayer",    "TaskLayer",        "ToastLayer",       "AppShare",
        "JsonReader",        "MatchRoomDaemon"};
    EXPECT_EQ(hall::HallInit::run(), expected);
}

TEST_F(HallInitTest, TheLaterStepsLeaveTheirGlobalsReady) {
    hall::HallInit::run();
    // ASSERT stops the test here, because the next line dereferences the pointer.
    ASSERT_NE(hall::thePayEventMgr, nullptr);
    EXPECT_EQ(hall::thePayEventMgr->getIAPCount(), 0) << "no payment plug-in loaded at start";
    EXPECT_NE(hall::theXml, nullptr);
    // The init step also registers these screens by path, so they can be opened by name
    // afterwards.
    for (const char* path : {"hall.uibehave_3.ui.RechargeLayer", "hall.uibehave_3.ui.TaskLayer", "hall.uibehave_3.ui.ToastLayer"})
        EXPECT_TRUE(hall::ScreenRegistry::instance().has(path)) << path;

    auto room = std::make_shared<native::RoomInfo>();
    room->id = 9001;
    room->scoreType = native::ScoreType::MATCH;
    hall::theHallDataMgr->addMatchRoomDaemon(room);
    // The size must be confirmed before element 0 is read below.
    ASSERT_EQ(hall::theHallDataMgr->matchRoomDaemonList.size(), 1u);
    // The list holds its entries through another type, so the cast proves that the init step
    // supplied the hall's own daemon class for the data manager to create.
    auto daemon = std::dynamic_pointer_cast<hall::MatchRoomDaemon>(hall::theHallDataMgr->matchRoomDaemonList[0]);
    ASSERT_NE(daemon, nullptr);
    EXPECT_NE(daemon->getRoomSession(), nullptr) << "its own room session, opened at creation";
    EXPECT_EQ(daemon->getSort(), -1);
}

}  // namespace

/*
 * These tests drive TazuClientLogic with real hall managers on top of a native layer that records
 * the calls made to it. App links, update checks and the message ticker are judged by those
 * recorded calls or by hall events, and the choice of a price pack by its return value alone. The
 * fixture rebuilds the native context, hall globals, director and main-thread queue for each test,
 * because they are shared by the whole process. Time moves only when a test steps the director, so
 * ticker timing does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/TazuClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "native/AppDelegateBase.h"
#include "native/GameAppInfo.h"
#include "native/GameInfo.h"
#include "native/GameTreeNode.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/RoomInfo.h"
#include "native/ScoreType.h"

using hall::TazuClientLogic;

namespace {

class TazuClientLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("tazu-logic-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::reset();
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::MainThreadQueue::instance().clear();
        engine::Director::reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // The native context is created before the hall managers and, in TearDown, released after
        // them, so the hall objects never outlive the native globals beneath them.
        native_ = std::make_unique<native::NativeContext>();
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createHallDataMgr();
        hall::createConfigMgr();
        // Setup may itself leave recorded calls, so the record is emptied last and each test
        // counts only its own.
        native::theNativeControl->clearCalls();
    }
    void TearDown() override {
        // The ticker is stopped while the hall managers and the director still exist; logic_
        // itself is a fixture member and lives on until after TearDown.
        logic_.stopPlazaSysMsgTimer();
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        std::filesystem::remove_all(dir_);
    }
    static std::size_t calls(const std::string& name) { return native::theNativeControl->callCount(name); }
    // Returns the first argument of the latest call. An empty string can mean no such call, or a
    // call without arguments, so compare it with a non-empty value.
    static std::string lastArg(const std::string& name) {
        auto call = native::theNativeControl->lastCall(name);
        return call && !call->args.empty() ? call->args[0] : "";
    }
    // Registers a game together with its tree node, linked in one direction from game to node. The
    // node is also kept in nodes_, so it lives as long as the fixture.
    std::shared_ptr<native::GameTreeNode> addGame(std::int64_t gameId) {
        auto node = std::make_shared<native::GameTreeNode>();
        node->type = native::GameDefine::GTI_GAME;
        node->data = gameId;
        nodes_.push_back(node);
        auto game = std::make_shared<native::GameInfo>();
        game->id = gameId;
        game->node = node;
        native::theObjectMgr->AddGame(game);
        return node;
    }
    // The room belongs to game 301 unless told otherwise, which is the game the link and update
    // tests use. Both score limits default to 0.
    std::shared_ptr<native::RoomInfo> addRoom(std::int64_t id, int scoreType, std::int64_t minScore = 0,
                                              std::int64_t maxScore = 0, std::int64_t gameId = 301) {
        auto room = std::make_shared<native::RoomInfo>();
        room->id = id;
        room->gameId = gameId;
        room->scoreType = scoreType;
        room->minScore = minScore;
        room->maxScore = maxScore;
        native::theObjectMgr->AddRoom(room);
        return room;
    }
    std::shared_ptr<native::GameAppInfo> app(std::int64_t gameId) {
        return native::thePlazaController->getGameAppInfo(gameId);
    }

    std::filesystem::path dir_;
    std::unique_ptr<native::NativeContext> native_;
    std::vector<std::shared_ptr<native::GameTreeNode>> nodes_;
    TazuClientLogic logic_;
};

TEST_F(TazuClientLogicTest, AppUrlCommandsReachTheirOperations) {
    addRoom(3031, native::ScoreType::NORMAL);
    auto info = app(301);
    ASSERT_NE(info, nullptr);
    info->builtIn = true;
    addGame(301);

    EXPECT_TRUE(logic_.processAppUrl("zuduvovo://entergamebox?boxid=123456"));
    EXPECT_EQ(lastArg("PlazaController::tryEnterGameBox"), "123456");

    EXPECT_TRUE(logic_.processAppUrl("zuduvovo://goto_room?roomid=3031"));
    EXPECT_EQ(lastArg("RoomController::EnterRoom"), "3031");

    // Text in front of the scheme is skipped, so a link pasted into a sentence still works.
    EXPECT_TRUE(logic_.processAppUrl("see here: zuduvovo://goto_game?gameid=301"));
    EXPECT_EQ(lastArg("RoomController::FastStartGame"), "301");
}

TEST_F(TazuClientLogicTest, MalformedOrUnknownUrlsDoNothing) {
    addRoom(3031, native::ScoreType::NORMAL);
    app(301)->builtIn = true;
    addGame(301);
    // The lookups and registrations above may have been recorded too; clearing here makes the
    // later empty check speak for the links alone.
    native::theNativeControl->clearCalls();
    struct Case {
        const char* url;
        bool result;
    };
    for (const Case& c : {Case{"", false}, Case{"http://x?y=1", false}, Case{"zuduvovo://goto_game", false},
                          Case{"a?b zuduvovo://unknown?gameid=301", true},
                          Case{"zuduvovo://goto_game?gameid=abc", true}, Case{"zuduvovo://goto_room?roomid=99", true},
                          Case{"zuduvovo://entergamebox?boxid=", true}, Case{"zuduvovo://Goto_game?gameid=301", true}}) {
        EXPECT_EQ(logic_.processAppUrl(c.url), c.result) << c.url;
    }
    EXPECT_TRUE(native::theNativeControl->calls().empty());
    // A "?" before the scheme does not cut the command.
    EXPECT_TRUE(logic_.processAppUrl("promo?x zuduvovo://goto_game?gameid=301"));
    EXPECT_EQ(calls("RoomController::FastStartGame"), 1u);

    std::vector<std::string> hooked;
    // Once a hook is set it receives the link in place of the built-in handling: processAppUrl
    // returns false and the start count stays at 1 from the call before.
    logic_.setGameProcessAppUrlCallFunc([&](const std::string& url) { hooked.push_back(url); });
    EXPECT_FALSE(logic_.processAppUrl("zuduvovo://goto_game?gameid=301"));
    EXPECT_EQ(hooked.size(), 1u);
    EXPECT_EQ(calls("RoomController::FastStartGame"), 1u);
}

TEST_F(TazuClientLogicTest, UpdateCheckStartsDownloadsOnlyForMissingOrOutdated) {
    auto info = app(301);
    ASSERT_NE(info, nullptr);
    info->builtIn = false;
    // The flags are changed one at a time, so each check differs from the last by one reason. A
    // true result means the game is ready as it is; false covers an unchecked state, a running
    // update, a download just started and an unknown game.
    info->updateChecked = false;
    info->installed = false;
    EXPECT_FALSE(logic_.checkUpdateGame(301));  // state unknown
    info->updateChecked = true;
    info->updateStatus = 1;
    EXPECT_FALSE(logic_.checkUpdateGame(301));  // update running
    EXPECT_EQ(calls("PlazaController::updateGameApp"), 0u);
    info->updateStatus = 0;
    info->installed = true;
    EXPECT_TRUE(logic_.checkUpdateGame(301));
    EXPECT_EQ(calls("PlazaController::updateGameApp"), 0u);
    // An installed game with an update pending is not ready: the call returns false and starts
    // exactly one download.
    info->hasUpdate = true;
    EXPECT_FALSE(logic_.checkUpdateGame(301));
    EXPECT_EQ(calls("PlazaController::updateGameApp"), 1u);
    EXPECT_FALSE(logic_.checkUpdateGame(987654));  // unknown game
}

TEST_F(TazuClientLogicTest, TickerTimingAndRoundRobinOnVirtualClock) {
    // With a gap of 3 the first message comes in second 1 and the rest three seconds apart: 1, 4,
    // 7 and 10. Two queued texts therefore alternate as A, B, A, B within ten steps.
    hall::theConfigMgr->_plazaSysMsgDiffTime = 3;
    auto& queue = hall::theHallDataMgr->plazaSysMessage;
    for (const char* text : {"A", "B"}) {
        hall::HallDataMgr::SysMessage m;
        m.content = text;
        // With repeatTimes at 0 neither message is used up during the test, as both come round
        // twice.
        m.repeatTimes = 0;
        queue.push_back(m);
    }
    std::vector<std::pair<int, std::string>> heard;
    auto owner = std::make_shared<int>(0);
    hall::theHallEventMgr->registerUiHandler(
        hall::HallEventType::EVENT_PLAZA_MESSAGE, owner,
        [&](const hall::HubArgs& args) { heard.emplace_back(0, args.size() > 2 ? args[2].toString() : ""); });
    logic_.startPlazaSysMsgTimer();
    std::vector<std::string> order;
    std::vector<int> at;
    for (int second = 1; second <= 10; ++second) {
        // Comparing the size before and after a step ties each message to the second in which it
        // arrived.
        const auto before = heard.size();
        engine::Director::getInstance()->step(1.0);
        if (heard.size() != before) {
            order.push_back(heard.back().second);
            at.push_back(second);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "A", "B"}));
    EXPECT_EQ(at, (std::vector<int>{1, 4, 7, 10}));

    // The ticker ends itself when it finds the queue empty, and one more second is enough for that
    // although the message gap is 3.
    queue.clear();
    engine::Director::getInstance()->step(1.0);
    EXPECT_FALSE(logic_.isPlazaSysMsgTimerRunning());
}

TEST_F(TazuClientLogicTest, CoveringPackChoice) {
    auto packs = [](std::vector<nlohmann::json> prices) {
        nlohmann::json list = nlohmann::json::array();
        for (auto& p : prices) list.push_back({{"price", p}});
        return list;
    };
    struct Case {
        nlohmann::json packs;
        std::int64_t need;
        std::optional<double> price;
    };
    // The pack is neither the first nor simply the dearest: for a need of 100 out of 6, 30 and 12
    // the answer is 12. When 500 is beyond every pack the dearest one is taken, again 12 out of 6
    // and 12. An empty list or a need of 0 gives no pack.
    for (const Case& c : {Case{packs({6, 30, 12}), 100, 12.0}, Case{packs({10, 5}), 50, 10.0},
                          Case{packs({6, 12}), 500, 12.0}, Case{packs({"6", "12"}), 500, 12.0},
                          Case{packs({12, 12}), 500, 12.0}, Case{packs({}), 10, std::nullopt},
                          Case{packs({6}), 0, std::nullopt}}) {
        auto chosen = TazuClientLogic::chooseTqPack(c.packs, c.need);
        ASSERT_EQ(chosen.has_value(), c.price.has_value()) << c.packs.dump();
        if (chosen) {
            // The chosen entry is returned as it was given, so a price sent as text is still text
            // here and has to be converted before comparing.
            const auto& p = (*chosen)["price"];
            EXPECT_DOUBLE_EQ(p.is_string() ? std::stod(p.get<std::string>()) : p.get<double>(), *c.price) << c.packs.dump();
        }
    }
}

}  // namespace

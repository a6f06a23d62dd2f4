/*
 * Fires events of the native core and checks what the hub's adapters make of them: hub events for
 * the UI, changes in the data store, opened screens, and calls to audio and client logic. SetUp
 * builds the native core first, then the hub with its store and fakes, and TearDown goes the other
 * way round. Tests fire through the fixture's helpers or directly on a source, then read the
 * outcome from heard_, opened_ and log_. Screens are replaced by recorders that note their path
 * and arguments, so no real hall screen is needed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/GameAppInfo.h"
#include "native/GameAppRuntime.h"
#include "native/GameBoxInfo.h"
#include "native/MessageBoxLayer.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/RoomController.h"
#include "native/ScoreType.h"
#include "native/TimeRange.h"
#include "native/WaitingLayer.h"

using hall::HallEventAdapters;
using hall::HallEventType;
using hall::HubArgs;
using native::EventArgs;
using Session = native::PlazaSession::EventType;
using Controller = native::PlazaController::EventType;
using RoomEvents = native::RoomController::EventType;
using Runtime = native::GameAppRuntime::EventType;

namespace {

// One hub event as a handler received it. The arguments are copied, so they can be checked long
// after the handler has returned.
struct Heard {
    int id;
    HubArgs args;
};

// Audio manager and client logic stand-ins that write what they are asked.
struct CallLog {
    // The fakes of one test share this list, so the order of calls between different fakes can be
    // compared as well.
    std::vector<std::string> calls;
    bool contains(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// The getters answer from the fields below and leave no trace in the log, while the setters only
// log. A logged "setBGMSwitch off" therefore does not change what getBGMSwitch() answers next.
struct FakeAudio : HallEventAdapters::Audio {
    explicit FakeAudio(CallLog& log) : log(log) {}
    bool isBGMStarted() override { return started; }
    void playBGM() override { log.calls.push_back("playBGM"); }
    void stopBGM() override { log.calls.push_back("stopBGM"); }
    void stopAllEffects() override { log.calls.push_back("stopAllEffects"); }
    void preloadAudio() override { log.calls.push_back("preloadAudio"); }
    bool getBGMSwitch() override { return music; }
    void setBGMSwitch(bool on) override { log.calls.push_back(std::string("setBGMSwitch ") + (on ? "on" : "off")); }
    void setBGMVolume(int v) override { log.calls.push_back("setBGMVolume " + std::to_string(v)); }
    bool getEffectSwitch() override { return effects; }
    void setEffectSwitch(bool on) override { log.calls.push_back(std::string("setEffectSwitch ") + (on ? "on" : "off")); }
    void setEffectVolume(int v) override { log.calls.push_back("setEffectVolume " + std::to_string(v)); }
    CallLog& log;
    // The music counts as not started until a test says so. The two switches differ by default, so
    // mixing them up would show.
    bool started = false;
    bool music = true;
    bool effects = false;
};

struct FakeClientLogic : HallEventAdapters::ClientLogic {
    explicit FakeClientLogic(CallLog& log) : log(log) {}
    void startPlazaSysMsgTimer() override { log.calls.push_back("startTicker"); }
    void stopPlazaSysMsgTimer() override { log.calls.push_back("stopTicker"); }
    // Logs the question and answers with gameReady, which lets a test choose between entering a
    // room and downloading its game.
    bool checkUpdateGame(int gameId) override {
        log.calls.push_back("checkUpdateGame " + std::to_string(gameId));
        return gameReady;
    }
    CallLog& log;
    bool gameReady = true;
};

// Logs connect alone, since the tests here look at reconnecting and the sort value; the remaining
// calls do nothing.
struct FakeDaemon : hall::HallDataMgr::MatchDaemon {
    FakeDaemon(std::int64_t id, CallLog& log) : id(id), log(log) {}
    std::int64_t roomId() const override { return id; }
    void setMatchName(const std::string&) override {}
    void setSort(int value) override { sort = value; }
    void connect() override { log.calls.push_back("connect " + std::to_string(id)); }
    std::optional<std::string> getMatchTimer() const override { return std::nullopt; }
    void addMatchTimer() override {}
    void reset() override {}
    std::int64_t id;
    CallLog& log;
    int sort = 0;
};

class HallEventAdaptersTest : public ::testing::Test {
protected:
    // The order matters: the engine's shared state is cleared, a scene is started, the native core
    // is built, and only then are the hub objects created and attached to it.
    void SetUp() override {
        engine::FileUtils::reset();
        engine::Log::clear();
        engine::MainThreadQueue::instance().clear();
        // The process id keeps parallel test processes apart, and the counter keeps apart the
        // tests within one process, so none reads configuration files written by another.
        dir_ = std::filesystem::temp_directory_path() / ("tazu-hub-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::Director::reset();
        // The adapters add screens and message boxes to the running scene, so one has to exist
        // before the first event.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // The native core must stand before registPlazaHandler() below, which connects the hub to
        // the event sources that the core provides.
        native_ = std::make_unique<native::NativeContext>();

        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createHallDataMgr();
        hall::createConfigMgr();
        audio_ = std::make_shared<FakeAudio>(log_);
        logic_ = std::make_shared<FakeClientLogic>(log_);
        // Both fakes are in place before a test can fire anything, so the requests to audio and
        // client logic end up in log_ from the start.
        hub().adapters().setAudio(audio_);
        hub().adapters().setClientLogic(logic_);
        hub().registPlazaHandler();
        listener_ = std::make_shared<int>(0);
        registerScreens();
    }

    // The hub goes before the native core, because it is still attached to the core's event
    // sources and has to let go of them while they exist.
    void TearDown() override {
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        std::filesystem::remove_all(dir_);
    }

    hall::HallEventMgr& hub() { return *hall::theHallEventMgr; }
    hall::HallDataMgr& store() { return *hall::theHallDataMgr; }

    // Subscribes under the shared listener_ and appends to a single list, so heard_ shows the
    // order in which events of different ids arrived. An event nobody listened for leaves no
    // entry, so a check for an empty heard_ means something only for ids passed here.
    void listen(std::initializer_list<int> ids) {
        for (int id : ids)
            hub().registerUiHandler(id, listener_, [this, id](const HubArgs& args) { heard_.push_back({id, args}); });
    }
    std::vector<int> heardIds() const {
        std::vector<int> ids;
        for (const auto& h : heard_) ids.push_back(h.id);
        return ids;
    }

    // Every screen the adapters open records its path and arguments; scenes
    // are real scenes so they can replace the running one.
    void registerScreens() {
        const char* scenes[] = {HallEventAdapters::kHallScene, HallEventAdapters::kGameBoxHallScene, HallEventAdapters::kLoginScene,
                                "hall.uibehave_3.ui.CustomScene"};
        for (const char* path : scenes) {
            // The path pointer is captured by value, because the array it came from ends with this
            // function while the factory stays registered for the whole test.
            hall::ScreenRegistry::instance().add(path, [this, path](const HubArgs& args) -> std::shared_ptr<engine::Node> {
                opened_.push_back({path, args});
                auto scene = engine::Scene::create();
                // Naming the scene after its path lets a test recognise it later through
                // getName().
                scene->setName(path);
                return scene;
            });
        }
        const char* layers[] = {HallEventAdapters::kLoginLayer,    HallEventAdapters::kCloseLayer,         HallEventAdapters::kRechargeLayer,
                                HallEventAdapters::kQuickRechargeLayer, HallEventAdapters::kBankLayer,      HallEventAdapters::kBankLoginLayer,
                                HallEventAdapters::kDownloadProgressLayer};
        // Layers are plain nodes, not scenes, because they are added to the running scene and then
        // looked up there by name.
        for (const char* path : layers) {
            hall::ScreenRegistry::instance().add(path, [this, path](const HubArgs& args) -> std::shared_ptr<engine::Node> {
                opened_.push_back({path, args});
                auto node = engine::Node::create();
                node->setName(path);
                return node;
            });
        }
        // The toast recorder returns null, so opening a toast is noted in opened_ but leaves no
        // node on the scene.
        hall::ScreenRegistry::instance().add(HallEventAdapters::kToastLayer, [this](const HubArgs& args) -> std::shared_ptr<engine::Node> {
            opened_.push_back({HallEventAdapters::kToastLayer, args});
            return nullptr;
        });
    }
    std::vector<std::string> openedPaths() const {
        std::vector<std::string> paths;
        for (const auto& o : opened_) paths.push_back(o.path);
        return paths;
    }
    // The message box now on the running scene, if any.
    std::shared_ptr<native::MessageBoxLayer> messageBox() {
        // Goes through the direct children in order and returns the first message box, or null
        // when there is none.
        for (const auto& child : running()->getChildren()) {
            if (auto box = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return box;
        }
        return nullptr;
    }
    // A scene change is only pending until it is applied, so this applies it first. Without that
    // step a test would still see the scene from before the event.
    std::shared_ptr<engine::Scene> running() {
        engine::Director::getInstance()->applyPendingSceneChanges();
        return engine::Director::getInstance()->getRunningScene();
    }

    // Sends the event through the native control with immediate delivery, so the effects can be
    // checked on the next line without running the main loop.
    void fire(native::ScriptEventSource& source, int id, const EventArgs& args = {}) {
        native::theNativeControl->fireEventNow(source, id, args);
    }
    void fireSession(int id, const EventArgs& args = {}) { fire(*native::thePlazaSession, id, args); }
    void fireController(int id, const EventArgs& args = {}) { fire(*native::thePlazaController, id, args); }

    // Registers the room with the object manager, which is where handlers that receive nothing but
    // a room id can find it. Ids never added this way serve as unknown rooms.
    std::shared_ptr<native::RoomInfo> addRoom(std::int64_t id, int scoreType, std::int64_t gameId = 301) {
        auto room = std::make_shared<native::RoomInfo>();
        room->id = id;
        room->gameId = gameId;
        room->scoreType = scoreType;
        native::theObjectMgr->AddRoom(room);
        return room;
    }

    struct Opened {
        std::string path;
        HubArgs args;
    };

    CallLog log_;
    std::shared_ptr<FakeAudio> audio_;
    std::shared_ptr<FakeClientLogic> logic_;
    // The number inside is irrelevant; the pointer serves as the identity under which handlers are
    // registered and removed together.
    std::shared_ptr<int> listener_;
    std::vector<Heard> heard_;
    std::vector<Opened> opened_;
    std::unique_ptr<native::NativeContext> native_;
    std::filesystem::path dir_;

private:
    // Counts on across the tests of one process, since a fixture object is built anew for each
    // test and could not remember the last number.
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace

TEST_F(HallEventAdaptersTest, NativeEventsAreRepublishedUnderTheirHubIdWithTheirArguments) {
    // One row pairs a native event with the hub event it must turn into. To cover another event
    // that is passed on unchanged, adding a row is enough.
    struct Case {
        const char* name;
        native::ScriptEventSource* source;
        int nativeId;
        EventArgs args;
        int hubId;
        std::vector<std::int64_t> expected;  // integer arguments as published
    };
    auto* session = native::thePlazaSession;
    auto* controller = native::thePlazaController;
    auto* room = native::theRoomController;
    auto* runtime = native::theGameAppRuntime;
    const std::vector<Case> cases = {
        {"user update", session, Session::EVENT_USER_UPDATE, {}, HallEventType::EVENT_USER_UPDATE, {}},
        {"modify password", session, Session::EVENT_MODIFY_PASSWORD, {3}, HallEventType::EVENT_MODIFY_PASSWORD, {3}},
        {"game tree", session, Session::EVENT_RECEIVE_GAME_TREE, {}, HallEventType::EVENT_RECEIVE_GAME_TREE, {}},
        {"bank pass init", session, Session::EVENT_CHECK_BANK_PASS_INIT, {1}, HallEventType::EVENT_CHECK_BANK_PASS_INIT, {1}},
        {"deposit", session, Session::EVENT_DEPOSIT_WEALTH, {9}, HallEventType::EVENT_DEPOSIT_WEALTH, {9}},
        {"withdraw", session, Session::EVENT_WITHDRAW_WEALTH, {0}, HallEventType::EVENT_WITHDRAW_WEALTH, {0}},
        {"bank pass", session, Session::EVENT_MODIFY_BANK_PASS, {-1}, HallEventType::EVENT_MODIFY_BANK_PASS, {-1}},
        {"query game box", session, Session::EVENT_QUERY_GAMEBOXINFO, {7}, HallEventType::EVENT_QUERY_GAMEBOXINFO, {7}},
        {"buy item", session, Session::EVENT_BUY_ITEM, {2}, HallEventType::EVENT_BUY_ITEM, {2}},
        {"nickname", session, Session::EVENT_MODIFY_NICKNAME, {0}, HallEventType::EVENT_MODIFY_NICKNAME, {0}},
        {"buy mall", session, Session::EVENT_BUY_MALL, {5}, HallEventType::EVENT_BUY_MALL, {5}},
        {"item update", session, Session::EVENT_ITEM_UPDATE, {27}, HallEventType::EVENT_ITEM_UPDATE, {27}},
        {"mobile token", session, Session::EVENT_USER_MOBILE_LOGIN_TOKEN, {1, 2}, HallEventType::EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK, {1, 2}},
        {"room info", session, Session::EVENT_ROOM_INFO_UPDATED, {}, HallEventType::EVENT_ROOM_INFO_UPDATED, {}},
        {"rooms opened", session, Session::EVENT_QUERY_ROOMS_OPENED, {}, HallEventType::EVENT_QUERY_ROOMS_OPENED, {}},
        {"server time: first value only", session, Session::EVENT_SERVER_TIME, {1767225600, 99}, HallEventType::EVENT_SERVER_TIME,
         {1767225600}},
        {"enter box error", room, RoomEvents::EVENT_ENTER_GAMEBOX_ERROR, {4, 123456}, HallEventType::EVENT_ENTER_GAMEBOX_ERROR, {4, 123456}},
        {"start app", runtime, Runtime::EVENT_START_APP, {1, 3011, 301}, HallEventType::EVENT_START_APP, {1, 3011, 301}},
    };
    (void)controller;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        // Drops the subscription of the row before, so only the hub id of the current row can be
        // heard and an event raised under a neighbouring id makes the row fail.
        hub().removeUiHandler(listener_);
        listen({c.hubId});
        fire(*c.source, c.nativeId, c.args);
        // Exactly one entry is expected, so an event published twice fails here too.
        ASSERT_EQ(heardIds(), std::vector<int>{c.hubId});
        std::vector<std::int64_t> got;
        // The fallback -999 occurs in no row, so an argument that is not an integer cannot pass
        // for a genuine 0.
        for (const auto& arg : heard_[0].args) got.push_back(arg.toInt(-999));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(HallEventAdaptersTest, NativeRecordsAndAppDelegateCallbacksAreRepublished) {
    listen({HallEventType::EVENT_UPDATE_GAMEBOXINFO, HallEventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED,
            HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED, HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, HallEventType::EVENT_APP_RESET});
    auto box = std::make_shared<native::GameBoxInfo>();
    fireSession(Session::EVENT_UPDATE_GAMEBOXINFO, {box, true});
    auto app = std::make_shared<native::GameAppInfo>();
    fireController(Controller::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, {app});
    native::theAppDelegateBase->fireCustomFaceDownloaded("face-42");
    native::theAppDelegateBase->fireGameReplayDownloaded("");
    native::theAppDelegateBase->fireAppReset();

    ASSERT_EQ(heardIds(), (std::vector<int>{HallEventType::EVENT_UPDATE_GAMEBOXINFO, HallEventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED,
                                            HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED, HallEventType::EVENT_GAME_REPLAY_DOWNLOADED,
                                            HallEventType::EVENT_APP_RESET}));
    // Compares pointers: the listener must get the same record that was fired, not a copy with
    // equal contents.
    EXPECT_EQ(heard_[0].args[0].toShared<native::GameBoxInfo>(), box);
    EXPECT_TRUE(heard_[0].args[1].toBool());
    EXPECT_EQ(heard_[1].args[0].toShared<native::GameAppInfo>(), app);
    EXPECT_EQ(heard_[2].args[0].toString(), "face-42");
    // The fallback "unset" tells an empty path that was really passed from an argument that is not
    // a string.
    EXPECT_EQ(heard_[3].args[0].toString("unset"), "") << "a failed download is an empty path";
    EXPECT_TRUE(heard_[4].args.empty());
}

TEST_F(HallEventAdaptersTest, LobbyReadyAddsTheSchemeOnceUnderANonDefaultBehaviourEvenAcrossLogins) {
    listen({HallEventType::EVENT_PLAZA_INIT_FINISHED});
    native::theConfigMgr->SetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE, native::UI_BEHAVE_GAMEBOX);
    fireSession(Session::EVENT_PLAZA_INIT_FINISHED);
    // clean() keeps autoEnterGameBox, so the flag set at the first event is still there at the
    // second. The result is one added scheme but two announcements.
    store().clean();  // a new login
    fireSession(Session::EVENT_PLAZA_INIT_FINISHED);
    EXPECT_EQ(native::theNativeControl->callCount("AppDelegateBase::addNewScheme"), 1u);
    EXPECT_EQ(store().autoEnterGameBox, true);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(HallEventAdaptersTest, LobbyReadyUnderTheDefaultBehaviourAddsNoScheme) {
    native::theConfigMgr->SetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE, native::UI_BEHAVE_DEFAULT);
    fireSession(Session::EVENT_PLAZA_INIT_FINISHED);
    EXPECT_EQ(native::theNativeControl->callCount("AppDelegateBase::addNewScheme"), 0u);
    // The flag stays unset as well, so a later change to another behaviour is not mistaken for one
    // already handled.
    EXPECT_FALSE(store().autoEnterGameBox);
}

TEST_F(HallEventAdaptersTest, ANewGameTreeEmptiesTheGameListsBeforeItIsAnnounced) {
    store().hallMainGame = {301};
    store().hallSubGame = {242};
    store().BankWealth = 9;
    // Starts at 99 so that a handler that never ran cannot look like one that saw two empty lists.
    std::size_t listsWhenHeard = 99;
    // Reads the lists from inside the handler. Checking them after the event would not show
    // whether they were emptied before or after the announcement.
    hub().registerUiHandler(HallEventType::EVENT_RECEIVE_GAME_TREE_BEFORE, listener_,
                            [&](const HubArgs&) { listsWhenHeard = store().hallMainGame.size() + store().hallSubGame.size(); });
    fireSession(Session::EVENT_RECEIVE_GAME_TREE_BEFORE);
    EXPECT_EQ(listsWhenHeard, 0u);
    // Only the game lists are emptied for a new tree; other data such as the bank balance must
    // stay.
    EXPECT_EQ(store().BankWealth, 9);
}

TEST_F(HallEventAdaptersTest, BankBalanceIsStoredAndTheBankOpensOnASuccessfulBankLogin) {
    listen({HallEventType::EVENT_LOGIN_BANK});
    // The balance alone goes to the store, without a hub event and without opening a screen.
    fireSession(Session::EVENT_USER_GET_BANK_WEALTH, {1200});
    EXPECT_EQ(store().BankWealth, 1200);
    EXPECT_TRUE(heard_.empty()) << "the balance answer raises nothing";

    fireSession(Session::EVENT_LOGIN_BANK, {native::UserDefine::LOGIN_BANK_ERR_SUCCESS, 5000});
    EXPECT_EQ(store().BankWealth, 5000);
    ASSERT_EQ(openedPaths(), std::vector<std::string>{HallEventAdapters::kBankLayer});
    // The bank screen gets the new balance of 5000 as its first argument, not the 1200 stored
    // earlier.
    EXPECT_EQ(opened_[0].args[0].toInt(), 5000);
    EXPECT_NE(running()->getChildByName(HallEventAdapters::kBankLayer), nullptr);
    ASSERT_EQ(heard_.size(), 1u);
    // Success is 0, so the fallback -9 is there to tell a real 0 from a missing or unreadable
    // result code.
    EXPECT_EQ(heard_[0].args[0].toInt(-9), 0);
    EXPECT_EQ(heard_[0].args[1].toInt(), 5000);
}

TEST_F(HallEventAdaptersTest, AWrongBankPasswordIsForgottenAndTheBankLoginReopensAfterTheMessage) {
    listen({HallEventType::EVENT_LOGIN_BANK});
    native::theMyself->SetId(10001);
    native::theMyself->SetBankPasswd("remembered");
    // The waiting layer is put up first so that the check below proves the answer took it down.
    native::WaitingLayer::show(true);
    // Clears the calls made while preparing, so the single saveAccount counted below comes from
    // the event itself.
    native::theNativeControl->clearCalls();
    fireSession(Session::EVENT_LOGIN_BANK, {native::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG, 0});

    EXPECT_FALSE(native::WaitingLayer::isShowing());
    // The wrong password must leave memory, and the saveAccount call checked next writes the
    // account out after that change.
    EXPECT_EQ(native::theMyself->GetBankPasswd(), "");
    EXPECT_EQ(native::theNativeControl->callCount("PlazaController::saveAccount"), 1u);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), hall::ClientString::STRING_BANK_PWD_ERROR);
    // The mask 15 keeps the lowest four bits, which hold the button type, and ignores other style
    // flags.
    EXPECT_EQ(box->getStyle() & 15, native::MSGBOX_TYPE_OK);
    EXPECT_EQ(heard_.size(), 1u) << "raised at once, before the box is closed";
    EXPECT_TRUE(opened_.empty());

    // The bank login opens from the box's close callback, which is why opened_ was still empty a
    // moment ago.
    box->close(native::MSGBOX_RESULT_OK);
    EXPECT_EQ(openedPaths(), std::vector<std::string>{HallEventAdapters::kBankLoginLayer});
}

TEST_F(HallEventAdaptersTest, TheGoToRechargeQuestionOpensTheDiamondPageOnlyOnOk) {
    native::theRoomController->fireEvent(RoomEvents::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), hall::ClientString::STRING_GOTO_RECHARGE);
    EXPECT_EQ(box->getStyle() & 15, native::MSGBOX_TYPE_OK_CANCEL);
    // Cancel comes first, while opened_ is still empty, so one fixture can cover both answers.
    box->close(native::MSGBOX_RESULT_CANCEL);
    EXPECT_TRUE(opened_.empty());

    native::theRoomController->fireEvent(RoomEvents::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
    box = messageBox();
    ASSERT_NE(box, nullptr);
    box->close(native::MSGBOX_RESULT_OK);
    ASSERT_EQ(openedPaths(), std::vector<std::string>{HallEventAdapters::kRechargeLayer});
    // The same recharge screen serves several purposes, and this first argument picks the diamond
    // page.
    EXPECT_EQ(opened_[0].args[0].toString(), "showWithDiamond");

    // The account and table-scene notices are heard and change nothing.
    native::theRoomController->fireEvent(RoomEvents::EVENT_ADD_UPDATA_ACCOUNT_LAYER);
    native::theRoomController->fireEvent(RoomEvents::EVENT_SWITCH_TABLE_SCENE);
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(HallEventAdaptersTest, AMessageBoxClosedAfterTheHubIsGoneOpensNothing) {
    native::theRoomController->fireEvent(RoomEvents::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    hall::resetHallGlobals();
    // Registers the recorders again after the reset, so that a screen opened by the late callback
    // would be noted. The empty opened_ then proves that the callback did nothing, not that the
    // screen was unknown.
    registerScreens();
    box->close(native::MSGBOX_RESULT_OK);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(HallEventAdaptersTest, OtherBankLoginAnswersOnlyStoreAndRaise) {
    listen({HallEventType::EVENT_LOGIN_BANK});
    // The last code, 77, stands for an answer without special handling. Five answers give five hub
    // events, and the balance of 10 sent with them is stored even though the login failed.
    for (int code : std::initializer_list<int>{native::UserDefine::LOGIN_BANK_ERR_FAILED, native::UserDefine::LOGIN_BANK_ERR_BANKPASS_UNINIT,
                     native::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_WRONG, native::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_EXPIRED, 77}) {
        fireSession(Session::EVENT_LOGIN_BANK, {code, 10});
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(heard_.size(), 5u);
    EXPECT_EQ(store().BankWealth, 10);
}

TEST_F(HallEventAdaptersTest, SystemPlazaMessagesQueueForTheTickerAndOthersAreRaised) {
    listen({HallEventType::EVENT_PLAZA_MESSAGE});
    // The arguments are type, flag and text. A system message is queued to be played once with no
    // time range and starts the ticker, but is not raised to the UI.
    fireSession(Session::EVENT_PLAZA_MESSAGE, {native::GameDefine::MSG_TYPE_SYSTEM, native::GameDefine::MSG_FLAG_SHOW_SCROLLER, "维护通知"});
    EXPECT_TRUE(heard_.empty());
    ASSERT_EQ(store().plazaSysMessage.size(), 1u);
    const auto& queued = store().plazaSysMessage[0];
    EXPECT_EQ(queued.content, "维护通知");
    EXPECT_EQ(queued.repeatTimes, 1);
    EXPECT_EQ(queued.playedTimes, 0);
    EXPECT_EQ(queued.validTimeRange, nullptr);
    EXPECT_EQ(queued.msgFlag, native::GameDefine::MSG_FLAG_SHOW_SCROLLER);
    EXPECT_EQ(log_.calls, std::vector<std::string>{"startTicker"});

    // A notice takes the other way: it is raised with its arguments intact, and the queue stays at
    // the one system message from before.
    fireSession(Session::EVENT_PLAZA_MESSAGE, {native::GameDefine::MSG_TYPE_NOTICE, 1, "喇叭"});
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].args[0].toInt(), native::GameDefine::MSG_TYPE_NOTICE);
    EXPECT_EQ(heard_[0].args[2].toString(), "喇叭");
    EXPECT_EQ(store().plazaSysMessage.size(), 1u);
}

TEST_F(HallEventAdaptersTest, TimedSystemMessagesSkipThosePastAndQueueAgainOnEachEvent) {
    // Fixing the clock makes the ranges predictable: "1000~2000" is long over, and "1000~" has
    // begun and has no end.
    native::setNativeTimeForTests(2000000000);
    auto message = [](const std::string& text, int repeat, const std::string& range) {
        auto m = std::make_shared<native::PlazaSysMsg>();
        m->content = text;
        m->repeatCount = repeat;
        m->range.Parse(range);
        return m;
    };
    native::theObjectMgr->SetPlazaSysMsgs(
        {message("past", 1, "1000~2000"), message("current", 3, "1000~"), message("always", 0, "not a range")});
    // The event queues the messages anew without looking at what is waiting. Three messages minus
    // the past one give two, so two events leave four entries.
    fireSession(Session::EVENT_PLAZA_SYS_MSGS);
    fireSession(Session::EVENT_PLAZA_SYS_MSGS);
    // Releases the fixed clock before the checks, because a failing ASSERT leaves the test at once
    // and the fixed time would then reach later tests.
    native::setNativeTimeForTests(std::nullopt);

    std::vector<std::string> texts;
    for (const auto& m : store().plazaSysMessage) texts.push_back(m.content);
    // The message "always" carries text that is no range, yet it is queued like one without a time
    // limit.
    EXPECT_EQ(texts, (std::vector<std::string>{"current", "always", "current", "always"}));
    EXPECT_EQ(store().plazaSysMessage[0].repeatTimes, 3);
    ASSERT_NE(store().plazaSysMessage[0].validTimeRange, nullptr);
    EXPECT_TRUE(store().plazaSysMessage[0].validTimeRange->IsValid());
    // Timed messages come without a flag, unlike those that arrive one by one as plaza messages.
    EXPECT_FALSE(store().plazaSysMessage[0].msgFlag);
    // The ticker is started once per event, not once per queued message.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"startTicker", "startTicker"}));

    native::theObjectMgr->SetPlazaSysMsgs({});
    fireSession(Session::EVENT_PLAZA_SYS_MSGS);
    EXPECT_EQ(log_.calls.size(), 3u) << "the ticker starts even with nothing queued";
}

TEST_F(HallEventAdaptersTest, PrivateRoomJoinEntersReadyGamesDownloadsOthersAndIsAlwaysRaised) {
    listen({HallEventType::EVENT_USER_JOIN_BOX});
    addRoom(3031, native::ScoreType::NORMAL);
    // Changing this record changes what the adapters see, as the controller hands out the shared
    // record of game 301.
    auto app = native::thePlazaController->getGameAppInfo(301);
    ASSERT_NE(app, nullptr);

    // First case: the update check is done and the game is ready, so the room is entered at once.
    app->updateChecked = true;
    logic_->gameReady = true;
    fireSession(Session::EVENT_USER_JOIN_BOX, {1, 3031, 301});
    EXPECT_EQ(native::theNativeControl->callCount("RoomController::EnterRoom"), 1u);

    // Second case: checked but not ready. The entry count stays at 1 and the download screen opens
    // with the game id 301 as its fifth argument.
    logic_->gameReady = false;
    fireSession(Session::EVENT_USER_JOIN_BOX, {1, 3031, 301});
    EXPECT_EQ(native::theNativeControl->callCount("RoomController::EnterRoom"), 1u);
    ASSERT_EQ(openedPaths(), std::vector<std::string>{HallEventAdapters::kDownloadProgressLayer});
    EXPECT_EQ(opened_[0].args[3].toInt(-1), 0) << "a transparent background";
    EXPECT_EQ(opened_[0].args[4].toInt(), 301);

    // Third case: with no update check done yet, the native controller is asked for one, and the
    // room is not entered in the meantime.
    app->updateChecked = false;
    fireSession(Session::EVENT_USER_JOIN_BOX, {1, 3031, 301});
    EXPECT_EQ(native::theNativeControl->callCount("PlazaController::checkUpdateGame"), 1u);
    EXPECT_EQ(native::theNativeControl->callCount("RoomController::EnterRoom"), 1u);

    fireSession(Session::EVENT_USER_JOIN_BOX, {1, 999999, 301});  // unknown room
    EXPECT_EQ(native::theNativeControl->callCount("RoomController::EnterRoom"), 1u);

    // Four joins were fired and four are heard, whichever way each of them went.
    ASSERT_EQ(heard_.size(), 4u);
    EXPECT_EQ(heard_[3].args[1].toInt(), 999999);
    EXPECT_EQ(heard_[3].args[2].toInt(), 301);
}

TEST_F(HallEventAdaptersTest, LetterCountsFollowTheMessageSwitch) {
    listen({HallEventType::EVENT_UNREAD_LETTER_COUNT});
    native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_MESSAGE, false);
    // The two counts are added, 2 + 3 = 5, and stored even while the message switch is off; the
    // switch only holds back the hub event.
    fireSession(Session::EVENT_UNREAD_LETTER_COUNT, {2, 3});
    EXPECT_EQ(hall::theConfigMgr->_unreadLetterCount, 5);
    EXPECT_TRUE(heard_.empty());
    // A new letter adds one to the stored count, 5 + 1 = 6, whatever its four arguments say.
    fireSession(Session::EVENT_NEW_LETTER, {1, 2, 3, 4});
    EXPECT_EQ(hall::theConfigMgr->_unreadLetterCount, 6);
    EXPECT_EQ(heard_.size(), 1u) << "a new letter always raises";

    native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_MESSAGE, true);
    // A full count replaces the stored number: 1 + 0 gives 1, not 7. With the switch on, this one
    // is raised as well.
    fireSession(Session::EVENT_UNREAD_LETTER_COUNT, {1, 0});
    EXPECT_EQ(hall::theConfigMgr->_unreadLetterCount, 1);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(HallEventAdaptersTest, QuestCountsChangeOnlyForTheOwnUser) {
    listen({HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED});
    native::theMyself->SetId(10001);
    const auto self = native::theMyself->GetId();
    // The id one above the own one plays another user, for whom neither the full count nor the
    // change may be taken over.
    fireSession(Session::EVENT_QUERY_QUEST_REWARD_COUNT, {self + 1, 9});
    fireSession(Session::EVENT_QUEST_REWARD_COUNT_CHANGE, {self + 1, 2});
    EXPECT_EQ(store().QuestCount, 0);
    EXPECT_TRUE(heard_.empty());

    // The query sets the count to 4 and the change event adds its argument, -1, which leaves 3.
    // Both raise the same hub event.
    fireSession(Session::EVENT_QUERY_QUEST_REWARD_COUNT, {self, 4});
    fireSession(Session::EVENT_QUEST_REWARD_COUNT_CHANGE, {self, -1});
    EXPECT_EQ(store().QuestCount, 3);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(HallEventAdaptersTest, SignedMatchRoomsGetDaemonsThatReconnectAndTheListIsEmptied) {
    listen({HallEventType::EVENT_USER_MATCH_ROOM_SIGNED});
    addRoom(2001, native::ScoreType::MATCH);
    addRoom(3011, native::ScoreType::WEALTH);
    std::vector<std::shared_ptr<FakeDaemon>> made;
    store().setMatchRoomDaemonFactory([&](const std::shared_ptr<native::RoomInfo>& room) {
        made.push_back(std::make_shared<FakeDaemon>(room->GetId(), log_));
        return made.back();
    });
    // Of the three ids, 2001 is a match room, 3011 is a wealth room and 424242 was never added, so
    // a single daemon is the right outcome.
    fireSession(Session::EVENT_USER_MATCH_ROOM_SIGNED, {nlohmann::json::array({2001, 3011, 424242})});

    ASSERT_EQ(made.size(), 1u) << "only the known match room gets a daemon";
    // Daemons made from the signed list have no category at hand, hence the sort value -1.
    EXPECT_EQ(made[0]->sort, -1);
    EXPECT_TRUE(made[0]->_isReConnect && made[0]->_isRestartApp);
    EXPECT_EQ(log_.calls, std::vector<std::string>{"connect 2001"});
    EXPECT_TRUE(store().matchRoomsSigned.empty());
    // Emptying the signed list does not drop the daemon, which stays in the map for later use.
    EXPECT_EQ(store().matchRoomDaemonMap.count(2001), 1u);
    EXPECT_EQ(heard_.size(), 1u);

    // A string in place of the array must not throw or create daemons; the event is still raised
    // for the UI.
    fireSession(Session::EVENT_USER_MATCH_ROOM_SIGNED, {"not a list"});
    EXPECT_EQ(heard_.size(), 2u) << "a malformed list still announces, and breaks nothing";
}

TEST_F(HallEventAdaptersTest, ReturnToTheHallPicksCustomThenPrivateRoomHallThenHall) {
    struct Case {
        const char* name;
        std::optional<std::string> custom;
        bool onlyGame;
        int lastHall;
        const char* expected;
    };
    // The rows follow the order of precedence. In the second row single-game mode outweighs a
    // custom scene, and in the third the scene shown last decides because no custom scene is set.
    const std::vector<Case> cases = {
        {"custom scene", "hall.uibehave_3.ui.CustomScene", false, hall::NORMAL_HALL_SCENE, "hall.uibehave_3.ui.CustomScene"},
        {"custom ignored in single-game mode", "hall.uibehave_3.ui.CustomScene", true, hall::NORMAL_HALL_SCENE,
         HallEventAdapters::kHallScene},
        {"private-room hall last", std::nullopt, false, hall::GAME_BOX_HALL_SCENE, HallEventAdapters::kGameBoxHallScene},
        {"hall", std::nullopt, false, hall::NORMAL_HALL_SCENE, HallEventAdapters::kHallScene},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one hub, so the three inputs are set again in each round and nothing
        // carries over from the row before.
        store().CustomScene = c.custom;
        native::theConfigMgr->LoadFromJson(nlohmann::json{{"onlyGame", c.onlyGame}});
        hall::theConfigMgr->_lastHallScene = c.lastHall;
        fireController(Controller::EVENT_SWITCH_HALL_SCENE);
        EXPECT_EQ(running()->getName(), c.expected);
        // The custom scene is good for one return only. It is cleared even in the row where
        // single-game mode ignored it, so it cannot come up later by surprise.
        EXPECT_FALSE(store().CustomScene);
    }
}

TEST_F(HallEventAdaptersTest, BackToLoginOpensTheSwitchAccountSceneAndTheAccountDialogForNameLogins) {
    native::thePlazaController->setLoginType(native::GlobalDef::LOGIN_T_GUEST);
    fireController(Controller::EVENT_SWITCH_LOGIN_SCENE);
    EXPECT_EQ(running()->getName(), HallEventAdapters::kLoginScene);
    // The login scene gets true as its first argument, which asks for the form used to switch
    // accounts.
    EXPECT_TRUE(opened_[0].args[0].toBool(false));
    EXPECT_EQ(running()->getChildByName(HallEventAdapters::kLoginLayer), nullptr);

    // Only the login type changes between the two rounds, so the dialog on the second scene can be
    // put down to the name login.
    native::thePlazaController->setLoginType(native::GlobalDef::LOGIN_T_USER_NAME);
    fireController(Controller::EVENT_SWITCH_LOGIN_SCENE);
    EXPECT_NE(running()->getChildByName(HallEventAdapters::kLoginLayer), nullptr);
}

TEST_F(HallEventAdaptersTest, OpenersAddTheirScreenToTheRunningScene) {
    fireController(Controller::EVENT_ADD_CLOSE_LAYER);
    fireController(Controller::EVENT_ADD_RECHARGE_LAYER);
    // The argument 20000 has to reach the screen unchanged, as checked below through opened_[2].
    fireController(Controller::EVENT_ADD_QUICK_RECHARGE_LAYER, {20000});
    fireController(Controller::EVENT_SHOW_TOAST_LAYER, {"余额不足", 2});

    ASSERT_EQ(openedPaths(), (std::vector<std::string>{HallEventAdapters::kCloseLayer, HallEventAdapters::kRechargeLayer,
                                                       HallEventAdapters::kQuickRechargeLayer, HallEventAdapters::kToastLayer}));
    auto scene = running();
    auto close = scene->getChildByName(HallEventAdapters::kCloseLayer);
    ASSERT_NE(close, nullptr);
    // The close screen has an explicit z-order, which decides how it is stacked among the other
    // children of the scene.
    EXPECT_EQ(close->getLocalZOrder(), HallEventAdapters::kCloseLayerZOrder);
    // The direct opener asks for the normal recharge page, whereas the go-to-recharge question
    // asks for the diamond page.
    EXPECT_EQ(opened_[1].args[0].toString(), "showWithRecharge");
    EXPECT_EQ(opened_[2].args[0].toInt(), 20000);
    EXPECT_EQ(opened_[3].args[0].toString(), "余额不足");
    // The duration was fired as the integer 2 and must be readable as a double too.
    EXPECT_DOUBLE_EQ(opened_[3].args[1].toDouble(), 2.0);
    EXPECT_NE(scene->getChildByName(HallEventAdapters::kQuickRechargeLayer), nullptr);
}

TEST_F(HallEventAdaptersTest, AnOpenerWhoseScreenIsNotBuiltLogsAndDoesNothing) {
    // Removes a recorder that SetUp registered, so the registry has nothing to build for this
    // path. The log must name the path, and the scene must stay without children.
    hall::ScreenRegistry::instance().remove(HallEventAdapters::kQuickRechargeLayer);
    fireController(Controller::EVENT_ADD_QUICK_RECHARGE_LAYER, {20000});
    EXPECT_TRUE(engine::Log::contains(HallEventAdapters::kQuickRechargeLayer));
    EXPECT_EQ(running()->getChildrenCount(), 0u);
}

TEST_F(HallEventAdaptersTest, GameEndRestoresHallAudioFromTheStoredSwitches) {
    listen({HallEventType::EVENT_EXIT_APP});
    // The switches are set to opposite values, so the expected log shows both outcomes: music on
    // gives volume 100, effects off give volume 0.
    audio_->music = true;
    audio_->effects = false;
    fire(*native::theGameAppRuntime, Runtime::EVENT_EXIT_APP);
    // The order counts: the game's effects are stopped and the hall's sounds loaded before the
    // switches and volumes are set.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"stopAllEffects", "preloadAudio", "setBGMSwitch on", "setBGMVolume 100",
                                                    "setEffectSwitch off", "setEffectVolume 0"}));
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(HallEventAdaptersTest, MusicPausesInTheBackgroundOnlyOnceStarted) {
    // With started still false, going to the background and back must neither stop nor start
    // anything, or music would begin that was never playing.
    native::theAppDelegateBase->fireAppDidEnterBackground();
    native::theAppDelegateBase->fireAppWillEnterForeground();
    EXPECT_TRUE(log_.calls.empty());
    audio_->started = true;
    native::theAppDelegateBase->fireAppDidEnterBackground();
    native::theAppDelegateBase->fireAppWillEnterForeground();
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"stopBGM", "playBGM"}));
}

TEST_F(HallEventAdaptersTest, AfterCloseNativeEventsNoLongerReachTheHubButCloseStillRuns) {
    listen({HallEventType::EVENT_USER_UPDATE, HallEventType::EVENT_APP_RESET});
    // The first close stops the ticker and detaches the hub from native events, so the two events
    // after it are not heard.
    native::theAppDelegateBase->fireAppWillClose();
    fireSession(Session::EVENT_USER_UPDATE);
    native::theAppDelegateBase->fireAppReset();
    EXPECT_TRUE(heard_.empty());
    // The close callback itself stays connected, so a second close stops the ticker again and the
    // log holds two entries.
    native::theAppDelegateBase->fireAppWillClose();
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"stopTicker", "stopTicker"}));
}

TEST_F(HallEventAdaptersTest, ATornDownHubIsNeverCalledByTheNativeCore) {
    // Takes the hub down while the native core lives on. The events that follow must find no
    // handler, since one left behind would reach into objects that no longer exist.
    hall::resetHallGlobals();
    fireSession(Session::EVENT_USER_UPDATE);
    fireSession(Session::EVENT_LOGIN_BANK, {0, 1});
    native::theAppDelegateBase->fireAppWillClose();
    native::theAppDelegateBase->fireAppReset();
    // The count of 0 shows that the handlers were really removed from the session, not merely
    // silent for the events fired here.
    EXPECT_EQ(native::thePlazaSession->scriptHandlerCount(), 0u);
}

TEST_F(HallEventAdaptersTest, LoginIsHandedToTheLoginHandling) {
    listen({HallEventType::EVENT_LOGIN_SUCCESS});
    fireSession(Session::EVENT_LOGIN_SUCCESS);
    EXPECT_EQ(heard_.size(), 1u) << "without login handling the login is still announced";
    int handled = 0;
    // Once a handler is set it takes over the login: it runs once, and the hub event is no longer
    // raised by the adapters, so heard_ stays at 1.
    hub().adapters().setLoginSuccessHandler([&] { ++handled; });
    fireSession(Session::EVENT_LOGIN_SUCCESS);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(heard_.size(), 1u);
}

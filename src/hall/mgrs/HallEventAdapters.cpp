/*
 * Translates events of the native objects into hub events and hall actions. registPlazaHandler
 * attaches handlers to the app delegate, plaza session, plaza controller, room controller and game
 * runtime; a missing object is logged and skipped. Many events are republished under a hub id with
 * converted arguments, while others first update the session data, open a screen or drive the
 * audio and the message ticker. Handlers capture this, so they are tied to the alive_ token and
 * are detached when the app closes or the adapters are destroyed.
 */
#include "hall/mgrs/HallEventAdapters.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/GameAppInfo.h"
#include "native/GameAppRuntime.h"
#include "native/GameBoxInfo.h"
#include "native/MessageBoxLayer.h"
#include "native/Myself.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/RoomController.h"
#include "native/TimeRange.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using native::EventArg;
using native::EventArgs;
using Session = native::PlazaSession::EventType;
using Controller = native::PlazaController::EventType;
using Room = native::RoomController::EventType;
using Runtime = native::GameAppRuntime::EventType;
using Id = HallEventType;

// A native argument as a hub argument. Native objects keep their native
// wrapper, except the records whose type the adapters know (below).
HubArg toHubArg(const EventArg& arg) {
    if (arg.isNil()) return {};
    if (arg.isString()) return arg.asString();
    if (arg.isNumber()) {
        // Whole numbers become integers and others stay floating point: 5.0 is passed on as the
        // integer 5, while 2.5 stays 2.5. Hub listeners can then use ids and counts without
        // converting them.
        const double number = arg.asNumber();
        const auto whole = arg.asInt();
        if (static_cast<double>(whole) == number) return whole;
        return number;
    }
    if (arg.isObject()) {
        // The two record types known here are unwrapped to typed shared pointers. Other objects
        // travel as a shared copy of the native argument, which the receiver has to unwrap itself.
        if (auto box = arg.asObject<native::GameBoxInfo>()) return HubArg::shared(box);
        if (auto app = arg.asObject<native::GameAppInfo>()) return HubArg::shared(app);
        return HubArg::shared(std::make_shared<EventArg>(arg));
    }
    // JSON is tested before the boolean because the boolean is the fallback: whatever matched none
    // of the earlier kinds ends up there.
    if (!arg.asJson().is_null()) return arg.asJson();
    return arg.asBool();
}

// The default count is the largest size_t, so the loop is then bounded by args.size() alone. A
// smaller count cuts the tail: with three arguments and a count of 1, just the first is converted.
HubArgs toHubArgs(const EventArgs& args, std::size_t count = static_cast<std::size_t>(-1)) {
    HubArgs out;
    for (std::size_t i = 0; i < args.size() && i < count; ++i) out.push_back(toHubArg(args[i]));
    return out;
}

// Returns null, after logging, when the session data does not exist, so callers must test the
// result before using it.
HallDataMgr* store() {
    if (!theHallDataMgr) engine::Log::line("HallEventAdapters: no session data store");
    return theHallDataMgr;
}

// The order matters: registAppDelegate picks these names by index, 0 to 4, and removePlazaHandler
// removes them by looping over the array. A new callback needs its name here to be detached with
// the others.
const char* kConnections[] = {"Hall:CustomFaceDownloaded", "Hall:AppDidEnterBackground", "Hall:AppWillEnterForeground",
                              "Hall:GameReplayDownloaded", "Hall:reset"};
// Kept out of the array because onClose calls removePlazaHandler from inside the close callback.
// That connection therefore stays in place until the destructor removes it.
constexpr const char* kCloseConnection = "Hall:AppWillClose";

}  // namespace

HallEventAdapters::HallEventAdapters(HallEventMgr& hub) : hub_(hub) {}

HubArgs HallEventAdapters::hubArgsOf(const EventArgs& args, std::size_t count) { return toHubArgs(args, count); }

HallEventAdapters::~HallEventAdapters() {
    *alive_ = false;
    // Without a registration there is nothing to detach, so the native objects are left alone.
    if (!registered_) return;
    // The hub goes with the app context: nothing native may call into it later.
    removePlazaHandler();
    if (native::theAppDelegateBase) native::theAppDelegateBase->removeConnection(kCloseConnection);
}

void HallEventAdapters::registPlazaHandler() {
    // Makes repeated calls harmless to the handler lists, which would otherwise get a second set.
    // The flag is not cleared by removePlazaHandler, so a call after closing registers nothing.
    if (registered_) return;
    registered_ = true;
    registAppDelegate();
    registPlazaSession();
    registPlazaController();
    registRoomController();
    registGameAppRuntime();
}

void HallEventAdapters::removePlazaHandler() {
    // Must be built from the same alive_ token as the owners used at registration, since the owner
    // is what ties the handlers to this object. Each native object is tested again because it may
    // be gone by now.
    const native::ScriptOwner owner(alive_);
    if (native::thePlazaSession) native::thePlazaSession->UnregisterScriptHandler(owner);
    if (native::thePlazaController) native::thePlazaController->UnregisterScriptHandler(owner);
    if (native::theRoomController) native::theRoomController->UnregisterScriptHandler(owner);
    if (native::theGameAppRuntime) native::theGameAppRuntime->UnregisterScriptHandler(owner);
    if (native::theAppDelegateBase) {
        for (const char* connection : kConnections) native::theAppDelegateBase->removeConnection(connection);
    }
}

void HallEventAdapters::registAppDelegate() {
    auto* app = native::theAppDelegateBase;
    if (!app) {
        engine::Log::line("HallEventAdapters: no app delegate, its callbacks are not registered");
        return;
    }
    // The callbacks hold the token weakly, so they do not prolong its life. Once it is gone the
    // lock fails and the call is dropped before this is touched.
    std::weak_ptr<bool> alive = alive_;
    // Wraps a callable of any signature: the inner lambda is generic, so the same guard serves
    // callbacks without arguments and those that receive a face id or a path.
    auto guarded = [alive](auto call) {
        return [alive, call](auto&&... args) {
            if (alive.lock()) call(args...);
        };
    };
    app->setAppWillCloseCallback(guarded([this] { onClose(); }), kCloseConnection);
    // This callback is set just when the native side reports support for it; index 0 of the
    // connection names then stays unused, and removing it later is still attempted.
    if (native::Capabilities::has("setCustomFaceDownloadedCallback")) {
        app->setCustomFaceDownloadedCallback(
            guarded([this](const std::string& faceId) { hub_.sendUiHandler(Id::EVENT_CUSTOM_FACE_DOWNLOADED, faceId); }),
            kConnections[0]);
    }
    app->setAppDidEnterBackgroundCallback(guarded([this] { onAppDidEnterBackground(); }), kConnections[1]);
    app->setAppWillEnterForegroundCallback(guarded([this] { onAppWillEnterForeground(); }), kConnections[2]);
    app->setGameReplayDownloadedCallback(
        guarded([this](const std::string& path) { hub_.sendUiHandler(Id::EVENT_GAME_REPLAY_DOWNLOADED, path); }),
        kConnections[3]);
    app->setAppResetCallback(guarded([this] { hub_.sendUiHandler(Id::EVENT_APP_RESET); }), kConnections[4]);
}

void HallEventAdapters::registPlazaSession() {
    auto* session = native::thePlazaSession;
    if (!session) {
        engine::Log::line("HallEventAdapters: no plaza session, its events are not registered");
        return;
    }
    const native::ScriptOwner owner(alive_);
    // These two helpers capture locals by reference because they are used only during this call.
    // The handlers passed to them outlive it, so those capture this and the hub id by value.
    auto on = [&](int nativeId, native::ScriptHandler handler) { session->RegisterScriptHandler(nativeId, std::move(handler), owner); };
    auto same = [&](int nativeId, HallEventId hubId) {
        on(nativeId, [this, hubId](const EventArgs& args) { republish(hubId, toHubArgs(args)); });
    };

    on(Session::EVENT_LOGIN_SUCCESS, [this](const EventArgs&) { onLoginSuccess(); });
    on(Session::EVENT_PLAZA_INIT_FINISHED, [this](const EventArgs&) { onPlazaInitFinished(); });
    same(Session::EVENT_USER_UPDATE, Id::EVENT_USER_UPDATE);
    same(Session::EVENT_UPDATE_GAMEBOXINFO, Id::EVENT_UPDATE_GAMEBOXINFO);
    same(Session::EVENT_MODIFY_PASSWORD, Id::EVENT_MODIFY_PASSWORD);
    on(Session::EVENT_RECEIVE_GAME_TREE_BEFORE, [this](const EventArgs&) { onReceiveGameTreeBefore(); });
    same(Session::EVENT_RECEIVE_GAME_TREE, Id::EVENT_RECEIVE_GAME_TREE);
    same(Session::EVENT_CHECK_BANK_PASS_INIT, Id::EVENT_CHECK_BANK_PASS_INIT);
    on(Session::EVENT_LOGIN_BANK, [this](const EventArgs& args) {
        // A missing result code is read as a failure, so an event without arguments cannot open
        // the bank.
        onLoginBank(native::argAt(args, 0).asInt(native::UserDefine::LOGIN_BANK_ERR_FAILED), native::argAt(args, 1).asInt());
    });
    same(Session::EVENT_DEPOSIT_WEALTH, Id::EVENT_DEPOSIT_WEALTH);
    same(Session::EVENT_WITHDRAW_WEALTH, Id::EVENT_WITHDRAW_WEALTH);
    same(Session::EVENT_MODIFY_BANK_PASS, Id::EVENT_MODIFY_BANK_PASS);
    same(Session::EVENT_QUERY_GAMEBOXINFO, Id::EVENT_QUERY_GAMEBOXINFO);
    on(Session::EVENT_PLAZA_MESSAGE, [this](const EventArgs& args) {
        onPlazaMessage(static_cast<int>(native::argAt(args, 0).asInt(-1)), static_cast<int>(native::argAt(args, 1).asInt()),
                       native::argAt(args, 2).asString());
    });
    same(Session::EVENT_BUY_ITEM, Id::EVENT_BUY_ITEM);
    same(Session::EVENT_MODIFY_NICKNAME, Id::EVENT_MODIFY_NICKNAME);
    same(Session::EVENT_ITEM_UPDATE, Id::EVENT_ITEM_UPDATE);
    on(Session::EVENT_USER_JOIN_BOX, [this](const EventArgs& args) { onUserJoinBox(toHubArgs(args)); });
    on(Session::EVENT_NEW_LETTER, [this](const EventArgs&) { onNewLetter(); });
    on(Session::EVENT_UNREAD_LETTER_COUNT,
       [this](const EventArgs& args) { onUnreadLetterCount(native::argAt(args, 0).asInt(), native::argAt(args, 1).asInt()); });
    same(Session::EVENT_USER_MOBILE_LOGIN_TOKEN, Id::EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK);
    same(Session::EVENT_ROOM_INFO_UPDATED, Id::EVENT_ROOM_INFO_UPDATED);
    on(Session::EVENT_USER_MATCH_ROOM_SIGNED, [this](const EventArgs& args) { onMatchRoomSigned(native::argAt(args, 0).asJson()); });
    same(Session::EVENT_QUERY_ROOMS_OPENED, Id::EVENT_QUERY_ROOMS_OPENED);
    // The two quest events share one handler: false marks the number as a new total, true as a
    // change to add to the stored count.
    on(Session::EVENT_QUERY_QUEST_REWARD_COUNT, [this](const EventArgs& args) {
        onQuestRewardCount(native::argAt(args, 0).asInt(), native::argAt(args, 1).asInt(), false);
    });
    on(Session::EVENT_QUEST_REWARD_COUNT_CHANGE, [this](const EventArgs& args) {
        onQuestRewardCount(native::argAt(args, 0).asInt(), native::argAt(args, 1).asInt(), true);
    });
    // Listeners get just the first argument, whatever else the native event carries.
    on(Session::EVENT_SERVER_TIME, [this](const EventArgs& args) { republish(Id::EVENT_SERVER_TIME, toHubArgs(args, 1)); });
    same(Session::EVENT_BUY_MALL, Id::EVENT_BUY_MALL);
    // Updates the stored balance without a hub event, so screens that show it are not notified
    // from here.
    on(Session::EVENT_USER_GET_BANK_WEALTH, [](const EventArgs& args) {
        if (auto* data = store()) data->BankWealth = native::argAt(args, 0).asInt();
    });
    on(Session::EVENT_PLAZA_SYS_MSGS, [this](const EventArgs&) { onPlazaSysMsgs(); });
}

void HallEventAdapters::registPlazaController() {
    auto* controller = native::thePlazaController;
    if (!controller) {
        engine::Log::line("HallEventAdapters: no plaza controller, its events are not registered");
        return;
    }
    const native::ScriptOwner owner(alive_);
    auto on = [&](int nativeId, native::ScriptHandler handler) { controller->RegisterScriptHandler(nativeId, std::move(handler), owner); };
    on(Controller::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED,
       [this](const EventArgs& args) { republish(Id::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, toHubArgs(args)); });
    on(Controller::EVENT_SWITCH_HALL_SCENE, [this](const EventArgs&) { onSwitchToHallScene(); });
    on(Controller::EVENT_SWITCH_LOGIN_SCENE, [this](const EventArgs&) { onSwitchToLoginScene(); });
    on(Controller::EVENT_ADD_CLOSE_LAYER, [this](const EventArgs&) { onAddCloseLayer(); });
    on(Controller::EVENT_ADD_RECHARGE_LAYER, [this](const EventArgs&) { onAddRechargeLayer("showWithRecharge"); });
    on(Controller::EVENT_ADD_QUICK_RECHARGE_LAYER,
       [this](const EventArgs& args) { onAddQuickRechargeLayer(native::argAt(args, 0).asInt()); });
    on(Controller::EVENT_SHOW_TOAST_LAYER, [this](const EventArgs& args) {
        // The display time falls back to 3 seconds when the event brings no number.
        onShowToastLayer(native::argAt(args, 0).asString(), native::argAt(args, 1).asNumber(3.0));
    });
}

void HallEventAdapters::registRoomController() {
    auto* room = native::theRoomController;
    if (!room) {
        engine::Log::line("HallEventAdapters: no room controller, its events are not registered");
        return;
    }
    const native::ScriptOwner owner(alive_);
    room->RegisterScriptHandler(
        Room::EVENT_ENTER_GAMEBOX_ERROR, [this](const EventArgs& args) { republish(Id::EVENT_ENTER_GAMEBOX_ERROR, toHubArgs(args)); }, owner);
    room->RegisterScriptHandler(Room::EVENT_ADD_RECHARGE_MESSAGE_LAYER, [this](const EventArgs&) { onAddRechargeMessageLayer(); }, owner);
    // Registered so the core sees a listener; the hall does nothing with them.
    room->RegisterScriptHandler(Room::EVENT_ADD_UPDATA_ACCOUNT_LAYER, [](const EventArgs&) {}, owner);
    room->RegisterScriptHandler(Room::EVENT_SWITCH_TABLE_SCENE, [](const EventArgs&) {}, owner);
}

void HallEventAdapters::registGameAppRuntime() {
    auto* runtime = native::theGameAppRuntime;
    if (!runtime) {
        engine::Log::line("HallEventAdapters: no game runtime, its events are not registered");
        return;
    }
    const native::ScriptOwner owner(alive_);
    runtime->RegisterScriptHandler(
        Runtime::EVENT_START_APP, [this](const EventArgs& args) { republish(Id::EVENT_START_APP, toHubArgs(args)); }, owner);
    runtime->RegisterScriptHandler(Runtime::EVENT_EXIT_APP, [this](const EventArgs&) { onExitApp(); }, owner);
}

void HallEventAdapters::republish(HallEventId id, const HubArgs& args) { hub_.sendUiHandler(id, args); }

void HallEventAdapters::onClose() {
    // Events are detached before the ticker stops, so no later system message can start it again
    // through these handlers.
    removePlazaHandler();
    if (clientLogic_) clientLogic_->stopPlazaSysMsgTimer();
}

void HallEventAdapters::onLoginSuccess() {
    // A wired login handler takes over completely, including any announcement: the hub event below
    // is sent only in its absence.
    if (loginSuccess_) {
        loginSuccess_();
        return;
    }
    engine::Log::line("HallEventAdapters: no login handling wired; the login is only announced");
    hub_.sendUiHandler(Id::EVENT_LOGIN_SUCCESS);
}

void HallEventAdapters::onPlazaInitFinished() {
    auto* data = store();
    // A missing native configuration counts as default behaviour, so the scheme below is then not
    // added.
    const bool defaultBehaviour =
        !native::theConfigMgr ||
        native::theConfigMgr->GetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE) == static_cast<std::uint32_t>(native::UI_BEHAVE_DEFAULT);
    // The test is for an empty optional, so this branch runs once. HallDataMgr::clean keeps the
    // field, and a later login therefore does not call addNewScheme again.
    if (data && !data->autoEnterGameBox && !defaultBehaviour) {
        data->autoEnterGameBox = true;
        if (native::theAppDelegateBase) native::theAppDelegateBase->addNewScheme();
    }
    hub_.sendUiHandler(Id::EVENT_PLAZA_INIT_FINISHED);
}

void HallEventAdapters::onReceiveGameTreeBefore() {
    // The old lists are emptied before the announcement, so a listener reacting to it already
    // finds them empty.
    if (auto* data = store()) data->cleanTree();
    hub_.sendUiHandler(Id::EVENT_RECEIVE_GAME_TREE_BEFORE);
}

void HallEventAdapters::onLoginBank(std::int64_t code, std::int64_t balance) {
    // The waiting layer goes first because each outcome ends the wait. Success opens the bank with
    // the balance, a wrong password leads back to the bank login, and other codes open nothing
    // here; the hub event follows in every case.
    native::WaitingLayer::show(false);
    if (auto* data = store()) data->BankWealth = balance;
    if (code == native::UserDefine::LOGIN_BANK_ERR_SUCCESS) {
        openOnRunningScene(kBankLayer, HubArgs{balance});
    } else if (code == native::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG) {
        // Forget the wrong password at once, so the next bank login asks again.
        if (native::theMyself) native::theMyself->SetBankPasswd("");
        if (native::thePlazaController) native::thePlazaController->saveAccount();
        // The box is answered later, when these adapters may no longer exist, so the callback
        // checks the token before using this.
        std::weak_ptr<bool> alive = alive_;
        native::MessageBoxLayer::show(ClientString::STRING_BANK_PWD_ERROR, native::MSGBOX_TYPE_OK, [this, alive](native::MessageBoxLayer*) {
            if (alive.lock()) openOnRunningScene(kBankLoginLayer);
        });
    }
    hub_.sendUiHandler(Id::EVENT_LOGIN_BANK, code, balance);
}

void HallEventAdapters::onPlazaMessage(int type, int flags, const std::string& text) {
    // Other message types go straight to the hub. System messages are queued for the ticker
    // instead and raise no hub event here.
    if (type != native::GameDefine::MSG_TYPE_SYSTEM) {
        hub_.sendUiHandler(Id::EVENT_PLAZA_MESSAGE, type, flags, text);
        return;
    }
    // The fields are given by position: the text, one play, no time range and so always valid,
    // zero plays so far, the received flags, and no type, which stands for the system type.
    if (auto* data = store()) data->plazaSysMessage.push_back({text, 1, nullptr, 0, flags, std::nullopt});
    startTicker();
}

void HallEventAdapters::onPlazaSysMsgs() {
    auto* data = store();
    if (data && native::theObjectMgr) {
        const auto now = native::nativeTime();
        for (const auto& message : native::theObjectMgr->GetPlazaSysMsgs()) {
            if (!message) continue;
            const auto& range = message->GetTimeRange();
            // Messages whose valid range already lies behind the current time are dropped. One
            // whose range has yet to begin is still queued, together with its range, and so is one
            // with an invalid range, which this test does not filter.
            if (range.IsValid() && range.IsAfterRange(now)) continue;
            data->plazaSysMessage.push_back(
                {message->GetContent(), message->GetRepeatCount(), std::make_shared<const native::TimeRange>(range), 0, std::nullopt, std::nullopt});
        }
    }
    // Runs even when nothing was added, so messages queued earlier also get their ticker.
    startTicker();
}

void HallEventAdapters::onUserJoinBox(const HubArgs& args) {
    // The room id is expected at index 1 and the game id at index 2; index 0 is not used here but
    // still reaches the hub listeners with the rest.
    const auto roomId = args[1].toInt();
    const auto gameId = args[2].toInt();
    auto room = native::theObjectMgr ? native::theObjectMgr->GetRoom(roomId) : nullptr;
    std::shared_ptr<native::GameAppInfo> app;
    if (native::thePlazaController && native::Capabilities::has("getGameAppInfo")) app = native::thePlazaController->getGameAppInfo(gameId);
    if (room && app) {
        // The room is entered only after the game's update check has been done. If it has not, the
        // check is requested and this call ends without entering, leaving the hub event as the
        // sole notice.
        if (app->IsAppUpdateChecked()) {
            // The client logic decides when it is wired. Otherwise the record itself does: an
            // installed game with no pending update is ready, while an installed one with an
            // update goes to the download screen.
            const bool ready = clientLogic_ ? clientLogic_->checkUpdateGame(static_cast<int>(gameId)) : app->IsInstalled() && !app->HasUpdate();
            if (ready) {
                if (native::theRoomController) native::theRoomController->EnterRoom(room);
            } else {
                // The game id has to be the fifth argument; the zeros before it hold the places of
                // the first four.
                openOnRunningScene(kDownloadProgressLayer, HubArgs{0, 0, 0, 0, gameId});
            }
        } else {
            // Needs no null check on the controller: app can be set only by a call through that
            // same pointer above.
            native::thePlazaController->checkUpdateGame(gameId);
        }
    } else {
        engine::Log::line("HallEventAdapters: private room " + std::to_string(roomId) + " of game " + std::to_string(gameId) +
                          " not found; nothing entered");
    }
    hub_.sendUiHandler(Id::EVENT_USER_JOIN_BOX, args);
}

void HallEventAdapters::onNewLetter() {
    // Adds one to the known count, while onUnreadLetterCount replaces it. After counts of 3 and 2
    // the total is 5, and a new letter makes it 6.
    if (theConfigMgr) theConfigMgr->_unreadLetterCount += 1;
    hub_.sendUiHandler(Id::EVENT_UNREAD_LETTER_COUNT);
}

void HallEventAdapters::onUnreadLetterCount(std::int64_t a, std::int64_t b) {
    if (theConfigMgr) theConfigMgr->_unreadLetterCount = static_cast<int>(a + b);
    // The setting silences only the announcement; the count above is stored regardless, so a
    // screen that reads it later still sees the new value.
    if (native::theConfigMgr && native::theConfigMgr->GetBoolConfig(native::CONFIG_BOOL_SHOW_MESSAGE)) {
        hub_.sendUiHandler(Id::EVENT_UNREAD_LETTER_COUNT);
    }
}

void HallEventAdapters::onMatchRoomSigned(const nlohmann::json& roomIds) {
    auto* data = store();
    if (data && roomIds.is_array()) {
        for (std::size_t i = 0; i < roomIds.size(); ++i) {
            if (!roomIds[i].is_number_integer()) {
                engine::Log::line("HallEventAdapters: signed match room id at " + std::to_string(i) + " is not a number");
                continue;
            }
            const auto roomId = roomIds[i].get<std::int64_t>();
            // Ids keep the position they have in the message, and a skipped entry may leave a
            // zero. Starting from an empty list, 7, a text and 9 become 7, 0, 9, because the
            // resize for index 2 also fills index 1.
            if (data->matchRoomsSigned.size() <= i) data->matchRoomsSigned.resize(i + 1);
            data->matchRoomsSigned[i] = roomId;
            auto room = native::theObjectMgr ? native::theObjectMgr->GetRoom(roomId) : nullptr;
            // Daemons are created here, before loadMatchRoomSigned looks for them by room id. An
            // unknown room yields a null pointer and no daemon, and its id is discarded when that
            // method empties the list.
            data->addMatchRoomDaemon(room);
        }
        data->loadMatchRoomSigned();
    }
    hub_.sendUiHandler(Id::EVENT_USER_MATCH_ROOM_SIGNED);
}

void HallEventAdapters::onQuestRewardCount(std::int64_t userId, std::int64_t count, bool isChange) {
    // Counts for a user other than the one logged in are ignored, and so are those arriving before
    // that user is known.
    if (!native::theMyself || native::theMyself->GetId() != userId) return;
    auto* data = store();
    if (!data) return;
    // With 4 stored, a change of -1 gives 3, while a total of 5 replaces the 4 outright.
    data->QuestCount = isChange ? data->QuestCount + count : count;
    hub_.sendUiHandler(Id::EVENT_QUEST_AWARD_COUNT_CHANGED);
}

void HallEventAdapters::onSwitchToHallScene() {
    auto* data = store();
    auto& registry = ScreenRegistry::instance();
    std::shared_ptr<engine::Node> created;
    const bool onlyGame = native::theConfigMgr && native::theConfigMgr->IsOnlyGame();
    // A requested custom scene is honoured unless the app runs as a single game. If it is not set
    // or cannot be created, created stays null and the regular hall is chosen below.
    if (data && data->CustomScene && !onlyGame) created = registry.create(*data->CustomScene);
    if (!created) {
        const bool gameBoxHall = theConfigMgr && theConfigMgr->_lastHallScene == GAME_BOX_HALL_SCENE;
        created = registry.create(gameBoxHall ? kGameBoxHallScene : kHallScene);
    }
    // The request is used up by this switch even if its scene could not be created, so the next
    // switch returns to the regular hall unless a new request is made.
    if (data) data->CustomScene.reset();
    // The registry returns plain nodes, but the director needs a scene. When the cast fails the
    // running scene is left in place.
    auto scene = std::dynamic_pointer_cast<engine::Scene>(created);
    if (!scene) {
        if (created) engine::Log::line("HallEventAdapters: the hall screen is not a scene");
        return;
    }
    engine::Director::getInstance()->replaceScene(scene);
}

void HallEventAdapters::onSwitchToLoginScene() {
    // Switch-account mode: the login scene does not log in by itself.
    auto scene = std::dynamic_pointer_cast<engine::Scene>(ScreenRegistry::instance().create(kLoginScene, HubArgs{true}));
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(scene);
    // Accounts that log in by user name also get the login dialog. It is added to the new scene
    // directly, so it does not depend on when the director makes that scene the running one.
    if (native::thePlazaController && native::thePlazaController->getLoginType() == native::GlobalDef::LOGIN_T_USER_NAME) {
        if (auto dialog = ScreenRegistry::instance().create(kLoginLayer)) scene->addChild(dialog);
    }
}

void HallEventAdapters::onAddCloseLayer() { openOnRunningScene(kCloseLayer, {}, kCloseLayerZOrder); }

void HallEventAdapters::onAddRechargeLayer(const char* page) { openOnRunningScene(kRechargeLayer, HubArgs{page}); }

void HallEventAdapters::onAddQuickRechargeLayer(std::int64_t minimum) { openOnRunningScene(kQuickRechargeLayer, HubArgs{minimum}); }

void HallEventAdapters::onShowToastLayer(const std::string& text, double seconds) {
    // The toast places itself; its factory returns nothing to add.
    if (auto node = ScreenRegistry::instance().create(kToastLayer, HubArgs{text, seconds})) {
        if (auto running = engine::Director::getInstance()->getRunningScene()) running->addChild(node);
    }
}

void HallEventAdapters::onAddRechargeMessageLayer() {
    std::weak_ptr<bool> alive = alive_;
    native::MessageBoxLayer::show(ClientString::STRING_GOTO_RECHARGE, native::MSGBOX_TYPE_OK_CANCEL,
                                  [this, alive](native::MessageBoxLayer* box) {
                                      // The page opens only on OK; cancelling, a missing box or an
                                      // expired token does nothing.
                                      if (alive.lock() && box && box->getResult() == native::MSGBOX_RESULT_OK) {
                                          onAddRechargeLayer("showWithDiamond");
                                      }
                                  });
}

void HallEventAdapters::onExitApp() {
    if (audio_) {
        audio_->stopAllEffects();
        audio_->preloadAudio();
        // Reading each switch and setting it again lets the manager refresh its cached value from
        // the store, which the game may have changed. The volume then follows the switch: 100 when
        // on, 0 when off.
        const bool music = audio_->getBGMSwitch();
        audio_->setBGMSwitch(music);
        audio_->setBGMVolume(music ? 100 : 0);
        const bool effects = audio_->getEffectSwitch();
        audio_->setEffectSwitch(effects);
        audio_->setEffectVolume(effects ? 100 : 0);
    } else {
        engine::Log::line("HallEventAdapters: no audio manager wired; hall audio not restored");
    }
    // Sent after the audio has been restored, so a listener that starts the hall music finds the
    // switches and volumes already in order.
    hub_.sendUiHandler(Id::EVENT_EXIT_APP);
}

void HallEventAdapters::onAppDidEnterBackground() {
    // Stops the music only if it was requested and is switched on. The request outlives the stop,
    // so onAppWillEnterForeground passes the same test and starts the music again.
    if (audio_ && audio_->isBGMStarted()) audio_->stopBGM();
}

void HallEventAdapters::onAppWillEnterForeground() {
    if (audio_ && audio_->isBGMStarted()) audio_->playBGM();
}

void HallEventAdapters::startTicker() {
    if (clientLogic_) {
        clientLogic_->startPlazaSysMsgTimer();
    } else {
        engine::Log::line("HallEventAdapters: no client logic wired; the system-message ticker does not run");
    }
}

void HallEventAdapters::openOnRunningScene(const char* modulePath, const HubArgs& args, int zOrder) {
    // The node is created before the running scene is looked up, so its factory runs even when
    // there is no scene to hold it. In that case the node is logged and released. A factory that
    // returns nothing ends the call silently.
    auto node = ScreenRegistry::instance().create(modulePath, args);
    if (!node) return;
    auto running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::Log::line(std::string("HallEventAdapters: no running scene for ") + modulePath);
        return;
    }
    running->addChild(node, zOrder);
}

}  // namespace hall

/*
 * Runs one game session between the native frame and the views. init() builds the client, then
 * binds frame, room and app callbacks to handler methods, which update the client and post bus
 * events. Callbacks hold the controller weakly, so one that arrives after its end does nothing. A
 * kick or dismissal only stores its reason in _leftReason; gameExit() later shows it and leaves
 * for the hall. Apart from this, onViewEnter() starts a tick that drives the timer tasks until
 * onViewExit().
 */
#include "lomj/controller/GameControllerBase.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "lomj/GameApp.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"
#include "lomj/controller/GameEventPayloads.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameShare.h"
#include "lomj/models/core/MessageDefine.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/utils/LocationModule.h"
#include "lomj/utils/VoiceModule.h"
#include "native/AppDelegateBase.h"
#include "native/EventArg.h"
#include "native/GameAppRuntime.h"
#include "native/GameTable.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeGlobals.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"

namespace lomj {

using namespace GameEvents;
using GameEventBus::postEvent;

namespace {
// Timer tasks are checked only this often: with even ticks, a 0.5 second task fires on the third
// one, at about 0.6 seconds.
constexpr double kTickSeconds = 0.2;
}  // namespace

GameControllerBase::~GameControllerBase() {
    // A handle of 0 means no tick is scheduled.
    if (_scheduleId != 0) engine::Director::getInstance()->getScheduler()->unscheduleHandle(_scheduleId);
}

void GameControllerBase::init(std::shared_ptr<GameSceneHooks> rootLayer,
                              std::shared_ptr<native::GameFrameTransport> transport) {
    // Tasks left from an earlier init() are dropped, so ids can start again from 1 without a
    // clash.
    _timerTask.clear();
    _timerTaskId = 0;
    // Held weakly: the controller does not keep the scene alive, and each use has to lock it and
    // allow for null.
    _rootLayer = rootLayer;
    if (native::theGameAppRuntime) _roomSession = native::theGameAppRuntime->GetRoomSession();
    // A transport passed in wins; otherwise the session makes one. With neither, the client is
    // built with a null transport.
    if (!transport && _roomSession) transport = _roomSession->CreateFrameTransport();
    _client = std::make_shared<GameClientEx>(transport, _roomSession);
    // Needs the client made just above, as do the frame and game bindings; without one they return
    // without doing anything.
    loadConfig();
    bindingCommonSingal();
    bindingGameSingal();
    bindingAppSingal();
    LocationModule::sendLoaction();
    resetSceneTime();
}

std::shared_ptr<native::GameTable> GameControllerBase::getTable() const {
    return _client ? _client->GetTable() : nullptr;
}

GameControllerBase::UserPtr GameControllerBase::getChair(int chair) const {
    auto table = getTable();
    return table ? table->GetChair(chair) : nullptr;
}

GameControllerBase::UserPtr GameControllerBase::getMySelf() const { return _client ? _client->GetMyself() : nullptr; }

std::uint16_t GameControllerBase::getMyChair() const {
    return _client ? _client->GetMyChairId() : native::GameFrame::INVALID_CHAIR_ID;
}

// True from a frame reset until the reinit, and whenever the own user is unknown. A false result
// also proves that _client exists, because getMySelf() needs it; callers that return early on true
// then use _client unchecked.
bool GameControllerBase::isDateInvalidate() const { return _onFrameReset || !getMySelf(); }

void GameControllerBase::resetSceneTime() {
    if (_client) _client->resetSceneTime();
}

void GameControllerBase::loadConfig() {
    if (!_client) return;
    const bool inBox = _client->isInBoxRoom();
    if (auto& app = tazu().gameInstance) app->isInBox = inBox;
    // Outside a box room only isInBox is written; the shared display settings stay as they are.
    if (!inBox) return;
    auto& conf = GameDefine::gameConf();
    conf.ShowOffline = true;
    conf.ShowOwner = true;
    conf.NewCardPos = true;
    conf.MyFallCardsScale = false;
}

void GameControllerBase::bindingCommonSingal() {
    bindFrameEvents();
    bindRoomEvents();
}

void GameControllerBase::bindFrameEvents() {
    if (!_client) return;
    // Weak because the controller owns the client that stores these handlers; a strong capture
    // would keep both alive for good.
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    using E = native::GameFrame::EventType;
    using native::argAt;
    auto on = [&](E type, std::function<void(GameControllerBase&, const native::EventArgs&)> fn) {
        _client->RegisterScriptHandler(type, native::GameFrame::EventHandler([weak, fn](const native::EventArgs& a) {
                                           // The locked pointer keeps the controller alive until
                                           // the handler returns, even when the handler ends the
                                           // game.
                                           if (auto self = weak.lock()) fn(*self, a);
                                       }));
    };
    // Takes the user from argument 0 unless told otherwise; a stand-up answer has the answer first
    // and the user at 1.
    auto user = [](const native::EventArgs& a, std::size_t i = 0) { return argAt(a, i).asObject<native::RoomUser>(); };
    // For events the game does not act on: their arguments go to the log and nothing is posted.
    auto logOnly = [&](E type, const char* name) {
        on(type, [name](GameControllerBase&, const native::EventArgs& a) {
            std::string line = std::string("game frame: ") + name;
            for (const auto& arg : a) line += " " + arg.describe();
            engine::Log::line(line);
        });
    };
    on(E::FRAME_INIT_COMPLETE, [](GameControllerBase& c, const native::EventArgs&) { c.handleFrameInitComplete(); });
    on(E::EVENT_USER_COME, [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserCome(user(a)); });
    on(E::EVENT_USER_SIT, [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserSit(user(a)); });
    on(E::EVENT_USER_READY, [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserReady(user(a)); });
    on(E::EVENT_KICKED_BY_SYSTEM,
       [](GameControllerBase& c, const native::EventArgs& a) { c.handleKickedBySystem(int(argAt(a, 0).asInt())); });
    on(E::EVENT_USER_LEFT, [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserLeft(user(a)); });
    logOnly(E::EVENT_USER_LOOKON, "user look-on");
    logOnly(E::EVENT_USER_PLAY, "user play");
    on(E::EVENT_USER_OFFLINE,
       [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserOffline(user(a)); });
    on(E::EVENT_USER_RECONNECTED,
       [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserReconnected(user(a)); });
    on(E::EVENT_USER_UPDATE, [user](GameControllerBase& c, const native::EventArgs& a) { c.handleUserUpdate(user(a)); });
    on(E::EVENT_USER_CHAT, [](GameControllerBase& c, const native::EventArgs& a) {
        auto record = argAt(a, 0).asObject<native::GameFrame::ChatRecord>();
        // The handler reads the message and sender out of the record, so there is nothing to pass
        // on without one.
        if (!record) {
            engine::Log::line("game frame: chat event without a record dropped");
            return;
        }
        c.handleUserCht(record->msg, record->sendUser);
    });
    on(E::EVENT_GAME_DISMISS,
       [](GameControllerBase& c, const native::EventArgs& a) { c.handleGameDismiss(int(argAt(a, 0).asInt())); });
    logOnly(E::EVENT_PLAYER_CALL, "player call");
    logOnly(E::EVENT_KICKED_BY_MASTER, "kicked by master");
    logOnly(E::EVENT_KICKED_BY_USER, "kicked by user");
    on(E::EVENT_SAFE_STAND_UP, [](GameControllerBase& c, const native::EventArgs&) { c.handleSafeStandUp(); });
    on(E::EVENT_STAND_UP_REQ, [user](GameControllerBase& c, const native::EventArgs& a) {
        c.handleStandUpReq(user(a, 0), argAt(a, 1).asString(), int(argAt(a, 2).asInt()), argAt(a, 3).asString());
    });
    on(E::EVENT_STAND_UP_ANS, [user](GameControllerBase& c, const native::EventArgs& a) {
        c.handleStandUpAns(int(argAt(a, 0).asInt()), user(a, 1));
    });
    logOnly(E::EVENT_SYS_MSG, "system message");
    logOnly(E::EVENT_COMPLAIN, "complaint");
    on(E::EVENT_FRAME_RESET, [](GameControllerBase& c, const native::EventArgs&) { c.handleFrameReset(); });
    on(E::EVENT_FRAME_REINIT, [](GameControllerBase& c, const native::EventArgs&) { c.handleFrameReinit(); });
}

void GameControllerBase::bindRoomEvents() {
    if (!_roomSession) return;
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    using R = native::RoomSession::EventType;
    // The session is shared with the runtime and may outlive this controller, so the handlers are
    // registered with _alive as their owner.
    native::ScriptOwner owner(_alive);
    auto on = [&](int id, std::function<void(GameControllerBase&, const native::EventArgs&)> fn) {
        _roomSession->RegisterScriptHandler(
            id,
            [weak, fn](const native::EventArgs& a) {
                if (auto self = weak.lock()) fn(*self, a);
            },
            owner);
    };
    on(R::EVENT_ROOM_MSG, [](GameControllerBase& c, const native::EventArgs& a) {
        c.handleRoomMsg(int(native::argAt(a, 0).asInt()), int(native::argAt(a, 1).asInt()),
                        native::argAt(a, 2).asString());
    });
    on(R::EVENT_TABLE_UPDATE, [](GameControllerBase& c, const native::EventArgs& a) {
        c.handleUpdateTable(native::argAt(a, 0).asObject<native::GameTable>());
    });
    on(R::EVENT_USER_DISMISSBOX, [](GameControllerBase& c, const native::EventArgs& a) {
        const auto& value = native::argAt(a, 0);
        // Nil becomes an empty string, the same value handleGameDismiss() passes, so subscribers
        // of E_BOX_DISMISS meet one form of "no value".
        c.handleDismissRoom(value.isNil() ? native::EventArg(std::string()) : value);
    });
    on(R::USER_SITDOWN, [](GameControllerBase& c, const native::EventArgs& a) {
        c.handleSitDownResult(int(native::argAt(a, 0).asInt()));
    });
}

void GameControllerBase::bindingAppSingal() {
    auto* app = native::theAppDelegateBase;
    if (!app) return;
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    app->setCustomFaceDownloadedCallback([weak](const std::string& id) {
        if (auto self = weak.lock()) self->onCustomFaceDownloaded(id);
    });
    app->setAppDidEnterBackgroundCallback([weak] {
        if (auto self = weak.lock()) self->onAppDidEnterBackground();
    });
    app->setAppWillEnterForegroundCallback([weak] {
        if (auto self = weak.lock()) self->onAppWillEnterForeground();
    });
}

// ---- exits ----

void GameControllerBase::exitToHall() {
    if (_client) _client->Purge();
    if (native::theGameAppRuntime) native::theGameAppRuntime->Exit();
}

// Returns at once when a box is shown; the exit then waits for its callback. With an empty text or
// no running scene the exit happens inside this call, before the caller goes on.
void GameControllerBase::showExitMsg(const std::string& text) {
    if (text.empty()) {
        exitToHall();
        return;
    }
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        // Nowhere to show the text: leave rather than wait for an OK that cannot come.
        engine::Log::line("game exit message not shown (no scene): " + text);
        exitToHall();
        return;
    }
    auto box = native::MessageBoxLayer::create();
    // The box belongs to the scene and can outlast the controller, so its callback must not assume
    // the controller is there.
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    box->init(text, 1, [weak](native::MessageBoxLayer*) {
        if (auto self = weak.lock()) self->exitToHall();
    });
    scene->addChild(box);
}

void GameControllerBase::gameExit(bool force) {
    // A stored reason is used once. If a kick stored reason 5, the first call shows its message
    // and clears it, and a second call goes straight to the hall. A forced call skips the message
    // and leaves the reason stored.
    if (_leftReason && !force) {
        int reason = *_leftReason;
        _leftReason.reset();
        // Kicks and dismissals share _leftReason but have separate message tables; _gameDismiss
        // tells which one applies.
        showExitMsg(_gameDismiss ? MessageDefine::handleMessageGameDismiss(reason) : MessageDefine::handleMessageKickedBySystem(reason));
        return;
    }
    exitToHall();
}

void GameControllerBase::showDismissDialogLayer() {
    if (auto root = _rootLayer.lock()) root->addDismissDialogLayer();
}

// ---- frame events ----

void GameControllerBase::handleFrameInitComplete() {
    if (_client) _client->updateTableInfo();
    postEvent(E_GAME_INIT);
}

void GameControllerBase::handleUserCome(const UserPtr& user) {
    // Users looking on take no seat, and during a frame reset the user data is not valid, so both
    // are ignored.
    if (!user || user->IsLookOn() || isDateInvalidate()) return;
    if (user == getMySelf()) _client->sendInit();
    postEvent(E_USER_COME, user);
}

void GameControllerBase::handleUserSit(const UserPtr& user) {
    if (user && user == getMySelf()) resetSceneTime();
}

void GameControllerBase::handleUserReady(const UserPtr& user) { postEvent(E_USER_READY, user); }

void GameControllerBase::handleKickedBySystem(int reason) {
    // Nothing is shown yet: the text appears when gameExit() runs, for instance once
    // handleUserLeft() finds the own seat gone.
    _leftReason = reason;
    _gameDismiss = false;
}

void GameControllerBase::handleUserLeft(const UserPtr& user) {
    if (!user || user->IsLookOn() || isDateInvalidate()) return;
    // The own user is still known here but has no chair, so this event means the player has lost
    // the seat.
    if (getMyChair() == native::GameFrame::INVALID_CHAIR_ID) {
        // The new sit-down of a table change, or a started private room
        // waiting for its final result, keeps the game.
        if (_client->getIsChangeTable()) {
            // the new sit-down follows
        } else if (!_client->waitForResult()) {
            // After a box dismissal the exit is forced. The result layer is already up, and the
            // reason handleGameDismiss() may have stored would otherwise open a message box as
            // well.
            gameExit(_client->_bBoxDismiss);
        }
    }
    // Reached after an exit too, so subscribers hear of the departure in either case.
    postEvent(E_USER_LEFT, user);
}

void GameControllerBase::handleUserOffline(const UserPtr& user) {
    postEvent(E_USER_OFFLINE, user ? user->GetChairId() : native::RoomUser::INVALID_CHAIR_ID);
}

void GameControllerBase::handleUserReconnected(const UserPtr& user) {
    postEvent(E_USER_ONLINE, user ? user->GetChairId() : native::RoomUser::INVALID_CHAIR_ID);
}

void GameControllerBase::handleUserUpdate(const UserPtr& user) { postEvent(E_USER_UPDATE, user); }

void GameControllerBase::handleUserCht(const std::string& msg, const UserPtr& sendUser) {
    const int chair = sendUser ? sendUser->GetChairId() : native::RoomUser::INVALID_CHAIR_ID;
    auto voice = VoiceModule::getInstance();
    // A voice line is never shown as text, even without a voice module.
    const bool voiceLine = voice ? voice->handleChatMsg(chair, msg) : msg.rfind(VoiceModule::cmd, 0) == 0;
    if (voiceLine) return;
    postEvent(E_GAME_USER_CHAT, ChatLinePayload{msg, chair, sendUser});
}

void GameControllerBase::handleGameDismiss(int reason) {
    _leftReason = reason;
    _gameDismiss = true;
    // A box room goes to its result layer and stays open. Elsewhere a player who is free leaves at
    // once with the stored reason, while one who is not free asks to stand up, and
    // handleSafeStandUp() does the exit when EVENT_SAFE_STAND_UP arrives.
    if (_client && _client->isInBoxRoom()) {
        handleDismissRoom(native::EventArg(std::string()));
        return;
    }
    if (isDateInvalidate()) return;
    if (getMySelf()->InFree())
        gameExit();
    else
        _client->SendSafeStandUp();
}

void GameControllerBase::handleSafeStandUp() {
    // Leaves without a message, so a reason stored by a dismissal is not shown on this path.
    if (_client) _client->Purge();
    if (native::theGameAppRuntime) native::theGameAppRuntime->Exit();
}

void GameControllerBase::handleStandUpReq(const UserPtr& applicant, const std::string& msg, int leftSecond,
                                          const std::string& ansRequest) {
    // Comes before the post because posts are not kept: a layer added later could not hear
    // E_STAND_UP_REQ.
    showDismissDialogLayer();
    if (_client) {
        _client->setBoxDismissApplicant(applicant);
        // Earlier answers are read only while time is left to vote and the text holds some. They
        // go into the client before the post, so subscribers can look them up there.
        if (!ansRequest.empty() && leftSecond > 0) _client->readBoxDismissAnswers(ansRequest);
    }
    postEvent(E_STAND_UP_REQ, StandUpReqPayload{applicant, msg, leftSecond, ansRequest});
}

void GameControllerBase::handleStandUpAns(int answer, const UserPtr& user) {
    // Recorded under the user's chair before the post; without a user the answer is posted but not
    // stored.
    if (_client && user) _client->setBoxDismissOpt(user->GetChairId(), answer);
    postEvent(E_STAND_UP_ANS, StandUpAnsPayload{answer, user});
}

void GameControllerBase::handleFrameReset() {
    // From here isDateInvalidate() is true, so users coming or leaving are ignored until
    // handleFrameReinit() clears the flag.
    _onFrameReset = true;
    postEvent(E_FRAME_RESET);
}

void GameControllerBase::handleFrameReinit() {
    // Cleared before the posts, so subscribers that ask isDateInvalidate() no longer see the
    // reset.
    _onFrameReset = false;
    postEvent(E_TIMER_CLOSE);
    postEvent(E_FRAME_REINIT);
    if (!_client) return;
    // With a table the game state is requested again. A box room without a table has nothing to
    // return to, so the game ends; any other room resets its views, unless a game result is
    // pending.
    if (_client->GetTable())
        _client->sendInit();
    else if (_client->isInBoxRoom())
        exitToHall();
    else if (!_client->_onGameResult)
        postEvent(E_GAME_RESET);
}

// ---- room-session events ----

void GameControllerBase::handleRoomMsg(int, int flags, const std::string& text) {
    // The mask keeps only the bits that say where to show the message, so other flags set along
    // with them do not spoil the comparison.
    const int show = flags & GameShare::_MSG_FLAG_SHOWMASK;
    if ((show != GameShare::_MSG_FLAG_SHOW_POPUP && show != GameShare::_MSG_FLAG_SHOW_GAME) || text.empty()) return;
    auto root = _rootLayer.lock();
    if (!root || !root->rootNode()) return;
    auto box = native::MessageBoxLayer::create();
    // No callback is given, so closing this box does not leave the game, unlike the one in
    // showExitMsg().
    box->init(text, 1, {});
    root->rootNode()->addChild(box, 1000);
}

void GameControllerBase::handleUpdateTable(const std::shared_ptr<native::GameTable>& table) {
    auto own = getTable();
    // The session reports other tables as well; only an update with the own table's id goes to the
    // views.
    if (!table || !own || table->GetTableId() != own->GetTableId()) return;
    postEvent(E_TABLE_UPDATE, table);
}

void GameControllerBase::handleDismissRoom(const native::EventArg& value) {
    if (auto root = _rootLayer.lock()) root->addBoxResultLayer();
    // Changes later steps: handleUserLeft() then forces the exit, and a return to the foreground
    // no longer calls sendInit().
    if (_client) _client->_bBoxDismiss = true;
    postEvent(E_BOX_DISMISS, value);
}

void GameControllerBase::handleSitDownResult(int code) {
    if (code == GameDefine::SIT_DOWN_ERR_SUCCESS) {
        postEvent(E_SITDOWN_SUCCESS);
        return;
    }
    // With a text and a running scene the box is still open when E_SITDOWN_FAILED goes out;
    // otherwise the exit has already run by then.
    showExitMsg(MessageDefine::handleMessageSitDown(code));
    postEvent(E_SITDOWN_FAILED);
}

// ---- app callbacks ----

void GameControllerBase::onCustomFaceDownloaded(const std::string&) { postEvent(E_APP_FACE_DOWNLOADED); }

void GameControllerBase::onAppDidEnterBackground() {
    // Only the game handlers are removed; frame and room handlers stay bound and keep updating the
    // client in the background.
    removeGameSingal();
    postEvent(E_APP_DID_ENTER_BACKGROUND);
}

void GameControllerBase::onAppWillEnterForeground() {
    // Undoes the removal made on entering the background. It has to come before sendInit() below,
    // so that game events which follow find their handlers. sendInit() is left out when a game
    // result is pending or the box was dismissed.
    bindingGameSingal();
    if (auto audio = GameAudio::getInstance()) audio->playMusic(GameAudio::Sound::BG, true);
    postEvent(E_APP_WILL_ENTER_FOREGROUND);
    if (_client && !_client->_onGameResult && !_client->_bBoxDismiss) _client->sendInit();
}

// ---- tick and timer tasks ----

void GameControllerBase::onViewEnter() {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // A second enter without an exit would otherwise leave two ticks running, and timer tasks
    // would count time twice.
    if (_scheduleId != 0) scheduler->unscheduleHandle(_scheduleId);
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    _scheduleId = scheduler->scheduleHandle(
        [weak](float dt) {
            if (auto self = weak.lock()) self->countDownTimer(dt);
        },
        kTickSeconds, false);
}

void GameControllerBase::onViewExit() {
    // Stops the tick but keeps the tasks and the time they have gathered, so they go on from there
    // after the next onViewEnter().
    if (_scheduleId != 0) engine::Director::getInstance()->getScheduler()->unscheduleHandle(_scheduleId);
    _scheduleId = 0;
}

void GameControllerBase::addTimerTask(double time, TimerCallback cb, std::optional<std::string> tag, std::any data,
                                      bool isRepeat) {
    TimerTask task;
    task.time = time;
    task.cb = std::move(cb);
    task.tag = std::move(tag);
    // Raised before use, so ids start at 1 and stay unique until init() resets the counter.
    task.id = ++_timerTaskId;
    task.isRepeat = isRepeat;
    task.data = std::move(data);
    _timerTask.push_back(std::move(task));
}

void GameControllerBase::removeTimerTaskByTag(const std::string& tag) {
    // Removes every task with this tag, as tags need not be unique. A task without a tag never
    // matches, not even an empty text.
    std::erase_if(_timerTask, [&](const TimerTask& t) { return t.tag && *t.tag == tag; });
}

void GameControllerBase::removeTimerTask(int id) {
    std::erase_if(_timerTask, [&](const TimerTask& t) { return t.id == id; });
}

void GameControllerBase::countDownTimer(double dt) {
    // The ids are copied first because callbacks may add or remove tasks while the loop runs. A
    // task added by a callback is not in the copy, so its time starts with the next tick.
    std::vector<int> ids;
    for (const auto& t : _timerTask) ids.push_back(t.id);
    // Taken before the first callback, so the loop can tell afterwards, without touching a member,
    // whether the controller is still there.
    std::weak_ptr<int> alive = _alive;
    for (int id : ids) {
        // Looked up afresh for each id, since a change to the vector in a callback invalidates
        // iterators.
        auto it = std::find_if(_timerTask.begin(), _timerTask.end(), [id](const TimerTask& t) { return t.id == id; });
        if (it == _timerTask.end()) continue;  // removed by an earlier callback
        it->tick += dt;
        // A repeating 0.5 second task gathers 0.2, 0.4, 0.6 and fires, then restarts at 0. The
        // extra 0.1 is not carried over, so it fires about every 0.6 seconds.
        if (it->tick < it->time) continue;
        // Copied out because the task may be erased below, or by the callback itself, while the
        // function is still running.
        TimerCallback cb = it->cb;
        std::any data = it->data;
        // Settled before the call: a one-shot task is already gone, so its callback can add a new
        // task under the same tag without a clash.
        if (it->isRepeat)
            it->tick = 0;
        else
            _timerTask.erase(it);
        if (cb) cb(data);
        if (alive.expired()) return;  // the callback ended the run
    }
}

}  // namespace lomj

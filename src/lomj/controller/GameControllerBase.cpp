#include "lomj/controller/GameControllerBase.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/WallClock.h"
#include "lomj/common/GameEventBus.h"
#include "lomj/common/GameEvents.h"
#include "lomj/controller/GameEventPayloads.h"
#include "lomj/models/core/GameClientEx.h"
#include "lomj/models/core/MessageDefine.h"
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
constexpr int kMsgFlagShowMask = 15;
constexpr int kMsgFlagShowPopup = 1;
constexpr int kMsgFlagShowGame = 2;
constexpr double kTickSeconds = 0.2;
}  // namespace

GameControllerBase::~GameControllerBase() {
    if (_scheduleId != 0) engine::Director::getInstance()->getScheduler()->unscheduleHandle(_scheduleId);
}

void GameControllerBase::init(std::shared_ptr<GameSceneHooks> rootLayer,
                              std::shared_ptr<native::GameFrameTransport> transport) {
    _timerTask.clear();
    _timerTaskId = 0;
    _rootLayer = rootLayer;
    if (native::theGameAppRuntime) _roomSession = native::theGameAppRuntime->GetRoomSession();
    if (!transport && _roomSession) transport = _roomSession->CreateFrameTransport();
    _client = std::make_shared<GameClientEx>(transport, _roomSession);
    loadConfig();
    bindingCommonSingal();
    bindingGameSingal();
    bindingAppSingal();
    resetSceneTime();
}

std::uint16_t GameControllerBase::getMyChair() const {
    return _client ? _client->GetMyChairId() : native::GameFrame::INVALID_CHAIR_ID;
}

bool GameControllerBase::isDateInvalidate() const { return _onFrameReset || !_client || _client->IsPurged(); }

void GameControllerBase::bindingCommonSingal() {
    if (!_client) return;
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    using E = native::GameFrame::EventType;
    auto bind = [&](E type, void (GameControllerBase::*fn)()) {
        _client->RegisterScriptHandler(type, native::GameFrame::Handler([weak, fn] {
                                           if (auto self = weak.lock()) ((*self).*fn)();
                                       }));
    };
    bind(E::FRAME_INIT_COMPLETE, &GameControllerBase::handleFrameInitComplete);
    bind(E::EVENT_FRAME_RESET, &GameControllerBase::handleFrameReset);
    bind(E::EVENT_FRAME_REINIT, &GameControllerBase::handleFrameReinit);

    if (!_roomSession) return;
    using R = native::RoomSession::EventType;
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
        c.handleDismissRoom(std::any(native::argAt(a, 0).asString()));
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

void GameControllerBase::showExitMsg(const std::string& text) {
    if (text.empty()) {
        exitToHall();
        return;
    }
    auto box = native::MessageBoxLayer::create();
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    box->init(text, 1, [weak](native::MessageBoxLayer*) {
        if (auto self = weak.lock()) self->exitToHall();
    });
    if (auto scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(box);
}

void GameControllerBase::gameExit(bool force) {
    if (_leftReason && !force) {
        int reason = *_leftReason;
        _leftReason.reset();
        showExitMsg(_gameDismiss ? MessageDefine::handleMessageGameDismiss(reason) : MessageDefine::handleMessageKickedBySystem(reason));
        return;
    }
    exitToHall();
}

void GameControllerBase::showDismissDialogLayer() {
    if (auto root = _rootLayer.lock()) root->addDismissDialogLayer();
}

// ---- frame events ----

void GameControllerBase::handleFrameInitComplete() { postEvent(E_GAME_INIT); }

void GameControllerBase::handleUserCome(const UserPtr& user, bool lookOn) {
    if (lookOn || isDateInvalidate()) return;
    if (user && user->GetChairId() == getMyChair()) _client->sendInit();
    postEvent(E_USER_COME, user);
}

void GameControllerBase::handleUserSit(const UserPtr& user) {
    if (user && user->GetChairId() == getMyChair()) resetSceneTime();
}

void GameControllerBase::handleUserReady(const UserPtr& user) { postEvent(E_USER_READY, user); }

void GameControllerBase::handleKickedBySystem(int reason) {
    _leftReason = reason;
    _gameDismiss = false;
}

void GameControllerBase::handleUserLeft(const UserPtr& user, bool lookOn) {
    if (lookOn || isDateInvalidate()) return;
    if (getMyChair() == native::GameFrame::INVALID_CHAIR_ID) {
        // The new sit-down of a table change, or a started private room
        // waiting for its final result, keeps the game.
        auto* ex = dynamic_cast<GameClientEx*>(_client.get());
        if (ex && ex->getIsChangeTable()) {
            // the new sit-down follows
        } else if (!(ex && ex->waitForResult())) {
            gameExit(_bBoxDismiss);
        }
    }
    postEvent(E_USER_LEFT, user);
}

void GameControllerBase::handleUserOffline(const UserPtr& user) {
    postEvent(E_USER_OFFLINE, user ? user->GetChairId() : -1);
}

void GameControllerBase::handleUserReconnected(const UserPtr& user) {
    postEvent(E_USER_ONLINE, user ? user->GetChairId() : -1);
}

void GameControllerBase::handleUserUpdate(const UserPtr& user) { postEvent(E_USER_UPDATE, user); }

void GameControllerBase::handleUserCht(const std::string& msg, const UserPtr& sendUser) {
    const int chair = sendUser ? sendUser->GetChairId() : -1;
    if (msg.rfind("/voice", 0) == 0) {
        if (voiceHandler_) voiceHandler_(chair, msg);
        return;
    }
    postEvent(E_GAME_USER_CHAT, ChatLinePayload{msg, chair, sendUser});
}

void GameControllerBase::handleGameDismiss(int reason) {
    _leftReason = reason;
    _gameDismiss = true;
    if (_inBoxRoom) {
        handleDismissRoom(std::any(std::string()));
        return;
    }
    if (isDateInvalidate()) return;
    if (getMyChair() == native::GameFrame::INVALID_CHAIR_ID)
        gameExit();
    else
        _client->SendSafeStandUp();
}

void GameControllerBase::handleSafeStandUp() {
    if (_client) _client->Purge();
    if (native::theGameAppRuntime) native::theGameAppRuntime->Exit();
}

void GameControllerBase::handleStandUpReq(const UserPtr& applicant, const std::string& msg, int leftSecond,
                                          const std::string& ansRequest) {
    showDismissDialogLayer();
    const int players = _client ? _client->GetGamePlayer() : 4;
    _dismissVotes.assign(std::max(players, 0), 0);
    if (!ansRequest.empty() && leftSecond > 0) {
        for (int c = 0; c < players && std::size_t(c) < ansRequest.size(); ++c)
            if (ansRequest[ansRequest.size() - 1 - c] == '0') _dismissVotes[c] = 2;
    }
    postEvent(E_STAND_UP_REQ, StandUpReqPayload{applicant, msg, leftSecond, ansRequest});
}

void GameControllerBase::handleStandUpAns(int answer, const UserPtr& user) {
    if (user && user->GetChairId() >= 0 && std::size_t(user->GetChairId()) < _dismissVotes.size())
        _dismissVotes[user->GetChairId()] = answer;
    postEvent(E_STAND_UP_ANS, StandUpAnsPayload{answer, user});
}

void GameControllerBase::handleFrameReset() {
    _onFrameReset = true;
    postEvent(E_FRAME_RESET);
}

void GameControllerBase::handleFrameReinit() {
    _onFrameReset = false;
    postEvent(E_TIMER_CLOSE);
    postEvent(E_FRAME_REINIT);
    if (_client && getMyChair() != native::GameFrame::INVALID_CHAIR_ID)
        _client->sendInit();
    else if (_inBoxRoom)
        exitToHall();
    else if (!_onGameResult)
        postEvent(E_GAME_RESET);
}

// ---- room-session events ----

void GameControllerBase::handleRoomMsg(int, int flags, const std::string& text) {
    const int show = flags & kMsgFlagShowMask;
    if ((show != kMsgFlagShowPopup && show != kMsgFlagShowGame) || text.empty()) return;
    auto root = _rootLayer.lock();
    if (!root || !root->rootNode()) return;
    auto box = native::MessageBoxLayer::create();
    box->init(text, 1, {});
    root->rootNode()->addChild(box, 1000);
}

void GameControllerBase::handleUpdateTable(const std::shared_ptr<native::GameTable>& table) {
    if (!table || !_tableId || table->GetTableId() != *_tableId) return;
    postEvent(E_TABLE_UPDATE, table);
}

void GameControllerBase::handleDismissRoom(const std::any& value) {
    if (auto root = _rootLayer.lock()) root->addBoxResultLayer();
    _bBoxDismiss = true;
    postEvent(E_BOX_DISMISS, value.has_value() ? value : std::any(std::string()));
}

void GameControllerBase::handleSitDownResult(int code) {
    if (code == 0) {
        postEvent(E_SITDOWN_SUCCESS);
        return;
    }
    showExitMsg(MessageDefine::handleMessageSitDown(code));
    postEvent(E_SITDOWN_FAILED);
}

// ---- app callbacks ----

void GameControllerBase::onCustomFaceDownloaded(const std::string&) { postEvent(E_APP_FACE_DOWNLOADED); }

void GameControllerBase::onAppDidEnterBackground() {
    removeGameSingal();
    postEvent(E_APP_DID_ENTER_BACKGROUND);
}

void GameControllerBase::onAppWillEnterForeground() {
    bindingGameSingal();
    if (foregroundMusic_) foregroundMusic_();
    postEvent(E_APP_WILL_ENTER_FOREGROUND);
    if (!_onGameResult && !_bBoxDismiss && _client) _client->sendInit();
}

// ---- tick and timer tasks ----

void GameControllerBase::onViewEnter() {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    if (_scheduleId != 0) scheduler->unscheduleHandle(_scheduleId);
    std::weak_ptr<GameControllerBase> weak = weak_from_this();
    _scheduleId = scheduler->scheduleHandle(
        [weak](float dt) {
            if (auto self = weak.lock()) self->countDownTimer(dt);
        },
        kTickSeconds, false);
}

void GameControllerBase::onViewExit() {
    if (_scheduleId != 0) engine::Director::getInstance()->getScheduler()->unscheduleHandle(_scheduleId);
    _scheduleId = 0;
}

void GameControllerBase::addTimerTask(double time, TimerCallback cb, std::optional<std::string> tag, std::any data,
                                      bool isRepeat) {
    TimerTask task;
    task.time = time;
    task.cb = std::move(cb);
    task.tag = std::move(tag);
    task.id = ++_timerTaskId;
    task.isRepeat = isRepeat;
    task.data = std::move(data);
    _timerTask.push_back(std::move(task));
}

void GameControllerBase::removeTimerTaskByTag(const std::string& tag) {
    std::erase_if(_timerTask, [&](const TimerTask& t) { return t.tag && *t.tag == tag; });
}

void GameControllerBase::removeTimerTask(int id) {
    std::erase_if(_timerTask, [&](const TimerTask& t) { return t.id == id; });
}

void GameControllerBase::countDownTimer(double dt) {
    std::vector<int> ids;
    for (const auto& t : _timerTask) ids.push_back(t.id);
    std::weak_ptr<int> alive = _alive;
    for (int id : ids) {
        auto it = std::find_if(_timerTask.begin(), _timerTask.end(), [id](const TimerTask& t) { return t.id == id; });
        if (it == _timerTask.end()) continue;  // removed by an earlier callback
        it->tick += dt;
        if (it->tick < it->time) continue;
        TimerCallback cb = it->cb;
        std::any data = it->data;
        if (it->isRepeat)
            it->tick = 0;
        else
            _timerTask.erase(it);
        if (cb) cb(data);
        if (alive.expired()) return;  // the callback ended the run
    }
}

void GameControllerBase::resetSceneTime() { _sceneTimeStart = engine::WallClock::instance().nowSeconds(); }

std::int64_t GameControllerBase::getSceneTime() const {
    return std::max<std::int64_t>(0, engine::WallClock::instance().nowSeconds() - _sceneTimeStart);
}

}  // namespace lomj

#include "hall/controller/MatchRoomDaemon.h"

#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/GameAppInfo.h"
#include "native/GameAppRuntime.h"
#include "native/MessageBoxLayer.h"
#include "native/Myself.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomInfo.h"
#include "native/RoomSession.h"
#include "native/SessionMgr.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using Session = native::RoomSession::EventType;
using Result = ServiceString::LoginResult;

void plainBox(const std::string& text) { native::MessageBoxLayer::show(text); }

// The chosen event values as hub arguments (a missing one as null), then the room id.
HubArgs valuesThenRoom(const native::EventArgs& args, std::initializer_list<std::size_t> picks, std::int64_t room) {
    native::EventArgs picked;
    for (auto i : picks) picked.push_back(native::argAt(args, i));
    const HubArgs values = HallEventAdapters::hubArgsOf(picked);
    std::vector<HubArg> out(values.begin(), values.end());
    out.emplace_back(room);
    return HubArgs(std::move(out));
}

}  // namespace

std::shared_ptr<MatchRoomDaemon> MatchRoomDaemon::create(std::shared_ptr<native::RoomInfo> roomInfo) {
    auto daemon = std::make_shared<MatchRoomDaemon>(std::move(roomInfo));
    daemon->initRoomSession();
    return daemon;
}

HallDataMgr::MatchDaemonFactory MatchRoomDaemon::factory() {
    return [](const std::shared_ptr<native::RoomInfo>& room) -> std::shared_ptr<HallDataMgr::MatchDaemon> { return create(room); };
}

MatchRoomDaemon::MatchRoomDaemon(std::shared_ptr<native::RoomInfo> roomInfo) : _roomInfo(std::move(roomInfo)) {}

MatchRoomDaemon::~MatchRoomDaemon() {
    // The session outlives nobody: a daemon that goes closes its room.
    if (_roomSession) {
        _roomSession->UnregisterScriptHandler(this);
        _roomSession->Close();
        if (native::theSessionMgr) native::theSessionMgr->RemoveRoomSession(_roomSession->GetId());
    }
}

std::int64_t MatchRoomDaemon::roomId() const { return _roomInfo ? _roomInfo->GetId() : 0; }

void MatchRoomDaemon::initRoomSession() {
    if (!native::theSessionMgr || !_roomInfo) return;
    _roomSession = native::theSessionMgr->CreateRoomSession(_roomInfo);
    if (!_roomSession) {
        engine::Log::line("MatchRoomDaemon: no room session for room " + std::to_string(roomId()));
        return;
    }
    subscribeSession();
    subscribeHub();
    setClientIdentity();
}

void MatchRoomDaemon::subscribeSession() {
    std::weak_ptr<MatchRoomDaemon> weak = weak_from_this();
    auto on = [this, weak](int eventId, void (MatchRoomDaemon::*handler)(const native::EventArgs&)) {
        _roomSession->RegisterScriptHandler(
            eventId,
            [weak, handler](const native::EventArgs& args) {
                if (auto self = weak.lock()) ((*self).*handler)(args);
            },
            native::ScriptOwner(shared_from_this()));
    };
    auto onPlain = [this, weak](int eventId, void (MatchRoomDaemon::*handler)()) {
        _roomSession->RegisterScriptHandler(
            eventId,
            [weak, handler](const native::EventArgs&) {
                if (auto self = weak.lock()) ((*self).*handler)();
            },
            native::ScriptOwner(shared_from_this()));
    };
    onPlain(Session::EVENT_CONNECT_SUCCESS, &MatchRoomDaemon::onConnectSuccess);
    onPlain(Session::EVENT_CONNECT_CLOSED, &MatchRoomDaemon::onConnectClosed);
    on(Session::EVENT_CONNECT_FAILED, &MatchRoomDaemon::onConnectFailed);
    onPlain(Session::EVENT_LOGIN_SUCCESS, &MatchRoomDaemon::onLoginSuccess);
    on(Session::EVENT_LOGIN_ERROR, &MatchRoomDaemon::onLoginFailed);
    onPlain(Session::EVENT_INFO_INIT_FINISHED, &MatchRoomDaemon::onInfoInitFinished);
    on(Session::EVENT_MATCH_STATUS, &MatchRoomDaemon::onMatchStatusUpdate);
    onPlain(Session::EVENT_LOGIN_OTHER_WHERE, &MatchRoomDaemon::onLoginOtherWhere);
    on(Session::EVENT_MATCH_ENDED, &MatchRoomDaemon::onMatchEnded);
}

void MatchRoomDaemon::subscribeHub() {
    if (!theHallEventMgr) return;
    std::weak_ptr<MatchRoomDaemon> weak = weak_from_this();
    const HallEventMgr::Owner owner(shared_from_this());
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_APP_RESET, owner, [weak](const HubArgs&) {
        if (auto self = weak.lock()) self->reset();
    });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_SWITCH_HALL_SCENE, owner, [weak](const HubArgs&) {
        if (auto self = weak.lock()) self->onSwitchToHallScene();
    });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_START_APP, owner, [weak](const HubArgs& args) {
        if (auto self = weak.lock()) self->onStartGameApp(args);
    });
}

void MatchRoomDaemon::setClientIdentity() {
    if (native::thePlazaController)
        if (auto hallApp = native::thePlazaController->getPlazaAppInfo()) _roomSession->SetClientVersion(hallApp->GetAppVersion());
    const std::string channel = theTazuAppHelper ? theTazuAppHelper->getAppChannel() : std::string();
    _roomSession->SetClientId((theConfigMgr ? theConfigMgr->GetAppName() : std::string()) + ".mobile." + channel);
    _roomSession->SetClientType(2);
    _roomSession->SetDeviceName(theTazuAppHelper ? theTazuAppHelper->getDeviceName().value_or("") : std::string());
    _roomSession->SetAppId(theConfigMgr ? theConfigMgr->GetAppId() : 0);
    _roomSession->SetOsName(engine::Platform::instance().osName());
}

void MatchRoomDaemon::connect() {
    if (!_roomSession) return;
    std::weak_ptr<MatchRoomDaemon> weak = weak_from_this();
    native::WaitingLayer::show(true, true, 0, [weak](native::WaitingLayer* layer) {
        auto self = weak.lock();
        if (!self || !layer || layer->getResult() != native::WAITINGLAYER_RESULT_CANCEL) return;
        self->reset();
        self->initRoomSession();
    });
    _roomSession->Connect(0);
}

void MatchRoomDaemon::login() {
    if (!_roomSession) return;
    const auto* plaza = native::thePlazaController;
    const auto* me = native::theMyself;
    const int type = plaza ? plaza->getLoginType() : ServiceString::GlobalDef::LOGIN_T_USER_NAME;
    if (type == ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM && plaza) {
        _roomSession->SendThirdPlatformLogin(plaza->getUserId(), plaza->getPlatformId(), plaza->getAccessToken(), _deviceId, "");
    } else if (type == ServiceString::GlobalDef::LOGIN_T_MOBILE && plaza) {
        _roomSession->SendLoginWithToken(plaza->getUserId(), plaza->getAccessToken(), "", _deviceId);
    } else if ((me && (me->GetPasswd() == HallConstants::EMPTY_MD5_STRING ||
                       me->GetUserType() == ServiceString::UserDefine::UT_GUEST)) ||
               type == ServiceString::GlobalDef::LOGIN_T_GUEST) {
        _roomSession->SendGuestLogin(plaza ? plaza->getGuestSerialId() : std::string());
    } else if (me) {
        _roomSession->SendLogin(me->GetId(), me->GetPasswd(), "", _deviceId);
    }
}

void MatchRoomDaemon::reset() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(HallEventMgr::Owner(shared_from_this()));
    if (!_roomSession) return;
    _roomSession->UnregisterScriptHandler(native::ScriptOwner(shared_from_this()));
    _roomSession->Close();
    if (native::theSessionMgr) native::theSessionMgr->RemoveRoomSession(_roomSession->GetId());
    _roomSession.reset();
    _isConnect = false;
}

void MatchRoomDaemon::raise(HallEventId id, HubArgs args) const {
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(id, args);
}

void MatchRoomDaemon::onConnectSuccess() {
    raise(HallEventType::EVENT_ROOM_CONNECT_SUCCESS, {roomId()});
    _deviceId = native::theAppDelegateBase ? native::theAppDelegateBase->getDeviceId() : std::string();
    _isConnect = true;
    login();
}

void MatchRoomDaemon::onConnectFailed(const native::EventArgs& args) {
    raise(HallEventType::EVENT_ROOM_CONNECT_FAILED, valuesThenRoom(args, {0, 1}, roomId()));
    _isConnect = false;
    native::WaitingLayer::show(false);
}

void MatchRoomDaemon::onConnectClosed() {
    raise(HallEventType::EVENT_ROOM_CONNECT_CLOSED, {roomId()});
    _isConnect = false;
    _isRestartApp = false;
    _matchTimerName.reset();
    native::WaitingLayer::show(false);
    raise(HallEventType::EVENT_CONNECT_CLOSED, {HubArg::shared(_roomInfo)});
    // Only the loss of a running match game is handled here; reconnecting
    // a signed-up player belongs to the sign-up side.
    if (gameRunsOnThisRoom()) {
        native::MessageBoxLayer::show(ClientString::STRING_ROOM_CONNECT_CLOSED2, native::MSGBOX_TYPE_OK,
                                      [](native::MessageBoxLayer* box) {
                                          if (box && box->getResult() == native::MSGBOX_RESULT_OK && native::thePlazaController)
                                              native::thePlazaController->swithToHallScene();
                                      });
    }
}

void MatchRoomDaemon::onLoginSuccess() { raise(HallEventType::EVENT_ROOM_LOGIN_SUCCESS, {roomId()}); }

void MatchRoomDaemon::onLoginFailed(const native::EventArgs& args) {
    const auto code = static_cast<int>(native::argAt(args, 0).asInt());
    const std::string message = native::argAt(args, 1).asString();
    raise(HallEventType::EVENT_ROOM_LOGIN_ERROR, valuesThenRoom(args, {1, 2}, roomId()));
    native::WaitingLayer::show(false);
    _isConnect = false;
    if (!message.empty()) {
        plainBox(message);
        return;
    }
    if (code == Result::LOGIN_ERR_SUCCESS) {
        onLoginSuccess();
        return;
    }
    plainBox(loginErrorText(code));
}

void MatchRoomDaemon::onInfoInitFinished() {
    native::WaitingLayer::show(false);
    raise(HallEventType::EVENT_ROOM_INFO_INIT_FINISHED, {roomId()});
    if (_roomSession) _roomSession->SetSendRequestId(1);
}

void MatchRoomDaemon::onMatchStatusUpdate(const native::EventArgs& args) {
    raise(HallEventType::EVENT_ROOM_MATCH_STATUS, valuesThenRoom(args, {0}, roomId()));
}

void MatchRoomDaemon::onLoginOtherWhere() {
    raise(HallEventType::EVENT_ROOM_LOGIN_OTHER_WHERE, {roomId()});
    plainBox(ClientString::STRING_LOGIN_OTHER_WHERE);
    raise(HallEventType::EVENT_MATCH_CLOSED, {});
}

void MatchRoomDaemon::onMatchEnded(const native::EventArgs& args) {
    raise(HallEventType::EVENT_ROOM_MATCH_ENDED, valuesThenRoom(args, {0}, roomId()));
}

bool MatchRoomDaemon::gameRunsOnThisRoom() const {
    const auto* runtime = native::theGameAppRuntime;
    if (!runtime || !runtime->IsStarted()) return false;
    auto running = runtime->GetRoomSession();
    return running && running->GetId() == roomId();
}

void MatchRoomDaemon::startApp() {
    const auto* runtime = native::theGameAppRuntime;
    if (runtime && runtime->IsStarted()) {
        auto running = runtime->GetRoomSession();
        const bool ours = running && ((_roomSession && running->GetId() == _roomSession->GetId()) || running->GetId() == roomId());
        if (ours) return;
        std::weak_ptr<MatchRoomDaemon> weak = weak_from_this();
        native::MessageBoxLayer::show(ClientString::STRING_SWITCH_OTHER_GAMEROOM, native::MSGBOX_TYPE_OK_CANCEL,
                                      [weak](native::MessageBoxLayer* box) {
                                          auto self = weak.lock();
                                          if (!self || !box || box->getResult() != native::MSGBOX_RESULT_OK) return;
                                          self->_isSwitchGameApp = true;
                                          if (native::theGameAppRuntime) native::theGameAppRuntime->Exit();
                                      });
        return;
    }
    std::shared_ptr<native::GameAppInfo> app;
    if (native::thePlazaController && _roomInfo && native::Capabilities::has("getGameAppInfo"))
        app = native::thePlazaController->getGameAppInfo(_roomInfo->GetGameId());
    if (!app) {
        native::MessageBoxLayer::show(ClientString::STRING_START_GAME_FAILD, native::MSGBOX_TYPE_OK);
        return;
    }
    _isStarting = true;
    app->StartAppFromScript(_roomSession);
}

void MatchRoomDaemon::onStartGameApp(const HubArgs& args) {
    const bool ok = args.size() > 0 && args[0].toBool();
    const auto room = args.size() > 1 ? args[1].toInt(-1) : -1;
    if (ok || !_isStarting || room != roomId()) return;
    _isStarting = false;
    native::MessageBoxLayer::show(ClientString::STRING_START_GAME_FAILD, native::MSGBOX_TYPE_OK);
}

void MatchRoomDaemon::onSwitchToHallScene() {
    if (!_isSwitchGameApp) return;
    startApp();
    _isSwitchGameApp = false;
}

void MatchRoomDaemon::addMatchTimer() {
    if (!_matchTimerName || gameRunsOnThisRoom()) return;
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildByName(*_matchTimerName)) return;
    engine::Log::line("MatchRoomDaemon: no countdown bubble on this build");
}

std::string MatchRoomDaemon::loginErrorText(int code) {
    switch (code) {
    case Result::LOGIN_ERR_USER_NOT_EXIST: return ClientString::STRING_LOGIN_ERR_USER_NOT_EXIST;
    case Result::LOGIN_ERR_PASS_WRONG: return ClientString::STRING_LOGIN_PASS_WRONG;
    case Result::LOGIN_ERR_FULL: return ClientString::STRING_ROOM_FULL;
    case Result::LOGIN_ERR_NO_RIGHT: return ClientString::STRING_ROOM_NO_RIGHT;
    case Result::LOGIN_ERR_LOCKED: return ClientString::STRING_ROOM_USER_LOCKED;
    case Result::LOGIN_ERR_CLIENT_MISMATCH: return ClientString::STRING_ROOM_CLIENT_MISMATCH;
    case Result::LOGIN_ERR_LOCK_WELATH_FAILED: return ClientString::STRING_ROOM_WEALTH_LOCKED;
    case Result::LOGIN_ERR_NOT_ALLOWED: return ClientString::STRING_ROOM_NOT_ALLOWED_IN;
    case Result::LOGIN_ERR_USER_NOT_ALLOWED: return ClientString::STRING_ROOM_USER_NOT_ALLOWED;
    case Result::LOGIN_ERR_IP_NOT_ALLOWED: return ClientString::STRING_ROOM_IP_NOT_ALLOWED;
    case Result::LOGIN_ERR_OUT_OF_TIME_RANGE: return ClientString::STRING_ROOM_OUT_OF_TIME_RANGE;
    case Result::LOGIN_ERR_MATCH_NOT_BEGIN: return ClientString::STRING_ROOM_MATCH_NOT_BEGIN;
    case Result::LOGIN_ERR_NEED_ROOMPASS: return ClientString::STRING_ROOM_NEED_ROOMPASS;
    case Result::LOGIN_ERR_ROOMPASS_WRONG: return ClientString::STRING_ROOM_ROOMPASS_WRONG;
    case Result::LOGIN_ERR_GUEST_NOT_ALLOWED: return ClientString::STRING_ROOM_GUEST_NOT_ALLOWED;
    case Result::LOGIN_ERR_LOCKED_IN_GAME: return ClientString::STRING_ROOM_LOCKED_IN_GAME;
    case Result::LOGIN_ERR_NOT_REAL_AUTH_NAME: return ClientString::STRING_ROOM_NOT_REAL_AUTH_NAME;
    case Result::LOGIN_ERR_ACCESS_TOKEN_WRONG: return ClientString::STRING_ROOM_ACCESS_TOKEN_WRONG;
    default: break;
    }
    std::string text = ClientString::STRING_ROOM_LOGIN_ERROR;
    const std::string mark = "$ErrorId$";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(code));
    return text;
}

}  // namespace hall

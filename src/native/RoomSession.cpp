#include "native/RoomSession.h"

#include "engine/Log.h"
#include "native/LocalWorld.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/SessionMgr.h"
#include "native/TimeRange.h"

namespace native {

namespace {
// Sit-down refused because no table service plays this room.
constexpr int kSitDownNoTable = 24;
const std::string kSecret = NativeControl::kRedacted;
}  // namespace

RoomSession::RoomSession(std::shared_ptr<RoomInfo> room) : room_(std::move(room)) {}

RoomSession::~RoomSession() = default;

void RoomSession::note(const std::string& op, std::vector<std::string> args) const {
    if (theNativeControl) {
        args.insert(args.begin(), std::to_string(GetId()));
        theNativeControl->record("RoomSession::" + op, std::move(args));
    }
}

void RoomSession::postEvent(int eventTypeId, EventArgs args) {
    std::weak_ptr<RoomSession> weak = weak_from_this();
    postNative([weak, eventTypeId, args = std::move(args)] {
        auto self = weak.lock();
        if (self && !self->closed_) self->fireEvent(eventTypeId, args);
    });
}

void RoomSession::Connect(int) {
    note("Connect");
    closed_ = false;
    connecting_ = true;
    int code = 0;
    if (theNativeControl) code = theNativeControl->takeAnswerCode("RoomSession::Connect").value_or(0);
    std::weak_ptr<RoomSession> weak = weak_from_this();
    postNative([weak, code] {
        auto self = weak.lock();
        if (!self || self->closed_) return;
        self->connecting_ = false;
        self->connected_ = code == 0;
        if (code == 0)
            self->fireEvent(EventType::EVENT_CONNECT_SUCCESS);
        else
            self->fireEvent(EventType::EVENT_CONNECT_FAILED, {code, 0});
    });
}

void RoomSession::Close() {
    if (closed_) return;
    note("Close");
    closed_ = true;
    connected_ = false;
    loggedIn_ = false;
    if (theSessionMgr && theSessionMgr->GetTableService()) theSessionMgr->GetTableService()->onSessionClosed(*this);
}

void RoomSession::answerLogin(std::int64_t userId, bool credentialsOk) {
    if (!theLocalWorld) return;
    std::weak_ptr<RoomSession> weak = weak_from_this();
    postNative([weak] {
        if (auto self = weak.lock()) self->loggedIn_ = true;
    });
    theLocalWorld->roomLogin(shared_from_this(), userId, credentialsOk);
}

void RoomSession::SendThirdPlatformLogin(std::int64_t userId, const std::string& platformId, const std::string& token,
                                         const std::string& deviceId, const std::string&) {
    note("SendThirdPlatformLogin", {std::to_string(userId), platformId, kSecret, deviceId});
    const auto* acc = theLocalWorld ? theLocalWorld->account(userId) : nullptr;
    answerLogin(userId, acc && acc->thirdPlatformId == platformId && !token.empty() && acc->thirdToken == token);
}

void RoomSession::SendLoginWithToken(std::int64_t userId, const std::string& token, const std::string&,
                                     const std::string& deviceId) {
    note("SendLoginWithToken", {std::to_string(userId), kSecret, deviceId});
    const auto* acc = theLocalWorld ? theLocalWorld->account(userId) : nullptr;
    answerLogin(userId, acc && !token.empty() && acc->mobileToken == token);
}

void RoomSession::SendGuestLogin(const std::string& serial, const std::string&) {
    note("SendGuestLogin", {kSecret});
    std::int64_t userId = theMyself ? theMyself->GetId() : 0;
    const auto* acc = theLocalWorld ? theLocalWorld->account(userId) : nullptr;
    bool ok = acc && (acc->guestSerial == serial || acc->passwdDigest == EMPTY_MD5_STRING);
    answerLogin(userId, ok);
}

void RoomSession::SendLogin(std::int64_t userId, const std::string& passwordHash, const std::string&,
                            const std::string& deviceId) {
    note("SendLogin", {std::to_string(userId), kSecret, deviceId});
    const auto* acc = theLocalWorld ? theLocalWorld->account(userId) : nullptr;
    answerLogin(userId, acc && !passwordHash.empty() && acc->passwdDigest == passwordHash);
}

void RoomSession::LoginAsMyself() {
    note("LoginAsMyself");
    std::int64_t userId = theMyself ? theMyself->GetId() : 0;
    answerLogin(userId, theLocalWorld && theLocalWorld->currentUserId() == userId && userId != 0);
}

void RoomSession::SendUserSignMatch() {
    note("SendUserSignMatch");
    if (theLocalWorld) theLocalWorld->signMatch(shared_from_this());
}

void RoomSession::SendQuitMatch() {
    note("SendQuitMatch");
    if (theLocalWorld) theLocalWorld->quitMatch(shared_from_this());
}

void RoomSession::SendConfirmEntryMatch() { note("SendConfirmEntryMatch"); }

void RoomSession::SendMatchTable() { note("SendMatchTable"); }

void RoomSession::SendSysSync() {
    note("SendSysSync");
    std::weak_ptr<RoomSession> weak = weak_from_this();
    std::int64_t now = nativeTime();
    postNative([weak, now] {
        if (auto self = weak.lock()) self->serverTime_ = now;
    });
}

void RoomSession::SendSitdown(int tableId, int chairId, const std::string& password) {
    note("SendSitdown", {std::to_string(tableId), std::to_string(chairId)});
    if (theSessionMgr && theSessionMgr->GetTableService()) {
        theSessionMgr->GetTableService()->onSitDown(shared_from_this(), tableId, chairId, password);
        return;
    }
    engine::Log::line("RoomSession: no table service plays room " + std::to_string(GetId()));
    postEvent(EventType::USER_SITDOWN, {kSitDownNoTable});
}

void RoomSession::SendUpdateGeolocation(double latitude, double longitude, int) {
    note("SendUpdateGeolocation", {std::to_string(latitude), std::to_string(longitude)});
    if (myself_) {
        myself_->latitude = latitude;
        myself_->longitude = longitude;
    }
}

void RoomSession::SendDismissBox() {
    note("SendDismissBox");
    if (theSessionMgr && theSessionMgr->GetTableService())
        theSessionMgr->GetTableService()->onDismissBox(shared_from_this());
}

}  // namespace native

namespace native {

std::shared_ptr<GameFrameTransport> RoomSession::CreateFrameTransport() {
    note("CreateFrameTransport");
    auto* service = theSessionMgr ? theSessionMgr->GetTableService() : nullptr;
    auto transport = service ? service->createFrameTransport(shared_from_this()) : nullptr;
    if (!transport) engine::Log::line("RoomSession: no table service carries the games of room " + std::to_string(GetId()));
    return transport;
}

}  // namespace native

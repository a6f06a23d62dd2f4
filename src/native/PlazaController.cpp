#include "native/PlazaController.h"

#include "engine/Log.h"
#include "native/ConfigMgr.h"
#include "native/LocalWorld.h"
#include "native/MD5String.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/TimeRange.h"

namespace native {

void PlazaController::note(const std::string& op, std::vector<std::string> args) const {
    if (theNativeControl) theNativeControl->record("PlazaController::" + op, std::move(args));
}

void PlazaController::setLoginType(int type) {
    loginType_ = type;
    note("setLoginType", {std::to_string(type)});
}

void PlazaController::setUserName(const std::string& name) {
    userName_ = name;
    note("setUserName", {name});
}

void PlazaController::setUserPwd(const std::string& digest) {
    userPwd_ = digest;
    note("setUserPwd", {NativeControl::kRedacted});
}

void PlazaController::setUserId(std::int64_t uid) {
    userId_ = uid;
    note("setUserId", {std::to_string(uid)});
}

void PlazaController::setAccessToken(const std::string& token) {
    accessToken_ = token;
    note("setAccessToken", {NativeControl::kRedacted});
}

void PlazaController::setLoginMobilephoneNum(const std::string& number) {
    mobileNum_ = number;
    note("setLoginMobilephoneNum", {number});
}

void PlazaController::setGuestSerialId(const std::string& serial) {
    guestSerial_ = serial;
    note("setGuestSerialId", {NativeControl::kRedacted});
}

std::string PlazaController::getUserPassword(const std::string& plain) const { return MD5String(plain); }

void PlazaController::setThirdPlatform(std::int64_t userId, const std::string& thirdPlatformId,
                                       const std::string& accessToken, bool hasBankPwd, const std::string&) {
    userId_ = userId;
    platformId_ = thirdPlatformId;
    accessToken_ = accessToken;
    thirdHasBankPwd_ = hasBankPwd;
    note("setThirdPlatform", {std::to_string(userId), thirdPlatformId, NativeControl::kRedacted, hasBankPwd ? "true" : "false"});
}

std::string PlazaController::getSerialId(const std::string& mac) const {
    return MD5String("guest-serial:" + mac).substr(0, 24);
}

void PlazaController::connectPlaza() {
    note("connectPlaza", {std::to_string(loginType_)});
    if (!theLocalWorld) return;
    LocalWorld::LoginRequest req;
    req.type = loginType_;
    req.userName = userName_;
    req.passwdDigest = userPwd_;
    req.userId = userId_;
    req.token = accessToken_;
    req.mobile = mobileNum_;
    req.platformId = platformId_;
    req.guestSerial = guestSerial_;
    initFinished_ = false;
    theLocalWorld->login(req);
}

void PlazaController::loginPlaza(bool silent) {
    note("loginPlaza", {silent ? "true" : "false"});
    if (!theConfigMgr) return;
    auto last = theConfigMgr->GetLastLoginAccount();
    // Mobile credentials set just before take precedence over the saved ones.
    if (loginType_ == GlobalDef::LOGIN_T_MOBILE && userId_ != 0 && !accessToken_.empty()) {
        connectPlaza();
        return;
    }
    if (!last) {
        engine::Log::line("PlazaController: no saved account to log in with");
        return;
    }
    loginType_ = last->loginType;
    userId_ = last->userId;
    userName_ = last->userName;
    userPwd_ = last->userPasswd;
    accessToken_ = last->accessToken;
    platformId_ = last->thirdPlatformId;
    mobileNum_ = last->mobileNum;
    if (loginType_ == GlobalDef::LOGIN_T_GUEST && guestSerial_.empty() && theLocalWorld) {
        if (const auto* acc = theLocalWorld->account(last->userId)) guestSerial_ = acc->guestSerial;
    }
    connectPlaza();
}

void PlazaController::setUserInfoForPlugin() { note("setUserInfoForPlugin"); }

void PlazaController::saveAccount() {
    if (!theConfigMgr || !theMyself || theMyself->GetId() == 0) return;
    AccountInfo record;
    if (auto saved = theConfigMgr->FindAccount(theMyself->GetId())) record = *saved;
    record.userId = theMyself->GetId();
    record.userName = theMyself->GetAccount();
    record.userPasswd = theMyself->GetPasswd();
    record.faceId = theMyself->GetFaceId();
    record.customFaceId = theMyself->GetCustomFace();
    record.loginType = loginType_;
    if (!accessToken_.empty()) {
        record.accessToken = accessToken_;
        record.tokenExpireTime = nativeTime() + 30 * 24 * 3600;
    }
    if (loginType_ == GlobalDef::LOGIN_T_THIRD_PLATFORM) record.thirdPlatformId = platformId_;
    if (!mobileNum_.empty()) record.mobileNum = mobileNum_;
    record.bankPasswd = theMyself->GetBankPasswd();
    note("saveAccount", {std::to_string(record.userId)});
    theConfigMgr->SaveAccount(record);
}

void PlazaController::swithToHallScene() {
    note("swithToHallScene");
    postNative([] {
        if (thePlazaController) thePlazaController->fireEvent(EventType::EVENT_SWITCH_HALL_SCENE);
    });
}

std::string PlazaController::formatTimeToString(std::int64_t nativeTime) const {
    return nativeTime <= 0 ? "0" : std::to_string(nativeTime);
}

void PlazaController::resetRemoteAssets() { note("resetRemoteAssets"); }

std::shared_ptr<GameAppInfo> PlazaController::getGameAppInfo(std::int64_t gameId) const {
    return theLocalWorld ? theLocalWorld->gameApp(gameId) : nullptr;
}

void PlazaController::checkUpdateGame(std::int64_t gameId) {
    note("checkUpdateGame", {std::to_string(gameId)});
    if (theLocalWorld) theLocalWorld->checkUpdateGame(gameId);
}

void PlazaController::updateGameApp(const std::shared_ptr<GameAppInfo>& info) {
    note("updateGameApp", {info ? std::to_string(info->GetGameId()) : "nil"});
    if (theLocalWorld && info) theLocalWorld->updateGameApp(info->GetGameId());
}

void PlazaController::tryCreateGameBox(std::int64_t gameId, int boxRound, std::int64_t baseScore,
                                       const std::string& options, int duration, int payRule, int reqChairCount,
                                       bool reqCanStart) {
    note("tryCreateGameBox", {std::to_string(gameId), std::to_string(boxRound), std::to_string(baseScore), options,
                              std::to_string(duration), std::to_string(payRule), std::to_string(reqChairCount),
                              reqCanStart ? "true" : "false"});
    if (theLocalWorld) theLocalWorld->createBox(gameId, boxRound, baseScore, options, reqChairCount);
}

void PlazaController::tryEnterGameBox(std::int64_t code) {
    note("tryEnterGameBox", {std::to_string(code)});
    if (theLocalWorld) theLocalWorld->enterBox(code);
}

}  // namespace native

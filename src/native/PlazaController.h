#pragma once
// The lobby controller (thePlazaController): login type and credentials,
// connecting and logging in, the saved account, game modules and their
// updates, private rooms, and requests to rebuild the hall or the login
// scene.
#include "native/GameAppInfo.h"
#include "native/ScriptEventSource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native {

class PlazaController : public ScriptEventSource {
public:
    struct EventType {
        enum : int {
            EVENT_GAMEAPP_UPDATE_STATUS_CHANGED = 200,  // (GameAppInfo)
            EVENT_SWITCH_HALL_SCENE,
            EVENT_SWITCH_LOGIN_SCENE,
            EVENT_ADD_CLOSE_LAYER,
            EVENT_ADD_RECHARGE_LAYER,
            EVENT_ADD_QUICK_RECHARGE_LAYER,  // (wealth to reach)
            EVENT_SHOW_TOAST_LAYER,          // (text, seconds)
        };
    };

    // The login setters appear in the operation log; secrets as "***".
    void setLoginType(int type);
    int getLoginType() const { return loginType_; }
    void setUserName(const std::string& name);
    const std::string& getUserName() const { return userName_; }
    void setUserPwd(const std::string& digest);
    // The digest the next user-name login sends (a secret: never logged).
    const std::string& getUserPwd() const { return userPwd_; }
    // The digest of a typed password as stored and sent: MD5 hex.
    std::string getUserPassword(const std::string& plain) const;
    void setUserId(std::int64_t uid);
    std::int64_t getUserId() const { return userId_; }
    void setAccessToken(const std::string& token);
    const std::string& getAccessToken() const { return accessToken_; }
    void setLoginMobilephoneNum(const std::string& number);
    const std::string& getLoginMobilephoneNum() const { return mobileNum_; }
    void setThirdPlatform(std::int64_t userId, const std::string& thirdPlatformId, const std::string& accessToken,
                          bool hasBankPwd, const std::string& extra = "");
    const std::string& getPlatformId() const { return platformId_; }
    void setGuestSerialId(const std::string& serial);
    const std::string& getGuestSerialId() const { return guestSerial_; }
    // Guest serial derived from a MAC address text (stable for the same MAC).
    std::string getSerialId(const std::string& mac) const;

    // Connects and logs in with what was set. Success: the session's
    // EVENT_LOGIN_SUCCESS then EVENT_PLAZA_INIT_FINISHED; a refusal is shown
    // by the core in a message box and raises no event.
    void connectPlaza();
    // Logs in with the last saved account, honouring mobile credentials set
    // just before.
    void loginPlaza(bool silent = false);
    void setUserInfoForPlugin();
    // Stores the current account with its remembered bank password.
    void saveAccount();
    bool isPlazaInitFinished() const { return initFinished_; }
    // Optional member (Capabilities "getReconnectTimes"): -1 when not
    // reconnecting, else the attempt number.
    int getReconnectTimes() const { return reconnectTimes_; }
    void swithToHallScene();

    std::string formatTimeToString(std::int64_t nativeTime) const;
    std::string getVersion() const { return version_; }
    std::shared_ptr<GameAppInfo> getPlazaAppInfo() const { return plazaApp_; }
    bool is64bit() const { return true; }
    void resetRemoteAssets();
    // Optional member (Capabilities "getGameAppInfo"); null for an unknown
    // game.
    std::shared_ptr<GameAppInfo> getGameAppInfo(std::int64_t gameId) const;
    void checkUpdateGame(std::int64_t gameId);
    void updateGameApp(const std::shared_ptr<GameAppInfo>& info);
    void setSelectGameId(std::int64_t gameId) { selectGameId_ = gameId; }
    std::int64_t getSelectGameId() const { return selectGameId_; }
    void tryCreateGameBox(std::int64_t gameId, int boxRound, std::int64_t baseScore, const std::string& options,
                          int duration, int payRule, int reqChairCount = 0, bool reqCanStart = false);
    void tryEnterGameBox(std::int64_t code);
    std::int64_t getBoxId() const { return boxId_; }

    // --- the lobby side --------------------------------------------------
    void setInitFinished(bool on) { initFinished_ = on; }
    void setReconnectTimes(int n) { reconnectTimes_ = n; }
    void setBoxId(std::int64_t code) { boxId_ = code; }
    void setVersion(const std::string& v) { version_ = v; }
    void setPlazaAppInfo(std::shared_ptr<GameAppInfo> info) { plazaApp_ = std::move(info); }

private:
    void note(const std::string& op, std::vector<std::string> args = {}) const;

    int loginType_ = 0;
    std::string userName_;
    std::string userPwd_;
    std::int64_t userId_ = 0;
    std::string accessToken_;
    std::string mobileNum_;
    std::string platformId_;
    bool thirdHasBankPwd_ = false;
    std::string guestSerial_;
    bool initFinished_ = false;
    int reconnectTimes_ = -1;
    std::string version_ = "3.3.0";
    std::shared_ptr<GameAppInfo> plazaApp_ = std::make_shared<GameAppInfo>();
    std::int64_t selectGameId_ = 0;
    std::int64_t boxId_ = 0;
};

}  // namespace native

#pragma once
// A connection to one room (its id is the room id): connect, log in to the
// room, match sign-up, seats, and the room's events. Match-room daemons hold
// one each; the runtime gives the running game its session.
#include "native/GameRoom.h"
#include "native/GameTable.h"
#include "native/RoomInfo.h"
#include "native/RoomUser.h"
#include "native/ScriptEventSource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native {

class GameFrameTransport;

class RoomSession : public ScriptEventSource, public std::enable_shared_from_this<RoomSession> {
public:
    struct EventType {
        enum : int {
            EVENT_CONNECT_SUCCESS = 500,
            EVENT_CONNECT_FAILED,
            EVENT_CONNECT_CLOSED,
            EVENT_LOGIN_SUCCESS,
            EVENT_LOGIN_ERROR,          // (code LoginResult, message text, value)
            EVENT_INFO_INIT_FINISHED,
            EVENT_MATCH_STATUS,         // (MatchInstance)
            EVENT_SIGN_MATCH,           // (code SIGN_MATCH_ERR_*)
            EVENT_QUIT_MATCH,           // (code QUIT_MATCH_ERR_*)
            EVENT_USER_UPDATE,          // (RoomUser)
            EVENT_LOGIN_OTHER_WHERE,
            EVENT_ROOM_MSG,             // (type, flags, text)
            EVENT_MATCH_ENDED,          // (value)
            EVENT_TABLE_UPDATE,         // (GameTable)
            EVENT_USER_DISMISSBOX,      // (value)
            USER_SITDOWN,               // (code SitDownResult)
        };
    };

    explicit RoomSession(std::shared_ptr<RoomInfo> room);
    ~RoomSession() override;

    std::int64_t GetId() const { return room_ ? room_->GetId() : 0; }
    std::shared_ptr<RoomInfo> GetRoomInfo() const { return room_; }

    void SetClientVersion(const std::string& v) { clientVersion_ = v; }
    void SetClientId(const std::string& v) { clientId_ = v; }
    void SetClientType(int v) { clientType_ = v; }
    void SetDeviceName(const std::string& v) { deviceName_ = v; }
    void SetAppId(std::int64_t v) { appId_ = v; }
    void SetOsName(const std::string& v) { osName_ = v; }

    // Answers EVENT_CONNECT_SUCCESS or EVENT_CONNECT_FAILED on a later step.
    void Connect(int flags = 0);
    void Close();
    bool IsClosed() const { return closed_; }
    bool IsConnected() const { return connected_; }
    bool IsLoggedIn() const { return loggedIn_; }

    // Room logins; each answers EVENT_LOGIN_SUCCESS then
    // EVENT_INFO_INIT_FINISHED, or EVENT_LOGIN_ERROR. Secrets are not logged.
    void SendThirdPlatformLogin(std::int64_t userId, const std::string& platformId, const std::string& token,
                                const std::string& deviceId, const std::string& extra = "");
    void SendLoginWithToken(std::int64_t userId, const std::string& token, const std::string& extra,
                            const std::string& deviceId);
    void SendGuestLogin(const std::string& serial, const std::string& extra = "");
    void SendLogin(std::int64_t userId, const std::string& passwordHash, const std::string& extra,
                   const std::string& deviceId);
    // Logs the logged-in lobby user in without a round of credentials (the
    // runtime's own entry into a room).
    void LoginAsMyself();

    void SetSendRequestId(int id) { requestId_ = id; }
    void SendUserSignMatch();
    void SendQuitMatch();
    void SendConfirmEntryMatch();
    void SendMatchTable();
    void SendSysSync();
    std::int64_t GetServerTime() const { return serverTime_; }
    std::shared_ptr<GameRoom> GetGameRoom() const { return gameRoom_; }
    std::shared_ptr<RoomUser> GetMyself() const { return myself_; }
    void SendSitdown(int tableId, int chairId, const std::string& password = "");
    void SendUpdateGeolocation(double latitude, double longitude, int flags = 0);
    void SendDismissBox();
    // The packet carrier for a game frame on this session, from the table
    // service the app registered; null (and a log line) without one.
    std::shared_ptr<GameFrameTransport> CreateFrameTransport();
    int GetNetworkLag() const { return networkLag_; }
    void SetNetworkLag(int ms) { networkLag_ = ms; }

    // --- the service side (table service, world, tests) -----------------
    // Raises an event on a later step, if the session still exists then.
    void postEvent(int eventTypeId, EventArgs args = {});
    void setGameRoom(std::shared_ptr<GameRoom> room) { gameRoom_ = std::move(room); }
    void setMyself(std::shared_ptr<RoomUser> user) { myself_ = std::move(user); }
    void setServerTime(std::int64_t t) { serverTime_ = t; }

private:
    void answerLogin(std::int64_t userId, bool credentialsOk);
    void note(const std::string& op, std::vector<std::string> args = {}) const;

    std::shared_ptr<RoomInfo> room_;
    std::string clientVersion_, clientId_, deviceName_, osName_;
    int clientType_ = 0;
    std::int64_t appId_ = 0;
    bool connecting_ = false;
    bool connected_ = false;
    bool loggedIn_ = false;
    bool closed_ = false;
    int requestId_ = 0;
    std::int64_t serverTime_ = 0;
    int networkLag_ = 30;
    std::shared_ptr<GameRoom> gameRoom_;
    std::shared_ptr<RoomUser> myself_;
};

}  // namespace native

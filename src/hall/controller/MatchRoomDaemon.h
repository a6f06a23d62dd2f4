#pragma once
// The daemon of one match room: it owns a room session of its own, apart from
// the session of a running game, connects and logs in to the room, reports
// the connection on the hub (ids 3001-3013), and starts the match's game
// module on that very session. The session data store makes and holds the
// daemons; a daemon that is reset drops its session and every subscription,
// and a daemon that is gone is never called again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hall/common/HubArg.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "native/EventArg.h"

namespace native {
class RoomInfo;
class RoomSession;
}  // namespace native

namespace hall {

class MatchRoomDaemon : public HallDataMgr::MatchDaemon, public std::enable_shared_from_this<MatchRoomDaemon> {
public:
    // The daemon with its session prepared (not connected).
    static std::shared_ptr<MatchRoomDaemon> create(std::shared_ptr<native::RoomInfo> roomInfo);
    // The store's maker of daemons.
    static HallDataMgr::MatchDaemonFactory factory();

    explicit MatchRoomDaemon(std::shared_ptr<native::RoomInfo> roomInfo);
    ~MatchRoomDaemon() override;

    // Makes the session, subscribes its events and the hub's, and sets the
    // client identity. Without a session the daemon stays unsubscribed.
    void initRoomSession();
    // A cancellable busy overlay, then the connection; cancelling renews the session.
    void connect() override;
    // The room login that fits the lobby login.
    void login();
    // Starts the match's game on this session, or offers to leave another running game first.
    void startApp();
    // Drops the session and every subscription; flags and names stay.
    void reset() override;

    std::shared_ptr<native::RoomSession> getRoomSession() const { return _roomSession; }
    const std::shared_ptr<native::RoomInfo>& geRoomInfo() const { return _roomInfo; }
    std::int64_t roomId() const override;
    void setMatchName(const std::string& name) override { _matchName = name; }
    const std::optional<std::string>& getMatchName() const { return _matchName; }
    void setSort(int sort) override { _sort = sort; }
    int getSort() const { return _sort; }
    std::optional<std::string> getMatchTimer() const override { return _matchTimerName; }
    void addMatchTimer() override;
    bool isConnect() const { return _isConnect; }
    bool isStarting() const { return _isStarting; }
    bool isSwitchGameApp() const { return _isSwitchGameApp; }

    // The message of a room login result without a server text.
    static std::string loginErrorText(int code);

private:
    void subscribeSession();
    void subscribeHub();
    void setClientIdentity();
    void onConnectSuccess();
    void onConnectFailed(const native::EventArgs& args);
    void onConnectClosed();
    void onLoginSuccess();
    void onLoginFailed(const native::EventArgs& args);
    void onInfoInitFinished();
    void onMatchStatusUpdate(const native::EventArgs& args);
    void onLoginOtherWhere();
    void onMatchEnded(const native::EventArgs& args);
    void onSwitchToHallScene();
    void onStartGameApp(const HubArgs& args);
    bool gameRunsOnThisRoom() const;
    void raise(HallEventId id, HubArgs args) const;

    std::shared_ptr<native::RoomInfo> _roomInfo;
    std::shared_ptr<native::RoomSession> _roomSession;
    bool _isConnect = false;
    bool _isStarting = false;
    bool _isSwitchGameApp = false;
    std::optional<std::string> _matchName;
    int _sort = 0;
    std::optional<std::string> _matchTimerName;
    std::string _deviceId;
};

}  // namespace hall

#pragma once
// The game's per-run controller between the native core and the table
// views: it owns the game client, binds the frame, room-session and app
// events, republishes them on the game event bus, and handles what concerns
// the whole game (kicks, dismissals, background, the ways back to the hall).
// It also runs the 0.2 s tick of the views' timer tasks.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lomj/controller/GameSceneHooks.h"
#include "lomj/models/core/GameClientEx.h"
#include "native/EventArg.h"

namespace native {
class GameFrameTransport;
class RoomSession;
class RoomUser;
class GameTable;
}  // namespace native

namespace lomj {

class GameControllerBase : public std::enable_shared_from_this<GameControllerBase> {
public:
    using UserPtr = std::shared_ptr<native::RoomUser>;
    using TimerCallback = std::function<void(const std::any& data)>;

    struct TimerTask {
        double tick = 0;
        double time = 0;
        TimerCallback cb;
        std::optional<std::string> tag;
        int id = 0;
        bool isRepeat = false;
        std::any data;
    };

    GameControllerBase() = default;
    virtual ~GameControllerBase();

    // Once per run, from the game scene's construction. The transport is the
    // running room session's unless one is given (tests, tools).
    virtual void init(std::shared_ptr<GameSceneHooks> rootLayer,
                      std::shared_ptr<native::GameFrameTransport> transport = nullptr);

    virtual void bindingAppSingal();
    virtual void bindingCommonSingal();
    virtual void bindingGameSingal() {}
    virtual void removeGameSingal() {}

    std::shared_ptr<GameSceneHooks> getRootLayer() const { return _rootLayer.lock(); }
    GameClientEx* getClient() const { return _client.get(); }
    // The client's table, a user of it, the own user: null when not known.
    std::shared_ptr<native::GameTable> getTable() const;
    UserPtr getChair(int chair) const;
    UserPtr getMySelf() const;
    std::uint16_t getMyChair() const;
    // True while the frame is being rebuilt or does not know its own user.
    bool isDateInvalidate() const;

    // View settings of a private room.
    void loadConfig();
    void gameExit(bool force = false);
    void showExitMsg(const std::string& text);
    void showDismissDialogLayer();
    void exitToHall();

    // ---- frame events ----
    virtual void handleFrameInitComplete();
    void handleUserCome(const UserPtr& user);
    void handleUserSit(const UserPtr& user);
    void handleUserReady(const UserPtr& user);
    void handleKickedBySystem(int reason);
    void handleUserLeft(const UserPtr& user);
    void handleUserOffline(const UserPtr& user);
    void handleUserReconnected(const UserPtr& user);
    void handleUserUpdate(const UserPtr& user);
    void handleUserCht(const std::string& msg, const UserPtr& sendUser);
    void handleGameDismiss(int reason);
    void handleSafeStandUp();
    void handleStandUpReq(const UserPtr& applicant, const std::string& msg, int leftSecond,
                          const std::string& ansRequest);
    void handleStandUpAns(int answer, const UserPtr& user);
    void handleFrameReset();
    void handleFrameReinit();
    // ---- room-session events ----
    void handleRoomMsg(int type, int flags, const std::string& text);
    void handleUpdateTable(const std::shared_ptr<native::GameTable>& table);
    void handleDismissRoom(const native::EventArg& value);
    void handleSitDownResult(int code);
    // ---- app callbacks ----
    void onCustomFaceDownloaded(const std::string& faceId);
    void onAppDidEnterBackground();
    void onAppWillEnterForeground();

    // ---- tick and timer tasks ----
    void onViewEnter();
    void onViewExit();
    void addTimerTask(double time, TimerCallback cb, std::optional<std::string> tag = std::nullopt,
                      std::any data = {}, bool isRepeat = false);
    void removeTimerTaskByTag(const std::string& tag);
    void removeTimerTask(int id);
    void countDownTimer(double dt);
    std::size_t timerTaskCount() const { return _timerTask.size(); }
    bool isTicking() const { return _scheduleId != 0; }

protected:
    void bindFrameEvents();
    void bindRoomEvents();
    void resetSceneTime();

    std::weak_ptr<GameSceneHooks> _rootLayer;
    std::shared_ptr<native::RoomSession> _roomSession;
    std::shared_ptr<GameClientEx> _client;
    std::optional<int> _leftReason;
    bool _gameDismiss = false;
    bool _onFrameReset = false;
    std::vector<TimerTask> _timerTask;
    int _timerTaskId = 0;
    std::uint64_t _scheduleId = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace lomj

#pragma once
// The game-module runtime (theGameAppRuntime): starts a game module on a
// room session, runs its entry, and ends it. Modules are registered by the
// app at start-up (game id to entry function).
#include "native/GameAppInfo.h"
#include "native/GameTreeNode.h"
#include "native/RoomSession.h"
#include "native/ScriptEventSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace native {

class PlazaSession;

class GameAppRuntime : public ScriptEventSource {
public:
    struct EventType {
        enum : int {
            EVENT_START_APP = 400,  // (ok, roomId, gameId)
            EVENT_EXIT_APP,
        };
    };
    using ModuleEntry = std::function<void()>;

    PlazaSession* GetPlazaSession() const;
    std::shared_ptr<RoomSession> GetRoomSession() const { return roomSession_; }
    bool IsStarted() const { return started_; }
    std::int64_t GetRunningGameId() const { return gameId_; }
    // Ends the running module: EVENT_EXIT_APP, then the plaza controller's
    // EVENT_SWITCH_HALL_SCENE, on later steps.
    void Exit();
    void _Reset();
    void StartCustomRoomScene(const std::shared_ptr<GameAppInfo>& app, const std::shared_ptr<GameTreeNode>& node);
    void StartReplay(const std::shared_ptr<GameAppInfo>& app, const std::string& path);

    // Starts the game of the session's room: the entry runs and
    // EVENT_START_APP(true, roomId, gameId) follows on a later step;
    // EVENT_START_APP(false, ...) when the game has no registered module.
    void StartGame(const std::shared_ptr<RoomSession>& session, bool ownsSession);

    void RegisterGameModule(std::int64_t gameId, ModuleEntry entry);
    bool HasGameModule(std::int64_t gameId) const { return modules_.count(gameId) != 0; }

private:
    std::map<std::int64_t, ModuleEntry> modules_;
    std::shared_ptr<RoomSession> roomSession_;
    bool ownsSession_ = false;
    bool started_ = false;
    std::int64_t gameId_ = 0;
};

}  // namespace native

/*
 * Keeps the state of one game module running on a room session. StartGame checks readiness at once
 * but posts the actual start, which stores the session, runs the registered entry and fires
 * EVENT_START_APP; Exit clears that state and posts the closing events. started_ tells a running
 * game from a merely stored session.
 */
#include "native/GameAppRuntime.h"

#include "engine/Log.h"
#include "native/LocalWorld.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/SessionMgr.h"

namespace native {

namespace {

void note(const std::string& op, std::vector<std::string> args = {}) {
    if (theNativeControl) theNativeControl->record("GameAppRuntime::" + op, std::move(args));
}

}  // namespace

PlazaSession* GameAppRuntime::GetPlazaSession() const { return thePlazaSession; }

// An empty entry unregisters the game.
void GameAppRuntime::RegisterGameModule(std::int64_t gameId, ModuleEntry entry) {
    if (entry)
        modules_[gameId] = std::move(entry);
    else
        modules_.erase(gameId);
}

void GameAppRuntime::StartGame(const std::shared_ptr<RoomSession>& session, bool ownsSession) {
    if (!session) return;
    auto room = session->GetRoomInfo();
    // Without room info the id is 0, which then goes through the same readiness check.
    std::int64_t gameId = room ? room->GetGameId() : 0;
    std::int64_t roomId = session->GetId();
    note("StartGame", {std::to_string(roomId), std::to_string(gameId)});
    // The local world, when present, decides readiness alone; the module table is asked only
    // without it.
    bool ready = theLocalWorld ? theLocalWorld->isGameReady(gameId) : HasGameModule(gameId);
    if (!ready) {
        engine::Log::line("GameAppRuntime: game " + std::to_string(gameId) + " is not installed");
        postNative([roomId, gameId] {
            if (theGameAppRuntime) theGameAppRuntime->fireEvent(EventType::EVENT_START_APP, {false, roomId, gameId});
        });
        return;
    }
    // Weak, so the pending start does not keep the session alive; one that is gone or closed by
    // then is reported as a failed start.
    std::weak_ptr<RoomSession> weak = session;
    postNative([this, weak, ownsSession, roomId, gameId] {
        auto s = weak.lock();
        if (!s || s->IsClosed()) {
            fireEvent(EventType::EVENT_START_APP, {false, roomId, gameId});
            return;
        }
        // State is set before the entry runs, so the module can already read GetRoomSession and
        // GetRunningGameId.
        roomSession_ = s;
        ownsSession_ = ownsSession;
        started_ = true;
        gameId_ = gameId;
        if (theLocalWorld) theLocalWorld->setInGame(true);
        auto it = modules_.find(gameId);
        if (it != modules_.end()) {
            // A copy, so the entry can replace its own registration while it runs.
            auto entry = it->second;
            try {
                entry();
            } catch (const std::exception& e) {
                engine::Log::line(std::string("GameAppRuntime: game module failed to start: ") + e.what());
            }
        }
        fireEvent(EventType::EVENT_START_APP, {true, roomId, gameId});
    });
}

void GameAppRuntime::Exit() {
    note("Exit");
    if (!started_) return;
    // Cleared first, so a repeated Exit stops at the check above and posts no second pair of
    // events.
    started_ = false;
    if (theLocalWorld) theLocalWorld->setInGame(false);
    auto session = std::move(roomSession_);
    roomSession_.reset();
    // Only an owned session is closed and removed from theSessionMgr; otherwise just this
    // reference is dropped.
    if (session && ownsSession_ && theSessionMgr) {
        session->Close();
        theSessionMgr->RemoveRoomSession(session->GetId());
    }
    gameId_ = 0;
    postNative([] {
        if (theGameAppRuntime) theGameAppRuntime->fireEvent(EventType::EVENT_EXIT_APP);
    });
    postNative([] {
        if (thePlazaController) thePlazaController->fireEvent(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE);
    });
}

void GameAppRuntime::_Reset() {
    note("_Reset");
    if (started_) return;  // a running game is ended only by Exit
    roomSession_.reset();
    ownsSession_ = false;
}

void GameAppRuntime::StartCustomRoomScene(const std::shared_ptr<GameAppInfo>& app,
                                          const std::shared_ptr<GameTreeNode>& node) {
    note("StartCustomRoomScene", {app ? std::to_string(app->GetGameId()) : "nil",
                                  node ? std::to_string(node->GetId()) : "nil"});
}

void GameAppRuntime::StartReplay(const std::shared_ptr<GameAppInfo>& app, const std::string& path) {
    note("StartReplay", {app ? std::to_string(app->GetGameId()) : "nil", path});
}

}  // namespace native

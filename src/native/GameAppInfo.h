#pragma once
// A game module (or the hall itself) as the runtime knows it: version,
// whether it is built in, installed or outdated, its download progress, and
// its entries (own room scene, replay player).
#include <cstdint>
#include <memory>
#include <string>

namespace native {

class RoomSession;

class GameAppInfo {
public:
    // Download states of GetUpdateStatus.
    enum : int { UPDATE_STATUS_NONE = 0, UPDATE_STATUS_DOWNLOADING = 1, UPDATE_STATUS_FAILED = 2, UPDATE_STATUS_FINISHED = 3 };

    std::int64_t GetGameId() const { return gameId; }
    const std::string& GetAppName() const { return appName; }
    const std::string& GetAppVersion() const { return appVersion; }
    bool IsBuiltIn() const { return builtIn; }
    bool IsInstalled() const { return installed; }
    bool HasUpdate() const { return hasUpdate; }
    bool IsAppUpdateChecked() const { return updateChecked; }
    int GetUpdateStatus() const { return updateStatus; }
    int GetUpdatePercent() const { return updatePercent; }
    const std::string& GetRoomEntry() const { return roomEntry; }
    bool IsFastStartApp() const { return fastStart; }
    const std::string& GetReplayEntry() const { return replayEntry; }
    // Starts the module on a room session (a match daemon's); the result
    // comes as the runtime's EVENT_START_APP.
    void StartAppFromScript(const std::shared_ptr<RoomSession>& session);

    std::int64_t gameId = 0;
    std::string appName;
    std::string appVersion = "1.0.0";
    bool builtIn = false;
    bool installed = false;
    bool hasUpdate = false;
    bool updateChecked = false;
    int updateStatus = UPDATE_STATUS_NONE;
    int updatePercent = 0;
    std::string roomEntry;
    bool fastStart = false;
    std::string replayEntry;
};

}  // namespace native

#pragma once
// The app delegate (theAppDelegateBase): device and version facts, web
// dialogs, avatars, clipboard, app login and close, and the app-level
// callbacks (background, foreground, close, reset, downloads).
//
// Callbacks are set under a connection name ("Hall:AppDidEnterBackground");
// each name holds one callback and a later set under the same name replaces
// it. The empty name is the unnamed slot, replaced by the next unnamed set.
// removeConnection(name) drops every callback held under that name.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace native {

enum ConfigWebDlgType : int {
    WUIWEBDLG_TYPE_NORMAL = 0, WUIWEBDLG_TYPE_RECHARGE, WUIWEBDLG_TYPE_RECHARGE_WEIXIN,
    WUIWEBDLG_TYPE_RECHARGE_ALIPAY, WUIWEBDLG_TYPE_LOGIN, WUIWEBDLG_TYPE_NONE,
};

class AppDelegateBase {
public:
    using VoidCallback = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    // theAppDelegateBase; null outside a native context.
    static AppDelegateBase* getInstance();

    std::string getVersion() const { return version_; }
    std::string getDeviceId() const { return deviceId_; }
    int getNetWorkStatus() const { return networkStatus_; }  // 1 wifi, 2 mobile data, 0 none
    std::string getAppChannel() const { return channel_; }

    // Optional member (Capabilities "openWebDlg"). Records the request.
    void openWebDlg(const std::string& url, int kind);
    // Fills "$UserId$" and "$SessionKey$" from the logged-in user.
    std::string replaceUrl(const std::string& url) const;
    // Path of an avatar image available now. A custom face not yet fetched
    // is announced later through the custom-face callback, once per face id:
    // a screen that reloads its head on that announcement must not start
    // another one.
    std::string loadFace(const std::string& customFaceId, int faceId);
    void loadGameReplay(std::int64_t gameId, const std::string& key);
    bool copyToClipboard(const std::string& text);
    const std::string& clipboard() const { return clipboard_; }

    void login();
    void thirdPlatformLogin();
    void logout();
    // The core answers with the plaza controller's EVENT_ADD_CLOSE_LAYER.
    void tryClose();
    void addNewScheme();

    void setAppWillCloseCallback(VoidCallback cb, const std::string& connection = "");
    void setCustomFaceDownloadedCallback(TextCallback cb, const std::string& connection = "");
    void setAppDidEnterBackgroundCallback(VoidCallback cb, const std::string& connection = "");
    void setAppWillEnterForegroundCallback(VoidCallback cb, const std::string& connection = "");
    void setGameReplayDownloadedCallback(TextCallback cb, const std::string& connection = "");
    void setAppResetCallback(VoidCallback cb, const std::string& connection = "");
    void removeConnection(const std::string& connection);

    // --- raised by the platform (tests and the console driver) ----------
    void fireAppWillClose();
    void fireCustomFaceDownloaded(const std::string& faceId);
    void fireAppDidEnterBackground();
    void fireAppWillEnterForeground();
    void fireGameReplayDownloaded(const std::string& path);
    void fireAppReset();

    void setVersion(const std::string& v) { version_ = v; }
    void setDeviceId(const std::string& v) { deviceId_ = v; }
    void setNetWorkStatus(int v) { networkStatus_ = v; }
    void setAppChannel(const std::string& v) { channel_ = v; }
    std::size_t connectionCount() const;

private:
    enum Kind { kWillClose, kFaceDownloaded, kBackground, kForeground, kReplayDownloaded, kReset };
    struct Slot {
        VoidCallback onVoid;
        TextCallback onText;
    };
    void set(Kind kind, const std::string& connection, Slot slot);
    void fire(Kind kind, const std::string& text);

    std::map<std::pair<int, std::string>, Slot> slots_;
    std::string version_ = "1.0.0";
    std::string deviceId_ = "local-device-0001";
    int networkStatus_ = 1;
    std::string channel_ = "local";
    std::string clipboard_;
    std::set<std::string> fetchedFaces_;
};

}  // namespace native

#pragma once
// The device the app believes it runs on. There is no phone here: the target
// platform (the app's --platform option, set per case in tests) and the
// device's answers (id, model, network kind, app version) are settings, so
// every platform branch of the product can be driven on this machine.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TargetPlatform { Android, IPhone, IPad, Mac, Windows, Linux };

enum class NetworkKind { None, Wifi, Mobile };

class Platform {
public:
    static Platform& instance();
    // Back to the defaults: Linux, the fixed stand-in device, Wi-Fi, no exit.
    static void reset();

    TargetPlatform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform p) { platform_ = p; }
    // "android", "ios" (also "iphone"), "ipad", "mac", "windows", "linux",
    // any case; false (and nothing changed) for another name.
    bool setTargetPlatformByName(std::string_view name);

    bool isAndroid() const { return platform_ == TargetPlatform::Android; }
    // iPhone, iPad and Mac share the iOS side of the phone bridge.
    bool isIos() const;
    bool isWindows() const { return platform_ == TargetPlatform::Windows; }
    // Lower-case name of the system: "android", "ios", "windows", "mac", "linux".
    std::string osName() const;

    // --- device answers ------------------------------------------------
    const std::string& getDeviceId() const { return deviceId_; }
    void setDeviceId(std::string id) { deviceId_ = std::move(id); }
    const std::string& getDeviceModel() const { return deviceModel_; }
    void setDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    NetworkKind getNetworkKind() const { return network_; }
    void setNetworkKind(NetworkKind kind) { network_ = kind; }
    const std::string& getAppVersion() const { return appVersion_; }
    void setAppVersion(std::string version) { appVersion_ = std::move(version); }

    // --- process exit --------------------------------------------------
    // The app asks to end; the driver loop reads it and stops.
    void requestExit(int code);
    std::optional<int> exitRequested() const { return exitCode_; }

private:
    Platform() = default;

    TargetPlatform platform_ = TargetPlatform::Linux;
    std::string deviceId_ = "00000000-0000-4000-8000-000000000001";
    std::string deviceModel_ = "Headless";
    NetworkKind network_ = NetworkKind::Wifi;
    std::string appVersion_ = "1.0.0";
    std::optional<int> exitCode_;
};

}  // namespace engine

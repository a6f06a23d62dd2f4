#pragma once
// The hall's one door to the phone's own code: channel, promotion code,
// device name and addresses, clipboard, location, app checks, the player
// group, the store rating page, the app package download and the avatar
// upload. Every function hides the platform behind the engine's phone
// bridge; a failed call prints a line and returns the function's default,
// so callers never see a bridge error.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/PhoneBridge.h"
#include "engine/Platform.h"

namespace hall {

class TazuAppHelper {
public:
    static constexpr const char* kAndroidClass = "zoz/evezevud/eruvodivoreza3/DevOdidav";
    static constexpr const char* kIosClass = "IosAppHelper";
    static constexpr const char* kNoMacAddress = "02:00:00:00:00:00";
    static constexpr const char* kDefaultChannel = "release";

    // Notes the platform it runs on, once.
    TazuAppHelper();

    std::string getAppChannel();
    std::string getSpm();
    std::optional<std::string> getDeviceName();
    std::string getMacAddress();
    std::string getMacAddress2();
    bool isInstalApp(const std::string& packageName);
    std::optional<bool> openWechat();
    std::string getStringFromClipboard();
    double getLatitude();
    double getLongitude();
    std::optional<bool> joinQQGroup();
    std::optional<bool> openStoreRating();
    bool statrDownloadApk(const std::string& url);
    std::optional<bool> uploadFace();

private:
    enum class Side { Android, Ios, Windows, Other };

    std::optional<nlohmann::json> callAndroid(const std::string& method, const std::vector<nlohmann::json>& args,
                                              const std::string& signature);
    std::optional<nlohmann::json> callIos(const std::string& method, const nlohmann::json& args = nullptr);
    // The bridge's answer as text; a non-text answer counts as failed.
    static std::optional<std::string> asText(const std::optional<nlohmann::json>& value);
    static std::optional<bool> asBool(const std::optional<nlohmann::json>& value);
    static double asNumber(const std::optional<nlohmann::json>& value);

    Side side_;
    std::optional<std::string> appChannel_;
};

}  // namespace hall

#pragma once
// The hall's one door to the native share plug-in: a screen fills a share
// record (title, text, links, image, target) and share() hands it over; the
// plug-in reports the result later to the screen's callback. On Windows, or
// in a build without a share plug-in, sharing does nothing.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace hall {

class AppShare {
public:
    enum ShareResult : int { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };
    using Callback = std::function<void(int code, const std::string& message)>;

    static constexpr const char* kDefaultTitle = "Tazu游戏中心";
    static constexpr const char* kDefaultImage = "images/addin/game/logo/icon.png";

    // Hands the record (the default record when null) to the plug-in. The
    // record's imagePath becomes a full path (in place). The callback is
    // installed, or cleared when empty, before the share starts, so a result
    // never reaches the callback of an earlier share.
    static void share(nlohmann::json* record, Callback callback);
    static void share(nlohmann::json record, Callback callback) { share(&record, std::move(callback)); }
    static bool hasAppShare();

    // The default record: every text field the app's name, every link the
    // maker's home page, the app's icon as image.
    static nlohmann::json defaultRecord();

    // The maker's home page used by the default record (a setting).
    static void setHomePage(std::string url);
    static const std::string& homePage();
};

}  // namespace hall

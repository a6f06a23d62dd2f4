/*
 * Hands a share record to the native plug-in that the agent manager supplies, and builds a stock
 * record when the caller has none to offer. Without a plug-in, or on Windows, the call returns
 * early and the callback is dropped unheard. The home page is one process-wide setting, read when
 * a stock record is built, so it must be set before that.
 */
#include "hall/core/AppShare.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "native/AgentManager.h"
#include "native/NativeGlobals.h"

namespace hall {

namespace {
std::string& homePageSetting() {
    static std::string url = "https://www.tazu.com";
    return url;
}
}  // namespace

void AppShare::setHomePage(std::string url) { homePageSetting() = std::move(url); }
const std::string& AppShare::homePage() { return homePageSetting(); }

nlohmann::json AppShare::defaultRecord() {
    const std::string& home = homePage();
    return {{"title", kDefaultTitle},
            {"description", kDefaultTitle},
            {"text", kDefaultTitle},
            {"content", kDefaultTitle},
            {"url", home},
            {"titleUrl", home},
            {"imageUrl", home},
            {"site", home},
            {"siteUrl", home},
            {"imagePath", engine::FileUtils::instance().fullPathForFilename(kDefaultImage)}};
}

bool AppShare::hasAppShare() {
    if (engine::Platform::instance().isWindows()) return false;
    return native::theAgentManager && native::theAgentManager->getSharePlugin() != nullptr;
}

void AppShare::share(nlohmann::json* record, Callback callback) {
    if (engine::Platform::instance().isWindows()) return;
    auto plugin = native::theAgentManager ? native::theAgentManager->getSharePlugin() : nullptr;
    if (!plugin) {
        engine::Log::line("AppShare: no share plug-in; nothing shared");
        return;
    }
    nlohmann::json fallback;
    // A record that is not a JSON object, such as an array, gives way to the stock one too, whose
    // image path is already resolved.
    if (!record || !record->is_object()) {
        fallback = defaultRecord();
        record = &fallback;
    } else if (auto it = record->find("imagePath"); it != record->end() && it->is_string()) {
        *it = engine::FileUtils::instance().fullPathForFilename(it->get<std::string>());
    }
    plugin->setCallback(std::move(callback));
    plugin->share(*record);
}

}  // namespace hall

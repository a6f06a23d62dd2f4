#include "hall/core/TazuAppHelper.h"

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/UserDefaultKeys.h"
#include "native/AppDelegateBase.h"
#include "native/NativeGlobals.h"

namespace hall {

TazuAppHelper::TazuAppHelper() {
    const auto& platform = engine::Platform::instance();
    if (platform.isAndroid()) {
        side_ = Side::Android;
    } else if (platform.isIos()) {
        side_ = Side::Ios;
    } else if (platform.isWindows()) {
        side_ = Side::Windows;
    } else {
        side_ = Side::Other;
    }
}

std::optional<nlohmann::json> TazuAppHelper::callAndroid(const std::string& method,
                                                         const std::vector<nlohmann::json>& args,
                                                         const std::string& signature) {
    auto result = engine::PhoneBridge::instance().callStaticMethod(kAndroidClass, method, args, signature);
    if (!result.ok) {
        engine::Log::line("TazuAppHelper: " + method + " failed: " + result.value.dump());
        return std::nullopt;
    }
    engine::Log::line("TazuAppHelper: " + method + " answered " + result.value.dump());
    return result.value;
}

std::optional<nlohmann::json> TazuAppHelper::callIos(const std::string& method, const nlohmann::json& args) {
    auto result = engine::PhoneBridge::instance().callClassMethod(kIosClass, method, args);
    if (!result.ok) {
        engine::Log::line("TazuAppHelper: " + method + " failed: " + result.value.dump());
        return std::nullopt;
    }
    engine::Log::line("TazuAppHelper: " + method + " answered " + result.value.dump());
    return result.value;
}

std::optional<std::string> TazuAppHelper::asText(const std::optional<nlohmann::json>& value) {
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<bool> TazuAppHelper::asBool(const std::optional<nlohmann::json>& value) {
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    return std::nullopt;
}

double TazuAppHelper::asNumber(const std::optional<nlohmann::json>& value) {
    if (!value || !value->is_number()) return 0;
    return value->get<double>();
}

std::string TazuAppHelper::getAppChannel() {
    if (appChannel_) return *appChannel_;
    appChannel_ = kDefaultChannel;
    if (side_ == Side::Windows) {
        if (native::theAppDelegateBase) {
            std::string channel = native::theAppDelegateBase->getAppChannel();
            if (!channel.empty()) appChannel_ = channel;
        }
    } else if (side_ == Side::Android || side_ == Side::Ios) {
        auto value = side_ == Side::Android ? callAndroid("getAppChannel", {}, "()Ljava/lang/String;")
                                            : callIos("getAppChannel");
        if (auto text = asText(value); text && !text->empty()) appChannel_ = *text;
    }
    return *appChannel_;
}

std::string TazuAppHelper::getSpm() {
    if (side_ != Side::Android) return {};
    auto& store = *engine::UserDefault::getInstance();
    std::string code = store.getStringForKey(UserDefaultKeys::APP_SPM, "");
    if (!code.empty()) return code;
    auto text = asText(callAndroid("getAppSpm", {}, "()Ljava/lang/String;"));
    if (!text) return {};
    store.setStringForKey(UserDefaultKeys::APP_SPM, *text);
    store.flush();
    return *text;
}

std::optional<std::string> TazuAppHelper::getDeviceName() {
    switch (side_) {
    case Side::Android: return asText(callAndroid("getDeviceName", {}, "()Ljava/lang/String;"));
    case Side::Ios: return asText(callIos("getDeviceName"));
    default: return std::string("windows");
    }
}

std::string TazuAppHelper::getMacAddress() {
    if (side_ != Side::Android) return kNoMacAddress;
    return asText(callAndroid("getMacAddress", {}, "()Ljava/lang/String;")).value_or(kNoMacAddress);
}

std::string TazuAppHelper::getMacAddress2() {
    if (side_ != Side::Android) return kNoMacAddress;
    auto text = asText(callAndroid("getMacAddress2", {}, "()Ljava/lang/String;"));
    if (!text || text->empty()) return kNoMacAddress;  // success without a value counts as failed
    return *text;
}

bool TazuAppHelper::isInstalApp(const std::string& packageName) {
    if (side_ != Side::Android) return false;
    return asBool(callAndroid("isInstallApp", {packageName}, "(Ljava/lang/String;)Z")).value_or(false);
}

std::optional<bool> TazuAppHelper::openWechat() {
    if (side_ == Side::Android) return isInstalApp("com.tencent.mm");  // reports only; opens nothing
    if (side_ == Side::Ios) return asBool(callIos("openWechat"));
    return std::nullopt;
}

std::string TazuAppHelper::getStringFromClipboard() {
    switch (side_) {
    case Side::Android: return asText(callAndroid("getStringFromClipboard", {}, "()Ljava/lang/String;")).value_or("");
    case Side::Ios: return asText(callIos("getStringFromClipboard")).value_or("");
    default: return {};
    }
}

double TazuAppHelper::getLatitude() {
    switch (side_) {
    case Side::Android: return asNumber(callAndroid("getLatitude", {}, "()F"));
    case Side::Ios: return asNumber(callIos("getLatitude"));
    default: return 0;
    }
}

double TazuAppHelper::getLongitude() {
    switch (side_) {
    case Side::Android: return asNumber(callAndroid("getLongitude", {}, "()F"));
    case Side::Ios: return asNumber(callIos("getLongitude"));
    default: return 0;
    }
}

std::optional<bool> TazuAppHelper::joinQQGroup() {
    if (side_ == Side::Android) {
        std::string key = theConfigMgr ? theConfigMgr->androidQQGroupKey() : std::string();
        return asBool(callAndroid("joinQQGroup", {key}, "(Ljava/lang/String;)Z"));
    }
    if (side_ == Side::Ios) {
        nlohmann::json args = {{"key", theConfigMgr ? theConfigMgr->iOSQQGroupKey() : std::string()},
                               {"groupNum", theConfigMgr ? theConfigMgr->QQGroupNum() : std::string()}};
        return asBool(callIos("joinQQGroup", args));
    }
    return std::nullopt;
}

std::optional<bool> TazuAppHelper::openStoreRating() {
    if (side_ == Side::Ios) return asBool(callIos("openStoreRating"));
    return std::nullopt;
}

bool TazuAppHelper::statrDownloadApk(const std::string& url) {
    if (side_ != Side::Android) return false;
    return asBool(callAndroid("statrDownloadApk", {url}, "(Ljava/lang/String;)Z")).value_or(false);
}

std::optional<bool> TazuAppHelper::uploadFace() {
    if (side_ == Side::Android) return asBool(callAndroid("uploadFace", {}, "()Z"));
    if (side_ == Side::Ios) return asBool(callIos("uploadFace"));
    return std::nullopt;
}

}  // namespace hall

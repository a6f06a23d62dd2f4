#include "hall/config/ConfigMgr.h"

#include <climits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "hall/config/HallConstants.h"

namespace hall {

namespace {

struct TextKey {
    int selector;
    const char* key;
    std::string ConfigMgr::*field;
};

struct IntKey {
    int selector;
    const char* key;
    int ConfigMgr::*field;
};

const TextKey kTextKeys[] = {
    {CONFIG_STRING_LAST_TASK_CLICK_DATE, "Hall.LastTaskClickDate", &ConfigMgr::_lastTaskClickDate},
    {CONFIG_STRING_LAST_ACTIVE_CLICK_DATE, "Hall.LastActiveClickDate", &ConfigMgr::_lastActiveClickDate},
    {CONFIG_STRING_LAST_MESSAGE_CLICK_DATE, "Hall.LastMessageClickDate", &ConfigMgr::_lastMessageClickDate},
    {CONFIG_STRING_LAST_RECOMMEND_CLICK_DATE, "Hall.LastRecommendClickDate", &ConfigMgr::_lastRecommendClickDate},
    {CONFIG_STRING_LAST_LOTTERY_CLICK_DATE, "Hall.LastLotteryClickDate", &ConfigMgr::_lastLotteryClickDate},
    {CONFIG_STRING_LAST_LOGIN_DATE, "Hall.LastLoginDate", &ConfigMgr::_lastLoginDate},
    {CONFIG_STRING_LAST_ACTIVITY_DATE, "Hall.LastActivityDate", &ConfigMgr::_lastActivityDate},
    {CONFIG_STRING_LAST_TASK_DATE, "Hall.LastTaskDate", &ConfigMgr::_lastTaskDate},
    {CONFIG_STRING_LAST_LOTTERY_DATE, "Hall.LastLotteryDate", &ConfigMgr::_lastLotteryDate},
    {CONFIG_STRING_LOTTERY_TIME, "Hall.LotteryTimeDate", &ConfigMgr::_lotteryTime},
    {CONFIG_STRING_FIRST_LOGIN_DATE, "Hall.FirstLoginDate", &ConfigMgr::_firstLoginDate},
    {CONFIG_STRING_LAST_POPUP_FINISH_DATE, "Hall.LastPopupFinishDate", &ConfigMgr::_lastPopupFinishDate},
    {CONFIG_STRING_GUEST_LOGIN_DATE, "Hall.GuestLoginDate", &ConfigMgr::_guestLoginDate},
};

const IntKey kIntKeys[] = {
    {CONFIG_UINT32_LAST_HALL_SCENE, "Hall.LastHallScene", &ConfigMgr::_lastHallScene},
    {CONFIG_UINT32_LOTTERY_COUNT, "Hall.LotteryTodayCount", &ConfigMgr::_lotteryCount},
    {CONFIG_UINT32_GUEST_LOGIN_COUNT, "Hall.GuestLoginCount", &ConfigMgr::_guestLoginCount},
};

int readInt(const IniConfig& file, const char* key, int defaultValue) {
    long long v = file.getInt(key, defaultValue);
    if (v < INT_MIN || v > INT_MAX) {
        engine::Log::line(std::string("ConfigMgr: ") + key + " is out of range, default used");
        return defaultValue;
    }
    return static_cast<int>(v);
}

// The packaged settings file, read through the resource search paths.
IniConfig readPackagedConfig() {
    IniConfig file;
    auto& files = engine::FileUtils::instance();
    std::string path = files.fullPathForFilename(ConfigMgr::kPackagedConfigFile);
    std::string text = path.empty() ? std::string() : files.getStringFromFile(path);
    if (text.empty())
        engine::Log::line(std::string("ConfigMgr: packaged settings ") + ConfigMgr::kPackagedConfigFile +
                          " missing or empty, defaults apply");
    file.loadFromText(text);
    return file;
}

}  // namespace

std::string ConfigMgr::userFile(const char* name) const {
    std::string dir = sources_.currentUserDir ? sources_.currentUserDir() : std::string();
    if (dir.empty()) return "";
    if (dir.back() != '/') dir += '/';
    return dir + name;
}

void ConfigMgr::loadUserConfigValue() {
    userConfig_.setFile(userFile(kUserConfigFile));
    for (const auto& k : kTextKeys) this->*k.field = userConfig_.getString(k.key, "");
    for (const auto& k : kIntKeys) this->*k.field = readInt(userConfig_, k.key, 0);
}

void ConfigMgr::writeStringUserConfig(std::optional<int> selector) {
    if (selector) {
        for (const auto& k : kTextKeys)
            if (k.selector == *selector) userConfig_.setString(k.key, this->*k.field);
    }
    userConfig_.save();
}

void ConfigMgr::writeIntUserConfig(std::optional<int> selector) {
    if (selector) {
        for (const auto& k : kIntKeys)
            if (k.selector == *selector) userConfig_.setInt(k.key, this->*k.field);
    }
    userConfig_.save();
}

void ConfigMgr::writeBoolUserConfig(std::optional<int>) { userConfig_.save(); }

void ConfigMgr::loadConfig() {
    IniConfig file = readPackagedConfig();
    auto takeInt = [&](std::optional<int>& field, const char* key, int def) {
        if (!field) field = readInt(file, key, def);
    };
    auto takeText = [&](std::optional<std::string>& field, const char* key) {
        if (!field || field->empty()) field = file.getString(key, "");
    };
    takeInt(_plazaSysMsgDiffTime, "Public.PlazaSysMsgDiffTime", 20);
    takeText(_androidQQGroupKey, "Public.AndroidQQGroupKey");
    takeText(_iOSQQGroupKey, "Public.iOSQQGroupKey");
    takeText(_QQGroupNum, "Public.QQGroupNum");
    takeText(_wechatPublicNum, "Public.WechatPublicNum");
    takeInt(_loginDaytoStoreRating, "Public.LoginDaytoStoreRating", 3);
    takeInt(_hallAdRepeatTime, "Public.HallAdRepeatTime", 10);
}

void ConfigMgr::ensurePackagedSecrets() {
    if (defaultBankPassword_ && reliefWealthSalt_) return;
    IniConfig file = readPackagedConfig();
    std::string password = file.getString("Secret.DefaultBankPassword", kDefaultBankPassword);
    defaultBankPassword_ = password.empty() ? std::string(kDefaultBankPassword) : password;
    std::string salt = file.getString("Secret.ReliefWealthSalt", kDefaultReliefWealthSalt);
    reliefWealthSalt_ = salt.empty() ? std::string(kDefaultReliefWealthSalt) : salt;
}

std::string ConfigMgr::getDefaultBankPassword() {
    ensurePackagedSecrets();
    return *defaultBankPassword_;
}

std::string ConfigMgr::getReliefWealthSalt() {
    ensurePackagedSecrets();
    return *reliefWealthSalt_;
}

void ConfigMgr::writePayOrderInfo(const nlohmann::json& order) {
    orderConfig_.setFile(userFile(kOrderFile));
    bool empty = order.is_null() || (order.is_object() && order.empty()) || (order.is_array() && order.empty());
    orderConfig_.setString("Hall.OrderInfo", empty ? std::string() : order.dump());
    orderConfig_.save();
}

nlohmann::json ConfigMgr::loadPayOrderInfoJson() {
    orderConfig_.setFile(userFile(kOrderFile));
    std::string text = orderConfig_.getString("Hall.OrderInfo", "");
    if (text.empty()) return nlohmann::json::object();
    nlohmann::json order = nlohmann::json::parse(text, nullptr, false);
    if (order.is_discarded() || !order.is_object()) {
        engine::Log::line("ConfigMgr: the pending order in orderJson.ini is not a JSON record, ignored");
        return nlohmann::json::object();
    }
    return order;
}

bool ConfigMgr::isJivClient() const {
    if (!sources_.appType) return false;
    auto type = sources_.appType();
    return type && *type == HallConstants::APP_CLIENT_JIV;
}

bool ConfigMgr::isVelkClient() const {
    if (!sources_.appType) return false;
    auto type = sources_.appType();
    return type && *type == HallConstants::APP_CLIENT_VELK;
}

}  // namespace hall

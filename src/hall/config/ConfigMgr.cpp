/*
 * Moves the hall's settings between files and fields: per-user values are loaded into members and
 * written back, while packaged settings and JSON files are read on first use and kept in
 * optionals. The user files are found through sources_.currentUserDir, so loadUserConfigValue has
 * to run after a login before the write methods have a file to save to. The JSON getters mostly
 * share wholeFile, listOf and packList, which fill an optional once and return a reference to it.
 * Channel, game and clock also come from sources_, with a fallback where one is unset. Missing
 * files and unusable values end in defaults or empty records instead of errors.
 */
#include "hall/config/ConfigMgr.h"

#include <charconv>
#include <climits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "hall/config/ChannelFilter.h"
#include "hall/config/ClientString.h"
#include "hall/config/JsonConfigReader.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/GameInfo.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/TimeRange.h"
#include "hall/config/HallConstants.h"

namespace hall {

namespace {

// One row ties a selector, an ini key and a member together, so loading and saving cannot disagree
// about which key belongs to which field.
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

// loadUserConfigValue walks the whole table and writeStringUserConfig picks rows by selector, so a
// new text setting needs just its member and a row here. The keys are what is stored in users'
// files: after renaming one, values saved under the old key are no longer found.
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

// The selectors say UINT32, but the fields are signed ints and readInt accepts negative numbers as
// well.
const IntKey kIntKeys[] = {
    {CONFIG_UINT32_LAST_HALL_SCENE, "Hall.LastHallScene", &ConfigMgr::_lastHallScene},
    {CONFIG_UINT32_LOTTERY_COUNT, "Hall.LotteryTodayCount", &ConfigMgr::_lotteryCount},
    {CONFIG_UINT32_GUEST_LOGIN_COUNT, "Hall.GuestLoginCount", &ConfigMgr::_guestLoginCount},
};

// An integer value; a text that is no whole number in range counts as absent.
int readInt(const native::Config& file, const char* key, int defaultValue) {
    // An absent key is normal and gives the default silently; only a value that is present but
    // malformed is logged.
    if (!file.HasKey(key)) return defaultValue;
    const std::string text = file.GetString(key);
    // Parsing into 64 bits lets the range check below see values too large for an int:
    // "3000000000" parses, exceeds INT_MAX and gives the default. Still longer numbers fail in
    // from_chars itself through ec.
    long long v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The parse must consume the whole text: "12abc" stops after 12 and is refused. from_chars
    // skips no leading blanks and takes no plus sign, so " 5" and "+5" are refused too, while "-5"
    // is accepted.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || v < INT_MIN || v > INT_MAX) {
        engine::Log::line(std::string("ConfigMgr: ") + key + " is not a whole number, default used");
        return defaultValue;
    }
    return static_cast<int>(v);
}

// The packaged settings file, read through the resource search paths.
native::Config readPackagedConfig() {
    native::Config file;
    auto& files = engine::FileUtils::instance();
    std::string path = files.fullPathForFilename(ConfigMgr::kPackagedConfigFile);
    std::string text = path.empty() ? std::string() : files.getStringFromFile(path);
    // An unresolved path and an empty file are handled alike. The empty text is still loaded
    // below, so the caller gets a usable object whose lookups fall back to their defaults.
    if (text.empty())
        engine::Log::line(std::string("ConfigMgr: packaged settings ") + ConfigMgr::kPackagedConfigFile +
                          " missing or empty, defaults apply");
    file.LoadFromText(text);
    return file;
}

// Points a settings-file object at a file of the user's folder; before any
// login it points at no file, and saving it then writes nothing.
void pointAt(native::Config& config, const std::string& path) {
    if (path.empty()) {
        // Replacing the object also drops the keys of a user who was loaded before, so they cannot
        // show up in later reads or be saved for somebody else.
        config = native::Config();
        return;
    }
    config.Open(path);
}

// The file path doubles as the sign that a user is logged in. A skipped save is only logged; the
// caller gets no result and its changes stay in memory.
void saveUserFile(const native::Config& config) {
    if (config.GetFilePath().empty()) {
        engine::Log::line("ConfigMgr: save skipped, no user is logged in");
        return;
    }
    config.Save();
}

}  // namespace

// The global is read again at each call, so the forwarding members below follow a native object
// that is created or removed later.
native::ConfigMgr* ConfigMgr::native() { return native::theConfigMgr; }

std::string ConfigMgr::GetUrl(int slot, bool expand) const {
    return native() ? native()->GetUrl(slot, expand) : std::string();
}
std::int64_t ConfigMgr::GetAppId() const { return native() ? native()->GetAppId() : 0; }
std::string ConfigMgr::GetAppName() const { return native() ? native()->GetAppName() : std::string(); }
std::int64_t ConfigMgr::GetGameId() const { return native() ? native()->GetGameId() : 0; }
// The short circuit keeps the null pointer from being dereferenced. A caller cannot tell a missing
// native object from a setting that is off, as both give false.
bool ConfigMgr::GetBoolConfig(int id) const { return native() && native()->GetBoolConfig(id); }
std::uint32_t ConfigMgr::GetUInt32Config(int id) const { return native() ? native()->GetUInt32Config(id) : 0; }
bool ConfigMgr::HasSwitchOption(std::uint64_t bit) const { return native() && native()->HasSwitchOption(bit); }
bool ConfigMgr::IsOnlyGame() const { return native() && native()->IsOnlyGame(); }
bool ConfigMgr::IsAppVerified() const { return native() && native()->IsAppVerified(); }
// This asks the native object directly, whereas userFile goes through sources_.currentUserDir.
// Replacing that source changes where the files go but not this result.
std::string ConfigMgr::GetCurrentUserDir() const {
    return native() ? native()->GetCurrentUserDir() : std::string();
}
// Without a native object the change is dropped silently.
void ConfigMgr::WriteUserBoolConfig(int id, bool on) {
    if (native()) native()->WriteUserBoolConfig(id, on);
}

// Joins folder and name with exactly one added slash when needed: "/data/u7" and "/data/u7/" both
// give "/data/u7/config.ini". The empty result means that no user is logged in, and pointAt relies
// on it.
std::string ConfigMgr::userFile(const char* name) const {
    std::string dir = sources_.currentUserDir ? sources_.currentUserDir() : std::string();
    if (dir.empty()) return "";
    if (dir.back() != '/') dir += '/';
    return dir + name;
}

// The file has to be switched first, so that the loops read the current user's values. Every field
// in both tables is overwritten, which discards unsaved changes, and with no user they all return
// to "" or 0.
void ConfigMgr::loadUserConfigValue() {
    pointAt(userConfig_, userFile(kUserConfigFile));
    for (const auto& k : kTextKeys) this->*k.field = userConfig_.GetString(k.key, "");
    for (const auto& k : kIntKeys) this->*k.field = readInt(userConfig_, k.key, 0);
}

// Only the selected field reaches the file; other changed fields stay in memory until they are
// written with their own selector. The target is the file chosen by the last loadUserConfigValue,
// so after a change of user that method must run before this one.
void ConfigMgr::writeStringUserConfig(std::optional<int> selector) {
    if (selector) {
        for (const auto& k : kTextKeys)
            if (k.selector == *selector) userConfig_.SetString(k.key, this->*k.field);
    }
    saveUserFile(userConfig_);
}

// Follows the same rules as writeStringUserConfig, with kIntKeys as the table.
void ConfigMgr::writeIntUserConfig(std::optional<int> selector) {
    if (selector) {
        for (const auto& k : kIntKeys)
            if (k.selector == *selector) userConfig_.SetInteger(k.key, this->*k.field);
    }
    saveUserFile(userConfig_);
}

// No table of bool fields exists, so the selector is ignored and the save writes what userConfig_
// already holds.
void ConfigMgr::writeBoolUserConfig(std::optional<int>) { saveUserFile(userConfig_); }

// The packaged file is read again at every call, but a field that already has its value is left
// alone, so repeated logins do not change settings in use.
void ConfigMgr::loadConfig() {
    native::Config file = readPackagedConfig();
    // A default counts as a value: if the key is missing at the first call, the default is stored
    // and later calls do not look the key up again.
    auto takeInt = [&](std::optional<int>& field, const char* key, int def) {
        if (!field) field = readInt(file, key, def);
    };
    auto takeText = [&](std::optional<std::string>& field, const char* key) {
        if (!field || field->empty()) field = file.GetString(key, "");
    };
    // The defaults 20, 3 and 10 in this list are repeated in the header's accessors, which use
    // them before loadConfig has run. Change both places together.
    takeInt(_plazaSysMsgDiffTime, "Public.PlazaSysMsgDiffTime", 20);
    takeText(_androidQQGroupKey, "Public.AndroidQQGroupKey");
    takeText(_iOSQQGroupKey, "Public.iOSQQGroupKey");
    takeText(_QQGroupNum, "Public.QQGroupNum");
    takeText(_wechatPublicNum, "Public.WechatPublicNum");
    takeInt(_loginDaytoStoreRating, "Public.LoginDaytoStoreRating", 3);
    takeInt(_hallAdRepeatTime, "Public.HallAdRepeatTime", 10);
}

// Fills both values from a single read of the file. Afterwards both optionals are set, which is
// why the two getters can dereference them without a check.
void ConfigMgr::ensurePackagedSecrets() {
    if (defaultBankPassword_ && reliefWealthSalt_) return;
    native::Config file = readPackagedConfig();
    std::string password = file.GetString("Secret.DefaultBankPassword", kDefaultBankPassword);
    // GetString's default covers a missing key; this second test covers a key that is present with
    // nothing after it.
    defaultBankPassword_ = password.empty() ? std::string(kDefaultBankPassword) : password;
    std::string salt = file.GetString("Secret.ReliefWealthSalt", kDefaultReliefWealthSalt);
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
    // The file is chosen anew at each call, so an order goes to the folder of the user logged in
    // now, even if userConfig_ has not been reloaded.
    pointAt(orderConfig_, userFile(kOrderFile));
    // Null, {} and [] are all stored as empty text, which is how a finished order is cleared;
    // loadPayOrderInfoJson turns that text back into an empty record. Other orders are dumped
    // without indentation, so the value stays on one line of the ini file.
    bool empty = order.is_null() || (order.is_object() && order.empty()) || (order.is_array() && order.empty());
    orderConfig_.SetString("Hall.OrderInfo", empty ? std::string() : order.dump());
    saveUserFile(orderConfig_);
}

nlohmann::json ConfigMgr::loadPayOrderInfoJson() {
    pointAt(orderConfig_, userFile(kOrderFile));
    std::string text = orderConfig_.GetString("Hall.OrderInfo", "");
    if (text.empty()) return nlohmann::json::object();
    // With exceptions switched off, broken text gives a discarded value instead of a throw, and
    // the next check catches it.
    nlohmann::json order = nlohmann::json::parse(text, nullptr, false);
    // Valid JSON that is not an object, such as a number or an array, is refused too, so callers
    // can look up members without checking the type.
    if (order.is_discarded() || !order.is_object()) {
        engine::Log::line("ConfigMgr: the pending order in orderJson.ini is not a JSON record, ignored");
        return nlohmann::json::object();
    }
    return order;
}

// An unset source or an unknown app type gives false, so this and isVelkClient can both be false;
// neither is the opposite of the other.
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

// --- packaged JSON configuration files -------------------------------------

std::string ConfigMgr::appChannel() const {
    // A source that returns empty text is treated like an unset one. The result also decides
    // whether packList tries the Ex file at all.
    std::string channel = sources_.appChannel ? sources_.appChannel() : std::string();
    return channel.empty() ? std::string("release") : channel;
}

// A source, when set, replaces the native check completely. Otherwise a range that does not parse
// into a valid window counts as not holding, so getAdsJson drops its ad.
bool ConfigMgr::showTimeHolds(const std::string& range, std::int64_t now) const {
    if (sources_.timeRangeHolds) return sources_.timeRangeHolds(range, now);
    native::TimeRange window;
    window.Reset();
    window.Parse(range, false);
    return window.IsValid() && window.IsInRange(now);
}

// The lambdas capture nothing and test the globals when called, so the sources can be built before
// the native core exists. The channel, time range and clock are left unset here and use the
// fallbacks of their callers.
ConfigMgr::Sources ConfigMgr::nativeSources() {
    Sources s;
    s.currentUserDir = [] { return native::theConfigMgr ? native::theConfigMgr->GetCurrentUserDir() : std::string(); };
    s.appType = []() -> std::optional<int> {
        if (!native::theConfigMgr || !native::Capabilities::has("GetAppType")) return std::nullopt;
        return native::theConfigMgr->GetAppType();
    };
    s.gameId = [] { return native::theConfigMgr ? static_cast<int>(native::theConfigMgr->GetGameId()) : 0; };
    s.gameName = [](int gameId) -> std::optional<std::string> {
        if (!native::theObjectMgr) return std::nullopt;
        auto game = native::theObjectMgr->GetGame(gameId);
        if (!game) return std::nullopt;
        return game->GetName();
    };
    return s;
}

// The path matters only while the field is unset, so each field must be used with one path. A root
// that is not an object, or a failed read that gives none, is kept as {} so that callers can look
// up members.
nlohmann::json& ConfigMgr::wholeFile(std::optional<nlohmann::json>& field, const char* path) {
    if (!field) {
        nlohmann::json file = JsonConfigReader::read(path);
        field = file.is_object() ? file : nlohmann::json::object();
    }
    return *field;
}

// The list is sorted once, before it is kept; without a sortKey it stays in file order. As in
// wholeFile, the path and member have no effect once the field is set.
nlohmann::json& ConfigMgr::listOf(std::optional<nlohmann::json>& field, const char* path, const char* member,
                                  const char* sortKey) {
    if (!field) {
        nlohmann::json list = JsonConfigReader::listMember(JsonConfigReader::read(path), member);
        if (sortKey) JsonConfigReader::sortBy(list, sortKey);
        field = std::move(list);
    }
    return *field;
}

nlohmann::json& ConfigMgr::packList(std::optional<nlohmann::json>& field, const char* exPath, const char* plainPath,
                                    std::optional<nlohmann::json>* firstRecharge) {
    if (field) return *field;
    const std::string channel = appChannel();
    nlohmann::json list = nlohmann::json::array();
    nlohmann::json first = nlohmann::json::object();
    // The "release" channel goes straight to the plain file and never reads the Ex file.
    if (channel != "release") {
        nlohmann::json ex = JsonConfigReader::read(exPath);
        list = JsonConfigReader::listMember(ex, "recharges");
        first = JsonConfigReader::recordMember(ex, "firstrecharge");
    }
    // An Ex file that yields no recharges is replaced as a whole: first is overwritten along with
    // list, so the pair always comes from the same file.
    if (list.empty()) {
        nlohmann::json plain = JsonConfigReader::read(plainPath);
        list = JsonConfigReader::listMember(plain, "recharges");
        first = JsonConfigReader::recordMember(plain, "firstrecharge");
    }
    if (firstRecharge) *firstRecharge = std::move(first);
    // The fallback above looked at the unfiltered list. If the Ex file has entries but the filter
    // leaves none, the empty result is kept and the plain file is not tried.
    field = ChannelFilter::lenient(list, channel);
    return *field;
}

nlohmann::json& ConfigMgr::getBlackPayChannelJson() {
    return wholeFile(_blackPayChannelJson, "recharge/black_pay_channel.json");
}

nlohmann::json& ConfigMgr::getSignInJson() { return wholeFile(_signInJson, "signin/signin.json"); }

nlohmann::json& ConfigMgr::getShareInfo() {
    if (_shareInfo) return *_shareInfo;
    nlohmann::json info = JsonConfigReader::read("config/ShareInfo.json");
    if (!info.is_object()) info = nlohmann::json::object();
    auto& files = engine::FileUtils::instance();
    const std::string logo = "images/addin/game/logo/icon.png";
    auto image = info.find("imagePath");
    std::string imagePath;
    // The configured image is used only if it is a non-empty string that resolves to a path. In
    // all other cases imagePath stays empty and the logo is tried.
    if (image != info.end() && image->is_string() && !image->get_ref<const std::string&>().empty()) {
        imagePath = files.fullPathForFilename(image->get<std::string>());
        if (imagePath.empty()) engine::Log::line("ConfigMgr: share image " + image->get<std::string>() + " not found, logo used");
    }
    if (imagePath.empty()) imagePath = files.fullPathForFilename(logo);
    // Written even when the JSON file was missing, so callers find this key in every case.
    info["imagePath"] = imagePath;

    auto text = info.find("text");
    if (text != info.end() && text->is_string() && !text->get_ref<const std::string&>().empty()) {
        // The client name stands in unless there is a non-zero game id whose name the source
        // knows. The choice is made once: if the game tree is not loaded at the first call, the
        // client name stays in the text for the whole run.
        std::string name = ClientString::STRING_CLIENT_NAME;
        int gameId = sources_.gameId ? sources_.gameId() : 0;
        if (gameId != 0 && sources_.gameName) {
            if (auto gameName = sources_.gameName(gameId)) name = *gameName;
        }
        std::string filled = text->get<std::string>();
        ClientString::fillOne(filled, "GameName", name);
        *text = filled;
    }
    _shareInfo = std::move(info);
    return *_shareInfo;
}

nlohmann::json& ConfigMgr::getAwardJson() { return listOf(_awardJson, "award/award.json", "awards"); }

nlohmann::json& ConfigMgr::getPopupJson() { return listOf(_popupJson, "config/popup.json", "popups", "sortId"); }

nlohmann::json& ConfigMgr::getRechargeJson() {
    // The null argument discards the firstrecharge record of these files; only getTQJson keeps its
    // one.
    return packList(_rechargeJson, "recharge/rechargeEx.json", "recharge/recharge.json", nullptr);
}

nlohmann::json& ConfigMgr::getDiamondJson() { return listOf(_diamondJson, "recharge/diamond.json", "diamonds"); }

nlohmann::json& ConfigMgr::getTQJson() {
    // _firstRechargeJson3 is filled as a side effect of building this list, so call this getter
    // before reading that field.
    return packList(_tqJson, "recharge/tqEx.json", "recharge/tq.json", &_firstRechargeJson3);
}

nlohmann::json& ConfigMgr::getFirstRechargeJson() {
    return wholeFile(_firstRechargeJson, "recharge/first_recharge.json");
}

nlohmann::json& ConfigMgr::getLotteryJson() { return wholeFile(_lotteryJson, "lottery/lottery.json"); }

nlohmann::json& ConfigMgr::getApproachJson() {
    return listOf(_approachJson, "lottery/approach.json", "approaches", "sortId");
}

nlohmann::json& ConfigMgr::getPrizeJson() { return listOf(_prizeJson, "prize/prizes.json", "prizes"); }

nlohmann::json& ConfigMgr::getActivityJson() {
    if (!_activityJson) {
        nlohmann::json list = JsonConfigReader::listMember(
            JsonConfigReader::read("activities/uibehave_3/activities.json"), "activities");
        JsonConfigReader::sortBy(list, "sortId");
        // The filter uses the channel known at the first call. A channel source wired later does
        // not change the kept list, so it has to be set before this getter is used.
        _activityJson = ChannelFilter::strict(list, appChannel());
    }
    return *_activityJson;
}

nlohmann::json& ConfigMgr::getAdsJson() {
    if (!_adsJson) {
        nlohmann::json list = JsonConfigReader::listMember(JsonConfigReader::read("hallAds/ads.json"), "ads");
        JsonConfigReader::sortBy(list, "sortId");
        _adsJson = ChannelFilter::strict(list, appChannel());
    }
    // Ads whose show time is not now leave the kept list for good.
    const std::int64_t now = sources_.now ? sources_.now() : native::nativeTime();
    // The kept array is rebuilt at every call by moving its elements over, so iterators and
    // element references from an earlier call become invalid, although the returned reference
    // still names the same field.
    nlohmann::json kept = nlohmann::json::array();
    for (auto& ad : *_adsJson) {
        auto range = ad.find("showTimeRange");
        // An ad with no showTimeRange, or with one that is empty or not a string, has no time
        // limit and is kept.
        bool ranged = range != ad.end() && range->is_string() && !range->get_ref<const std::string&>().empty();
        if (!ranged || showTimeHolds(range->get<std::string>(), now)) kept.push_back(std::move(ad));
    }
    *_adsJson = std::move(kept);
    return *_adsJson;
}

// One read of the task file fills two fields: the sorted task list returned here and
// _taskCfgGitJson, which therefore stays unset until this has been called.
nlohmann::json& ConfigMgr::getTaskCfg() {
    if (!_taskCfgJson) {
        nlohmann::json file = JsonConfigReader::read("task/taskCfg.json");
        nlohmann::json list = JsonConfigReader::listMember(file, "taskCfg");
        JsonConfigReader::sortBy(list, "sortId");
        _taskCfgJson = std::move(list);
        nlohmann::json gift = JsonConfigReader::listMember(file, "gift");
        // Only the first gift is kept. With an empty list the optional stays unset, which also
        // avoids calling front on an empty array.
        if (!gift.empty()) _taskCfgGitJson = gift.front();
    }
    return *_taskCfgJson;
}

nlohmann::json& ConfigMgr::getCollectionLotteryJson() {
    return wholeFile(_collectionLotteryJson, "lottery/collection_lottery.json");
}

nlohmann::json& ConfigMgr::getExtraActivityJson() {
    if (_extraActivityJson) return *_extraActivityJson;
    const std::string channel = appChannel();
    nlohmann::json list = JsonConfigReader::listMember(
        JsonConfigReader::read("images/addin/hall/extra_activity/extra_activity.json"), "extraActivity");
    nlohmann::json chosen = nlohmann::json::object();
    // The first match in file order wins, so an "all" entry placed before the channel's own entry
    // hides it. Entries without a channel string are skipped.
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        auto ch = entry.find("channel");
        if (ch == entry.end() || !ch->is_string()) continue;
        const auto& name = ch->get_ref<const std::string&>();
        if (name == "all" || ChannelFilter::matches(name, channel)) {
            chosen = entry;
            break;
        }
    }
    auto text = [&](const char* key) {
        auto it = chosen.find(key);
        return it != chosen.end() && it->is_string();
    };
    // The chosen entry counts only if imgPath and url are both strings. The search is over by
    // then, so an incomplete match gives an empty record even if a later entry would have been
    // complete.
    _extraActivityJson = text("imgPath") && text("url") ? chosen : nlohmann::json::object();
    return *_extraActivityJson;
}

// Shared by both button lists and the bottom count, so the file is read once for all three. The
// root is kept as read, whatever its type, which is why getBottomBtnsCount checks for an object
// itself.
const nlohmann::json& ConfigMgr::pluginListFile() {
    if (!pluginListFile_) pluginListFile_ = JsonConfigReader::read("plugin/pluginlist.json");
    return *pluginListFile_;
}

nlohmann::json& ConfigMgr::getTopBtnsJson() {
    if (!_topBtnsJson) {
        nlohmann::json list = JsonConfigReader::listMember(pluginListFile(), "top");
        // Sorting works on this list alone and leaves the shared plugin file in its original
        // order.
        JsonConfigReader::sortBy(list, "pluginPositionId");
        _topBtnsJson = std::move(list);
    }
    return *_topBtnsJson;
}

nlohmann::json& ConfigMgr::getBottomBtnsJson() {
    if (!_bottomBtnsJson) {
        nlohmann::json list = JsonConfigReader::listMember(pluginListFile(), "bottom");
        JsonConfigReader::sortBy(list, "pluginPositionId");
        _bottomBtnsJson = std::move(list);
    }
    return *_bottomBtnsJson;
}

int ConfigMgr::getBottomBtnsCount() {
    if (!_bottomBtnCount) {
        const auto& file = pluginListFile();
        auto it = file.is_object() ? file.find("bottomCount") : file.end();
        bool whole = file.is_object() && it != file.end() && it->is_number_integer();
        // A bottomCount of 5 gives 6. A missing one, or one written as "5" or 5.0, is not an
        // integer value and gives 8.
        _bottomBtnCount = whole ? it->get<int>() + 1 : 8;
    }
    return *_bottomBtnCount;
}

nlohmann::json& ConfigMgr::getAllBtnNameJson() {
    if (!_allBtnNameJson) {
        nlohmann::json names = nlohmann::json::array();
        // Going through the getters loads the lists if needed and gives the names in button order,
        // top before bottom. The names are copied once, so changes made to either list afterwards
        // do not show up here or in isPluginBtnDeploy.
        for (const auto* list : {&getTopBtnsJson(), &getBottomBtnsJson()})
            for (const auto& entry : *list) {
                auto it = entry.is_object() ? entry.find("pluginName") : entry.end();
                if (entry.is_object() && it != entry.end() && it->is_string()) names.push_back(*it);
            }
        _allBtnNameJson = std::move(names);
    }
    return *_allBtnNameJson;
}

// Compares the exact text, including case, against each name in turn; a button whose entry has no
// pluginName string can never be found.
bool ConfigMgr::isPluginBtnDeploy(const std::string& pluginName) {
    for (const auto& name : getAllBtnNameJson())
        if (name == pluginName) return true;
    return false;
}

nlohmann::json& ConfigMgr::getGeographyJson() { return listOf(_geography, "config/Geography.json", "Countries"); }

nlohmann::json& ConfigMgr::getPaymentJson() { return listOf(_paymentJson, "recharge/payment.json", "payments"); }

int ConfigMgr::getFaceJson() {
    if (!_faceJson) {
        nlohmann::json file = JsonConfigReader::read("config/face.json");
        auto it = file.is_object() ? file.find("face") : file.end();
        // Only a whole number of zero or more is taken: 12 gives 12, while -3, "12" or a missing
        // member gives 0. That 0 is kept as well, so the file is not read again.
        bool count = file.is_object() && it != file.end() && it->is_number_integer() && it->get<int>() >= 0;
        _faceJson = count ? it->get<int>() : 0;
    }
    return *_faceJson;
}

}  // namespace hall

/*
 * Holds the app's configuration and the list of saved accounts. Load() lays the packaged JSON over
 * the built-in defaults and then reads the accounts file. Most settings live in memory only;
 * per-user switches go to an ini file in the folder of the user chosen with SetCurrentUserId(),
 * which must therefore be called before they are read or written. The accounts are kept newest
 * first, and SaveAccount() and RemoveAccount() rewrite the whole file after changing the list.
 */
#include "native/ConfigMgr.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "native/Capabilities.h"

#include <algorithm>

namespace native {

namespace {

constexpr const char* kConfigResource = "world/native_config.json";
constexpr const char* kAccountsFile = "accounts.json";

// Indexed by the CONFIG_BOOL_ value, so the order must follow that enum. An entry too few would
// compile and leave a null pointer at the end, which the lookup in LoadFromJson() would then use.
constexpr std::array<const char*, CONFIG_BOOL_COUNT> kBoolNames = {
    "CONFIG_BOOL_AUTO_READY",        "CONFIG_BOOL_POKER_ANIMATION", "CONFIG_BOOL_RECORD_BANK_PWD",
    "CONFIG_BOOL_ONLY_GAME",         "CONFIG_BOOL_GOVEXAMINE",      "CONFIG_BOOL_SHOW_APP_SHARE",
    "CONFIG_BOOL_SHOW_SHOP",         "CONFIG_BOOL_SHOW_TASK",       "CONFIG_BOOL_SHOW_MESSAGE",
    "CONFIG_BOOL_SHOW_ACTIVITY",     "CONFIG_BOOL_SHOW_RECHARGE",   "CONFIG_BOOL_SHOW_GUEST",
    "CONFIG_BOOL_SHOW_LOGIN",        "CONFIG_BOOL_SHOW_WECHAT",     "CONFIG_BOOL_SHOW_LOGIN_BTN",
    "CONFIG_BOOL_SHOW_LOTTERY",      "CONFIG_BOOL_SHOW_MARKET",     "CONFIG_BOOL_SHOW_RANK",
    "CONFIG_BOOL_SHOW_EXTRA_ACTIVITY", "CONFIG_BOOL_CHECK_MESSAGE", "CONFIG_BOOL_CHECK_ACTIVITY",
    "CONFIG_BOOL_SHOW_ANIMATION",
};

// Indexed by the CONFIG_UINT32_ value, under the same ordering rule as kBoolNames.
constexpr std::array<const char*, CONFIG_UINT32_COUNT> kUIntNames = {
    "CONFIG_UINT32_POPULATION_TIMES",  "CONFIG_UINT32_BANK_TIP_TIMES",     "CONFIG_UINT32_LAST_LOGIN_DATA",
    "CONFIG_UINT32_LAST_ACTIVITY_DATA", "CONFIG_UINT32_LAST_TASK_DATA",    "CONFIG_UINT32_LAST_LOTTERY_DATA",
    "CONFIG_UINT32_LOTTERY_TIME",      "CONFIG_UINT32_LOTTERY_COUNT",      "CONFIG_UINT32_POPULATION_RATE",
    "CONFIG_UINT32_UI_BEHAVE",         "CONFIG_UINT32_LAST_HALL_SCENE",    "CONFIG_UINT32_UNREADLETTER_COUNT",
    "CONFIG_UINT32_GUEST_LOGIN_COUNT",
};

// The number is part of the stored key, so renumbering the enum would detach switches users have
// already saved: id 2 is stored as "User.Bool2".
std::string boolKey(int id) { return "User.Bool" + std::to_string(id); }

}  // namespace

ConfigMgr::ConfigMgr() {
    // Built-in defaults: every feature shown, the default UI behaviour.
    bools_.fill(true);
    // These exceptions must follow the fill, which would otherwise turn them on again.
    bools_[CONFIG_BOOL_RECORD_BANK_PWD] = false;
    bools_[CONFIG_BOOL_ONLY_GAME] = false;
    bools_[CONFIG_BOOL_GOVEXAMINE] = false;
    bools_[CONFIG_BOOL_AUTO_READY] = false;
}

void ConfigMgr::Load() {
    auto& files = engine::FileUtils::instance();
    std::string text = files.getStringFromFile(kConfigResource);
    if (text.empty()) {
        engine::Log::line("ConfigMgr: no native configuration found; using defaults");
    } else {
        // The false argument turns off exceptions, so malformed text gives a discarded value that
        // is tested next.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            engine::Log::line("ConfigMgr: native configuration is not a JSON object; using defaults");
        else
            LoadFromJson(j);
    }
    ReloadAccounts();
}

// Lays the given values over the present ones: a missing or mistyped field leaves its member as it
// was. A second call therefore merges into the first, except for raw_, which is replaced whole.
void ConfigMgr::LoadFromJson(const nlohmann::json& config) {
    raw_ = config;
    // The type of the default decides the conversion, so each member is read as its own type.
    auto num = [&](const char* key, auto def) {
        auto it = config.find(key);
        return it != config.end() && it->is_number() ? it->get<decltype(def)>() : def;
    };
    auto flag = [&](const char* key, bool def) {
        auto it = config.find(key);
        return it != config.end() && it->is_boolean() ? it->get<bool>() : def;
    };
    appId_ = num("appId", appId_);
    gameId_ = num("gameId", gameId_);
    appType_ = num("appType", appType_);
    switchOptions_ = num("switchOptions", switchOptions_);
    onlyGame_ = flag("onlyGame", onlyGame_);
    appVerified_ = flag("appVerified", appVerified_);
    if (auto it = config.find("appName"); it != config.end() && it->is_string()) appName_ = it->get<std::string>();
    // Entries are matched to slots by position. A non-string entry leaves its slot alone, so ["a",
    // null, "c"] sets slots 0 and 2; entries beyond the last slot are ignored.
    if (auto it = config.find("urls"); it != config.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size() && i < urls_.size(); ++i)
            if ((*it)[i].is_string()) urls_[i] = (*it)[i].get<std::string>();
    }
    if (auto it = config.find("bools"); it != config.end() && it->is_object()) {
        for (int i = 0; i < CONFIG_BOOL_COUNT; ++i)
            if (auto b = it->find(kBoolNames[i]); b != it->end() && b->is_boolean()) bools_[i] = b->get<bool>();
    }
    if (auto it = config.find("uint32"); it != config.end() && it->is_object()) {
        // Negative and fractional numbers fail the unsigned test and leave the slot unchanged.
        for (int i = 0; i < CONFIG_UINT32_COUNT; ++i)
            if (auto n = it->find(kUIntNames[i]); n != it->end() && n->is_number_unsigned())
                numbers_[i] = n->get<std::uint32_t>();
    }
    if (auto it = config.find("strings"); it != config.end() && it->is_object()) {
        for (const auto& [k, v] : it->items())
            if (v.is_string()) strings_[k] = v.get<std::string>();
    }
    // This list can only switch members off. The effect is process-wide and lasts until
    // Capabilities is reset or the member is set present again.
    if (auto it = config.find("missingMembers"); it != config.end() && it->is_array()) {
        for (const auto& m : *it)
            if (m.is_string()) Capabilities::setPresent(m.get<std::string>(), false);
    }
}

std::string ConfigMgr::GetUrl(int slot, bool) const {
    if (slot < 0 || slot >= CONFIG_URL_COUNT) return {};
    return urls_[slot];
}

void ConfigMgr::SetUrl(int slot, const std::string& url) {
    if (slot >= 0 && slot < CONFIG_URL_COUNT) urls_[slot] = url;
}

// The bank password switch belongs to the user: once one is set, the value in that user's file
// wins and bools_ serves as the fallback. That path opens and parses the file on each call.
bool ConfigMgr::GetBoolConfig(int id) const {
    if (id < 0 || id >= CONFIG_BOOL_COUNT) return false;
    if (id == CONFIG_BOOL_RECORD_BANK_PWD && currentUserId_ != 0)
        return userConfig().GetBool(boolKey(id), bools_[id]);
    return bools_[id];
}

// Changes memory only; WriteUserBoolConfig() is the call that stores a switch for the user.
void ConfigMgr::SetBoolConfig(int id, bool on) {
    if (id >= 0 && id < CONFIG_BOOL_COUNT) bools_[id] = on;
}

std::uint32_t ConfigMgr::GetUInt32Config(int id) const {
    if (id < 0 || id >= CONFIG_UINT32_COUNT) return 0;
    return numbers_[id];
}

void ConfigMgr::SetUInt32Config(int id, std::uint32_t value) {
    if (id >= 0 && id < CONFIG_UINT32_COUNT) numbers_[id] = value;
}

std::string ConfigMgr::GetStringConfig(const std::string& key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
}

// The empty result for user 0 keeps logged-out state from getting a folder of its own. Otherwise
// the path ends in '/', so file names can be appended directly.
std::string ConfigMgr::GetCurrentUserDir() const {
    if (currentUserId_ == 0) return {};
    return engine::FileUtils::instance().getWritablePath() + "users/" + std::to_string(currentUserId_) + "/";
}

void ConfigMgr::SetCurrentUserId(std::int64_t userId) {
    // The id has to be stored first, because GetCurrentUserDir() builds the path from it.
    currentUserId_ = userId;
    if (userId != 0) engine::FileUtils::instance().createDirectory(GetCurrentUserDir());
}

// Each call gives a fresh copy read from disk, so changes are lost unless the caller saves that
// same copy. With no user the config is empty and has no path, and Save() on it returns false.
Config ConfigMgr::userConfig() const {
    Config c;
    if (currentUserId_ != 0) c.Open(GetCurrentUserDir() + "native.ini");
    return c;
}

void ConfigMgr::WriteUserBoolConfig(int id, bool on) {
    if (id < 0 || id >= CONFIG_BOOL_COUNT) return;
    if (currentUserId_ == 0) {
        engine::Log::line("ConfigMgr: per-user switch " + std::to_string(id) + " written before any login; ignored");
        return;
    }
    // Loading before the change carries the user's other keys through the save.
    Config c = userConfig();
    c.SetBool(boolKey(id), on);
    c.Save();
}

// --- accounts ------------------------------------------------------------

std::string ConfigMgr::accountsPath() const {
    return engine::FileUtils::instance().getWritablePath() + kAccountsFile;
}

void ConfigMgr::ReloadAccounts() {
    accounts_.clear();
    auto& files = engine::FileUtils::instance();
    std::string path = accountsPath();
    if (!files.isFileExist(path)) return;
    auto j = nlohmann::json::parse(files.getStringFromFile(path), nullptr, false);
    // The type tests run left to right: contains() and the index are reached only for a real
    // object. A file that fails here is moved away, so the next save starts a new one.
    if (j.is_discarded() || !j.is_object() || !j.contains("accounts") || !j["accounts"].is_array()) {
        // Keep the unreadable file aside rather than overwrite it later.
        engine::Log::line("ConfigMgr: saved accounts file is unreadable; kept aside as accounts.json.bad");
        files.renameFile(path, path + ".bad");
        return;
    }
    // File order is kept, since the position in the list tells which account was saved last.
    for (const auto& a : j["accounts"]) {
        if (!a.is_object()) continue;
        accounts_.push_back(AccountInfo::fromJson(a));
    }
}

// Writes the whole list in its present order. On failure the change stays in memory, and the next
// successful save writes it as well.
bool ConfigMgr::writeAccounts() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : accounts_) list.push_back(a.toJson());
    nlohmann::json doc = {{"version", 1}, {"accounts", list}};
    bool ok = engine::FileUtils::instance().writeStringToFile(doc.dump(1), accountsPath());
    if (!ok) engine::Log::line("ConfigMgr: saving the accounts failed");
    return ok;
}

// SaveAccount() puts its record at the front, so the first entry is the latest one. The caller
// gets a copy.
std::optional<AccountInfo> ConfigMgr::GetLastLoginAccount() const {
    if (accounts_.empty()) return std::nullopt;
    return accounts_.front();
}

std::optional<AccountInfo> ConfigMgr::GetLastLoginAccountByType(int loginType) const {
    for (const auto& a : accounts_)
        if (a.loginType == loginType) return a;
    return std::nullopt;
}

std::optional<AccountInfo> ConfigMgr::FindAccount(std::int64_t userId) const {
    for (const auto& a : accounts_)
        if (a.userId == userId && userId != 0) return a;
    // User id 0 means no id and is never matched, even if accounts saved by name alone carry it.
    return std::nullopt;
}

std::optional<AccountInfo> ConfigMgr::FindAccount(const std::string& userName) const {
    for (const auto& a : accounts_)
        if (!userName.empty() && a.userName == userName) return a;
    return std::nullopt;
}

bool ConfigMgr::SaveAccount(const AccountInfo& record) {
    if (record.userId == 0 && record.userName.empty()) {
        engine::Log::line("ConfigMgr: an account without user id or name is not saved");
        return false;
    }
    // Drops the entry that the new record replaces. A record with id 7 replaces id 7 whatever its
    // name; one with id 0 and name "ann" replaces just another id 0 entry named "ann", so an
    // account with id 7 and the same name stays.
    std::erase_if(accounts_, [&](const AccountInfo& a) {
        return (record.userId != 0 && a.userId == record.userId) ||
               (record.userId == 0 && a.userId == 0 && a.userName == record.userName);
    });
    accounts_.insert(accounts_.begin(), record);
    engine::Log::line("ConfigMgr: account of user " + std::to_string(record.userId) + " saved");
    return writeAccounts();
}

// False means either that no entry matched, in which case the file is not touched, or that the
// write failed. An id of 0 removes every account saved without an id.
bool ConfigMgr::RemoveAccount(std::int64_t userId) {
    auto before = accounts_.size();
    std::erase_if(accounts_, [&](const AccountInfo& a) { return a.userId == userId; });
    if (accounts_.size() == before) return false;
    return writeAccounts();
}

}  // namespace native

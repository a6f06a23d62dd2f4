#pragma once
// The native configuration and account store (theConfigMgr): addresses by
// slot, app and game ids, app edition, switches and numbers, the server's
// switch-option word, the logged-in user's private folder, and the saved
// login accounts. Loaded from the packaged native configuration before the
// hall starts; the hall adds its own extension on top.
//
// Storage, all inside the writable folder, atomic and owner-only:
//   accounts.json             saved accounts, most recent login first
//   users/<userId>/           the current user's folder
//   users/<userId>/native.ini per-user switches ("User.Bool<id>")
#include "native/AccountInfo.h"
#include "native/Config.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace native {

// Address slots of GetUrl.
enum ConfigUrlIndex : int {
    CONFIG_URL_CUSTOMFACE_DOWNLOAD = 0, CONFIG_URL_AUTOUPDATE_CHECK, CONFIG_URL_CREATE_ORDER, CONFIG_URL_API_DOMAIN,
    CONFIG_URL_API_DOMAIN2, CONFIG_URL_ACTIVITY, CONFIG_URL_MARKET, CONFIG_URL_RANK, CONFIG_URL_GAMEREPLAY_DOWNLOAD,
    CONFIG_URL_RECHARGE, CONFIG_URL_CUSTOMER_SERVICE, CONFIG_URL_COUNT,
};

enum ConfigBoolValues : int {
    CONFIG_BOOL_AUTO_READY = 0, CONFIG_BOOL_POKER_ANIMATION, CONFIG_BOOL_RECORD_BANK_PWD, CONFIG_BOOL_ONLY_GAME,
    CONFIG_BOOL_GOVEXAMINE, CONFIG_BOOL_SHOW_APP_SHARE, CONFIG_BOOL_SHOW_SHOP, CONFIG_BOOL_SHOW_TASK,
    CONFIG_BOOL_SHOW_MESSAGE, CONFIG_BOOL_SHOW_ACTIVITY, CONFIG_BOOL_SHOW_RECHARGE, CONFIG_BOOL_SHOW_GUEST,
    CONFIG_BOOL_SHOW_LOGIN, CONFIG_BOOL_SHOW_WECHAT, CONFIG_BOOL_SHOW_LOGIN_BTN, CONFIG_BOOL_SHOW_LOTTERY,
    CONFIG_BOOL_SHOW_MARKET, CONFIG_BOOL_SHOW_RANK, CONFIG_BOOL_SHOW_EXTRA_ACTIVITY, CONFIG_BOOL_CHECK_MESSAGE,
    CONFIG_BOOL_CHECK_ACTIVITY, CONFIG_BOOL_SHOW_ANIMATION, CONFIG_BOOL_COUNT,
};

enum ConfigUInt32Values : int {
    CONFIG_UINT32_POPULATION_TIMES = 0, CONFIG_UINT32_BANK_TIP_TIMES, CONFIG_UINT32_LAST_LOGIN_DATA,
    CONFIG_UINT32_LAST_ACTIVITY_DATA, CONFIG_UINT32_LAST_TASK_DATA, CONFIG_UINT32_LAST_LOTTERY_DATA,
    CONFIG_UINT32_LOTTERY_TIME, CONFIG_UINT32_LOTTERY_COUNT, CONFIG_UINT32_POPULATION_RATE, CONFIG_UINT32_UI_BEHAVE,
    CONFIG_UINT32_LAST_HALL_SCENE, CONFIG_UINT32_UNREADLETTER_COUNT, CONFIG_UINT32_GUEST_LOGIN_COUNT,
    CONFIG_UINT32_COUNT,
};

enum UIBehaveType : int { UI_BEHAVE_DEFAULT = 0, UI_BEHAVE_GAMEBOX = 1, UI_BEHAVE_SCRIPT = 2 };

class ConfigMgr {
public:
    ConfigMgr();
    virtual ~ConfigMgr() = default;

    // Reads the packaged native configuration ("world/native_config.json"
    // through the search paths) and the saved accounts. A missing or bad
    // file keeps the built-in defaults, with a log line.
    void Load();
    void LoadFromJson(const nlohmann::json& config);

    // --- configured values -------------------------------------------
    std::string GetUrl(int slot, bool expand = true) const;
    void SetUrl(int slot, const std::string& url);
    std::int64_t GetAppId() const { return appId_; }
    const std::string& GetAppName() const { return appName_; }
    std::int64_t GetGameId() const { return gameId_; }
    // Optional member: callers test Capabilities::has("GetAppType").
    int GetAppType() const { return appType_; }
    bool GetBoolConfig(int id) const;
    void SetBoolConfig(int id, bool on);
    std::uint32_t GetUInt32Config(int id) const;
    void SetUInt32Config(int id, std::uint32_t value);
    std::string GetStringConfig(const std::string& key) const;
    bool HasSwitchOption(std::uint64_t bit) const { return bit != 0 && (switchOptions_ & bit) == bit; }
    std::uint64_t GetSwitchOptions() const { return switchOptions_; }
    void SetSwitchOptions(std::uint64_t word) { switchOptions_ = word; }
    bool IsOnlyGame() const { return onlyGame_; }
    bool IsAppVerified() const { return appVerified_; }
    const nlohmann::json& raw() const { return raw_; }

    // --- current user --------------------------------------------------
    // The logged-in user's folder ending with '/', "" before any login.
    std::string GetCurrentUserDir() const;
    std::int64_t GetCurrentUserId() const { return currentUserId_; }
    void SetCurrentUserId(std::int64_t userId);
    // Per-user switch (CONFIG_BOOL_RECORD_BANK_PWD); read back through
    // GetBoolConfig while that user is logged in.
    void WriteUserBoolConfig(int id, bool on);

    // --- saved accounts ------------------------------------------------
    const std::vector<AccountInfo>& GetAccountList() const { return accounts_; }
    std::optional<AccountInfo> GetLastLoginAccount() const;
    std::optional<AccountInfo> GetLastLoginAccountByType(int loginType) const;
    std::optional<AccountInfo> FindAccount(std::int64_t userId) const;
    std::optional<AccountInfo> FindAccount(const std::string& userName) const;
    // Stores the record (matched by user id, else by user name) as the most
    // recent login, and writes the account file.
    bool SaveAccount(const AccountInfo& record);
    bool RemoveAccount(std::int64_t userId);
    void ReloadAccounts();

private:
    std::string accountsPath() const;
    bool writeAccounts() const;
    Config userConfig() const;

    nlohmann::json raw_;
    std::array<std::string, CONFIG_URL_COUNT> urls_{};
    std::int64_t appId_ = 0;
    std::string appName_;
    std::int64_t gameId_ = 0;
    int appType_ = 0;
    std::array<bool, CONFIG_BOOL_COUNT> bools_{};
    std::array<std::uint32_t, CONFIG_UINT32_COUNT> numbers_{};
    std::map<std::string, std::string> strings_;
    std::uint64_t switchOptions_ = 0;
    bool onlyGame_ = false;
    bool appVerified_ = true;
    std::int64_t currentUserId_ = 0;
    std::vector<AccountInfo> accounts_;
};

}  // namespace native

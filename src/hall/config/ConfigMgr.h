#pragma once
// The hall's extension of the app's configuration: the per-user settings file
// ("config.ini" in the logged-in user's folder, "Hall." keys), the packaged
// settings ("config/config.ini", "Public." keys, first value of the run wins),
// the pending payment order file ("orderJson.ini"), the client-edition checks,
// the settings that replace built-in secrets, and the packaged JSON
// configuration files, each read once and kept for the run.
//
// What belongs to other objects (the user's folder, the app type and game id
// of the native configuration, game names of the game tree, the app channel,
// show-time ranges) is reached through Sources: nativeSources() reads the
// native core's globals, tests give their own; an unset source gives the
// default noted beside it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/config/ConfigEnums.h"
#include "native/Config.h"

namespace native {
class ConfigMgr;
}

namespace hall {

class ConfigMgr {
public:
    struct Sources {
        // The logged-in user's writable folder ("" before any login).
        std::function<std::string()> currentUserDir;
        // The native app type; absent when the build lacks the member.
        std::function<std::optional<int>()> appType;
        // The game the app is built around; 0 for a plain hall.
        std::function<int()> gameId;
        // Name of a game of the game tree; absent when not in the tree.
        std::function<std::optional<std::string>(int gameId)> gameName;
        // The app's distribution channel; "release" when unset.
        std::function<std::string()> appChannel;
        // True when the text parses into a valid time range holding now; the
        // native TimeRange when unset.
        std::function<bool(const std::string& range, std::int64_t now)> timeRangeHolds;
        // Now in Unix seconds; the native clock when unset.
        std::function<std::int64_t()> now;
    };

    // Sources that read the native core's globals at each call (null-safe):
    // its configuration, game tree and time ranges. The app channel is the
    // app helper's to give; until start-up wires it the channel is "release".
    static Sources nativeSources();

    ConfigMgr() = default;
    explicit ConfigMgr(Sources sources) : sources_(std::move(sources)) {}
    void setSources(Sources sources) { sources_ = std::move(sources); }
    const Sources& sources() const { return sources_; }

    // --- the native configuration this extends -------------------------
    // The native object (null when no native core runs); the members below
    // forward to it and give a neutral value without it.
    static native::ConfigMgr* native();
    std::string GetUrl(int slot, bool expand = true) const;
    std::int64_t GetAppId() const;
    std::string GetAppName() const;
    std::int64_t GetGameId() const;
    bool GetBoolConfig(int id) const;
    std::uint32_t GetUInt32Config(int id) const;
    bool HasSwitchOption(std::uint64_t bit) const;
    bool IsOnlyGame() const;
    bool IsAppVerified() const;
    std::string GetCurrentUserDir() const;
    void WriteUserBoolConfig(int id, bool on);

    // --- per-user settings ("config.ini" of the user's folder) ---------
    int _lastHallScene = 0;
    std::string _lastTaskClickDate;
    std::string _lastActiveClickDate;
    std::string _lastMessageClickDate;
    std::string _lastRecommendClickDate;
    std::string _lastLotteryClickDate;
    std::string _lastLoginDate;
    std::string _lastActivityDate;
    std::string _lastTaskDate;
    std::string _lastLotteryDate;
    std::string _lotteryTime;
    int _lotteryCount = 0;
    std::string _firstLoginDate;
    std::string _guestLoginDate;
    int _guestLoginCount = 0;
    std::string _lastPopupFinishDate;

    // Loads the per-user file of the user now logged in into the fields
    // above; a missing file or key gives the field's default.
    void loadUserConfigValue();
    // Copies the selected text field into its key and saves the file; an
    // unknown selector, or none, saves without changing a key.
    void writeStringUserConfig(std::optional<int> selector = std::nullopt);
    // Same for the integer fields.
    void writeIntUserConfig(std::optional<int> selector = std::nullopt);
    // Writes no key and saves the file.
    void writeBoolUserConfig(std::optional<int> selector = std::nullopt);

    // --- packaged settings ("config/config.ini") -------------------------
    // Each field is set at the first login of the run and kept; the text
    // fields are looked up again while they are empty.
    std::optional<int> _plazaSysMsgDiffTime;
    std::optional<std::string> _androidQQGroupKey;
    std::optional<std::string> _iOSQQGroupKey;
    std::optional<std::string> _QQGroupNum;
    std::optional<std::string> _wechatPublicNum;
    std::optional<int> _loginDaytoStoreRating;
    std::optional<int> _hallAdRepeatTime;

    void loadConfig();
    // The packaged values with their defaults (before loadConfig too).
    int plazaSysMsgDiffTime() const { return _plazaSysMsgDiffTime.value_or(20); }
    std::string androidQQGroupKey() const { return _androidQQGroupKey.value_or(""); }
    std::string iOSQQGroupKey() const { return _iOSQQGroupKey.value_or(""); }
    std::string QQGroupNum() const { return _QQGroupNum.value_or(""); }
    std::string wechatPublicNum() const { return _wechatPublicNum.value_or(""); }
    int loginDaytoStoreRating() const { return _loginDaytoStoreRating.value_or(3); }
    int hallAdRepeatTime() const { return _hallAdRepeatTime.value_or(10); }

    // Built-in secrets kept as packaged settings, with their former values as
    // defaults: the bank password an upgraded guest account receives
    // ("Secret.DefaultBankPassword"), and the salt of the relief-grant
    // signature shared with the web API ("Secret.ReliefWealthSalt").
    static constexpr const char* kDefaultBankPassword = "472915";
    static constexpr const char* kDefaultReliefWealthSalt = "Tz7Rk2Qw9Lm4Xv8P";
    std::string getDefaultBankPassword();
    std::string getReliefWealthSalt();

    // --- pending payment order ("orderJson.ini" of the user's folder) ----
    void writePayOrderInfo(const nlohmann::json& order);
    // The stored order; an empty record when none is pending or the stored
    // text is not JSON.
    nlohmann::json loadPayOrderInfoJson();

    // --- client edition ----------------------------------------------------
    bool isJivClient() const;
    bool isVelkClient() const;

    // --- set by other parts of the hall, stored in no file -------------
    int _unreadLetterCount = 0;
    // The last saved delivery address: six values joined by "/".
    std::string _addresseeDetail;

    // --- packaged JSON configuration files ---------------------------------
    // Each getter reads its file at its first call and returns the kept value
    // at every call after, for the rest of the run (logins do not reload it);
    // an empty result is kept too. Callers that sort or change the returned
    // list change the kept one.
    nlohmann::json& getBlackPayChannelJson();  // whole file
    nlohmann::json& getSignInJson();           // whole file
    nlohmann::json& getShareInfo();            // whole file, paths and game name filled
    nlohmann::json& getAwardJson();            // awards
    nlohmann::json& getPopupJson();            // popups by sortId
    nlohmann::json& getRechargeJson();         // recharges of the Ex or plain file, lenient filter
    nlohmann::json& getDiamondJson();          // diamonds
    nlohmann::json& getTQJson();               // recharges of the Ex or plain file, lenient filter
    nlohmann::json& getFirstRechargeJson();    // whole file
    nlohmann::json& getLotteryJson();          // whole file
    nlohmann::json& getApproachJson();         // approaches by sortId
    nlohmann::json& getPrizeJson();            // prizes
    nlohmann::json& getActivityJson();         // activities by sortId, strict filter
    nlohmann::json& getAdsJson();              // ads by sortId, strict filter, show time at every call
    nlohmann::json& getTaskCfg();              // taskCfg by sortId
    nlohmann::json& getCollectionLotteryJson();  // whole file
    nlohmann::json& getExtraActivityJson();    // the entry of the app channel, or an empty record
    nlohmann::json& getTopBtnsJson();          // top by pluginPositionId
    nlohmann::json& getBottomBtnsJson();       // bottom by pluginPositionId
    int getBottomBtnsCount();                  // bottomCount + 1, or 8
    nlohmann::json& getGeographyJson();        // Countries
    nlohmann::json& getPaymentJson();          // payments
    int getFaceJson();                         // number of system avatars, 0 when unknown
    // pluginName of every top entry, then of every bottom entry.
    nlohmann::json& getAllBtnNameJson();
    bool isPluginBtnDeploy(const std::string& pluginName);

    std::optional<nlohmann::json> _blackPayChannelJson;
    std::optional<nlohmann::json> _signInJson;
    std::optional<nlohmann::json> _shareInfo;
    std::optional<nlohmann::json> _awardJson;
    std::optional<nlohmann::json> _popupJson;
    std::optional<nlohmann::json> _rechargeJson;
    std::optional<nlohmann::json> _diamondJson;
    std::optional<nlohmann::json> _tqJson;
    // firstrecharge of the paid-coin pack file that supplied the list (empty
    // record when absent); set by getTQJson.
    std::optional<nlohmann::json> _firstRechargeJson3;
    std::optional<nlohmann::json> _firstRechargeJson;
    std::optional<nlohmann::json> _lotteryJson;
    std::optional<nlohmann::json> _approachJson;
    std::optional<nlohmann::json> _prizeJson;
    std::optional<nlohmann::json> _activityJson;
    std::optional<nlohmann::json> _adsJson;
    std::optional<nlohmann::json> _taskCfgJson;
    // The first gift entry of the task file; absent when it has none.
    std::optional<nlohmann::json> _taskCfgGitJson;
    std::optional<nlohmann::json> _collectionLotteryJson;
    std::optional<nlohmann::json> _extraActivityJson;
    std::optional<nlohmann::json> _topBtnsJson;
    std::optional<nlohmann::json> _bottomBtnsJson;
    std::optional<int> _bottomBtnCount;
    std::optional<nlohmann::json> _allBtnNameJson;
    std::optional<nlohmann::json> _geography;
    std::optional<nlohmann::json> _paymentJson;
    std::optional<int> _faceJson;

    // The app channel of the filters ("release" when no source is wired).
    std::string appChannel() const;

    // Names of the files, relative to the user's folder or the resources.
    static constexpr const char* kUserConfigFile = "config.ini";
    static constexpr const char* kOrderFile = "orderJson.ini";
    static constexpr const char* kPackagedConfigFile = "config/config.ini";

private:
    std::string userFile(const char* name) const;
    nlohmann::json& wholeFile(std::optional<nlohmann::json>& field, const char* path);
    nlohmann::json& listOf(std::optional<nlohmann::json>& field, const char* path, const char* member,
                           const char* sortKey = nullptr);
    nlohmann::json& packList(std::optional<nlohmann::json>& field, const char* exPath, const char* plainPath,
                             std::optional<nlohmann::json>* firstRecharge);
    const nlohmann::json& pluginListFile();
    bool showTimeHolds(const std::string& range, std::int64_t now) const;
    void ensurePackagedSecrets();

    Sources sources_;
    native::Config userConfig_;
    native::Config orderConfig_;
    std::optional<std::string> defaultBankPassword_;
    std::optional<std::string> reliefWealthSalt_;
    std::optional<nlohmann::json> pluginListFile_;
};

}  // namespace hall

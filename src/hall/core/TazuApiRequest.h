#pragma once
// One request function for every call the hall makes to its web API. A
// function adds the player's identity to the values the screen gives, builds
// the address and the form parameters (every value form-encoded), sends them
// through the web API client, stores what the hall keeps of the answer in the
// session data store, and then delivers the answer exactly once: as a hub
// event with (ok, answer) and any passed-through values, or to the caller's
// callback with (ok, answer).
//
// The base address and the update-check template are read once, when the
// object is created. Answers arriving after the object is gone are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hall/common/HubArg.h"
#include "hall/config/ConfigEnums.h"
#include "hall/core/TazuApiClient.h"
#include "hall/mgrs/HallEventType.h"

namespace native {
class PayPlugin;
}  // namespace native

namespace hall {

class TazuApiRequest {
public:
    using Answer = std::optional<nlohmann::json>;
    using Callback = TazuApiClient::Callback;

    // Where the requests read the app's and the player's values. Start-up
    // fills it from the configuration, the native core and the phone bridge;
    // each entry has a harmless default.
    struct Sources {
        // Address of a configuration URL slot (3: API base, 1: update check).
        std::function<std::string(int slot)> url;
        std::function<int()> appId;
        std::function<int()> gameId;
        std::function<std::int64_t()> userId;
        std::function<std::string()> sessionKey;
        std::function<std::string()> channel;       // "release" by default
        std::function<std::string()> spm;           // promotion code
        std::function<std::string()> deviceId;      // device key
        std::function<std::string()> appVersion;    // the app's own version
        std::function<std::string()> resVersion;    // the hall's resource version
        std::function<std::string()> appName;
        std::function<std::int64_t()> signInClassId;
        std::function<std::string()> reliefSalt;    // shared with the server
        std::function<int()> percentile;            // 1..100, drawn per update check
    };

    // What a payment plug-in tells about the order it wants created.
    struct PayOrder {
        std::string pluginName;
        std::string platform;
        std::string orderInfo;
    };

    // Configuration URL slots read at creation.
    static constexpr int kApiDomainSlot = CONFIG_URL_API_DOMAIN;
    static constexpr int kUpdateCheckSlot = CONFIG_URL_AUTOUPDATE_CHECK;

    // The sources the running app offers (configuration, native core, phone
    // bridge, settings); what is not available yet keeps its default.
    static Sources appSources();

    TazuApiRequest(const TazuApiClient* client, Sources sources);
    ~TazuApiRequest();
    TazuApiRequest(const TazuApiRequest&) = delete;
    TazuApiRequest& operator=(const TazuApiRequest&) = delete;

    // Every byte but ASCII letters, digits, '.', '_', '-', '*' and space
    // becomes "%XX" (upper-case hex); then spaces become '+'.
    static std::string encodeUrl(std::string_view text);
    // Lower-case hex MD5 of the session key followed by the salt.
    static std::string signKey(const std::string& sessionKey, const std::string& salt);
    // The platform's code for the server: 2 iOS, 3 Android, 1 Windows, 0 other.
    static int osType();

    const std::string& baseUrl() const { return baseUrl_; }
    const std::string& updateCheckTemplate() const { return updateTemplate_; }

    // "AppId=..&GameId=..&Uid=..&Key=..&Channel=..", values encoded.
    std::string getGlobalParam() const;

    // --- tasks, sign-in, private-room records, prizes, mobile, orders ----
    void requestTaskInfo(std::optional<std::int64_t> categoryId = std::nullopt);
    void requestActiveTaskInfo();
    void requestGiftTaskInfo(std::int64_t questId);
    void requestTaskReward(std::int64_t questId, HubArg extra1 = {}, HubArg extra2 = {});
    void requestSignInInfo(Callback callback = nullptr);
    void requestSingInDo2(std::int64_t classId, const std::string& validateCode = {});
    // gameIds arrives already encoded and is sent unchanged.
    void requestBoxRecordList(const std::string& gameIds);
    void requestAwardTicket2(std::int64_t templateId, std::int64_t amount = 1,
                             std::optional<std::string> address = std::nullopt,
                             std::optional<std::string> name = std::nullopt,
                             std::optional<std::string> tel = std::nullopt);
    void requestAwardTicketList(std::int64_t pageIndex, std::int64_t pageSize);
    void requestAwardDetail(std::int64_t templateId);
    void requestAwardRecord(std::int64_t pageIndex, std::int64_t pageSize);
    void requestPrizeList(std::int64_t pageIndex, std::int64_t pageSize);
    void requestPrizeDetail(std::int64_t prizeId);
    void requestPrizeExchange(std::int64_t prizeId, std::optional<std::string> address = std::nullopt,
                              std::optional<std::string> name = std::nullopt,
                              std::optional<std::string> tel = std::nullopt);
    void requestSMS(const std::string& tel, Callback callback);
    void requestBindMobile(const std::string& code, const std::string& tel, Callback callback);
    void requestGetBindMobile();
    void requestCreateOrder(std::int64_t rechargeId, const PayOrder& order, Callback callback);
    // The plug-in's order details are sent as the JSON text of its map.
    void requestCreateOrder(std::int64_t rechargeId, const native::PayPlugin& plugin, Callback callback);
    void requestBindInviteCode(const std::string& code, Callback callback);

    // --- invite check, auction, ranks, captchas, guests, lottery, mail ... --
    void requestCheckBindInviteCode();
    void requestAuctionItemsOrder(const std::string& auctionCode);
    void requestAuctionItemsPackage();
    void requestAuctionItem(std::int64_t itemId, std::int64_t price, std::int64_t count, Callback callback);
    void requestMineAuctionList();
    void requestRevokeAuctionItem(const std::string& auctionId, Callback callback);
    void requestAuctionBuyProps(const std::string& auctionId, Callback callback);
    void requireUserVipRank();
    void requireEditRBStatus(std::int64_t type, std::int64_t status, Callback callback);
    void requireGameWinRoundRank();
    void requestEditSignATure(const std::string& text, Callback callback);
    void requestGetVerifyImg(Callback callback = nullptr);
    void requestValidateCode(const std::string& code, const std::string& tel, Callback callback);
    void requestGuestNormal(const std::string& userName, const std::string& password,
                            const std::string& verifyCode, Callback callback);
    void requestUserLoginInfo();
    void requestLotteryDrawResults(bool allUsers, std::int64_t pageIndex = 1, std::int64_t pageSize = 20,
                                   std::optional<std::int64_t> lotteryId = std::nullopt);
    void requestLottery(std::int64_t lotteryId);
    void requestRandomNickName();
    void requestLotteryFeeType();
    void requestActivity1(std::int64_t type);
    void requestCheckActivity1();
    void requestUserPurchaseCountCheck(std::int64_t rechargeId);
    void requestArithmeticValidateCode(std::int64_t tel);
    void requestCheckArithmeticValidateCode(std::int64_t tel, const std::string& code);
    void requestSmsValidateCode(std::int64_t tel, const std::string& code);
    void requestGetUerIds(std::int64_t tel, const std::string& tokenKey);
    void requestMailListDetail();
    void requestMailListDetele();
    void requestMailIdReceive(const std::string& mailId);
    void requestMailListReceive();
    void requestMailIdRead(const std::string& mailId);
    void requestGuestRegister(const std::string& clientKey);
    void requestGetReliefWealthInfo();
    void requestGetReliefWealth();
    void requestCheckAppUpdate();
    void requestIsRecharged();

    // True for a present, non-empty object whose IsSuccess is the boolean true.
    static bool isSuccess(const Answer& answer);

private:
    // name=value pairs in sending order; values encoded as they are added.
    class Form;
    using Handler = std::function<void(bool ok, const Answer& answer)>;

    Form userForm() const;       // Uid, Key
    Form lowerUserForm() const;  // uid, key
    Form globalForm() const;     // AppId, GameId, Uid, Key, Channel
    Form reliefForm() const;     // global set, SignKey, ClientKey

    void get(const std::string& path, const Form& form, Handler handler,
             TazuApiClient::ResponseKind kind = TazuApiClient::ResponseKind::Json);
    void post(const std::string& path, const Form& form, Handler handler);
    void remove(const std::string& path, const Form& form, Handler handler);
    // Wraps a handler so that it is skipped once this object is gone.
    TazuApiClient::Callback guarded(Handler handler) const;

    // Handlers that deliver (ok, answer) plus extras to the hub, or to a callback.
    Handler toHub(HallEventId id, std::vector<HubArg> extras = {}) const;
    static Handler toCallback(Callback callback);
    static void raise(HallEventId id, HubArgs args);
    static HubArg answerArg(const Answer& answer);
    // A request refused before sending still delivers once, as a failure.
    static void failLater(Handler handler);

    std::int64_t uid() const;
    std::string key() const;
    int appId() const;
    int gameId() const;
    std::string channel() const;
    std::string spm() const;

    const TazuApiClient* client_;
    Sources sources_;
    std::string baseUrl_;
    std::string updateTemplate_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Creates theTazuApiRequest over theTazuApiClient (created first when
// missing) with the given sources; createTazuApiRequest() uses appSources().
void createTazuApiRequest(TazuApiRequest::Sources sources);

}  // namespace hall

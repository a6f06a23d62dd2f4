/*
 * Turns the hall's web operations into a path and an ordered form, sends them through the shared
 * client and delivers the answer to a callback or as an event on the hub. Identity values come
 * from the Sources functions and are read anew for each request, while the two addresses are read
 * once, in the constructor. Some answers are also kept in TazuApiRequestStore, where screens can
 * read them later. A request that cannot be sent fails through the main-thread queue, and an
 * answer that arrives after this object is gone is dropped.
 */
#include "hall/core/TazuApiRequest.h"

#include "hall/common/GameClientLibUtil.h"

#include <cstdlib>
#include <random>

#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/TazuApiRequestStore.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/GameAppInfo.h"
#include "native/MD5String.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PayPlugin.h"
#include "native/PlazaController.h"

namespace hall {

using json = nlohmann::json;
using Kind = TazuApiClient::ResponseKind;

// An ordered list of names and values that text() joins into a query or a POST body. Names go out
// exactly as written, order is kept and a name added twice appears twice.
class TazuApiRequest::Form {
public:
    Form& add(const char* name, const std::string& value) {
        // Text is encoded here and nowhere later, so callers pass it plain; a value that is
        // already encoded must go through raw, or it would be encoded twice.
        return raw(name, encodeUrl(value));
    }
    Form& add(const char* name, std::int64_t value) { return raw(name, std::to_string(value)); }
    Form& add(const char* name, int value) { return raw(name, std::to_string(value)); }
    // A value that arrives already encoded.
    Form& raw(const char* name, std::string encoded) {
        pairs_.emplace_back(name, std::move(encoded));
        return *this;
    }
    Form& append(const Form& other) {
        pairs_.insert(pairs_.end(), other.pairs_.begin(), other.pairs_.end());
        return *this;
    }
    // Uid 42 and Key ab give "Uid=42&Key=ab". An empty form gives an empty string, which get and
    // remove test in order to leave out the question mark.
    std::string text() const {
        std::string out;
        for (const auto& [name, value] : pairs_) {
            if (!out.empty()) out.push_back('&');
            out.append(name).append("=").append(value);
        }
        return out;
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

namespace {

template <typename T>
T call(const std::function<T()>& fn, T fallback) {
    // A source that was not set yields the fallback. The fallback is an ordinary argument, so it
    // is computed even when the source answers.
    return fn ? fn() : fallback;
}

// The generator is seeded once per process; both ends of the range can occur, so the result is 1
// to 100.
int randomPercentile() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 100)(engine);
}

// The search resumes behind the inserted text, so a value that contains the token itself is not
// expanded again. The token must not be empty: it would be found at each position and the loop
// would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

// The client is borrowed, not owned, and must outlive this object. Both addresses are fetched
// once, so the configuration has to be ready by now; a later change there does not reach an
// existing object.
TazuApiRequest::TazuApiRequest(const TazuApiClient* client, Sources sources)
    : client_(client), sources_(std::move(sources)) {
    if (sources_.url) {
        baseUrl_ = sources_.url(kApiDomainSlot);
        updateTemplate_ = sources_.url(kUpdateCheckSlot);
    }
}

TazuApiRequest::~TazuApiRequest() = default;

std::string TazuApiRequest::encodeUrl(std::string_view text) {
    return GameClientLibUtil::encodeUrl(std::string(text));
}

// The salt follows the session key directly, with no separator, and the digest depends on that
// order.
std::string TazuApiRequest::signKey(const std::string& sessionKey, const std::string& salt) {
    return native::MD5String(sessionKey + salt);
}

// requestSmsValidateCode sends this number as OsType, so renumbering changes what the server
// receives. A platform other than the three tested goes out as 0.
int TazuApiRequest::osType() {
    const auto& platform = engine::Platform::instance();
    if (platform.isIos()) return 2;
    if (platform.isAndroid()) return 3;
    if (platform.isWindows()) return 1;
    return 0;
}

// Transport success and the server's consent are separate: ok tells that the exchange worked, this
// asks the answer itself. IsSuccess must be a real boolean, so 1 or "true" does not pass. After a
// true result the caller may dereference the answer.
bool TazuApiRequest::isSuccess(const Answer& answer) {
    if (!answer || !answer->is_object() || answer->empty()) return false;
    auto it = answer->find("IsSuccess");
    return it != answer->end() && it->is_boolean() && it->get<bool>();
}

// --- identity -----------------------------------------------------------

std::int64_t TazuApiRequest::uid() const { return call<std::int64_t>(sources_.userId, 0); }
std::string TazuApiRequest::key() const { return call<std::string>(sources_.sessionKey, {}); }
int TazuApiRequest::appId() const { return call<int>(sources_.appId, 0); }
int TazuApiRequest::gameId() const { return call<int>(sources_.gameId, 0); }
// A missing source and a source that returns empty text both end as "release", so the Channel
// field is not sent blank.
std::string TazuApiRequest::channel() const {
    std::string value = call<std::string>(sources_.channel, {});
    return value.empty() ? "release" : value;
}
std::string TazuApiRequest::spm() const { return call<std::string>(sources_.spm, {}); }

TazuApiRequest::Form TazuApiRequest::userForm() const {
    Form form;
    form.add("Uid", uid()).add("Key", key());
    return form;
}

// The same pair as userForm under lower-case names. Form leaves the case alone, so the choice
// between the two helpers decides the spelling an endpoint gets.
TazuApiRequest::Form TazuApiRequest::lowerUserForm() const {
    Form form;
    form.add("uid", uid()).add("key", key());
    return form;
}

// Shared by the task requests, the relief requests, the recharge check and getGlobalParam, so a
// field added here appears in all of them.
TazuApiRequest::Form TazuApiRequest::globalForm() const {
    Form form;
    form.add("AppId", appId()).add("GameId", gameId()).add("Uid", uid()).add("Key", key()).add("Channel", channel());
    return form;
}

// Adds to the global fields a digest of session key and salt, and the device id. The platform's
// device id steps in only when no deviceId source is set; empty text from a source that is set
// goes out as it is.
TazuApiRequest::Form TazuApiRequest::reliefForm() const {
    Form form = globalForm();
    form.add("SignKey", signKey(key(), call<std::string>(sources_.reliefSalt, {})));
    form.add("ClientKey", call<std::string>(sources_.deviceId, engine::Platform::instance().getDeviceId()));
    return form;
}

// The text holds the user id and session key of this moment, so a stored copy goes stale when the
// login changes.
std::string TazuApiRequest::getGlobalParam() const { return globalForm().text(); }

// --- sending and delivering ---------------------------------------------

TazuApiClient::Callback TazuApiRequest::guarded(Handler handler) const {
    // The request carries just a weak reference. When this object is destroyed alive_ goes with
    // it, the reference expires, and a late answer is dropped without touching the handler. The
    // test is made when the answer arrives, not when the request is sent.
    std::weak_ptr<int> alive = alive_;
    return [alive, handler = std::move(handler)](bool ok, const Answer& answer) {
        if (alive.expired()) return;
        handler(ok, answer);
    };
}

// The parameters travel in the address. Without a client the handler still hears a failure, by way
// of failLater, so the caller need not treat that case apart.
void TazuApiRequest::get(const std::string& path, const Form& form, Handler handler, Kind kind) {
    std::string url = baseUrl_ + path;
    const std::string query = form.text();
    if (!query.empty()) url += "?" + query;
    if (!client_) return failLater(std::move(handler));
    client_->getDataFromUrl(url, guarded(std::move(handler)), kind);
}

void TazuApiRequest::post(const std::string& path, const Form& form, Handler handler) {
    if (!client_) return failLater(std::move(handler));
    client_->postDataFromUrl(baseUrl_ + path, guarded(std::move(handler)), form.text());
}

// A delete puts its parameters in the query as get does, because the client sends a body only with
// a POST.
void TazuApiRequest::remove(const std::string& path, const Form& form, Handler handler) {
    std::string url = baseUrl_ + path;
    const std::string query = form.text();
    if (!query.empty()) url += "?" + query;
    if (!client_) return failLater(std::move(handler));
    client_->deleteDataFromUrl(url, guarded(std::move(handler)));
}

// The failure is queued rather than delivered at once, so the requesting call has returned before
// its handler runs, as with a real answer. The handler is not wrapped by guarded and may run after
// this object is gone, so it must not capture this object.
void TazuApiRequest::failLater(Handler handler) {
    engine::MainThreadQueue::instance().post([handler = std::move(handler)] { handler(false, std::nullopt); });
}

// An absent answer becomes an empty argument, which keeps the extras that toHub adds in the same
// positions on success and on failure.
HubArg TazuApiRequest::answerArg(const Answer& answer) { return answer ? HubArg(*answer) : HubArg(); }

// The hub is looked up when the answer arrives, not when the request is sent, so a hub removed in
// between costs the event and leaves a log line.
void TazuApiRequest::raise(HallEventId id, HubArgs args) {
    if (!theHallEventMgr) {
        engine::Log::line("web answer " + std::to_string(id) + " dropped: no event hub");
        return;
    }
    theHallEventMgr->sendUiHandler(id, args);
}

// The event's arguments are ok, the answer, then the extras in their order: a task list for
// category 5 arrives as (true, answer, 5). The handler holds copies and no reference to this
// object, which lets failLater run it at any time.
TazuApiRequest::Handler TazuApiRequest::toHub(HallEventId id, std::vector<HubArg> extras) const {
    return [id, extras = std::move(extras)](bool ok, const Answer& answer) {
        HubArgs args{HubArg(ok), answerArg(answer)};
        for (const auto& extra : extras) args.push_back(extra);
        raise(id, std::move(args));
    };
}

// An empty callback is accepted and simply swallows the answer; no hub event takes its place.
TazuApiRequest::Handler TazuApiRequest::toCallback(Callback callback) {
    return [callback = std::move(callback)](bool ok, const Answer& answer) {
        if (callback) callback(ok, answer);
    };
}

// --- tasks ---------------------------------------------------------------

void TazuApiRequest::requestTaskInfo(std::optional<std::int64_t> categoryId) {
    Form form = globalForm();
    // Without a category the field is left out, the answer is not filed under a category, and
    // listeners get an empty third argument.
    if (categoryId) form.add("CategoryId", *categoryId);
    HubArg category = categoryId ? HubArg(*categoryId) : HubArg();
    Handler deliver = toHub(HallEventType::EVENT_TASK, {category});
    get("/v2/UserTasks", form, [categoryId, deliver](bool ok, const Answer& answer) {
        // Filed before the event goes out, so a listener that reads the store finds this answer.
        // There is no test of ok here, so the store is also handed the absent answer of a failed
        // exchange.
        if (categoryId) TazuApiRequestStore::setTaskInfo(*categoryId, answer);
        deliver(ok, answer);
        // Runs after the listeners, and for lists without a category too, so a listener of this
        // event still sees the store as it was before this step.
        TazuApiRequestStore::noteShareTask(answer);
    });
}

void TazuApiRequest::requestActiveTaskInfo() {
    Form form = globalForm();
    // The path is the one requestTaskInfo uses. The Type field sets this request apart, and its
    // answer has a store entry and an event of its own.
    form.add("Type", 7);
    Handler deliver = toHub(HallEventType::EVENT_TASK_ACITVE);
    get("/v2/UserTasks", form, [deliver](bool ok, const Answer& answer) {
        TazuApiRequestStore::setActiveTaskInfo(answer);
        deliver(ok, answer);
    });
}

void TazuApiRequest::requestGiftTaskInfo(std::int64_t questId) {
    Form form = globalForm();
    form.add("QuestId", questId);
    Handler deliver = toHub(HallEventType::EVENT_TASK_GIFT);
    get("/v2/UserQuest", form, [deliver](bool ok, const Answer& answer) {
        // As with the task lists, the store is filled before the event and also receives the
        // absent answer of a failure.
        TazuApiRequestStore::setGiftTaskInfo(answer);
        deliver(ok, answer);
    });
}

void TazuApiRequest::requestTaskReward(std::int64_t questId, HubArg extra1, HubArg extra2) {
    // The two extras are handed back to the listeners behind the answer, as third and fourth
    // argument. They are sent to the hub only, not to the server.
    Handler deliver = toHub(HallEventType::EVENT_TASK_REWARD, {std::move(extra1), std::move(extra2)});
    post("/v2/TaskReward/" + std::to_string(questId), globalForm(), [deliver](bool ok, const Answer& answer) {
        deliver(ok, answer);
        // The count drops only when the server has granted the reward; an answer with IsSuccess
        // false leaves it alone. The second event follows the change, so its listeners read the
        // lowered count.
        if (ok && isSuccess(answer)) {
            TazuApiRequestStore::lowerQuestCount();
            raise(HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED, {});
        }
    });
}

// --- sign-in ---------------------------------------------------------------

void TazuApiRequest::requestSignInInfo(Callback callback) {
    // Without a source the class id is 0, and that 0 goes into the path as it is.
    const std::int64_t classId = call<std::int64_t>(sources_.signInClassId, 0);
    Form form;
    form.add("SessionKey", key()).add("AppId", appId());
    // A callback replaces the hub event, so EVENT_SIGNININFO is not raised for that request. The
    // store is updated either way.
    Handler deliver = callback ? toCallback(std::move(callback)) : toHub(HallEventType::EVENT_SIGNININFO);
    get("/v2/SignIn/ClassId/" + std::to_string(classId) + "/UserId/" + std::to_string(uid()), form,
        [deliver](bool ok, const Answer& answer) {
            if (ok && isSuccess(answer)) TazuApiRequestStore::setSignInInfo(*answer);
            deliver(ok, answer);
        });
}

void TazuApiRequest::requestSingInDo2(std::int64_t classId, const std::string& validateCode) {
    Form form;
    // The user id is part of the path and the session key goes under SessionKey, which is why this
    // form does not start from userForm.
    form.add("SessionKey", key()).add("AppId", appId()).add("ValidateCode", validateCode);
    post("/v2/SignInV2/ClassId/" + std::to_string(classId) + "/UserId/" + std::to_string(uid()), form,
         toHub(HallEventType::EVENT_SIGNIN));
}

// --- private-room records --------------------------------------------------

void TazuApiRequest::requestBoxRecordList(const std::string& gameIds) {
    Form form = lowerUserForm();
    // gameIds is added raw, so the caller must pass it already encoded. TimeStamp comes from the
    // store, where the logs of a successful answer are added afterwards.
    form.raw("gameId", gameIds).add("appId", appId()).add("TimeStamp", TazuApiRequestStore::lastRoundLog());
    get("/v2/GameBox/RoundLogs", form, [](bool ok, const Answer& answer) {
        // The event carries only ok, and listeners get the logs from the store, so they have to be
        // added first. With IsSuccess false nothing is added, yet ok can still be true.
        if (ok && isSuccess(answer)) TazuApiRequestStore::addRoundLogs(*answer);
        raise(HallEventType::EVENT_BOX_RECORD_LIST, {HubArg(ok)});
    });
}

// --- prizes -----------------------------------------------------------------

namespace {
// The receiver's details go out as a full set or not at all. Only presence is tested, so an empty
// string counts as given.
bool allGiven(const std::optional<std::string>& a, const std::optional<std::string>& b,
              const std::optional<std::string>& c) {
    return a && b && c;
}
}  // namespace

void TazuApiRequest::requestAwardTicket2(std::int64_t templateId, std::int64_t amount,
                                         std::optional<std::string> address, std::optional<std::string> name,
                                         std::optional<std::string> tel) {
    Form form = userForm();
    form.add("PrizeTemplateId", templateId).add("ExchangeAmount", amount);
    // If one of the three is missing, the exchange is still requested, just without receiver
    // fields.
    if (allGiven(address, name, tel))
        form.add("ReceiverAddress", *address).add("ReceiverName", *name).add("ContactTel", *tel);
    form.add("AppId", appId());
    post("/v2/Prize/PrizeTicketExchange", form, toHub(HallEventType::EVENT_AWARD_TICKET_EXCHANGE));
}

void TazuApiRequest::requestAwardTicketList(std::int64_t pageIndex, std::int64_t pageSize) {
    Form form = userForm();
    form.add("PageIndex", pageIndex).add("PageSize", pageSize).add("AppId", appId());
    Handler deliver = toHub(HallEventType::EVENT_AWARD_TICKET_LIST);
    get("/v2/Prize/PrizeTemplateList", form, [deliver](bool ok, const Answer& answer) {
        // The ok of this event is stricter than in most requests here: an answer with IsSuccess
        // false is announced as a failure, with the answer still attached.
        if (ok && isSuccess(answer)) {
            TazuApiRequestStore::setAwards(*answer);
            deliver(true, answer);
        } else {
            // Listeners hear a failure too, so no screen waits forever.
            deliver(false, answer);
        }
    });
}

void TazuApiRequest::requestAwardDetail(std::int64_t templateId) {
    Form form = userForm();
    form.add("PrizeTemplateId", templateId).add("AppId", appId());
    post("/v2/Prize/PrizeTemplateDetail", form, toHub(HallEventType::EVENT_EXCHANGE_AWARD_DETAIL));
}

void TazuApiRequest::requestAwardRecord(std::int64_t pageIndex, std::int64_t pageSize) {
    // Later pages have their own event: page 1 raises EVENT_PRIZE_RECORD_LIST, page 2 the
    // NEXT_LIST one. The handler is built before the page check so that a refused page, such as 0,
    // is also reported, under the first-page event.
    Handler deliver = toHub(pageIndex > 1 ? HallEventType::EVENT_PRIZE_RECORD_NEXT_LIST
                                          : HallEventType::EVENT_PRIZE_RECORD_LIST);
    if (pageIndex < 1) {
        engine::Log::line("prize record page " + std::to_string(pageIndex) + " refused");
        return failLater(std::move(deliver));
    }
    Form form = userForm();
    form.add("PageIndex", pageIndex).add("PageSize", pageSize).add("AppId", appId());
    get("/v2/Prize/PrizeExchangeLogList", form, std::move(deliver));
}

void TazuApiRequest::requestPrizeList(std::int64_t pageIndex, std::int64_t pageSize) {
    // The same page rule as in requestAwardRecord, though this list is fetched with a POST.
    Handler deliver = toHub(pageIndex > 1 ? HallEventType::EVENT_PRIZE_LIST_NEXT_LIST
                                          : HallEventType::EVENT_PRIZE_LIST);
    if (pageIndex < 1) {
        engine::Log::line("prize list page " + std::to_string(pageIndex) + " refused");
        return failLater(std::move(deliver));
    }
    Form form = userForm();
    form.add("PageIndex", pageIndex).add("PageSize", pageSize).add("AppId", appId());
    post("/v2/Prize/MyPrizeList", form, std::move(deliver));
}

void TazuApiRequest::requestPrizeDetail(std::int64_t prizeId) {
    Form form = userForm();
    form.add("PrizeId", prizeId).add("AppId", appId());
    post("/v2/Prize/PrizeDetail", form, toHub(HallEventType::EVENT_PRIZE_DETAIL));
}

void TazuApiRequest::requestPrizeExchange(std::int64_t prizeId, std::optional<std::string> address,
                                          std::optional<std::string> name, std::optional<std::string> tel) {
    Form form = userForm();
    form.add("PrizeId", prizeId);
    if (allGiven(address, name, tel))
        form.add("ReceiverAddress", *address).add("ReceiverName", *name).add("ContactTel", *tel);
    form.add("AppId", appId());
    post("/v2/Prize/PrizeExchange", form, toHub(HallEventType::EVENT_PRIZE_ECHANGE));
}

// --- mobile binding, orders, invite codes ---------------------------------

void TazuApiRequest::requestSMS(const std::string& tel, Callback callback) {
    Form form;
    // This endpoint is sent the identity as UserId and SessionKey, so userForm does not fit. The
    // result goes to the callback alone.
    form.add("UserId", uid()).add("SessionKey", key()).add("Type", 1).add("Tel", tel).add("AppId", appId());
    post("/v2/Sms", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestBindMobile(const std::string& code, const std::string& tel, Callback callback) {
    Form form;
    form.add("UserId", uid()).add("SessionKey", key()).add("Code", code).add("Tel", tel).add("AppId", appId());
    post("/v2/BindMobile", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestGetBindMobile() {
    Form form = userForm();
    form.add("AppId", appId());
    Handler deliver = toHub(HallEventType::EVENT_GET_BIND_MOBILE);
    get("/v2/User/UserBindMobile", form, [deliver](bool ok, const Answer& answer) {
        // The client delivers data only for a successful exchange, so a present answer can be
        // dereferenced without asking ok. IsSuccess is not consulted before the answer is stored.
        if (answer) TazuApiRequestStore::setMobilePhone(*answer);
        deliver(ok, answer);
    });
}

void TazuApiRequest::requestCreateOrder(std::int64_t rechargeId, const PayOrder& order, Callback callback) {
    Form form = userForm();
    // Channel is the payment plug-in's name here, not the release channel that globalForm sends
    // under the same field name.
    form.add("RechargeId", rechargeId).add("AppId", appId()).add("Channel", order.pluginName);
    form.add("platform", order.platform).add("OrderInfo", order.orderInfo);
    post("/v2/Recharge/Order", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestCreateOrder(std::int64_t rechargeId, const native::PayPlugin& plugin,
                                        Callback callback) {
    // The plug-in's details are packed into one JSON text that travels as the single field
    // OrderInfo. Starting from an object matters when there are none: the text is then {} and not
    // null.
    json details = json::object();
    for (const auto& [name, value] : plugin.getOrderInfo()) details[name] = value;
    requestCreateOrder(rechargeId, PayOrder{plugin.getPluginName(), plugin.getPlatform(), details.dump()},
                       std::move(callback));
}

void TazuApiRequest::requestBindInviteCode(const std::string& code, Callback callback) {
    Form form = userForm();
    form.add("InviteCode", code).add("AppId", appId());
    post("/v2/User/BindingInviteCode", form, toCallback(std::move(callback)));
}

// --- invite check, auction house -------------------------------------------

void TazuApiRequest::requestCheckBindInviteCode() {
    Form form = userForm();
    form.add("AppId", appId());
    post("/v2/User/CheckBindingInviteCode", form, toHub(HallEventType::EVENT_CHECK_BIND_INVITE_CODE));
}

void TazuApiRequest::requestAuctionItemsOrder(const std::string& auctionCode) {
    // The auction queries start from the lower-case form and answer on the hub. The calls that
    // change something, such as ItemAuction and ItemCancel, start from userForm and answer the
    // caller's callback.
    Form form = lowerUserForm();
    form.add("AuctionCode", auctionCode).add("AppId", appId());
    get("/v2/Auction/AuctionItemsOrder", form, toHub(HallEventType::EVENT_AUCTION_SEARCH));
}

void TazuApiRequest::requestAuctionItemsPackage() {
    Form form = lowerUserForm();
    form.add("AppId", appId());
    get("/v2/Auction/UserAuctionItems", form, toHub(HallEventType::EVENT_AUCTION_PACKAGE));
}

void TazuApiRequest::requestAuctionItem(std::int64_t itemId, std::int64_t price, std::int64_t count,
                                        Callback callback) {
    Form form = userForm();
    form.add("ItemId", itemId).add("Price", price).add("AuctionCount", count).add("AppId", appId());
    post("/v2/Auction/ItemAuction", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestMineAuctionList() {
    Form form = lowerUserForm();
    form.add("AppId", appId());
    get("/v2/Auction/MyAuctionItemsOrder", form, toHub(HallEventType::EVENT_AUCTION_MINE_LIST));
}

void TazuApiRequest::requestRevokeAuctionItem(const std::string& auctionId, Callback callback) {
    Form form = userForm();
    form.add("AuctionId", auctionId).add("AppId", appId());
    post("/v2/Auction/ItemCancel", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestAuctionBuyProps(const std::string& auctionId, Callback callback) {
    Form form = userForm();
    form.add("AuctionId", auctionId).add("AppId", appId());
    post("/v2/Auction/BuyProps", form, toCallback(std::move(callback)));
}

// --- rank boards -------------------------------------------------------------

void TazuApiRequest::requireUserVipRank() {
    Form form = lowerUserForm();
    form.add("AppId", appId()).add("Spm", spm());
    get("/v2/Rank/UserVipRank", form, toHub(HallEventType::EVENT_USER_VIP_RANK));
}

void TazuApiRequest::requireEditRBStatus(std::int64_t type, std::int64_t status, Callback callback) {
    Form form = userForm();
    // Both arguments are plain 64-bit integers, so a swapped pair compiles without complaint: the
    // first is Type, the second RBStatus.
    form.add("RBStatus", status).add("Type", type).add("AppId", appId());
    post("/v2/Rank/EditRBStatus", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requireGameWinRoundRank() {
    Form form = lowerUserForm();
    form.add("AppId", appId());
    get("/v2/Rank/GameWinRoundRank", form, toHub(HallEventType::EVENT_GAME_WIN_ROUND_RANK));
}

void TazuApiRequest::requestEditSignATure(const std::string& text, Callback callback) {
    Form form = userForm();
    // The spelling SignATure is part of the field name and of the path, so tidying it would change
    // the request.
    form.add("SignATure", text).add("AppId", appId());
    post("/v2/Rank/EditSignATure", form, toCallback(std::move(callback)));
}

// --- captchas and guest accounts -------------------------------------------

void TazuApiRequest::requestGetVerifyImg(Callback callback) {
    // The path is shared with requestValidateCode, and the method tells the two apart: GET here,
    // POST there. With a callback the answer goes only to it, otherwise to the hub.
    Form form = lowerUserForm();
    form.add("AppId", appId());
    get("/v2/Code/ValidateCode", form,
        callback ? toCallback(std::move(callback)) : toHub(HallEventType::EVENT_GET_VERIFY_CODE));
}

void TazuApiRequest::requestValidateCode(const std::string& code, const std::string& tel, Callback callback) {
    Form form = userForm();
    form.add("ValidateCode", code).add("Tel", tel).add("AppId", appId());
    post("/v2/Code/ValidateCode", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestGuestNormal(const std::string& userName, const std::string& password,
                                        const std::string& verifyCode, Callback callback) {
    Form form = userForm();
    form.add("UserName", userName).add("Password", password).add("VerifyCode", verifyCode).add("AppId", appId());
    post("/v2/user/GuestNormal", form, toCallback(std::move(callback)));
}

void TazuApiRequest::requestGuestRegister(const std::string& clientKey) {
    // No Uid or Key is sent, so this request does not depend on a login. ProductKey is filled with
    // the game id, while AppId goes out separately.
    Form form;
    form.add("ProductKey", gameId()).add("ClientKey", clientKey).add("Spm", spm()).add("AppId", appId());
    post("/v2/User/Guest2", form, toHub(HallEventType::EVENT_GUEST_REGISTER));
}

void TazuApiRequest::requestRandomNickName() {
    Form form = userForm();
    form.add("AppId", appId());
    get("/v2/User/RandomNick", form,
        [](bool ok, const Answer& answer) {
            // A text answer arrives as a JSON string and is unwrapped, so listeners get plain
            // text, or an empty argument on failure. The request must ask for Text: a bare name is
            // not valid JSON, and the default kind would turn it into a failed exchange.
            HubArg text = ok && answer && answer->is_string() ? HubArg(answer->get<std::string>()) : HubArg();
            raise(HallEventType::EVENT_RANDOM_NICK_NAME, {HubArg(ok), text});
        },
        Kind::Text);
}

// --- lottery and activities ---------------------------------------------------

void TazuApiRequest::requestUserLoginInfo() {
    Form form = userForm();
    form.add("AppId", appId());
    get("/v2/Login/UserInfo", form, toHub(HallEventType::EVENT_USER_LOGIN_INFO));
}

void TazuApiRequest::requestLotteryDrawResults(bool allUsers, std::int64_t pageIndex, std::int64_t pageSize,
                                               std::optional<std::int64_t> lotteryId) {
    Handler deliver = toHub(HallEventType::EVENT_LOTTERY_DRAW_RESULT);
    // A missing id is answered by a queued failure event rather than by silence, so a listener
    // that waits for the result still hears one.
    if (!lotteryId) {
        engine::Log::line("lottery results asked without a lottery id");
        return failLater(std::move(deliver));
    }
    Form form;
    form.add("LotteryId", *lotteryId).add("PageSize", pageSize).add("PageIndex", pageIndex).add("AppId", appId());
    // Only a request for the user's own results carries the id and session key; with allUsers set
    // the form names no user.
    if (!allUsers) form.add("Uid", uid()).add("Key", key());
    get("/v2/Lottery/DrawResults", form, std::move(deliver));
}

void TazuApiRequest::requestLottery(std::int64_t lotteryId) {
    Form form = userForm();
    form.add("LotteryId", lotteryId).add("AppId", appId());
    post("/v2/Lottery/DrawResult", form, toHub(HallEventType::EVENT_LOTTERY_BTN_CLICK));
}

void TazuApiRequest::requestLotteryFeeType() {
    Handler deliver = toHub(HallEventType::EVENT_LOTTERY_FEE_TYPE);
    // The id comes from the store, not from the caller, so it must have been put there earlier.
    // Until then the call ends in a log line and a queued failure event.
    std::optional<std::string> lotteryId = TazuApiRequestStore::collectionLotteryId();
    if (!lotteryId) {
        engine::Log::line("lottery fee asked before the fee lottery is known");
        return failLater(std::move(deliver));
    }
    Form form;
    form.add("LotteryId", *lotteryId);
    get("/v2/Activity/CurrentFeeValue", form, std::move(deliver));
}

void TazuApiRequest::requestActivity1(std::int64_t type) {
    Form form = userForm();
    form.add("Type", type).add("AppId", appId());
    post("/v2/Activity/201708", form, toHub(HallEventType::EVENT_ACTIVITY_API_1));
}

void TazuApiRequest::requestCheckActivity1() {
    Form form = userForm();
    form.add("AppId", appId());
    get("/v2/Activity/201708/Check", form, toHub(HallEventType::EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE));
}

void TazuApiRequest::requestUserPurchaseCountCheck(std::int64_t rechargeId) {
    Form form = userForm();
    form.add("RechargeId", rechargeId).add("AppId", appId());
    post("/v2/Recharge/UserPurchaseCountCheck", form, toHub(HallEventType::EVENT_CHECK_VIRGIN_RECHARGE));
}

// --- login by mobile ------------------------------------------------------------

void TazuApiRequest::requestArithmeticValidateCode(std::int64_t tel) {
    Form form = userForm();
    // The number is an integer, so it goes out without leading zeros or a plus sign, unlike the
    // text that requestSMS takes.
    form.add("AppId", appId()).add("Tel", tel);
    get("/v2/Login/ArithmeticValidateCode", form, toHub(HallEventType::EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE));
}

void TazuApiRequest::requestCheckArithmeticValidateCode(std::int64_t tel, const std::string& code) {
    Form form = userForm();
    form.add("AppId", appId()).add("ValidateCode", code).add("Tel", tel);
    post("/v2/Login/CheckArithmeticValidateCode", form,
         toHub(HallEventType::EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE));
}

void TazuApiRequest::requestSmsValidateCode(std::int64_t tel, const std::string& code) {
    Form form = userForm();
    // The field is spelled spm here but Spm in requestGuestRegister, and Form sends both as
    // written.
    form.add("AppId", appId()).add("ValidateCode", code).add("Tel", tel).add("spm", spm()).add("OsType", osType());
    post("/v2/Login/SmsValidateCode", form, toHub(HallEventType::EVENT_LOGIN_CHECK_SMS_VERIFY_CODE));
}

void TazuApiRequest::requestGetUerIds(std::int64_t tel, const std::string& tokenKey) {
    Form form = userForm();
    form.add("AppId", appId()).add("TokenKey", tokenKey).add("Tel", tel);
    post("/v2/Login/SmsToken", form, toHub(HallEventType::EVENT_LOGIN_GET_USERIDS_WITH_TOKEN));
}

// --- mail ------------------------------------------------------------------------

void TazuApiRequest::requestMailListDetail() {
    Form form = userForm();
    form.add("AppId", appId());
    get("/v2/mails", form, toHub(HallEventType::EVENT_MAIL_LIST_DETAIL));
}

void TazuApiRequest::requestMailListDetele() {
    Form form = userForm();
    form.add("AppId", appId());
    // The path is the same as in requestMailListDetail, so the DELETE method alone makes the
    // difference. No mail id is sent; the request addresses the list as a whole.
    remove("/v2/mails", form, toHub(HallEventType::EVENT_MAIL_LIST_DELETE));
}

void TazuApiRequest::requestMailIdReceive(const std::string& mailId) {
    Form form = userForm();
    form.add("AppId", appId());
    // The id is encoded so that it stays one path segment.
    post("/v2/MailAttachment/" + encodeUrl(mailId), form, toHub(HallEventType::EVENT_MAIL_ID_RECEIVE));
}

void TazuApiRequest::requestMailListReceive() {
    Form form = userForm();
    form.add("AppId", appId());
    post("/v2/MailAttachments", form, toHub(HallEventType::EVENT_MAIL_LIST_RECEIVE));
}

void TazuApiRequest::requestMailIdRead(const std::string& mailId) {
    Form form = userForm();
    form.add("AppId", appId());
    post("/v2/MailReaded/" + encodeUrl(mailId), form, toHub(HallEventType::EVENT_MAIL_ID_READ));
}

// --- relief grant, update check, recharge check ------------------------------

void TazuApiRequest::requestGetReliefWealthInfo() {
    Handler deliver = toHub(HallEventType::EVENT_GET_RELIEF_WEALTH_INFO);
    get("/v2/Game/ReliefWealth", reliefForm(), [deliver](bool ok, const Answer& answer) {
        // Listeners get ok as true only when the server agreed as well, and the store is filled
        // before they are called.
        if (ok && isSuccess(answer)) {
            TazuApiRequestStore::setReliefWealthInfo(*answer);
            deliver(true, answer);
        } else {
            deliver(false, answer);
        }
    });
}

void TazuApiRequest::requestGetReliefWealth() {
    Handler deliver = toHub(HallEventType::EVENT_GET_RELIEF_WEALTH);
    post("/v2/Game/ReliefWealth", reliefForm(), [deliver](bool ok, const Answer& answer) {
        // Same path as requestGetReliefWealthInfo, but sent as a POST, and the event keeps the
        // transport result: ok can be true with IsSuccess false, so listeners have to look into
        // the answer themselves.
        if (ok && isSuccess(answer)) TazuApiRequestStore::setReliefWealthInfo(*answer);
        deliver(ok, answer);
    });
}

void TazuApiRequest::requestCheckAppUpdate() {
    // Works on a copy, so the template keeps its placeholders for the next check.
    std::string url = updateTemplate_;
    // App and resource version are joined by a dash: 1.2.0 and 35 give 1.2.0-35. With an empty
    // resource version the dash stays at the end.
    const std::string version = call<std::string>(sources_.appVersion, engine::Platform::instance().getAppVersion()) +
                                "-" + call<std::string>(sources_.resVersion, {});
    replaceAll(url, "$appversion$", encodeUrl(version));
    // The closing dollar sign is part of the token, so $app$ cannot match the beginning of
    // $appversion$.
    replaceAll(url, "$app$", encodeUrl(call<std::string>(sources_.appName, {})));
    replaceAll(url, "$channel$", encodeUrl(channel()));
    // Without a source the number is drawn anew for each check, so the same device may send 12 now
    // and 87 next time. A source can pin it.
    const int percentile = sources_.percentile ? sources_.percentile() : randomPercentile();
    replaceAll(url, "$percentile$", std::to_string(percentile));
    Handler deliver = toHub(HallEventType::EVENT_CHECK_UPDATE);
    // Testing after the replacements is enough, because an empty template has no placeholders and
    // stays empty.
    if (url.empty() || !client_) {
        engine::Log::line("update check has no address");
        return failLater(std::move(deliver));
    }
    // The template is a complete address, so it goes straight to the client; get would put
    // baseUrl_ in front of it.
    client_->getDataFromUrl(url, guarded(std::move(deliver)));
}

void TazuApiRequest::requestIsRecharged() {
    Handler deliver = toHub(HallEventType::EVENT_CHECK_IS_RECHARGED);
    get("/v2/recharge/isrecharged", globalForm(), [deliver](bool ok, const Answer& answer) {
        // Only an answer the server marked as successful updates the store; the event goes out in
        // any case, with the transport result.
        if (ok && isSuccess(answer)) TazuApiRequestStore::setIsRecharged(*answer);
        deliver(ok, answer);
    });
}

}  // namespace hall

namespace hall {

namespace {
std::unique_ptr<TazuApiRequest> ownedTazuApiRequest;
}  // namespace

TazuApiRequest* theTazuApiRequest = nullptr;

// Wires the sources to the app's globals. The functions look their global up when called, so an
// object that appears, changes or goes later is respected, and a missing one gives a neutral value
// such as 0 or empty text. The url function is the exception in timing: the constructor of
// TazuApiRequest calls it at once, so native::theConfigMgr must exist by then.
TazuApiRequest::Sources TazuApiRequest::appSources() {
    using native::theAppDelegateBase;
    using native::theMyself;
    using native::thePlazaController;
    Sources s;
    s.url = [](int slot) { return native::theConfigMgr ? native::theConfigMgr->GetUrl(slot, true) : std::string(); };
    s.appId = [] { return native::theConfigMgr ? static_cast<int>(native::theConfigMgr->GetAppId()) : 0; };
    s.gameId = [] { return native::theConfigMgr ? static_cast<int>(native::theConfigMgr->GetGameId()) : 0; };
    s.userId = [] { return theMyself ? theMyself->GetId() : std::int64_t{0}; };
    s.sessionKey = [] { return theMyself ? theMyself->GetSessionKey() : std::string(); };
    s.appName = [] { return native::theConfigMgr ? native::theConfigMgr->GetAppName() : std::string(); };
    s.deviceId = [] {
        return theAppDelegateBase ? theAppDelegateBase->getDeviceId() : engine::Platform::instance().getDeviceId();
    };
    s.appVersion = [] {
        return theAppDelegateBase ? theAppDelegateBase->getVersion() : engine::Platform::instance().getAppVersion();
    };
    s.resVersion = [] {
        // Either step can come up empty, the controller or its app info; the version is then empty
        // text.
        auto info = thePlazaController ? thePlazaController->getPlazaAppInfo() : nullptr;
        return info ? info->GetAppVersion() : std::string();
    };
    // The phone bridge's channel reaches the requests through the hall
    // configuration's channel source, which start-up wires.
    s.channel = [] {
        // This is the hall's own configuration, a different global from native::theConfigMgr
        // above. Without it, or before its channel source is wired, the channel is "release".
        const ConfigMgr* config = theConfigMgr;
        return config && config->sources().appChannel ? config->sources().appChannel() : std::string("release");
    };
    s.signInClassId = []() -> std::int64_t {
        if (!theConfigMgr) return 0;
        const json& file = theConfigMgr->getSignInJson();
        if (!file.is_object()) return 0;
        auto it = file.find("SignInClassId");
        if (it == file.end()) return 0;
        // The id may be a number or text: 12 and "12" both give 12. strtoll stops at the first
        // character that is not a digit, so "12a" gives 12 and "abc" gives 0, the same value as
        // for a missing entry.
        if (it->is_number_integer()) return it->get<std::int64_t>();
        if (it->is_string()) return std::strtoll(it->get<std::string>().c_str(), nullptr, 10);
        return 0;
    };
    s.reliefSalt = [] {
        return theConfigMgr ? theConfigMgr->getReliefWealthSalt() : std::string(ConfigMgr::kDefaultReliefWealthSalt);
    };
    return s;
}

// The client is made first because the request object keeps its plain pointer. If a request object
// already exists, the new sources are ignored; resetTazuApi must run before others can take
// effect.
void createTazuApiRequest(TazuApiRequest::Sources sources) {
    if (!theTazuApiClient) createTazuApiClient();
    if (!ownedTazuApiRequest)
        ownedTazuApiRequest = std::make_unique<TazuApiRequest>(theTazuApiClient, std::move(sources));
    theTazuApiRequest = ownedTazuApiRequest.get();
}

void createTazuApiRequest() { createTazuApiRequest(TazuApiRequest::appSources()); }

// The request object goes before the client it borrows. Its end also expires the guard, so answers
// still under way no longer reach their handlers.
void resetTazuApi() {
    theTazuApiRequest = nullptr;
    ownedTazuApiRequest.reset();
    resetTazuApiClient();
}

}  // namespace hall

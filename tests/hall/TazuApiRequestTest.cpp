/*
 * Runs the hall's web requests against a loopback HTTP server and checks three things about a
 * call: what reached the server, what was delivered back, and what changed in the session store.
 * Hub events and callback deliveries go into one event list, so both kinds are checked in the same
 * way. A test sets the server's answer, makes the call and then drains the main-thread queue,
 * since nothing is delivered inside the call itself. Tables cover the individual requests;
 * separate tests cover timeouts, lifetimes, addresses, the update check and encoding.
 */
#include "hall/core/TazuApiRequest.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/HttpRequestTestServer.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/GameAppInfo.h"
#include "native/MD5String.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeGlobals.h"
#include "native/PayPlugin.h"
#include "native/PlazaController.h"

namespace {

using hall::HallEventType;
using hall::HubArg;
using hall::TazuApiRequest;
using json = nlohmann::json;
using Server = testsupport::HttpRequestTestServer;

constexpr int kCallback = -1;  // "delivered to the caller's callback"

// Holds a plus, a space, a slash and an equals sign on purpose, because these would change the
// meaning of a query if they were sent as they are.
const std::string kSessionKey = "s3cr+t key/=";
// The key above after form encoding: the plus becomes %2B, the space becomes a plus, the slash %2F
// and the equals sign %3D.
const std::string kKey = "s3cr%2Bt+key%2F%3D";
const std::string kUser = "Uid=1234&Key=" + kKey;
// Some endpoints take these two parameter names in lower case, so the spelling is part of what the
// table checks.
const std::string kLowerUser = "uid=1234&key=" + kKey;
// The shared parameter set in the exact order the requests must send it; the channel's space shows
// that this value is encoded too.
const std::string kGlobal = "AppId=8&GameId=301&Uid=1234&Key=" + kKey + "&Channel=chan+nel";
const std::string kSalt = "0123456789abcdef";
const std::string kDevice = "dev 1";

// Turns a hub argument into JSON so that events can be compared as plain values. A kind without a
// case of its own becomes null, which is how an absent argument appears in the expected lists.
json argJson(const HubArg& arg) {
    switch (arg.kind()) {
    case HubArg::Kind::Bool: return arg.toBool();
    case HubArg::Kind::Int: return arg.toInt();
    case HubArg::Kind::Double: return arg.toDouble();
    case HubArg::Kind::String: return arg.toString();
    case HubArg::Kind::Json: return arg.toJson();
    default: return nullptr;
    }
}

// What the requests may touch in the session store, as one record.
json snapshot(const hall::HallDataMgr& d) {
    // JSON object keys are text, so the numeric category ids are converted here. That is why the
    // expected changes in the table address category 4 as "4".
    json tasks = json::object();
    for (const auto& [id, list] : d.taskInfo) tasks[std::to_string(id)] = list;
    // Comparing this whole record, and not just the field a request should change, also catches a
    // write to the wrong field. Optional values that are not set become null.
    return {{"taskInfo", tasks},
            {"activeTaskInfo", d.activeTaskInfo},
            {"giftTaskInfo", d.giftTaskInfo},
            {"shareTeskId", d.shareTeskId},
            {"QuestCount", d.QuestCount},
            {"signInInfo", d.signInInfo},
            {"lastRoundLog", d.lastRoundLog},
            {"gameBoxRecordList", d.gameBoxRecordList},
            {"awards", d.awards},
            {"mobilePhone", d.mobilePhone ? json(*d.mobilePhone) : json()},
            {"reliefWealthInfo", d.reliefWealthInfo},
            {"IsRecharged", d.IsRecharged ? json(*d.IsRecharged) : json()},
            {"collectionLotteryId", d.collectionLotteryId}};
}

// Fills the store with recognisable old values, so that both an overwritten and an untouched field
// can be told apart. Some values feed the requests as well: the round-log time 77 is sent as
// TimeStamp, and lottery id 9 as LotteryId. The share task starts as null because the first one
// noted is kept.
void seed(hall::HallDataMgr& d) {
    d.taskInfo = {{4, json::array({"old"})}};
    d.activeTaskInfo = {{"old", 1}};
    d.giftTaskInfo = {{"old", 1}};
    d.shareTeskId = nullptr;
    d.QuestCount = 3;
    d.signInInfo = {{"old", 1}};
    d.lastRoundLog = 77;
    d.gameBoxRecordList = json::array({{{"id", 0}}});
    d.awards = json::array({"old"});
    d.mobilePhone = "13900000000";
    d.reliefWealthInfo = {{"old", 1}};
    d.IsRecharged = false;
    d.collectionLotteryId = 9;
}

// One delivery, either a hub event with its id or a callback marked with kCallback. The arguments
// are stored as a JSON array in the order they were passed.
struct Event {
    int id;
    json args;
};

// A fresh hall world with a web API over the loopback server, and a listener
// that records every hub event and every callback delivery.
class TazuApiRequestTest : public ::testing::Test {
protected:
    // The order matters: leftovers of an earlier test are cleared, then the managers are created,
    // the store is seeded and the listener registered, and the request object comes last, when
    // everything it reports to exists.
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
        engine::Log::setEcho(false);
        engine::Platform::reset();
        hall::resetTazuApi();
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        hall::createHallDataMgr();
        seed(*hall::theHallDataMgr);
        // Subscribes to every known event, so an event that a request should not have raised lands
        // in the list as well and upsets the count.
        for (const auto& [name, id] : HallEventType::all()) {
            // The id is copied by an explicit initialiser because a structured binding cannot be
            // captured by its plain name in C++17.
            hall::theHallEventMgr->registerUiHandler(id, listener, [this, id = id](const hall::HubArgs& args) {
                json list = json::array();
                for (const auto& a : args) list.push_back(argJson(a));
                events.push_back({id, list});
            });
        }
        makeApi(sources());
    }

    void TearDown() override {
        // The request object goes before the hall managers are reset, so it is not left behind
        // without the hub and the store it works with.
        api.reset();
        hall::resetTazuApi();
        hall::resetHallGlobals();
        engine::Platform::reset();
        engine::Log::setEcho(true);
    }

    // Supplies fixed values for everything a request reads from its surroundings. With no address
    // given, the fixture's own server is used; tests pass another one to make connections fail.
    TazuApiRequest::Sources sources(std::string base = {}) {
        if (base.empty()) base = server.base();
        TazuApiRequest::Sources s;
        s.url = [base](int slot) {
            if (slot == TazuApiRequest::kApiDomainSlot) return base;
            // The app placeholder appears twice, so replacing just its first occurrence would
            // leave the second in the address and fail the comparison.
            if (slot == TazuApiRequest::kUpdateCheckSlot)
                return base + "/update?v=$appversion$&a=$app$&b=$app$&c=$channel$&p=$percentile$";
            return std::string();
        };
        s.appId = [] { return 8; };
        s.gameId = [] { return 301; };
        s.userId = [] { return std::int64_t{1234}; };
        s.sessionKey = [] { return kSessionKey; };
        s.channel = [] { return std::string("chan nel"); };
        s.spm = [] { return std::string("spm&1"); };
        s.deviceId = [] { return kDevice; };
        s.appVersion = [] { return std::string("1.0.0"); };
        s.resVersion = [] { return std::string("2.3"); };
        s.appName = [] { return std::string("tazu hall"); };
        s.signInClassId = [] { return std::int64_t{1702}; };
        s.reliefSalt = [] { return kSalt; };
        s.percentile = [] { return 42; };
        return s;
    }

    // The request object receives a bare pointer to the client, so the fixture owns both and keeps
    // the client as a member beside it. Tests call this again to change the sources or to shorten
    // the timeout.
    void makeApi(TazuApiRequest::Sources s, double timeout = hall::TazuApiClient::kTimeoutSeconds) {
        client = std::make_unique<hall::TazuApiClient>(timeout);
        api = std::make_unique<TazuApiRequest>(client.get(), std::move(s));
    }

    // Writes the delivery into the event list as if it were a hub event with id kCallback. A
    // missing answer is recorded as null, the same way a hub listener records it.
    TazuApiRequest::Callback callback() {
        return [this](bool ok, const TazuApiRequest::Answer& answer) {
            events.push_back({kCallback, json::array({ok, answer ? *answer : json()})});
        };
    }

    // Stops once at least this many deliveries have arrived. Callers then compare the exact size,
    // so a surplus one that has already come in is noticed.
    void waitForEvents(std::size_t count) {
        testsupport::drainUntil([&] { return events.size() >= count; });
    }

    Server server;
    // An otherwise unused object whose shared pointer identifies the fixture as a subscriber of
    // the hub.
    std::shared_ptr<int> listener = std::make_shared<int>(0);
    std::unique_ptr<hall::TazuApiClient> client;
    std::unique_ptr<TazuApiRequest> api;
    std::vector<Event> events;
};

using Call = std::function<void(TazuApiRequest&, TazuApiRequest::Callback)>;
using Edit = std::function<void(json& expectedStore)>;

// One request function: what it must send, how it delivers, what it stores.
struct Case {
    // Appears in the trace of a failed check, since the whole table runs inside one test.
    std::string name;
    Call call;
    std::string method;
    std::string path;
    // Compared as raw text, so the order of the parameters and their encoding are both part of the
    // expectation.
    std::string params;  // query of a GET or DELETE, body of a POST
    int id;              // hub id, or kCallback
    // Used by the rows that do not depend on the content of the answer and just pass it on.
    json answer = {{"IsSuccess", true}, {"Message", "done"}};
    // A task reward, for example, hands its row and number back after the answer, so the listener
    // receives ok, the answer, "row" and 2.
    json extras = json::array();           // passed-through values after (ok, answer)
    // Describes the change to the seeded snapshot; a null function means the store must stay
    // exactly as it was.
    Edit storedOnSuccess = nullptr;        // changes to the seeded store
    // Set for the requests that clear their part of the store when they fail, such as the active
    // task list, which becomes null.
    Edit storedOnFailure = nullptr;
    // These must arrive after the main event, in this order and without arguments.
    std::vector<int> alsoOnSuccess = {};   // further hub ids raised on success
    bool okAlone = false;                  // delivers (ok) without the answer
    // When this is filled it replaces the JSON answer, and the text is expected back as a JSON
    // string.
    std::string textAnswer = {};           // a plain-text endpoint's body
};

std::vector<Case> allCases() {
    // Calculated with the raw session key, while the Key parameter beside it in the request
    // carries the encoded one.
    const std::string sign = TazuApiRequest::signKey(kSessionKey, kSalt);
    // The device id "dev 1" must appear as dev+1, so this parameter is encoded like the others.
    const std::string relief = kGlobal + "&SignKey=" + sign + "&ClientKey=dev+1";
    // Tasks 11 and 13 both contain the share address, yet 13 is the one expected to be noted. Task
    // 12 has a number and task 14 nothing in that field, and neither may stop the scan.
    const json tasks = json::array({{{"TaskId", 11}, {"DoQuestUrl", "zuduvovo://share?x=1"}},
                                    {{"TaskId", 12}, {"DoQuestUrl", 5}},
                                    {{"TaskId", 13}, {"DoQuestUrl", "go zuduvovo://share"}},
                                    {{"TaskId", 14}}});
    // Rows that come in pairs cover branches of one function. An omitted contact number shortens
    // the ticket exchange, page 1 and later pages raise different events, and a missing callback
    // sends the answer to the hub. The odd mail id "../x" must travel as ..%2Fx, so that its slash
    // does not start a new path segment.
    return {
        {"TaskInfo with category", [](auto& a, auto) { a.requestTaskInfo(4); }, "GET", "/v2/UserTasks",
         kGlobal + "&CategoryId=4", HallEventType::EVENT_TASK, tasks, json::array({4}),
         [tasks](json& s) { s["taskInfo"]["4"] = tasks; s["shareTeskId"] = 13; },
         [](json& s) { s["taskInfo"].erase("4"); }},
        {"TaskInfo without category", [](auto& a, auto) { a.requestTaskInfo(); }, "GET", "/v2/UserTasks",
         kGlobal, HallEventType::EVENT_TASK, tasks, json::array({nullptr}),
         [](json& s) { s["shareTeskId"] = 13; }},
        {"ActiveTaskInfo", [](auto& a, auto) { a.requestActiveTaskInfo(); }, "GET", "/v2/UserTasks",
         kGlobal + "&Type=7", HallEventType::EVENT_TASK_ACITVE, json::array({{{"TaskId", 1}}}), json::array(),
         [](json& s) { s["activeTaskInfo"] = json::array({{{"TaskId", 1}}}); },
         [](json& s) { s["activeTaskInfo"] = nullptr; }},
        {"GiftTaskInfo", [](auto& a, auto) { a.requestGiftTaskInfo(77); }, "GET", "/v2/UserQuest",
         kGlobal + "&QuestId=77", HallEventType::EVENT_TASK_GIFT, {{"IsSuccess", true}, {"Status", 1}},
         json::array(), [](json& s) { s["giftTaskInfo"] = {{"IsSuccess", true}, {"Status", 1}}; },
         [](json& s) { s["giftTaskInfo"] = nullptr; }},
        {"TaskReward", [](auto& a, auto) { a.requestTaskReward(55, HubArg("row"), HubArg(2)); }, "POST",
         "/v2/TaskReward/55", kGlobal, HallEventType::EVENT_TASK_REWARD, {{"IsSuccess", true}},
         json::array({"row", 2}), [](json& s) { s["QuestCount"] = 2; }, nullptr,
         {HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED}},
        {"SignInInfo to hub", [](auto& a, auto) { a.requestSignInInfo(); }, "GET",
         "/v2/SignIn/ClassId/1702/UserId/1234", "SessionKey=" + kKey + "&AppId=8",
         HallEventType::EVENT_SIGNININFO, {{"IsSuccess", true}, {"Today", 86400}}, json::array(),
         [](json& s) { s["signInInfo"] = {{"IsSuccess", true}, {"Today", 86400}}; }},
        {"SignInInfo to callback", [](auto& a, auto cb) { a.requestSignInInfo(cb); }, "GET",
         "/v2/SignIn/ClassId/1702/UserId/1234", "SessionKey=" + kKey + "&AppId=8", kCallback,
         {{"IsSuccess", true}, {"Today", 1}}, json::array(),
         [](json& s) { s["signInInfo"] = {{"IsSuccess", true}, {"Today", 1}}; }},
        {"SingInDo2", [](auto& a, auto) { a.requestSingInDo2(1702, "a b"); }, "POST",
         "/v2/SignInV2/ClassId/1702/UserId/1234", "SessionKey=" + kKey + "&AppId=8&ValidateCode=a+b",
         HallEventType::EVENT_SIGNIN},
        {"BoxRecordList", [](auto& a, auto) { a.requestBoxRecordList("gameid%3D301%26352%26"); }, "GET",
         "/v2/GameBox/RoundLogs", kLowerUser + "&gameId=gameid%3D301%26352%26&appId=8&TimeStamp=77",
         HallEventType::EVENT_BOX_RECORD_LIST,
         {{"IsSuccess", true}, {"TimeStamp", 99}, {"Data", json::array({{{"id", 1}}, {{"id", 2}}})}},
         json::array(),
         [](json& s) {
             // The answer's time 99 replaces the 77 that was sent with the request, so the next
             // request can ask from there on.
             s["lastRoundLog"] = 99;
             // The new rows are added behind the stored one in reverse: 1 and 2 arrive, and the
             // list becomes 0, 2, 1.
             s["gameBoxRecordList"] = json::array({{{"id", 0}}, {{"id", 2}}, {{"id", 1}}});
         },
         nullptr, {}, true},
        {"AwardTicket2 short", [](auto& a, auto) { a.requestAwardTicket2(6, 1, "road 1", "Li", std::nullopt); },
         "POST", "/v2/Prize/PrizeTicketExchange", kUser + "&PrizeTemplateId=6&ExchangeAmount=1&AppId=8",
         HallEventType::EVENT_AWARD_TICKET_EXCHANGE},
        {"AwardTicket2 long", [](auto& a, auto) { a.requestAwardTicket2(6, 2, "road 1", "Li", "138"); }, "POST",
         "/v2/Prize/PrizeTicketExchange",
         kUser + "&PrizeTemplateId=6&ExchangeAmount=2&ReceiverAddress=road+1&ReceiverName=Li&ContactTel=138&AppId=8",
         HallEventType::EVENT_AWARD_TICKET_EXCHANGE},
        {"AwardTicketList", [](auto& a, auto) { a.requestAwardTicketList(1, 20); }, "GET",
         "/v2/Prize/PrizeTemplateList", kUser + "&PageIndex=1&PageSize=20&AppId=8",
         HallEventType::EVENT_AWARD_TICKET_LIST, {{"IsSuccess", true}, {"Items", json::array({1, 2})}},
         json::array(), [](json& s) { s["awards"] = json::array({1, 2}); }},
        {"AwardDetail", [](auto& a, auto) { a.requestAwardDetail(6); }, "POST", "/v2/Prize/PrizeTemplateDetail",
         kUser + "&PrizeTemplateId=6&AppId=8", HallEventType::EVENT_EXCHANGE_AWARD_DETAIL},
        {"AwardRecord page 1", [](auto& a, auto) { a.requestAwardRecord(1, 10); }, "GET",
         "/v2/Prize/PrizeExchangeLogList", kUser + "&PageIndex=1&PageSize=10&AppId=8",
         HallEventType::EVENT_PRIZE_RECORD_LIST},
        {"AwardRecord page 2", [](auto& a, auto) { a.requestAwardRecord(2, 10); }, "GET",
         "/v2/Prize/PrizeExchangeLogList", kUser + "&PageIndex=2&PageSize=10&AppId=8",
         HallEventType::EVENT_PRIZE_RECORD_NEXT_LIST},
        {"PrizeList page 1", [](auto& a, auto) { a.requestPrizeList(1, 20); }, "POST", "/v2/Prize/MyPrizeList",
         kUser + "&PageIndex=1&PageSize=20&AppId=8", HallEventType::EVENT_PRIZE_LIST},
        {"PrizeList page 3", [](auto& a, auto) { a.requestPrizeList(3, 20); }, "POST", "/v2/Prize/MyPrizeList",
         kUser + "&PageIndex=3&PageSize=20&AppId=8", HallEventType::EVENT_PRIZE_LIST_NEXT_LIST},
        {"PrizeDetail", [](auto& a, auto) { a.requestPrizeDetail(31); }, "POST", "/v2/Prize/PrizeDetail",
         kUser + "&PrizeId=31&AppId=8", HallEventType::EVENT_PRIZE_DETAIL},
        {"PrizeExchange short", [](auto& a, auto) { a.requestPrizeExchange(31); }, "POST",
         "/v2/Prize/PrizeExchange", kUser + "&PrizeId=31&AppId=8", HallEventType::EVENT_PRIZE_ECHANGE},
        {"PrizeExchange long", [](auto& a, auto) { a.requestPrizeExchange(31, "a&b", "n=m", "1 2"); }, "POST",
         "/v2/Prize/PrizeExchange",
         kUser + "&PrizeId=31&ReceiverAddress=a%26b&ReceiverName=n%3Dm&ContactTel=1+2&AppId=8",
         HallEventType::EVENT_PRIZE_ECHANGE},
        {"SMS", [](auto& a, auto cb) { a.requestSMS("138 0013", cb); }, "POST", "/v2/Sms",
         "UserId=1234&SessionKey=" + kKey + "&Type=1&Tel=138+0013&AppId=8", kCallback},
        {"BindMobile", [](auto& a, auto cb) { a.requestBindMobile("9&9", "138", cb); }, "POST", "/v2/BindMobile",
         "UserId=1234&SessionKey=" + kKey + "&Code=9%269&Tel=138&AppId=8", kCallback},
        {"GetBindMobile", [](auto& a, auto) { a.requestGetBindMobile(); }, "GET", "/v2/User/UserBindMobile",
         kUser + "&AppId=8", HallEventType::EVENT_GET_BIND_MOBILE, {{"IsSuccess", true}, {"MobileNum", "13811112222"}},
         json::array(), [](json& s) { s["mobilePhone"] = "13811112222"; }},
        {"CreateOrder",
         [](auto& a, auto cb) { a.requestCreateOrder(12, {"pay plug", "android/1", "{\"a\":1}"}, cb); }, "POST",
         "/v2/Recharge/Order",
         kUser + "&RechargeId=12&AppId=8&Channel=pay+plug&platform=android%2F1&OrderInfo=%7B%22a%22%3A1%7D",
         kCallback, {{"IsSuccess", true}, {"OrderId", "X1"}}},
        {"CreateOrder from a plug-in",
         [](auto& a, auto cb) { a.requestCreateOrder(13, native::PayPlugin("wx pay", "ios"), cb); }, "POST",
         "/v2/Recharge/Order", kUser + "&RechargeId=13&AppId=8&Channel=wx+pay&platform=ios&OrderInfo=%7B%7D",
         kCallback},
        {"BindInviteCode", [](auto& a, auto cb) { a.requestBindInviteCode("AB 12", cb); }, "POST",
         "/v2/User/BindingInviteCode", kUser + "&InviteCode=AB+12&AppId=8", kCallback},
        {"CheckBindInviteCode", [](auto& a, auto) { a.requestCheckBindInviteCode(); }, "POST",
         "/v2/User/CheckBindingInviteCode", kUser + "&AppId=8", HallEventType::EVENT_CHECK_BIND_INVITE_CODE},
        {"AuctionItemsOrder", [](auto& a, auto) { a.requestAuctionItemsOrder("A&B=C d"); }, "GET",
         "/v2/Auction/AuctionItemsOrder", kLowerUser + "&AuctionCode=A%26B%3DC+d&AppId=8",
         HallEventType::EVENT_AUCTION_SEARCH},
        {"AuctionItemsPackage", [](auto& a, auto) { a.requestAuctionItemsPackage(); }, "GET",
         "/v2/Auction/UserAuctionItems", kLowerUser + "&AppId=8", HallEventType::EVENT_AUCTION_PACKAGE},
        {"AuctionItem", [](auto& a, auto cb) { a.requestAuctionItem(5, 300, 2, cb); }, "POST",
         "/v2/Auction/ItemAuction", kUser + "&ItemId=5&Price=300&AuctionCount=2&AppId=8", kCallback},
        {"MineAuctionList", [](auto& a, auto) { a.requestMineAuctionList(); }, "GET",
         "/v2/Auction/MyAuctionItemsOrder", kLowerUser + "&AppId=8", HallEventType::EVENT_AUCTION_MINE_LIST},
        {"RevokeAuctionItem", [](auto& a, auto cb) { a.requestRevokeAuctionItem("77", cb); }, "POST",
         "/v2/Auction/ItemCancel", kUser + "&AuctionId=77&AppId=8", kCallback},
        {"AuctionBuyProps", [](auto& a, auto cb) { a.requestAuctionBuyProps("78", cb); }, "POST",
         "/v2/Auction/BuyProps", kUser + "&AuctionId=78&AppId=8", kCallback},
        {"UserVipRank", [](auto& a, auto) { a.requireUserVipRank(); }, "GET", "/v2/Rank/UserVipRank",
         kLowerUser + "&AppId=8&Spm=spm%261", HallEventType::EVENT_USER_VIP_RANK},
        {"EditRBStatus", [](auto& a, auto cb) { a.requireEditRBStatus(1, 0, cb); }, "POST", "/v2/Rank/EditRBStatus",
         kUser + "&RBStatus=0&Type=1&AppId=8", kCallback},
        {"GameWinRoundRank", [](auto& a, auto) { a.requireGameWinRoundRank(); }, "GET", "/v2/Rank/GameWinRoundRank",
         kLowerUser + "&AppId=8", HallEventType::EVENT_GAME_WIN_ROUND_RANK},
        {"EditSignATure", [](auto& a, auto cb) { a.requestEditSignATure("签名 ok", cb); }, "POST",
         "/v2/Rank/EditSignATure", kUser + "&SignATure=%E7%AD%BE%E5%90%8D+ok&AppId=8", kCallback},
        {"GetVerifyImg to hub", [](auto& a, auto) { a.requestGetVerifyImg(); }, "GET", "/v2/Code/ValidateCode",
         kLowerUser + "&AppId=8", HallEventType::EVENT_GET_VERIFY_CODE},
        {"GetVerifyImg to callback", [](auto& a, auto cb) { a.requestGetVerifyImg(cb); }, "GET",
         "/v2/Code/ValidateCode", kLowerUser + "&AppId=8", kCallback},
        {"ValidateCode", [](auto& a, auto cb) { a.requestValidateCode("x1", "138", cb); }, "POST",
         "/v2/Code/ValidateCode", kUser + "&ValidateCode=x1&Tel=138&AppId=8", kCallback},
        {"GuestNormal", [](auto& a, auto cb) { a.requestGuestNormal("me", "p@ss", "v", cb); }, "POST",
         "/v2/user/GuestNormal", kUser + "&UserName=me&Password=p%40ss&VerifyCode=v&AppId=8", kCallback},
        {"UserLoginInfo", [](auto& a, auto) { a.requestUserLoginInfo(); }, "GET", "/v2/Login/UserInfo",
         kUser + "&AppId=8", HallEventType::EVENT_USER_LOGIN_INFO},
        {"LotteryDrawResults own", [](auto& a, auto) { a.requestLotteryDrawResults(false, 2, 10, 5); }, "GET",
         "/v2/Lottery/DrawResults", "LotteryId=5&PageSize=10&PageIndex=2&AppId=8&" + kUser,
         HallEventType::EVENT_LOTTERY_DRAW_RESULT},
        {"LotteryDrawResults all", [](auto& a, auto) { a.requestLotteryDrawResults(true, 1, 30, 5); }, "GET",
         "/v2/Lottery/DrawResults", "LotteryId=5&PageSize=30&PageIndex=1&AppId=8",
         HallEventType::EVENT_LOTTERY_DRAW_RESULT},
        {"Lottery", [](auto& a, auto) { a.requestLottery(5); }, "POST", "/v2/Lottery/DrawResult",
         kUser + "&LotteryId=5&AppId=8", HallEventType::EVENT_LOTTERY_BTN_CLICK},
        {"RandomNickName", [](auto& a, auto) { a.requestRandomNickName(); }, "GET", "/v2/User/RandomNick",
         kUser + "&AppId=8", HallEventType::EVENT_RANDOM_NICK_NAME, nullptr, json::array(), nullptr, nullptr, {},
         false, "Lucky Cat"},
        {"LotteryFeeType", [](auto& a, auto) { a.requestLotteryFeeType(); }, "GET", "/v2/Activity/CurrentFeeValue",
         "LotteryId=9", HallEventType::EVENT_LOTTERY_FEE_TYPE},
        {"Activity1", [](auto& a, auto) { a.requestActivity1(2); }, "POST", "/v2/Activity/201708",
         kUser + "&Type=2&AppId=8", HallEventType::EVENT_ACTIVITY_API_1},
        {"CheckActivity1", [](auto& a, auto) { a.requestCheckActivity1(); }, "GET", "/v2/Activity/201708/Check",
         kUser + "&AppId=8", HallEventType::EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE},
        {"UserPurchaseCountCheck", [](auto& a, auto) { a.requestUserPurchaseCountCheck(3); }, "POST",
         "/v2/Recharge/UserPurchaseCountCheck", kUser + "&RechargeId=3&AppId=8",
         HallEventType::EVENT_CHECK_VIRGIN_RECHARGE},
        {"ArithmeticValidateCode", [](auto& a, auto) { a.requestArithmeticValidateCode(13800138000); }, "GET",
         "/v2/Login/ArithmeticValidateCode", kUser + "&AppId=8&Tel=13800138000",
         HallEventType::EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE},
        {"CheckArithmeticValidateCode", [](auto& a, auto) { a.requestCheckArithmeticValidateCode(138, "4+4"); },
         "POST", "/v2/Login/CheckArithmeticValidateCode", kUser + "&AppId=8&ValidateCode=4%2B4&Tel=138",
         HallEventType::EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE},
        {"SmsValidateCode", [](auto& a, auto) { a.requestSmsValidateCode(138, "123456"); }, "POST",
         "/v2/Login/SmsValidateCode", kUser + "&AppId=8&ValidateCode=123456&Tel=138&spm=spm%261&OsType=0",
         HallEventType::EVENT_LOGIN_CHECK_SMS_VERIFY_CODE},
        {"GetUerIds", [](auto& a, auto) { a.requestGetUerIds(138, "tok/en"); }, "POST", "/v2/Login/SmsToken",
         kUser + "&AppId=8&TokenKey=tok%2Fen&Tel=138", HallEventType::EVENT_LOGIN_GET_USERIDS_WITH_TOKEN},
        {"MailListDetail", [](auto& a, auto) { a.requestMailListDetail(); }, "GET", "/v2/mails", kUser + "&AppId=8",
         HallEventType::EVENT_MAIL_LIST_DETAIL, json::array({{{"Id", 1}, {"Title", "t"}}})},
        {"MailListDetele", [](auto& a, auto) { a.requestMailListDetele(); }, "DELETE", "/v2/mails",
         kUser + "&AppId=8", HallEventType::EVENT_MAIL_LIST_DELETE},
        {"MailIdReceive", [](auto& a, auto) { a.requestMailIdReceive("42"); }, "POST", "/v2/MailAttachment/42",
         kUser + "&AppId=8", HallEventType::EVENT_MAIL_ID_RECEIVE},
        {"MailIdReceive odd id", [](auto& a, auto) { a.requestMailIdReceive("../x"); }, "POST",
         "/v2/MailAttachment/..%2Fx", kUser + "&AppId=8", HallEventType::EVENT_MAIL_ID_RECEIVE},
        {"MailListReceive", [](auto& a, auto) { a.requestMailListReceive(); }, "POST", "/v2/MailAttachments",
         kUser + "&AppId=8", HallEventType::EVENT_MAIL_LIST_RECEIVE},
        {"MailIdRead", [](auto& a, auto) { a.requestMailIdRead("42"); }, "POST", "/v2/MailReaded/42",
         kUser + "&AppId=8", HallEventType::EVENT_MAIL_ID_READ},
        {"GuestRegister", [](auto& a, auto) { a.requestGuestRegister("device key"); }, "POST", "/v2/User/Guest2",
         "ProductKey=301&ClientKey=device+key&Spm=spm%261&AppId=8", HallEventType::EVENT_GUEST_REGISTER},
        {"GetReliefWealthInfo", [](auto& a, auto) { a.requestGetReliefWealthInfo(); }, "GET",
         "/v2/Game/ReliefWealth", relief, HallEventType::EVENT_GET_RELIEF_WEALTH_INFO,
         {{"IsSuccess", true}, {"CurrentCount", 2}, {"TotalCount", 3}, {"Wealth", 500}}, json::array(),
         [](json& s) { s["reliefWealthInfo"] = {{"IsSuccess", true}, {"CurrentCount", 2}, {"TotalCount", 3}, {"Wealth", 500}}; }},
        {"GetReliefWealth", [](auto& a, auto) { a.requestGetReliefWealth(); }, "POST", "/v2/Game/ReliefWealth",
         relief, HallEventType::EVENT_GET_RELIEF_WEALTH, {{"IsSuccess", true}, {"CurrentCount", 1}}, json::array(),
         [](json& s) { s["reliefWealthInfo"] = {{"IsSuccess", true}, {"CurrentCount", 1}}; }},
        {"CheckAppUpdate", [](auto& a, auto) { a.requestCheckAppUpdate(); }, "GET", "/update",
         "v=1.0.0-2.3&a=tazu+hall&b=tazu+hall&c=chan+nel&p=42", HallEventType::EVENT_CHECK_UPDATE,
         {{"version", "1.1"}, {"path", "http://x/p.apk"}}},
        {"IsRecharged", [](auto& a, auto) { a.requestIsRecharged(); }, "GET", "/v2/recharge/isrecharged", kGlobal,
         HallEventType::EVENT_CHECK_IS_RECHARGED, {{"IsSuccess", true}, {"IsRecharged", true}}, json::array(),
         [](json& s) { s["IsRecharged"] = true; }},
    };
}

TEST_F(TazuApiRequestTest, EveryRequestSendsStoresAndDeliversOnceOnSuccessAndOnFailure) {
    for (const auto& c : allCases()) {
        // Both outcomes run for each row, because a failure must be delivered through the same
        // event or callback as a success.
        for (bool success : {true, false}) {
            SCOPED_TRACE(c.name + (success ? " / success" : " / failure"));
            events.clear();
            // Seeding again removes what the previous pass stored, so the expected changes start
            // from the same values.
            seed(*hall::theHallDataMgr);
            // The server keeps its list of requests for the whole test, so a single new one is
            // recognised by the difference.
            const std::size_t before = server.hits().size();
            Server::Reply reply;
            reply.status = success ? 200 : 500;
            // The failing reply carries the full answer body as well. A request that looked at the
            // body before the status would store it and fail the check.
            reply.body = c.textAnswer.empty() ? c.answer.dump() : c.textAnswer;
            if (!c.textAnswer.empty()) reply.contentType = "text/plain";
            server.answer(c.method, c.path, reply);

            json expectedStore = snapshot(*hall::theHallDataMgr);
            c.call(*api, callback());
            // Callers may rely on a request returning before its result is delivered; an immediate
            // delivery would already be in the list here.
            EXPECT_TRUE(events.empty()) << "delivered inside the call";
            // The main delivery counts as one. A task reward adds the quest-count event on
            // success, so 2 are expected then and 1 on failure.
            std::size_t expectedCount = 1 + (success ? c.alsoOnSuccess.size() : 0);
            waitForEvents(expectedCount);

            auto hits = server.hits();
            ASSERT_EQ(hits.size(), before + 1);
            const auto& hit = hits.back();
            EXPECT_EQ(hit.method, c.method);
            EXPECT_EQ(hit.path, c.path);
            // A POST carries its parameters in the body and leaves the query empty; a GET or
            // DELETE does the reverse. The next check covers the side that must be empty.
            EXPECT_EQ(c.method == "POST" ? hit.body : hit.query, c.params);
            EXPECT_EQ(c.method == "POST" ? hit.query : hit.body, "");

            // On failure the answer is expected to be null, although the server did send a body.
            json answer = success ? (c.textAnswer.empty() ? c.answer : json(c.textAnswer)) : json();
            // For the rows marked okAlone the listener gets just the flag and has to read the
            // result from the store.
            json args = c.okAlone ? json::array({success}) : json::array({success, answer});
            for (const auto& extra : c.extras) args.push_back(extra);
            ASSERT_EQ(events.size(), expectedCount);
            // The main event must come first, ahead of the follow-up events checked in the loop
            // below.
            EXPECT_EQ(events[0].id, c.id);
            EXPECT_EQ(events[0].args, args);
            for (std::size_t i = 1; i < expectedCount; ++i) {
                EXPECT_EQ(events[i].id, c.alsoOnSuccess[i - 1]);
                EXPECT_EQ(events[i].args, json::array());
            }

            // Applies the row's change to the snapshot taken before the call, so a field the row
            // does not mention must still hold its seeded value.
            const Edit& edit = success ? c.storedOnSuccess : c.storedOnFailure;
            if (edit) edit(expectedStore);
            EXPECT_EQ(snapshot(*hall::theHallDataMgr), expectedStore);
        }
    }
}

// Requests that the caller's input leaves nothing to send, and success-only
// rows on a failure: each still delivers exactly once, as a failure.
TEST_F(TazuApiRequestTest, RefusedOrUnsuccessfulRequestsDeliverOneFailure) {
    // Both answers arrive with status 200 and decline in the body. For these two requests that
    // counts as a failure, and the listener still receives the answer with its message.
    server.answer("GET", "/v2/Prize/PrizeTemplateList", {200, R"({"IsSuccess":false,"Message":"no"})"});
    server.answer("GET", "/v2/Game/ReliefWealth", {200, R"({"IsSuccess":false,"Message":"no"})"});
    struct Case {
        const char* name;
        std::function<void(TazuApiRequest&)> call;
        int id;
        // Tells the requests stopped before sending from those that the server declined.
        bool sends;
        json answer;
    };
    const json refused = {{"IsSuccess", false}, {"Message", "no"}};
    // Page numbers start at 1, so 0 and -1 are stopped early. The page-dependent requests then
    // report through their first-page event.
    const Case cases[] = {
        {"award record page 0", [](auto& a) { a.requestAwardRecord(0, 10); }, HallEventType::EVENT_PRIZE_RECORD_LIST, false, nullptr},
        {"prize list page -1", [](auto& a) { a.requestPrizeList(-1, 10); }, HallEventType::EVENT_PRIZE_LIST, false, nullptr},
        {"lottery results without id", [](auto& a) { a.requestLotteryDrawResults(true); }, HallEventType::EVENT_LOTTERY_DRAW_RESULT, false, nullptr},
        {"lottery fee without fee lottery",
         [](auto& a) { hall::theHallDataMgr->collectionLotteryId = nullptr; a.requestLotteryFeeType(); },
         HallEventType::EVENT_LOTTERY_FEE_TYPE, false, nullptr},
        {"award list refused", [](auto& a) { a.requestAwardTicketList(1, 20); }, HallEventType::EVENT_AWARD_TICKET_LIST, true, refused},
        {"relief state refused", [](auto& a) { a.requestGetReliefWealthInfo(); }, HallEventType::EVENT_GET_RELIEF_WEALTH_INFO, true, refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        seed(*hall::theHallDataMgr);
        json store = snapshot(*hall::theHallDataMgr);
        const std::size_t before = server.hits().size();
        c.call(*api);
        // A request refused on the spot must also wait for the queue, so callers see the same
        // timing as with a real answer.
        EXPECT_TRUE(events.empty());
        waitForEvents(1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, c.id);
        EXPECT_EQ(events[0].args, json::array({false, c.answer}));
        // Shows that a refused input causes no network traffic at all, while a declined one was
        // sent once.
        EXPECT_EQ(server.hits().size(), before + (c.sends ? 1 : 0));
        // This case clears the lottery id itself, after the snapshot was taken, so the expectation
        // has to follow.
        if (std::string(c.name) == "lottery fee without fee lottery") store["collectionLotteryId"] = nullptr;
        EXPECT_EQ(snapshot(*hall::theHallDataMgr), store);
    }
}

// Answers that arrive whole but say no: delivered as they came, nothing stored.
TEST_F(TazuApiRequestTest, UnsuccessfulAnswersLeaveTheStoreAlone) {
    const json no = {{"IsSuccess", false}, {"Message", "no"}};
    struct Case {
        const char* name;
        std::function<void(TazuApiRequest&)> call;
        std::string method, path;
        int id;
    };
    // Here ok stays true, because the answer was received and the listener reads IsSuccess itself.
    // What must not happen is the store taking over values from an answer that declined.
    const Case cases[] = {
        {"task reward", [](auto& a) { a.requestTaskReward(1); }, "POST", "/v2/TaskReward/1", HallEventType::EVENT_TASK_REWARD},
        {"relief grant", [](auto& a) { a.requestGetReliefWealth(); }, "POST", "/v2/Game/ReliefWealth", HallEventType::EVENT_GET_RELIEF_WEALTH},
        {"recharged", [](auto& a) { a.requestIsRecharged(); }, "GET", "/v2/recharge/isrecharged", HallEventType::EVENT_CHECK_IS_RECHARGED},
        {"sign-in state", [](auto& a) { a.requestSignInInfo(); }, "GET", "/v2/SignIn/ClassId/1702/UserId/1234", HallEventType::EVENT_SIGNININFO},
        {"round logs", [](auto& a) { a.requestBoxRecordList("301"); }, "GET", "/v2/GameBox/RoundLogs", HallEventType::EVENT_BOX_RECORD_LIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        seed(*hall::theHallDataMgr);
        json store = snapshot(*hall::theHallDataMgr);
        server.answer(c.method, c.path, {200, no.dump()});
        c.call(*api);
        waitForEvents(1);
        // The size check matters for the task reward, whose success would also lower the quest
        // count and raise a second event.
        ASSERT_EQ(events.size(), 1u);  // no quest-count event either
        EXPECT_EQ(events[0].id, c.id);
        // Just the flag is compared, because the round-log event is delivered without its answer.
        EXPECT_EQ(events[0].args[0], true);
        EXPECT_EQ(snapshot(*hall::theHallDataMgr), store);
    }
}

// Outside answers of the wrong kind: one delivery each, a safe store, no crash.
TEST_F(TazuApiRequestTest, MalformedAnswersAreSafe) {
    struct Case {
        const char* name;
        std::string body;
        std::function<void(TazuApiRequest&)> call;
        std::string method, path;
        int id;
        // A body that parses as JSON counts as delivered even if its shape is wrong, so most rows
        // expect true; the text that is not JSON expects false.
        bool ok;
        Edit stored;
    };
    // Values of the wrong kind are ignored, converted or replaced by an empty value, depending on
    // the field. A TimeStamp that is an object leaves 77 in place, while the text "100" is stored
    // as text. Items that are the number 7 give an empty prize list. A numeric mobile number
    // becomes its digits as text, and a missing one clears the stored number.
    const Case cases[] = {
        {"not JSON", "<html>", [](auto& a) { a.requestIsRecharged(); }, "GET", "/v2/recharge/isrecharged",
         HallEventType::EVENT_CHECK_IS_RECHARGED, false, nullptr},
        {"array for a record", "[1,2]", [](auto& a) { a.requestGetReliefWealth(); }, "POST", "/v2/Game/ReliefWealth",
         HallEventType::EVENT_GET_RELIEF_WEALTH, true, nullptr},
        {"IsSuccess as text", R"({"IsSuccess":"true","IsRecharged":true})", [](auto& a) { a.requestIsRecharged(); },
         "GET", "/v2/recharge/isrecharged", HallEventType::EVENT_CHECK_IS_RECHARGED, true, nullptr},
        {"IsRecharged as text", R"({"IsSuccess":true,"IsRecharged":"yes"})", [](auto& a) { a.requestIsRecharged(); },
         "GET", "/v2/recharge/isrecharged", HallEventType::EVENT_CHECK_IS_RECHARGED, true, nullptr},
        {"record for a task list", R"({"TaskId":1,"DoQuestUrl":"zuduvovo://share"})",
         [](auto& a) { a.requestTaskInfo(); }, "GET", "/v2/UserTasks", HallEventType::EVENT_TASK, true, nullptr},
        {"tasks of odd kinds", R"([1,"x",null,{"TaskId":8,"DoQuestUrl":["zuduvovo://share"]}])",
         [](auto& a) { a.requestTaskInfo(); }, "GET", "/v2/UserTasks", HallEventType::EVENT_TASK, true, nullptr},
        {"round logs of odd kinds", R"({"IsSuccess":true,"TimeStamp":{"a":1},"Data":"rows"})",
         [](auto& a) { a.requestBoxRecordList("301"); }, "GET", "/v2/GameBox/RoundLogs",
         HallEventType::EVENT_BOX_RECORD_LIST, true, nullptr},
        {"round logs with no rows", R"({"IsSuccess":true,"TimeStamp":"100","Data":[]})",
         [](auto& a) { a.requestBoxRecordList("301"); }, "GET", "/v2/GameBox/RoundLogs",
         HallEventType::EVENT_BOX_RECORD_LIST, true, [](json& s) { s["lastRoundLog"] = "100"; }},
        {"prize templates without items", R"({"IsSuccess":true,"Items":7})",
         [](auto& a) { a.requestAwardTicketList(1, 20); }, "GET", "/v2/Prize/PrizeTemplateList",
         HallEventType::EVENT_AWARD_TICKET_LIST, true, [](json& s) { s["awards"] = json::array(); }},
        {"mobile number as a number", R"({"IsSuccess":true,"MobileNum":13800138000})",
         [](auto& a) { a.requestGetBindMobile(); }, "GET", "/v2/User/UserBindMobile",
         HallEventType::EVENT_GET_BIND_MOBILE, true, [](json& s) { s["mobilePhone"] = "13800138000"; }},
        {"no mobile number", R"({"IsSuccess":true})", [](auto& a) { a.requestGetBindMobile(); }, "GET",
         "/v2/User/UserBindMobile", HallEventType::EVENT_GET_BIND_MOBILE, true,
         [](json& s) { s["mobilePhone"] = nullptr; }},
        {"nickname not text", "", [](auto& a) { a.requestRandomNickName(); }, "GET", "/v2/User/RandomNick",
         HallEventType::EVENT_RANDOM_NICK_NAME, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        seed(*hall::theHallDataMgr);
        json store = snapshot(*hall::theHallDataMgr);
        // Status 200 keeps the transport successful, so the outcome depends on the body alone.
        server.answer(c.method, c.path, {200, c.body});
        c.call(*api);
        waitForEvents(1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, c.id);
        EXPECT_EQ(events[0].args[0], c.ok);
        // Rows without an edit expect the seeded store to survive the odd answer unchanged.
        if (c.stored) c.stored(store);
        EXPECT_EQ(snapshot(*hall::theHallDataMgr), store);
    }
}

TEST_F(TazuApiRequestTest, TimeoutAndRefusedConnectionDeliverOneFailureAndLogNoSecret) {
    // The answer is held back for 3000 ms while the client below gives up after 0.2 seconds, so
    // the failure comes from the timeout.
    server.answer("POST", "/v2/Login/SmsToken", {200, "{}", "application/json", 3000});
    makeApi(sources(), 0.2);
    api->requestGetUerIds(138, "TOKEN-9");
    waitForEvents(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, json::array({false, nullptr}));

    makeApi(sources("http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort())));
    events.clear();
    // Covers a GET, a DELETE and a POST, with two results going to the hub and one to a callback.
    api->requestGetReliefWealthInfo();
    api->requestMailListDetele();
    api->requestSMS("138", callback());
    waitForEvents(3);
    ASSERT_EQ(events.size(), 3u);
    // The three failures may arrive in any order, so they are not matched to their requests; all
    // have the same arguments.
    for (const auto& e : events) EXPECT_EQ(e.args, json::array({false, nullptr}));

    // Something must have been logged, or the search for secrets below would pass on an empty log.
    EXPECT_TRUE(engine::Log::contains("failed"));
    // The session key is searched for both raw and encoded, since an address or a body in the log
    // would contain the encoded form. The token travelled in a body and the signature in a query.
    for (const std::string& secret :
         {kSessionKey, kKey, std::string("TOKEN-9"), TazuApiRequest::signKey(kSessionKey, kSalt)})
        EXPECT_FALSE(engine::Log::contains(secret)) << secret;
}

TEST_F(TazuApiRequestTest, ShareTaskIsNotedOncePerRun) {
    server.answer("GET", "/v2/UserTasks", {200, R"([{"TaskId":21,"DoQuestUrl":"zuduvovo://share"}])"});
    api->requestTaskInfo(1);
    waitForEvents(1);
    // The seeded store had no share task, so the first answer sets it to 21.
    EXPECT_EQ(hall::theHallDataMgr->shareTeskId, 21);

    // The second answer offers task 22 under the same address, which would replace 21 if the first
    // find were not kept.
    server.answer("GET", "/v2/UserTasks", {200, R"([{"TaskId":22,"DoQuestUrl":"zuduvovo://share"}])"});
    hall::theHallDataMgr->clean();  // a new login keeps it
    api->requestTaskInfo(1);
    // The list was not cleared after the first request, so the second answer brings it to two.
    waitForEvents(2);
    EXPECT_EQ(hall::theHallDataMgr->shareTeskId, 21);
}

TEST_F(TazuApiRequestTest, AddressesAreReadOnceAtCreation) {
    int reads = 0;
    std::string base = server.base();
    auto s = sources();
    // Captures by reference, so that the count and a later change of the base address would be
    // seen by any further read.
    s.url = [&](int slot) {
        ++reads;
        return slot == TazuApiRequest::kApiDomainSlot ? base : base + "/update";
    };
    makeApi(s);
    // One read for the API domain and one for the update check, both made while the object is
    // being created.
    EXPECT_EQ(reads, 2);
    base = "http://127.0.0.1:1";  // a later change has no effect
    server.answer("GET", "/v2/mails", {200, "[]"});
    api->requestMailListDetail();
    waitForEvents(1);
    // The answer could not have come from the changed address, so the request must have used the
    // one read at creation.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, json::array({true, json::array()}));
    EXPECT_EQ(reads, 2);
}

TEST_F(TazuApiRequestTest, UpdateCheckDrawsItsPercentileAnewEachTime) {
    auto s = sources();
    // Without a source for the percentile, the request object has to draw the number itself.
    s.percentile = nullptr;
    makeApi(s);
    server.answer("GET", "/update", {200, "{}"});
    // Twelve requests make the last check dependable: with even draws from 1 to 100, twelve equal
    // numbers have a chance of 1 in 100 to the 11th power.
    for (int i = 0; i < 12; ++i) api->requestCheckAppUpdate();
    waitForEvents(12);
    std::set<int> drawn;
    for (const auto& hit : server.hits()) {
        // The percentile is the last parameter of the update address, so the rest of the query
        // after the three characters "&p=" is the number.
        auto p = hit.query.rfind("&p=");
        ASSERT_NE(p, std::string::npos);
        int value = std::stoi(hit.query.substr(p + 3));
        // Both ends belong to the range: 1 and 100 are valid draws, 0 is not.
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 100);
        drawn.insert(value);
    }
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(TazuApiRequestTest, OsTypeFollowsThePlatform) {
    using engine::TargetPlatform;
    // The three Apple platforms share the code 2, and Linux shows the value 0 for a platform
    // without a code of its own among these.
    const std::pair<TargetPlatform, int> cases[] = {{TargetPlatform::IPhone, 2}, {TargetPlatform::IPad, 2},
                                                    {TargetPlatform::Mac, 2},    {TargetPlatform::Android, 3},
                                                    {TargetPlatform::Windows, 1}, {TargetPlatform::Linux, 0}};
    for (auto [platform, code] : cases) {
        engine::Platform::instance().setTargetPlatform(platform);
        EXPECT_EQ(TazuApiRequest::osType(), code);
    }
    // The loop ended on Linux, so the platform is set again to get a code other than 0 into the
    // request.
    engine::Platform::instance().setTargetPlatform(TargetPlatform::Android);
    server.answer("POST", "/v2/Login/SmsValidateCode", {200, "{}"});
    api->requestSmsValidateCode(138, "1");
    waitForEvents(1);
    ASSERT_FALSE(server.hits().empty());
    // Checks that the code really reaches the body of a request, not just the result of the
    // function.
    EXPECT_NE(server.hits().back().body.find("&OsType=3"), std::string::npos);
}

TEST_F(TazuApiRequestTest, AnswerAfterTheRequestsAreGoneReachesNobody) {
    // The delay of 200 ms leaves time to drop the first request object before its answer comes in.
    server.answer("GET", "/v2/mails", {200, "[]", "application/json", 200});
    api->requestMailListDetail();
    // The second request object has a client of its own and stays alive. Its answer proves that
    // the server and the queue were working, so silence from the first one means something.
    hall::TazuApiClient otherClient;
    TazuApiRequest survivor(&otherClient, sources());
    survivor.requestMailListDetail();  // answered after the first one
    // The client that sent the first request still exists, so the answer does arrive; what is gone
    // is the object that would pass it on.
    api.reset();
    waitForEvents(1);
    // The condition is never met, so the queue goes on being drained up to the given limit and a
    // late delivery from the first request would still be caught.
    testsupport::drainUntil([&] { return false; }, 1);
    // Both requests reached the server, so the missing event is not due to a request that was
    // never sent.
    ASSERT_EQ(server.hits().size(), 2u);
    EXPECT_EQ(events.size(), 1u);  // the survivor's answer only
}

// The sources of the running app: the native core's configuration, user
// record, app delegate and plaza, and the hall configuration.
TEST_F(TazuApiRequestTest, AppSourcesReadTheNativeCoreAndTheHallConfiguration) {
    // Local to this test, so the native objects exist while the sources read from them and are
    // gone when it ends.
    native::NativeContext core;
    hall::createConfigMgr();
    // The addresses have to be in place before makeApi, because the request object reads them
    // while it is created.
    native::theConfigMgr->SetUrl(native::CONFIG_URL_API_DOMAIN, server.base());
    native::theConfigMgr->SetUrl(native::CONFIG_URL_AUTOUPDATE_CHECK, server.url("/update?v=$appversion$&a=$app$"));
    native::theMyself->SetId(77);
    native::theMyself->SetSessionKey("sk/1");
    makeApi(TazuApiRequest::appSources());
    native::theConfigMgr->SetUrl(native::CONFIG_URL_API_DOMAIN, "http://127.0.0.1:1");  // read once: ignored

    server.answer("GET", "/v2/Game/ReliefWealth", {200, "{}"});
    // No answer is set for the sign-in and update paths. That is enough here, since a request
    // delivers one result either way and the test looks at what was sent.
    api->requestSignInInfo();
    api->requestGetReliefWealthInfo();
    api->requestCheckAppUpdate();
    waitForEvents(3);
    // The three requests may arrive in any order, so they are collected in a sorted set.
    std::set<std::string> seen;
    for (const auto& hit : server.hits()) seen.insert(hit.path + "?" + hit.query);

    const std::string appId = std::to_string(native::theConfigMgr->GetAppId());
    const std::string gameId = std::to_string(native::theConfigMgr->GetGameId());
    // The signature is the MD5 of the raw key followed by the salt, so it uses sk/1 although the
    // request sends sk%2F1.
    const std::string sign = native::MD5String(std::string("sk/1") + hall::ConfigMgr::kDefaultReliefWealthSalt);
    const std::string device = TazuApiRequest::encodeUrl(native::theAppDelegateBase->getDeviceId());
    // The update check sends the app version and the version of the plaza's resources as one
    // value, joined by a hyphen.
    const std::string version = native::theAppDelegateBase->getVersion() + "-" +
                                native::thePlazaController->getPlazaAppInfo()->GetAppVersion();
    // Where the test configured nothing, defaults must appear: sign-in class 1 and the channel
    // "release".
    const std::set<std::string> expected = {
        "/v2/SignIn/ClassId/1/UserId/77?SessionKey=sk%2F1&AppId=" + appId,
        "/v2/Game/ReliefWealth?AppId=" + appId + "&GameId=" + gameId + "&Uid=77&Key=sk%2F1&Channel=release&SignKey=" +
            sign + "&ClientKey=" + device,
        "/update?v=" + TazuApiRequest::encodeUrl(version) + "&a=" +
            TazuApiRequest::encodeUrl(native::theConfigMgr->GetAppName()),
    };
    EXPECT_EQ(seen, expected);
}

TEST(TazuApiRequestText, EncodingSigningAndGlobalSet) {
    EXPECT_EQ(TazuApiRequest::encodeUrl("a b&c"), "a+b%26c");
    // Letters, digits, dot, underscore, hyphen and asterisk pass through unchanged.
    EXPECT_EQ(TazuApiRequest::encodeUrl("Az09._-*"), "Az09._-*");
    // The tilde is encoded as %7E, which differs from the URI rules that leave it alone. A server
    // comparing raw text would notice the difference.
    EXPECT_EQ(TazuApiRequest::encodeUrl("+/=?%#~\n"), "%2B%2F%3D%3F%25%23%7E%0A");
    // Encoding works byte by byte, so a lone byte that is not valid UTF-8 still gives a plain %E9.
    EXPECT_EQ(TazuApiRequest::encodeUrl("\xE9"), "%E9");
    EXPECT_EQ(TazuApiRequest::signKey("ab", "c"), "9098b617171e5464c43a69093fed6963");  // MD5 of "abc"

    // The remaining sources are left unset, so creating the object must cope without them.
    hall::TazuApiClient client;
    TazuApiRequest::Sources s;
    s.appId = [] { return 8; };
    s.gameId = [] { return 301; };
    s.userId = [] { return std::int64_t{5}; };
    s.sessionKey = [] { return std::string("k&y"); };
    TazuApiRequest api(&client, s);
    // With no channel source the value falls back to "release", and the ampersand in the key
    // becomes %26 so that it does not end the parameter.
    EXPECT_EQ(api.getGlobalParam(), "AppId=8&GameId=301&Uid=5&Key=k%26y&Channel=release");
}

}  // namespace

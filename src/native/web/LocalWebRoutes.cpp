/*
 * Answers the app's web calls from the local world's accounts and from data read out of a JSON
 * file. route() finds the first table entry that fits the method and path and calls its handler,
 * which usually resolves the account through sessionUser() before doing anything else. Handlers
 * that change an account edit it in place and then report it with accountsChanged(). SMS codes,
 * relief counts and sign-in days are kept in this object between calls, so a code must be
 * requested through sendSms() before a login, binding or upgrade can use it.
 */
#include "native/web/LocalWebRoutes.h"

#include <algorithm>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"

namespace native {

using nlohmann::json;
namespace UD = UpdateDefine;

namespace {

// The text the hall compares with to tell an expired session from other refusals.
constexpr const char* kSessionGone = "会话已过期，请重新登录！";

// Empty parts are dropped, so leading, trailing and doubled separators do not matter: "/v2//Sms/"
// gives "v2" and "Sms".
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// A whole day number, so sign-in can compare days by equality and by a difference of one: 172799
// seconds is day 1, 172800 is day 2.
std::int64_t today() { return engine::WallClock::instance().nowSeconds() / 86400; }

// Reward kinds of web answers: 0 wealth, 2 item, 11 diamonds.
void grantGift(LocalWorld::Account& account, const json& gift, std::set<int>& fields) {
    // A missing type becomes -1, which fits no branch below, so such an entry grants nothing.
    const int type = gift.value("ItemType", -1);
    const std::int64_t count = gift.value("ItemCount", std::int64_t{0});
    // Zero and negative counts are ignored, so gift data can never take anything away from an
    // account.
    if (count <= 0) return;
    if (type == 0) {
        account.wealth += count;
        fields.insert(UD::USER_FIELD_WEALTH);
    } else if (type == 11) {
        account.diamond += count;
        fields.insert(UD::USER_FIELD_DIAMOND);
    } else if (type == 2) {
        // Items add no entry to fields, unlike wealth and diamonds; an entry without an itemId is
        // counted under item 0.
        account.items[gift.value("itemId", 0)] += count;
    }
}

}  // namespace

LocalWebRoutes::LocalWebRoutes() = default;

void LocalWebRoutes::Load() {
    std::string text = engine::FileUtils::instance().getStringFromFile("world/webapi.json");
    if (text.empty()) {
        engine::Log::line("LocalWebRoutes: world/webapi.json not found; defaults kept");
        return;
    }
    // With exceptions switched off, a syntax error gives a discarded value, which the next check
    // turns into a log line.
    json data = json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Log::line("LocalWebRoutes: world/webapi.json is not a JSON object; defaults kept");
        return;
    }
    LoadFromJson(data);
}

// Takes over a key only when it is present with the expected JSON type, so a partial file
// overrides just what it names and the rest keeps its current value.
void LocalWebRoutes::LoadFromJson(const json& data) {
    auto text = [&](const char* key, std::string& into) {
        if (auto it = data.find(key); it != data.end() && it->is_string()) into = it->get<std::string>();
    };
    auto list = [&](const char* key, json& into) {
        if (auto it = data.find(key); it != data.end() && it->is_array()) into = *it;
    };
    text("smsCode", smsCode_);
    text("captchaAnswer", captchaAnswer_);
    text("captchaPicture", captchaPicture_);
    list("nicknames", nicknames_);
    list("upgradeGifts", upgradeGifts_);
    list("tasks", tasks_);
    list("activeTasks", activeTasks_);
    list("prizes", prizes_);
    list("signInGifts", signInGifts_);
    // Each number falls back to its present value, so the object may name only one of the three.
    if (auto it = data.find("relief"); it != data.end() && it->is_object()) {
        reliefWealth_ = it->value("Wealth", reliefWealth_);
        reliefTimes_ = it->value("TotalCount", reliefTimes_);
        reliefBelow_ = it->value("Below", reliefBelow_);
    }
}

// Searched from the top, and the first fit wins. The table is built once, on first use; its
// entries are member pointers, called on the object that routes.
const std::vector<LocalWebRoutes::Route>& LocalWebRoutes::routes() {
    static const std::vector<Route> table = {
        {"POST", "/v2/User/Guest2", &LocalWebRoutes::guestRegister},
        {"GET", "/v2/Login/ArithmeticValidateCode", &LocalWebRoutes::loginCaptcha},
        {"POST", "/v2/Login/CheckArithmeticValidateCode", &LocalWebRoutes::loginCaptchaCheck},
        {"POST", "/v2/Login/SmsValidateCode", &LocalWebRoutes::smsLogin},
        {"POST", "/v2/Login/SmsToken", &LocalWebRoutes::tokenLogin},
        {"GET", "/v2/Code/ValidateCode", &LocalWebRoutes::userCaptcha},
        {"POST", "/v2/Code/ValidateCode", &LocalWebRoutes::userCaptchaCheck},
        {"POST", "/v2/Sms", &LocalWebRoutes::bindSms},
        {"POST", "/v2/BindMobile", &LocalWebRoutes::bindMobile},
        {"GET", "/v2/User/UserBindMobile", &LocalWebRoutes::boundMobile},
        {"POST", "/v2/user/GuestNormal", &LocalWebRoutes::guestUpgrade},
        {"GET", "/v2/User/RandomNick", &LocalWebRoutes::randomNick},
        {"GET", "/v2/Login/UserInfo", &LocalWebRoutes::loginInfo},
        {"GET", "/v2/UserTasks", &LocalWebRoutes::tasks},
        {"GET", "/v2/Game/ReliefWealth", &LocalWebRoutes::reliefInfo},
        {"POST", "/v2/Game/ReliefWealth", &LocalWebRoutes::reliefTake},
        {"GET", "/v2/recharge/isrecharged", &LocalWebRoutes::isRecharged},
        {"GET", "/v2/SignIn/ClassId/*/UserId/*", &LocalWebRoutes::signInInfo},
        {"POST", "/v2/SignInV2/ClassId/*/UserId/*", &LocalWebRoutes::signIn},
        {"POST", "/v2/Prize/MyPrizeList", &LocalWebRoutes::prizeList},
        {"POST", "/v2/Prize/PrizeDetail", &LocalWebRoutes::prizeDetail},
        {"GET", "/v2/mails", &LocalWebRoutes::mails},
        {"GET", "/update", &LocalWebRoutes::updateCheck},
    };
    return table;
}

bool LocalWebRoutes::matches(const std::string& pattern, const std::string& path) {
    auto want = splitList(pattern, '/');
    auto got = splitList(path, '/');
    if (want.size() != got.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i] != "*" && want[i] != got[i]) return false;
    return true;
}

WebAnswer LocalWebRoutes::route(const WebCall& call) {
    for (const auto& entry : routes())
        if (call.method == entry.method && matches(entry.pattern, call.path)) {
            // The one check for the world: the handlers and sessionUser() use theLocalWorld
            // without testing it again.
            if (!theLocalWorld) return WebAnswer::failure(503, "the local world is not running");
            return (this->*entry.handler)(call);
        }
    // A known path with the wrong method also ends here, as the method is part of the match.
    engine::Log::line("LocalWebRoutes: no answer for " + call.method + " " + call.path);
    return WebAnswer::failure(404, "not found");
}

// --- helpers -------------------------------------------------------------------

LocalWorld::Account* LocalWebRoutes::sessionUser(const WebCall& call) const {
    // The endpoints name the user id and session key in three ways. Each pair is tried in turn,
    // and one that fails the session check does not stop the search.
    static const std::pair<const char*, const char*> kPairs[] = {
        {"Uid", "Key"}, {"uid", "key"}, {"UserId", "SessionKey"}};
    for (const auto& [idName, keyName] : kPairs) {
        if (!call.params.count(idName)) continue;
        std::int64_t id = call.number(idName);
        if (theLocalWorld->sessionValid(id, call.param(keyName))) return theLocalWorld->account(id);
    }
    // The sign-in endpoints carry the user id in the path.
    auto parts = splitList(call.path, '/');
    auto it = std::find(parts.begin(), parts.end(), "UserId");
    // Needs a segment after "UserId" before reading it. For "/v2/SignIn/ClassId/3/UserId/42" the
    // id is 42, still subject to the session key check.
    if (it != parts.end() && it + 1 != parts.end() && call.params.count("SessionKey")) {
        std::int64_t id = WebCall::toNumber(*(it + 1));
        if (theLocalWorld->sessionValid(id, call.param("SessionKey"))) return theLocalWorld->account(id);
    }
    return nullptr;
}

// The shape shared by the guest, SMS and token login answers; a locked account is still listed,
// with LoginRight 0.
json LocalWebRoutes::userInfo(const LocalWorld::Account& account) {
    return {{"UserId", account.userId},
            {"NickName", account.nickname},
            {"LoginRight", account.locked ? 0 : 1},
            {"SerialId", account.guestSerial}};
}

// Exactly eleven ASCII digits starting with 1, with no spaces or country prefix. sendSms() relies
// on it to keep other strings out of smsSent_.
bool LocalWebRoutes::validMobile(const std::string& tel) {
    return tel.size() == 11 && tel[0] == '1' && std::all_of(tel.begin(), tel.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The code is the same for every number; what ties it to one is the entry in smsSent_, which
// callers erase after use. An empty configured code never matches.
bool LocalWebRoutes::smsCodeValid(const std::string& tel, const std::string& code) const {
    return smsSent_.count(tel) && !code.empty() && code == smsCode_;
}

WebAnswer LocalWebRoutes::captcha() const {
    return WebAnswer::result(true, "", {{"Base64Str", captchaPicture_}});
}

WebAnswer LocalWebRoutes::sendSms(const std::string& tel) {
    if (!validMobile(tel)) return WebAnswer::result(false, "手机号码格式不正确");
    // A set, so asking again for the same number leaves one entry, and one successful use removes
    // it.
    smsSent_.insert(tel);
    engine::Log::line("LocalWebRoutes: an SMS code went to a mobile number");
    return WebAnswer::result(true, "验证码已发送");
}

// --- login ---------------------------------------------------------------------

WebAnswer LocalWebRoutes::guestRegister(const WebCall& call) {
    // ClientKey is a comma-separated list of device ids. Guests under any of them are returned,
    // while the first one alone seeds the proposed new id.
    auto ids = splitList(call.param("ClientKey"), ',');
    if (ids.empty()) return WebAnswer::result(false, "缺少设备标识");
    // A set makes the lookup per account cheap and absorbs repeated ids.
    std::set<std::string> serials(ids.begin(), ids.end());
    json infos = json::array();
    for (auto* account : theLocalWorld->accountsWhere([&](const LocalWorld::Account& a) {
             return a.userType == UserDefine::UT_GUEST && serials.count(a.guestSerial);
         }))
        infos.push_back(userInfo(*account));
    // A device with no guest yet gets one on its first guest login, under its device id.
    return WebAnswer::result(true, "", {{"UserInfos", infos}, {"UserId", theLocalWorld->newAccountId(ids.front())}});
}

WebAnswer LocalWebRoutes::loginCaptcha(const WebCall&) { return captcha(); }

// The SMS goes out only after a correct captcha answer; sendSms() then checks the number and
// supplies the reply.
WebAnswer LocalWebRoutes::loginCaptchaCheck(const WebCall& call) {
    if (call.param("ValidateCode") != captchaAnswer_) return WebAnswer::result(false, "图形验证码错误");
    return sendSms(call.param("Tel"));
}

WebAnswer LocalWebRoutes::smsLogin(const WebCall& call) {
    const std::string tel = call.param("Tel");
    if (!smsCodeValid(tel, call.param("ValidateCode"))) return WebAnswer::result(false, "短信验证码错误");
    // One token serves every account bound to the number, so tokenLogin() can later list them all
    // again.
    const std::string token = theLocalWorld->newToken();
    auto bound = theLocalWorld->accountsWhere([&](const LocalWorld::Account& a) { return a.mobile == tel; });
    if (bound.empty()) {
        // A number with no account yet registers one, as the servers do.
        LocalWorld::Account fresh;
        fresh.userId = theLocalWorld->newAccountId("mobile:" + tel);
        fresh.userName = tel;
        // Taking the last four characters is in range because smsCodeValid() passed: only numbers
        // that met validMobile() enter smsSent_. A number ending in 5678 gives a nickname ending
        // in 5678.
        fresh.nickname = "手机用户" + tel.substr(tel.size() - 4);
        fresh.mobile = tel;
        fresh.bindMobile = true;
        fresh.wealth = theLocalWorld->newAccountWealth();
        bound.push_back(&theLocalWorld->addAccount(fresh));
    }
    json infos = json::array();
    for (auto* account : bound) {
        // Overwrites the previous token, so an older one for this number stops working in
        // tokenLogin().
        account->mobileToken = token;
        infos.push_back(userInfo(*account));
    }
    smsSent_.erase(tel);  // a code logs in once
    theLocalWorld->accountsChanged(0);
    return WebAnswer::result(true, "", {{"Token", token}, {"UserInfos", infos}});
}

WebAnswer LocalWebRoutes::tokenLogin(const WebCall& call) {
    const std::string tel = call.param("Tel");
    const std::string token = call.param("TokenKey");
    json infos = json::array();
    // An empty token is never looked up, since it would equal the mobileToken of an account that
    // has none.
    if (!token.empty())
        for (auto* account : theLocalWorld->accountsWhere(
                 [&](const LocalWorld::Account& a) { return a.mobile == tel && a.mobileToken == token; }))
            infos.push_back(userInfo(*account));
    // An unknown number and a stale token get the same refusal, and the client has to log in by
    // SMS again.
    if (infos.empty()) return WebAnswer::result(false, "登录凭证已失效，请重新登录");
    return WebAnswer::result(true, "", {{"UserInfos", infos}});
}

// --- the logged-in user ----------------------------------------------------------

WebAnswer LocalWebRoutes::userCaptcha(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    return captcha();
}

// The same check as loginCaptchaCheck(), but for a user who is already logged in, so the session
// comes first.
WebAnswer LocalWebRoutes::userCaptchaCheck(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    if (call.param("ValidateCode") != captchaAnswer_) return WebAnswer::result(false, "图形验证码错误");
    return sendSms(call.param("Tel"));
}

// Sends the code without a captcha step; the session is the only condition besides a well-formed
// number.
WebAnswer LocalWebRoutes::bindSms(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    return sendSms(call.param("Tel"));
}

// Replaces any number bound before. Other accounts may hold the same number, in which case
// smsLogin() lists all of them.
WebAnswer LocalWebRoutes::bindMobile(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    const std::string tel = call.param("Tel");
    if (!smsCodeValid(tel, call.param("Code"))) return WebAnswer::result(false, "短信验证码错误");
    // Erased only after the code has matched, so a mistyped code can be corrected without a new
    // SMS.
    smsSent_.erase(tel);
    account->mobile = tel;
    account->bindMobile = true;
    theLocalWorld->accountsChanged(account->userId, {UD::USER_FIELD_IF_BIND_MOBILE, UD::USER_FIELD_TELEPHONE});
    return WebAnswer::result(true, "绑定成功");
}

WebAnswer LocalWebRoutes::boundMobile(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    // An account that is not bound gets an empty string, even if its mobile field holds something.
    return WebAnswer::result(true, "", {{"MobileNum", account->bindMobile ? account->mobile : ""}});
}

WebAnswer LocalWebRoutes::guestUpgrade(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    // Also stops a repeated upgrade, and with it a second gift package, because the type changes
    // below.
    if (account->userType != UserDefine::UT_GUEST) return WebAnswer::result(false, "该账号不是游客账号");
    const std::string name = call.param("UserName");
    const std::string digest = call.param("Password");
    if (!validMobile(name)) return WebAnswer::result(false, "手机号码格式不正确");
    if (digest.empty()) return WebAnswer::result(false, "请输入密码");
    if (!smsCodeValid(name, call.param("VerifyCode"))) return WebAnswer::result(false, "短信验证码错误");
    // The mobile number becomes the login name, so it must not already belong to an account. This
    // runs before the code is erased, so a refusal here leaves the code usable.
    if (theLocalWorld->accountByName(name)) return WebAnswer::result(false, "该手机号已注册");
    smsSent_.erase(name);
    account->userName = name;
    account->passwdDigest = digest;
    account->userType = UserDefine::UT_NORMAL;
    account->mobile = name;
    account->bindMobile = true;
    // Starts with the fields changed above; grantGift() adds wealth or diamonds when the package
    // holds them, so one accountsChanged() call reports everything.
    std::set<int> fields = {UD::USER_FIELD_NAME, UD::USER_FIELD_TYPE, UD::USER_FIELD_IF_BIND_MOBILE};
    for (const auto& gift : upgradeGifts_) grantGift(*account, gift, fields);
    theLocalWorld->accountsChanged(account->userId, fields);
    return WebAnswer::result(true, "升级成功", {{"GiftPkgItems", upgradeGifts_}});
}

WebAnswer LocalWebRoutes::randomNick(const WebCall& call) {
    // The normal answer is plain text rather than a JSON result, so a lost session is told by
    // status 403.
    if (!sessionUser(call)) return WebAnswer::failure(403, kSessionGone);
    // Without a name list the number comes from the world's seed and stays the same between calls:
    // seed 123456 gives 3456.
    if (nicknames_.empty()) return WebAnswer::text("玩家" + std::to_string(theLocalWorld->seed() % 10000));
    // Goes through the list in order and wraps: three names are served as 0, 1, 2, 0. The counter
    // is shared by all users.
    const auto& nick = nicknames_[nextNick_++ % nicknames_.size()];
    return WebAnswer::text(nick.is_string() ? nick.get<std::string>() : std::string());
}

WebAnswer LocalWebRoutes::loginInfo(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    return WebAnswer::result(true, "", {{"Lottery", json::array()}});
}

// --- tasks, relief, recharge, sign-in ---------------------------------------------------

WebAnswer LocalWebRoutes::tasks(const WebCall& call) {
    // The answer is a bare array with no place for a message, so a lost session looks like an
    // empty task list.
    if (!sessionUser(call)) return WebAnswer::json(json::array());
    return WebAnswer::json(call.number("Type") == 7 ? activeTasks_ : tasks_);
}

WebAnswer LocalWebRoutes::reliefInfo(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    // Never below zero, even if LoadFromJson() lowers the allowance under what a user has already
    // taken. With 3 allowed and 1 taken, 2 are left.
    int left = std::max(0, reliefTimes_ - reliefTaken_[account->userId]);
    return WebAnswer::result(true, "", {{"Wealth", reliefWealth_}, {"TotalCount", reliefTimes_}, {"CurrentCount", left}});
}

WebAnswer LocalWebRoutes::reliefTake(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    // A reference into the map, created as 0 for a new user, so the increment below is stored at
    // once.
    int& taken = reliefTaken_[account->userId];
    if (taken >= reliefTimes_) return WebAnswer::result(false, "今日救济金已领完");
    // Wealth must be strictly below the limit: with a limit of 1000, 999 qualifies and 1000 does
    // not. A refusal uses up no turn.
    if (account->wealth >= reliefBelow_) return WebAnswer::result(false, "您的游戏币还很充足");
    ++taken;
    account->wealth += reliefWealth_;
    theLocalWorld->accountsChanged(account->userId, {UD::USER_FIELD_WEALTH});
    return WebAnswer::result(true, "领取成功",
                             {{"Wealth", reliefWealth_}, {"TotalCount", reliefTimes_}, {"CurrentCount", reliefTimes_ - taken}});
}

WebAnswer LocalWebRoutes::isRecharged(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    // The same for every logged-in user; no account data is consulted.
    return WebAnswer::result(true, "", {{"IsRecharged", false}});
}

WebAnswer LocalWebRoutes::signInInfo(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    // count() comes first because operator[] would insert day 0 for a new user, which signIn()
    // would then find as an earlier sign-in.
    const bool signedToday = signedDay_.count(account->userId) && signedDay_[account->userId] == today();
    return WebAnswer::result(true, "",
                             {{"IsVerify", false},
                              {"Today", engine::WallClock::instance().nowSeconds()},
                              {"IsSignIn", signedToday},
                              {"ContSignInTimes", signedRun_[account->userId]},
                              {"Gifts", signInGifts_}});
}

WebAnswer LocalWebRoutes::signIn(const WebCall& call) {
    auto* account = sessionUser(call);
    if (!account) return WebAnswer::result(false, kSessionGone);
    const std::int64_t day = today();
    auto last = signedDay_.find(account->userId);
    if (last != signedDay_.end() && last->second == day) return WebAnswer::result(false, "今天已经签到过了");
    int& run = signedRun_[account->userId];
    // Yesterday's sign-in extends the run, anything else restarts it at 1. After day 100 with a
    // run of 3, day 101 gives 4 and day 102 gives 1. It must come before the day is stored, as
    // last points at that same entry.
    run = (last != signedDay_.end() && last->second == day - 1) ? run + 1 : 1;
    signedDay_[account->userId] = day;
    json given = json::array();
    if (!signInGifts_.empty()) {
        // The rewards repeat once the run passes the end of the list: with 7 entries, run 7 takes
        // index 6 and run 8 index 0. run is at least 1, so the subtraction cannot go negative.
        const json& gift = signInGifts_[static_cast<std::size_t>(run - 1) % signInGifts_.size()];
        std::set<int> fields;
        json list = json::array();
        for (const auto& item : gift.value("Gifts", json::array())) {
            // Sign-in data uses other key names than grantGift() reads, so each item is
            // translated; the client gets the item back in its own form.
            json asGift = {{"ItemType", item.value("Type", -1)}, {"ItemCount", item.value("Count", 0)}, {"itemId", item.value("ItemId", 0)}};
            grantGift(*account, asGift, fields);
            list.push_back(item);
        }
        given.push_back({{"Gifts", list}, {"Name", gift.value("Name", "")}});
        // Called even when fields is empty, as with a gift of items only, which changes the
        // account without touching a listed field.
        theLocalWorld->accountsChanged(account->userId, fields);
    }
    return WebAnswer::result(true, "签到成功", {{"ContSignInTimes", run}, {"HasGivenReward", given}});
}

// --- prizes, mail, update -------------------------------------------------------------------

WebAnswer LocalWebRoutes::prizeList(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    // Pages count from 1, and lower numbers are raised to 1; the page size is held between 1 and
    // 100.
    const long long page = std::max(1LL, call.number("PageIndex", 1));
    const long long size = std::clamp(call.number("PageSize", 20), 1LL, 100LL);
    json items = json::array();
    // Page 2 with size 20 covers indexes 20 to 39. A page past the end gives no items, and
    // TotalNum still reports the whole list.
    for (std::size_t i = static_cast<std::size_t>((page - 1) * size);
         i < prizes_.size() && i < static_cast<std::size_t>(page * size); ++i)
        items.push_back(prizes_[i]);
    return WebAnswer::result(true, "", {{"Items", items}, {"TotalNum", prizes_.size()}, {"CurrentPageIndex", page}});
}

WebAnswer LocalWebRoutes::prizeDetail(const WebCall& call) {
    if (!sessionUser(call)) return WebAnswer::result(false, kSessionGone);
    // The two defaults differ, -1 for the request and -2 for a prize, so a request without an id
    // never matches a prize without one.
    const long long id = call.number("PrizeId", -1);
    for (const auto& prize : prizes_)
        if (prize.value("PrizeId", -2LL) == id)
            return WebAnswer::result(true, "", {{"PrizeName", prize.value("PrizeName", "")},
                                                {"PrizeNum", prize.value("PrizeNum", 0)},
                                                {"ExpireTime", prize.value("ExpireTime", "")},
                                                {"PrizeDetail", prize.value("PrizeDetail", "")}});
    return WebAnswer::result(false, "奖品不存在");
}

// Answers an empty list without looking at the session.
WebAnswer LocalWebRoutes::mails(const WebCall&) { return WebAnswer::json(json::array()); }

// An empty object for every caller, with no session needed, so the check can run before login.
WebAnswer LocalWebRoutes::updateCheck(const WebCall&) { return WebAnswer::json(json::object()); }

}  // namespace native

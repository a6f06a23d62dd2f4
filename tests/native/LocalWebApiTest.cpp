// The local web API: form decoding, the loopback server answering on the
// main thread, and the world's answers to the login and account endpoints.
#include "engine/HttpRequest.h"
#include "native/ConfigMgr.h"
#include "native/LocalWorld.h"
#include "native/Myself.h"
#include "native/PlazaController.h"
#include "native/web/LocalWebApi.h"
#include "native/web/LocalWebRoutes.h"

#include <chrono>
#include <thread>

#include "LobbyTestBase.h"
#include "hall/TazuApiTestSupport.h"

namespace nativetest {
namespace {

using native::LocalWebApi;
using native::WebAnswer;
using native::WebCall;
using nlohmann::json;

TEST(LocalWebApiForm, DecodesPairsAsFormsAreEncoded) {
    // Both %20 and a bare plus become a space, so b reads "x y z". The three escapes in f are the
    // UTF-8 bytes of one character, and %zz stays as it is because zz is not hexadecimal. A pair
    // without a name is dropped, while a name without an equals sign reads as empty.
    auto p = LocalWebApi::decodeForm("a=1&b=x%20y+z&c=&=skipped&d&b=second&e=100%&f=%E4%BD%A0%zz");
    EXPECT_EQ(p["a"], "1");
    EXPECT_EQ(p["b"], "x y z") << "the first of two equal names wins";
    EXPECT_EQ(p["c"], "");
    EXPECT_EQ(p.count(""), 0u);
    EXPECT_EQ(p["d"], "");
    EXPECT_EQ(p["e"], "100%") << "a stray percent stays";
    EXPECT_EQ(p["f"], "你%zz");
    EXPECT_TRUE(LocalWebApi::decodeForm("").empty());
}

// Sends one request through the engine's HTTP client and runs the main
// loop until its answer arrives.
struct Exchange {
    // Stays 0 when no answer arrives in time, so a check for 200 fails.
    int status = 0;
    std::string body;
};
Exchange exchange(engine::HttpRequest::Method method, const std::string& url, const std::string& body = {}) {
    Exchange result;
    bool done = false;
    auto request = engine::HttpRequest::create();
    request->open(method, url);
    request->setTimeout(5);
    request->setOnComplete([&](engine::HttpRequest& r) {
        result.status = r.status();
        result.body = r.body();
        done = true;
    });
    request->send(body);
    // The main thread has to keep draining its queue here, because the server runs its handler on
    // this same thread. Merely blocking until the answer came would leave the request waiting. The
    // callback writes into locals of this function, which is why done is awaited before returning.
    testsupport::drainUntil([&] { return done; }, 5);
    return result;
}

TEST(LocalWebApiServer, AnswersOnTheMainThreadWithTheDecodedCall) {
    // The queue is shared by the whole process, so work left by an earlier test would otherwise
    // run during this one.
    engine::MainThreadQueue::instance().clear();
    const auto mainThread = std::this_thread::get_id();
    std::vector<WebCall> seen;
    bool onMain = true;
    // The handler fills seen without a lock, which holds only because it runs on the main thread;
    // onMain turns false for good if one call ever comes from another thread.
    LocalWebApi api([&](const WebCall& call) {
        onMain = onMain && std::this_thread::get_id() == mainThread;
        seen.push_back(call);
        return WebAnswer::result(true, "ok", {{"Echo", call.param("Tel")}});
    });
    ASSERT_TRUE(api.start());
    ASSERT_GT(api.port(), 0);

    auto post = exchange(engine::HttpRequest::Method::Post, api.origin() + "/v2/Login/SmsToken", "Tel=138&TokenKey=a%2Bb");
    EXPECT_EQ(post.status, 200);
    EXPECT_EQ(json::parse(post.body)["Echo"], "138");
    // A GET carries its parameters in the query string and a POST in its body, yet the handler
    // reads both through param().
    auto get = exchange(engine::HttpRequest::Method::Get, api.origin() + "/v2/mails?Uid=5&Key=k%20k");
    EXPECT_EQ(get.status, 200);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/v2/Login/SmsToken");
    // An escaped plus stays a plus, unlike a bare one, which would decode to a space.
    EXPECT_EQ(seen[0].param("TokenKey"), "a+b");
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].param("Key"), "k k");
    EXPECT_FALSE(engine::Log::contains("TokenKey")) << "no parameter reaches the log";
}

TEST(LocalWebApiServer, StopAnswersAWaitingRequestAndDoesNotHang) {
    engine::MainThreadQueue::instance().clear();
    LocalWebApi api([](const WebCall&) { return WebAnswer::result(true, ""); });
    ASSERT_TRUE(api.start());
    auto request = engine::HttpRequest::create();
    request->open(engine::HttpRequest::Method::Get, api.origin() + "/v2/mails");
    request->send();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the request now waits for the main thread
    const auto before = std::chrono::steady_clock::now();
    // stop() is called on the very thread the request is waiting for. It therefore cannot wait for
    // the handler to run and has to release the request by itself, here in under two seconds.
    api.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_FALSE(api.running());
    EXPECT_EQ(api.origin(), "");
    // The router never runs for a stopped server, even when the main loop comes round.
    engine::MainThreadQueue::instance().drain();
    engine::MainThreadQueue::instance().clear();
}

// A world with the web routes, driven directly (the routes run on the main thread).
class LocalWebRoutesTest : public LoggedInTest {
protected:
    // Calls NativeTest::SetUp() directly and so skips the login of LoggedInTest. The tests start
    // without a player and choose between a name, a guest and a token login.
    void SetUp() override {
        NativeTest::SetUp();
        routes.Load();
    }
    // Hands the call straight to the routes, with no server or socket between. The content type is
    // compared by prefix, so a charset suffix still counts as JSON. Another type comes back as a
    // JSON string holding the raw body, and malformed JSON gives a discarded value instead of an
    // exception.
    json call(const std::string& method, const std::string& path, std::map<std::string, std::string> params) {
        WebAnswer answer = routes.route(WebCall{method, path, std::move(params)});
        lastStatus = answer.status;
        if (answer.contentType.rfind("application/json", 0) != 0) return answer.body;
        return json::parse(answer.body, nullptr, false);
    }
    // Built afresh on each call, so it follows the player logged in at that moment. Call it after
    // the login, since the id and key come from theMyself.
    std::map<std::string, std::string> session() const {
        return {{"Uid", std::to_string(native::theMyself->GetId())}, {"Key", native::theMyself->GetSessionKey()}};
    }
    void loginAsGuest(const std::string& serial) {
        auto* pc = native::thePlazaController;
        pc->setLoginType(native::GlobalDef::LOGIN_T_GUEST);
        pc->setGuestSerialId(serial);
        pc->connectPlaza();
        settle();
    }
    // Takes a token issued by the SMS code endpoint in place of a password, together with the user
    // id it was issued for.
    void loginByToken(std::int64_t userId, const std::string& token) {
        auto* pc = native::thePlazaController;
        pc->setLoginType(native::GlobalDef::LOGIN_T_MOBILE);
        pc->setUserId(userId);
        pc->setAccessToken(token);
        pc->connectPlaza();
        settle();
    }
    // The captcha passed for the number, so the world "sends" the SMS code.
    void passCaptcha(const std::string& tel) {
        // The routes reveal the expected answer, so the picture need not be read. A failed
        // assertion leaves only this helper, and the calling test goes on.
        auto sent = call("POST", "/v2/Login/CheckArithmeticValidateCode", {{"Tel", tel}, {"ValidateCode", routes.captchaAnswer()}});
        ASSERT_TRUE(sent["IsSuccess"].get<bool>()) << sent.dump();
    }
    native::LocalWebRoutes routes;
    int lastStatus = 0;
};

TEST_F(LocalWebRoutesTest, MobileCodeLoginIssuesATokenTheLobbyAccepts) {
    const std::string tel = "13800000001";  // account 10001 "tester"
    auto picture = call("GET", "/v2/Login/ArithmeticValidateCode", {{"Tel", tel}});
    EXPECT_FALSE(picture["Base64Str"].get<std::string>().empty());

    auto wrongCaptcha = call("POST", "/v2/Login/CheckArithmeticValidateCode", {{"Tel", tel}, {"ValidateCode", "999"}});
    EXPECT_FALSE(wrongCaptcha["IsSuccess"].get<bool>());
    // The code itself is right here; it is refused because the captcha has not been passed and
    // nothing was sent to the number.
    auto noSms = call("POST", "/v2/Login/SmsValidateCode", {{"Tel", tel}, {"ValidateCode", routes.smsCode()}});
    EXPECT_FALSE(noSms["IsSuccess"].get<bool>()) << "no code was sent to this number yet";

    passCaptcha(tel);
    // A wrong guess does not use up the code that was sent, since the right one still works on the
    // next call.
    auto wrongCode = call("POST", "/v2/Login/SmsValidateCode", {{"Tel", tel}, {"ValidateCode", "000000"}});
    EXPECT_FALSE(wrongCode["IsSuccess"].get<bool>());
    auto ok = call("POST", "/v2/Login/SmsValidateCode", {{"Tel", tel}, {"ValidateCode", routes.smsCode()}});
    ASSERT_TRUE(ok["IsSuccess"].get<bool>());
    const std::string token = ok["Token"];
    ASSERT_EQ(ok["UserInfos"].size(), 1u);
    EXPECT_EQ(ok["UserInfos"][0]["UserId"], 10001);
    EXPECT_EQ(ok["UserInfos"][0]["LoginRight"], 1);

    auto again = call("POST", "/v2/Login/SmsValidateCode", {{"Tel", tel}, {"ValidateCode", routes.smsCode()}});
    EXPECT_FALSE(again["IsSuccess"].get<bool>()) << "a code logs in once";

    // Checking a token does not consume it: the same one logs in to the lobby at the end of the
    // test.
    auto byToken = call("POST", "/v2/Login/SmsToken", {{"Tel", tel}, {"TokenKey", token}});
    EXPECT_TRUE(byToken["IsSuccess"].get<bool>());
    auto badToken = call("POST", "/v2/Login/SmsToken", {{"Tel", tel}, {"TokenKey", "stale"}});
    EXPECT_FALSE(badToken["IsSuccess"].get<bool>());

    loginByToken(10001, token);
    EXPECT_EQ(native::theMyself->GetId(), 10001);
}

TEST_F(LocalWebRoutesTest, ANewNumberRegistersAnAccountOnItsFirstCode) {
    const std::string tel = "13912345678";
    passCaptcha(tel);
    auto ok = call("POST", "/v2/Login/SmsValidateCode", {{"Tel", tel}, {"ValidateCode", routes.smsCode()}});
    ASSERT_TRUE(ok["IsSuccess"].get<bool>());
    ASSERT_EQ(ok["UserInfos"].size(), 1u);
    // The world picks the id of the new account, so the test takes it from the answer instead of
    // expecting a fixed number.
    const std::int64_t id = ok["UserInfos"][0]["UserId"];
    loginByToken(id, ok["Token"]);
    EXPECT_EQ(native::theMyself->GetId(), id);
    // The account was created from a mobile number, so it counts as bound without a separate
    // binding step.
    EXPECT_TRUE(native::theMyself->IsBindMobile());
}

TEST_F(LocalWebRoutesTest, GuestRegistrationListsTheDevicesGuests) {
    // Before any guest has logged in the list is empty, yet the answer still succeeds and carries
    // a positive UserId.
    auto none = call("POST", "/v2/User/Guest2", {{"ClientKey", "device-1,serial-1"}});
    ASSERT_TRUE(none["IsSuccess"].get<bool>());
    EXPECT_TRUE(none["UserInfos"].empty());
    EXPECT_GT(none["UserId"].get<std::int64_t>(), 0);

    // This serial equals the part of ClientKey after the comma, which is how the second query
    // comes to list the new guest.
    loginAsGuest("serial-1");
    const auto guestId = native::theMyself->GetId();
    auto listed = call("POST", "/v2/User/Guest2", {{"ClientKey", "device-1,serial-1"}});
    ASSERT_EQ(listed["UserInfos"].size(), 1u);
    EXPECT_EQ(listed["UserInfos"][0]["UserId"], guestId);
    EXPECT_EQ(listed["UserInfos"][0]["SerialId"], "serial-1");

    auto empty = call("POST", "/v2/User/Guest2", {{"ClientKey", ""}});
    EXPECT_FALSE(empty["IsSuccess"].get<bool>());
}

TEST_F(LocalWebRoutesTest, AccountEndpointsNeedTheCurrentSession) {
    loginAs("tester", "tazu123");
    auto stale = session();
    stale["Key"] = "not-the-key";
    EXPECT_FALSE(call("GET", "/v2/User/UserBindMobile", stale)["IsSuccess"].get<bool>());
    EXPECT_TRUE(call("GET", "/v2/User/UserBindMobile", session())["IsSuccess"].get<bool>());

    // This endpoint also accepts the parameter names in lower case.
    auto lower = std::map<std::string, std::string>{{"uid", session()["Uid"]}, {"key", session()["Key"]}};
    EXPECT_TRUE(call("GET", "/v2/Code/ValidateCode", lower)["IsSuccess"].get<bool>());
    // Here the user id is part of the path and only the key is a parameter. The key belongs to
    // 10001, so the same key with 10002 in the path is refused.
    auto signIn = std::map<std::string, std::string>{{"SessionKey", session()["Key"]}};
    EXPECT_TRUE(call("GET", "/v2/SignIn/ClassId/1/UserId/10001", signIn)["IsSuccess"].get<bool>());
    EXPECT_FALSE(call("GET", "/v2/SignIn/ClassId/1/UserId/10002", signIn)["IsSuccess"].get<bool>());
}

TEST_F(LocalWebRoutesTest, BindingAMobileNeedsTheCodeSentToIt) {
    loginAsGuest("serial-bind");
    auto ids = std::map<std::string, std::string>{{"UserId", session()["Uid"]}, {"SessionKey", session()["Key"]}};
    auto bind = ids;
    bind["Tel"] = "13700000009";
    // smsCode() can be read before any message is sent, so the first attempt fails for want of a
    // sent code and not because of a wrong one.
    bind["Code"] = routes.smsCode();
    EXPECT_FALSE(call("POST", "/v2/BindMobile", bind)["IsSuccess"].get<bool>()) << "no SMS sent yet";
    auto sms = ids;
    sms["Tel"] = "13700000009";
    EXPECT_TRUE(call("POST", "/v2/Sms", sms)["IsSuccess"].get<bool>());
    // A refused number leaves the code already sent to the first one valid, which the binding
    // below relies on.
    sms["Tel"] = "1370000";
    EXPECT_FALSE(call("POST", "/v2/Sms", sms)["IsSuccess"].get<bool>()) << "not a mobile number";
    EXPECT_TRUE(call("POST", "/v2/BindMobile", bind)["IsSuccess"].get<bool>());
    settle();
    EXPECT_TRUE(native::theMyself->IsBindMobile());
    EXPECT_EQ(call("GET", "/v2/User/UserBindMobile", session())["MobileNum"], "13700000009");
}

TEST_F(LocalWebRoutesTest, GuestUpgradeMakesANormalAccountThatLogsInByName) {
    loginAsGuest("serial-up");
    const auto guestId = native::theMyself->GetId();
    const auto wealth = native::theMyself->GetWealth();
    // The upgrade form carries the digest and not the typed password. loginAs() at the end derives
    // its value with the same function, so the two match.
    const std::string digest = native::thePlazaController->getUserPassword("abc_123");
    auto sms = std::map<std::string, std::string>{{"Uid", session()["Uid"]}, {"Key", session()["Key"]},
                                                  {"ValidateCode", routes.captchaAnswer()}, {"Tel", "13600000001"}};
    // A POST to this path takes the captcha answer and sends the code that the upgrade then asks
    // for as VerifyCode.
    ASSERT_TRUE(call("POST", "/v2/Code/ValidateCode", sms)["IsSuccess"].get<bool>());
    auto form = session();
    form["UserName"] = "13600000001";
    form["Password"] = digest;
    form["VerifyCode"] = "000000";
    EXPECT_FALSE(call("POST", "/v2/user/GuestNormal", form)["IsSuccess"].get<bool>());
    form["VerifyCode"] = routes.smsCode();
    auto up = call("POST", "/v2/user/GuestNormal", form);
    ASSERT_TRUE(up["IsSuccess"].get<bool>()) << up.dump();
    EXPECT_FALSE(up["GiftPkgItems"].empty());
    // The code is still the right one, but the first upgrade already changed the account's type.
    EXPECT_FALSE(call("POST", "/v2/user/GuestNormal", form)["IsSuccess"].get<bool>()) << "no longer a guest";
    settle();
    EXPECT_GT(native::theMyself->GetWealth(), wealth) << "the gifts arrive as an update";

    // Logging in by the new name gives the former guest's id, so the upgrade converts the account
    // in place instead of creating a second one.
    loginAs("13600000001", "abc_123");
    EXPECT_EQ(native::theMyself->GetId(), guestId);
    EXPECT_EQ(native::theMyself->GetUserType(), native::UserDefine::UT_NORMAL);
}

TEST_F(LocalWebRoutesTest, ListsPageAndUnknownPathsAre404) {
    loginAs("tester", "tazu123");
    auto form = session();
    form["PageIndex"] = "1";
    form["PageSize"] = "1";
    auto first = call("POST", "/v2/Prize/MyPrizeList", form);
    EXPECT_EQ(first["Items"].size(), 1u);
    EXPECT_EQ(first["TotalNum"], 2);
    // With one item to a page and two in total, page 3 lies past the end. It answers with an empty
    // list, not an error.
    form["PageIndex"] = "3";
    EXPECT_TRUE(call("POST", "/v2/Prize/MyPrizeList", form)["Items"].empty());
    // This endpoint answers with a bare array and the next one with a plain string, so neither has
    // an IsSuccess field to check.
    EXPECT_TRUE(call("GET", "/v2/UserTasks", session()).is_array());
    auto nick = call("GET", "/v2/User/RandomNick", session());
    EXPECT_TRUE(nick.is_string() && !nick.get<std::string>().empty());

    call("GET", "/v2/NoSuchThing", session());
    EXPECT_EQ(lastStatus, 404);
    EXPECT_TRUE(engine::Log::contains("no answer for GET /v2/NoSuchThing"));
}

TEST_F(LocalWebRoutesTest, SigningInTwiceADayIsRefused) {
    loginAs("tester", "tazu123");
    auto form = std::map<std::string, std::string>{{"SessionKey", session()["Key"]}, {"AppId", "1"}};
    auto first = call("POST", "/v2/SignInV2/ClassId/1/UserId/10001", form);
    ASSERT_TRUE(first["IsSuccess"].get<bool>()) << first.dump();
    EXPECT_EQ(first["ContSignInTimes"], 1);
    EXPECT_FALSE(call("POST", "/v2/SignInV2/ClassId/1/UserId/10001", form)["IsSuccess"].get<bool>());
    // Signing in and asking about it use different paths but share one record, so the query sees
    // the sign-in made above.
    EXPECT_TRUE(call("GET", "/v2/SignIn/ClassId/1/UserId/10001", form)["IsSignIn"].get<bool>());
}

TEST(LocalWebApiConfig, MovesPackagedAddressesToTheServersPort) {
    native::ConfigMgr config;
    config.SetUrl(native::CONFIG_URL_API_DOMAIN, "http://127.0.0.1:18080");
    config.SetUrl(native::CONFIG_URL_AUTOUPDATE_CHECK, "http://127.0.0.1:18080/update?ver=$appversion$");
    config.SetUrl(native::CONFIG_URL_RECHARGE, "https://pay.example.invalid/recharge/");
    LocalWebApi api([](const WebCall&) { return WebAnswer::result(true, ""); });
    // Without a running server there is no port to point at, so the call leaves the addresses
    // alone.
    api.pointConfigAt(config);
    EXPECT_EQ(config.GetUrl(native::CONFIG_URL_API_DOMAIN, false), "http://127.0.0.1:18080") << "not running: unchanged";
    ASSERT_TRUE(api.start());
    api.pointConfigAt(config);
    EXPECT_EQ(config.GetUrl(native::CONFIG_URL_API_DOMAIN, false), api.origin());
    // Only the front of the address is replaced. The path, the query and the $appversion$
    // placeholder stay, and the recharge address on another host is not touched.
    EXPECT_EQ(config.GetUrl(native::CONFIG_URL_AUTOUPDATE_CHECK, false), api.origin() + "/update?ver=$appversion$");
    EXPECT_EQ(config.GetUrl(native::CONFIG_URL_RECHARGE, false), "https://pay.example.invalid/recharge/");
}

}  // namespace
}  // namespace nativetest

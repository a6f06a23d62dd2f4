#pragma once
// The answers of the local web API: one handler per endpoint the app calls,
// working on the local world's accounts (main thread only). Fixed answers
// (task lists, prizes, captcha picture, the SMS code the local world
// "sends") come from res/world/webapi.json.
//
// The local world sends no real SMS: every code it "sends" is the configured
// `smsCode`, and its picture captcha always asks for `captchaAnswer`, so a
// console script can log in by mobile code.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "native/LocalWorld.h"
#include "native/web/WebCall.h"

namespace native {

class LocalWebRoutes {
public:
    LocalWebRoutes();
    // Reads res/world/webapi.json (a missing or bad file keeps the defaults, with a log line).
    void Load();
    void LoadFromJson(const nlohmann::json& data);

    WebAnswer route(const WebCall& call);

    const std::string& smsCode() const { return smsCode_; }
    const std::string& captchaAnswer() const { return captchaAnswer_; }

private:
    using Handler = WebAnswer (LocalWebRoutes::*)(const WebCall&);
    struct Route {
        const char* method;
        const char* pattern;  // "*" matches one path segment
        Handler handler;
    };
    static const std::vector<Route>& routes();
    static bool matches(const std::string& pattern, const std::string& path);

    // The logged-in user the call's identity pair names, or null.
    LocalWorld::Account* sessionUser(const WebCall& call) const;
    static nlohmann::json userInfo(const LocalWorld::Account& account);
    static bool validMobile(const std::string& tel);
    // Whether an SMS went to the number and the code is the one sent.
    bool smsCodeValid(const std::string& tel, const std::string& code) const;
    WebAnswer captcha() const;
    WebAnswer sendSms(const std::string& tel);

    WebAnswer guestRegister(const WebCall& call);
    WebAnswer loginCaptcha(const WebCall& call);
    WebAnswer loginCaptchaCheck(const WebCall& call);
    WebAnswer smsLogin(const WebCall& call);
    WebAnswer tokenLogin(const WebCall& call);
    WebAnswer userCaptcha(const WebCall& call);
    WebAnswer userCaptchaCheck(const WebCall& call);
    WebAnswer bindSms(const WebCall& call);
    WebAnswer bindMobile(const WebCall& call);
    WebAnswer boundMobile(const WebCall& call);
    WebAnswer guestUpgrade(const WebCall& call);
    WebAnswer randomNick(const WebCall& call);
    WebAnswer loginInfo(const WebCall& call);
    WebAnswer tasks(const WebCall& call);
    WebAnswer reliefInfo(const WebCall& call);
    WebAnswer reliefTake(const WebCall& call);
    WebAnswer isRecharged(const WebCall& call);
    WebAnswer signInInfo(const WebCall& call);
    WebAnswer signIn(const WebCall& call);
    WebAnswer prizeList(const WebCall& call);
    WebAnswer prizeDetail(const WebCall& call);
    WebAnswer mails(const WebCall& call);
    WebAnswer updateCheck(const WebCall& call);

    std::string smsCode_ = "123456";
    std::string captchaAnswer_ = "7";
    std::string captchaPicture_;
    nlohmann::json nicknames_ = nlohmann::json::array();
    nlohmann::json upgradeGifts_ = nlohmann::json::array();
    nlohmann::json tasks_ = nlohmann::json::array();
    nlohmann::json activeTasks_ = nlohmann::json::array();
    nlohmann::json prizes_ = nlohmann::json::array();
    nlohmann::json signInGifts_ = nlohmann::json::array();
    std::int64_t reliefWealth_ = 3000;
    int reliefTimes_ = 3;
    std::int64_t reliefBelow_ = 1000;

    std::set<std::string> smsSent_;           // numbers an SMS went to
    std::map<std::int64_t, int> reliefTaken_;  // user id -> grants taken
    std::map<std::int64_t, std::int64_t> signedDay_;  // user id -> day signed (days since 1970)
    std::map<std::int64_t, int> signedRun_;            // user id -> days in a row
    std::size_t nextNick_ = 0;
};

}  // namespace native

/*
 * These tests take a guest through the dialog that turns the account into a normal one, from the
 * form rules to the changed user record. Most of them use a loopback HTTP server with scripted
 * answers: a test sets the answer, fills the form, taps a button, pumps the engine until the reply
 * is handled, then checks toasts, sent requests and global user state. The last fixture replaces
 * the scripted server with the local web API, so captcha, SMS code, upgrade and a fresh login run
 * as one chain. Web replies arrive through the main-thread queue, so nothing changes on screen
 * until that queue is drained.
 */
#include <gtest/gtest.h>

#include "AccountDialogFixture.h"
#include "TazuApiTestSupport.h"
#include "engine/Base64.h"
#include "engine/Button.h"
#include "engine/HttpRequestTestServer.h"
#include "engine/JpegWriter.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/ui/ReceiveRewardsLayer.h"
#include "hall/ui/UpGradeAccountLayer.h"
#include "hall/ui/UpGradeAccountVerifyLayer.h"
#include "hall/ui/WebViewLayer.h"
#include "native/ConfigMgr.h"
#include "native/MD5String.h"
#include "native/ObjectMgr.h"
#include "native/WaitingLayer.h"
#include "native/web/LocalWebApi.h"
#include "native/web/LocalWebRoutes.h"

using hall::ClientString;
using hall::UpGradeAccountLayer;
using hall::UpGradeAccountVerifyLayer;
using nlohmann::json;

namespace {

// Eleven digits, so it passes both the length rule and the digits-only rule of the form.
constexpr const char* kNumber = "13900000009";

// Starts each test as a logged-in guest whose web requests go to the scripted server, and records
// every mobile-binding event.
class UpGradeAccountLayerTest : public halltest::AccountDialogFixture {
protected:
    void SetUp() override {
        AccountDialogFixture::SetUp();
        loginAsGuest("serial-upgrade-1");
        hall::TazuApiRequest::Sources s;
        // Only the API domain slot gets the loopback address; any other slot yields an empty
        // string, so a request built on the wrong slot cannot reach this server.
        s.url = [base = server.base()](int slot) {
            return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string();
        };
        hall::createTazuApiRequest(std::move(s));
        // The upgrade is only meaningful for a guest, so a login that gave another user type stops
        // the test here.
        ASSERT_EQ(native::theMyself->GetUserType(), hall::ServiceString::UserDefine::UT_GUEST);
        hall::theHallEventMgr->registerUiHandler(hall::HallEventType::EVENT_BINDED_MOBILE, listener,
                                                 [this](const hall::HubArgs& args) {
                                                     bindEvents.push_back(args.size());
                                                     // The number is read while the event is being
                                                     // delivered. This proves it is stored before
                                                     // listeners are told, which a check after the event
                                                     // could not show.
                                                     numberSeen = hall::theHallDataMgr->mobilePhone.value_or("");
                                                 });
    }
    std::shared_ptr<UpGradeAccountLayer> open() {
        auto dialog = UpGradeAccountLayer::create();
        scene->addChild(dialog);
        settle();
        return dialog;
    }
    static void fill(UpGradeAccountLayer& d, const std::string& number, const std::string& code,
                     const std::string& pwd) {
        d.mobileEditBox()->setText(number);
        d.verifyEditBox()->setText(code);
        d.pwdEditBox()->setText(pwd);
    }
    void answerUpgrade(const json& answer) { server.answer("POST", "/v2/user/GuestNormal", {200, answer.dump()}); }
    // Runs the engine until the web answer has been handled.
    void waitFor(const std::function<bool()>& done) {
        testsupport::drainUntil([&] {
            run(1.0 / 60);
            return done();
        });
    }
    std::vector<testsupport::HttpRequestTestServer::Hit> hitsOf(const std::string& method,
                                                                 const std::string& path) const {
        std::vector<testsupport::HttpRequestTestServer::Hit> out;
        for (const auto& hit : server.hits())
            if (hit.method == method && hit.path == path) out.push_back(hit);
        return out;
    }
    // Looks only at direct children of the scene, where the reward pop-up is placed, and gives
    // null when there is none.
    std::shared_ptr<hall::ReceiveRewardsLayer> rewards() const {
        for (const auto& child : scene->getChildren())
            if (auto layer = std::dynamic_pointer_cast<hall::ReceiveRewardsLayer>(child)) return layer;
        return nullptr;
    }
    // The captcha is attached to the dialog, not to the scene, so it has to be searched for there.
    static std::shared_ptr<UpGradeAccountVerifyLayer> captchaOf(const UpGradeAccountLayer& d) {
        for (const auto& child : d.getChildren())
            if (auto layer = std::dynamic_pointer_cast<UpGradeAccountVerifyLayer>(child)) return layer;
        return nullptr;
    }
    // A flat JPEG of 60 by 20 pixels in Base64, the form in which the captcha reply carries its
    // picture. The scale checks further down depend on this size.
    static std::string picture() {
        return engine::Base64::encode(engine::JpegWriter::encodeFlat(60, 20, 3));
    }

    testsupport::HttpRequestTestServer server;
    std::shared_ptr<int> listener = std::make_shared<int>(0);
    std::vector<std::size_t> bindEvents;
    std::string numberSeen;
};

TEST_F(UpGradeAccountLayerTest, NumberRuleGuardsTheGetCodeButton) {
    struct Case {
        std::string number;
        const char* message;  // null: the captcha opens
    };
    // The checks run in the order empty, length, digits. "1390000000" already fails on length,
    // while "1390000000a" has eleven characters and gets as far as the digit rule. The Chinese
    // numerals pass the length rule too, so length is counted in characters; in UTF-8 that text
    // takes 33 bytes.
    const std::vector<Case> cases = {
        {"", ClientString::STRING_USER_INFO_PHONE_EMPTY},
        {"1390000000", ClientString::STRING_WRONG_MOBILE_NUMBER},   // 10 digits
        {"1390000000a", ClientString::STRING_MOBILE_NUMBER_MUST_INT},  // 11 with a letter
        {"139 0000000", ClientString::STRING_MOBILE_NUMBER_MUST_INT},
        {"一二三四五六七八九十零", ClientString::STRING_MOBILE_NUMBER_MUST_INT},  // 11 characters, not digits
        {kNumber, nullptr},
    };
    for (const auto& c : cases) {
        clearToasts();
        auto dialog = open();
        dialog->mobileEditBox()->setText(c.number);
        ASSERT_TRUE(tap(dialog, "obtain_btn"));
        auto captcha = captchaOf(*dialog);
        if (c.message) {
            EXPECT_EQ(lastToast(), c.message) << c.number;
            EXPECT_EQ(captcha, nullptr) << c.number;
        } else {
            ASSERT_NE(captcha, nullptr);
            // The captcha is handed the number from the form, since it sends that number along
            // with the answer.
            EXPECT_EQ(captcha->telNum(), kNumber);
            EXPECT_TRUE(toasts().empty());
        }
        dialog->removeFromParent();
    }
}

TEST_F(UpGradeAccountLayerTest, SavingChecksTheFormBeforeSending) {
    struct Case {
        std::string number, code, pwd;
        const char* message;
    };
    // One field is wrong in each row, which shows which rule speaks. A missing field is reported
    // before the number is judged, and the password is checked for its characters last. Hyphen,
    // space and Chinese characters are refused, while underscores pass in the tests below.
    const std::vector<Case> cases = {
        {"", "1234", "abc", ClientString::STRING_ENTER_REGISTER_INFO},
        {kNumber, "", "abc", ClientString::STRING_ENTER_REGISTER_INFO},
        {kNumber, "1234", "", ClientString::STRING_ENTER_REGISTER_INFO},
        {"1390000000", "1234", "abc", ClientString::STRING_WRONG_MOBILE_NUMBER},
        {"1390000000x", "1234", "abc", ClientString::STRING_MOBILE_NUMBER_MUST_INT},
        {kNumber, "1234", "ab-c", ClientString::STRING_WRONG_PWD_CHAR},
        {kNumber, "1234", "ab c", ClientString::STRING_WRONG_PWD_CHAR},
        {kNumber, "1234", "密码", ClientString::STRING_WRONG_PWD_CHAR},
    };
    for (const auto& c : cases) {
        clearToasts();
        auto dialog = open();
        fill(*dialog, c.number, c.code, c.pwd);
        ASSERT_TRUE(tap(dialog, "save_btn"));
        EXPECT_EQ(lastToast(), c.message) << c.number << " / " << c.code << " / " << c.pwd;
        // A form error must leave no waiting layer behind and keep the dialog open, so the player
        // can correct the entry.
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        EXPECT_NE(dialog->getParent(), nullptr);
        dialog->removeFromParent();
    }
    // The tap on save is logged for analytics even when the form is refused, although no request
    // has left by then.
    EXPECT_TRUE(logged(hall::ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT));
    EXPECT_TRUE(hitsOf("POST", "/v2/user/GuestNormal").empty());
}

TEST_F(UpGradeAccountLayerTest, ASuccessChangesTheUserRecordAndTheSavedAccount) {
    const auto userId = native::theMyself->GetId();
    // The upgrade edits an existing saved account, so without one the later checks on the account
    // file would prove nothing.
    ASSERT_TRUE(native::theConfigMgr->FindAccount(userId).has_value()) << "the guest login saved its account";
    answerUpgrade({{"IsSuccess", true}, {"Message", "ok"}});
    auto dialog = open();
    fill(*dialog, kNumber, "5678", "Secret_9");
    ASSERT_TRUE(tap(dialog, "save_btn"));
    // The waiting layer is up straight after the tap, before any reply could have been drained.
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    // On success the dialog removes itself, which makes a missing parent the sign that the reply
    // has been handled.
    waitFor([&] { return dialog->getParent() == nullptr; });

    const auto sent = hitsOf("POST", "/v2/user/GuestNormal");
    ASSERT_EQ(sent.size(), 1u);
    // The password travels and is stored as its MD5 digest; the digest found in the request body
    // must equal the one in the user record and in the saved account.
    const std::string digest = native::MD5String("Secret_9");
    const std::string body = sent[0].body;
    EXPECT_NE(body.find("UserName=" + std::string(kNumber)), std::string::npos) << body;
    EXPECT_NE(body.find("Password=" + digest), std::string::npos);
    EXPECT_NE(body.find("VerifyCode=5678"), std::string::npos);

    EXPECT_FALSE(native::WaitingLayer::isShowing());
    EXPECT_EQ(native::theMyself->GetPasswd(), digest);
    EXPECT_EQ(native::theMyself->GetUserType(), hall::ServiceString::UserDefine::UT_NORMAL);
    // The upgrade also sets the bank password to the configured default, which must be six
    // characters long.
    EXPECT_EQ(native::theMyself->GetBankPasswd(), hall::theConfigMgr->getDefaultBankPassword());
    EXPECT_EQ(native::theMyself->GetBankPasswd().size(), 6u);

    auto saved = native::theConfigMgr->FindAccount(userId);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->userPasswd, digest);
    EXPECT_EQ(saved->userName, native::theMyself->GetAccount());
    EXPECT_EQ(saved->faceId, native::theMyself->GetFaceId());
    EXPECT_EQ(saved->customFaceId, native::theMyself->GetCustomFace());
    // Reloading replaces the accounts held in memory with those on disk, so a change that was
    // never written would show up here.
    native::theConfigMgr->ReloadAccounts();
    EXPECT_EQ(native::theConfigMgr->FindAccount(userId)->userPasswd, digest) << "written to the account file";

    EXPECT_EQ(lastToast(), ClientString::STRING_UPGRADE_ACCOUNT_SUCCESS);
    // Exactly one event without arguments; a second delivery would add another 0 to the list.
    EXPECT_EQ(bindEvents, std::vector<std::size_t>{0});
    EXPECT_EQ(numberSeen, kNumber) << "a screen beneath sees the new number with the event";
    EXPECT_EQ(rewards(), nullptr) << "no gifts, no reward pop-up";
    // Neither the password nor its digest may appear in the log, as the digest is what the login
    // data holds.
    EXPECT_FALSE(engine::Log::contains("Secret_9"));
    EXPECT_FALSE(engine::Log::contains(digest));
}

TEST_F(UpGradeAccountLayerTest, AOneCharacterPasswordIsSentAsItsDigest) {
    answerUpgrade({{"IsSuccess", true}, {"GiftPkgItems", json::array()}});
    auto dialog = open();
    // There is no minimum length for the password: "a" passes the form and is hashed like any
    // other.
    fill(*dialog, kNumber, "1", "a");
    ASSERT_TRUE(tap(dialog, "save_btn"));
    waitFor([&] { return dialog->getParent() == nullptr; });
    const auto sent = hitsOf("POST", "/v2/user/GuestNormal");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("Password=" + native::MD5String("a")), std::string::npos);
    EXPECT_EQ(rewards(), nullptr) << "an empty gift list shows no pop-up";
    EXPECT_EQ(native::theMyself->GetUserType(), hall::ServiceString::UserDefine::UT_NORMAL);
}

TEST_F(UpGradeAccountLayerTest, GiftsShowInTheRewardPopUpInTheirOrder) {
    answerUpgrade({{"IsSuccess", true},
                   {"GiftPkgItems", json::array({{{"ItemType", 11}, {"ItemCount", 5}},
                                                 {{"ItemType", 0}, {"ItemCount", 1000}},
                                                 {{"ItemType", 2}, {"ItemCount", 1}, {"itemId", 27}}})}});
    auto dialog = open();
    fill(*dialog, kNumber, "1", "abc");
    ASSERT_TRUE(tap(dialog, "save_btn"));
    waitFor([&] { return dialog->getParent() == nullptr; });
    auto popUp = rewards();
    ASSERT_NE(popUp, nullptr);
    std::vector<std::string> names;
    // Children without a rewards_name label are passed over, so only real reward cells count and
    // their order can be compared with the reply.
    for (const auto& cell : popUp->scrollView()->getChildren())
        if (auto name = find<engine::Text>(cell, "rewards_name")) names.push_back(name->getString());
    const std::vector<std::string> expected = {ClientString::STRING_SCORE_TYPE_DIAMOND,
                                               ClientString::STRING_SCORE_TYPE_WEALTH,
                                               native::theObjectMgr->FindItemPrototype(27)->name};
    EXPECT_EQ(names, expected);
}

TEST_F(UpGradeAccountLayerTest, GiftRecordsTakeIconAndNameByKind) {
    auto card = native::theObjectMgr->FindItemPrototype(27);
    ASSERT_NE(card, nullptr);
    // Types 11 and 0 have a fixed icon and name. Type 2 takes its name from the item prototype,
    // and the unknown id 9999 falls back to the general reward name. Other types may bring their
    // own icon path and name, but an absolute path or one that climbs with ".." ends in the
    // default icon.
    const json gifts = json::array({
        {{"ItemType", 11}, {"ItemCount", 5}},
        {{"ItemType", 0}, {"ItemCount", 1000}},
        {{"ItemType", 2}, {"ItemCount", 1}, {"itemId", 27}},
        {{"ItemType", 2}, {"ItemCount", 2}, {"itemId", 9999}},
        {{"ItemType", 4}, {"ItemCount", 3}, {"iconPath", "images/Task3/ticket.png"}, {"ItemName", "奖券"}},
        {{"ItemType", 13}, {"ItemCount", 1}, {"iconPath", "/etc/passwd"}},
        {{"ItemType", 13}, {"ItemCount", 1}, {"iconPath", "../../secret.png"}},
    });
    const json list = UpGradeAccountLayer::giftRewards(gifts);
    struct Want {
        json wealth;
        std::string img, name;
    };
    const std::vector<Want> want = {
        {5, "images/Task3/diamond.png", ClientString::STRING_SCORE_TYPE_DIAMOND},
        {1000, "images/Task3/wealth.png", ClientString::STRING_SCORE_TYPE_WEALTH},
        {1, hall::GameClientLibUtil::kDefaultIcon, card->name},  // no icon file for item 27
        {2, hall::GameClientLibUtil::kDefaultIcon, ClientString::STRING_SCORE_TYPE_REWARD},
        {3, "images/Task3/ticket.png", "奖券"},
        {1, hall::GameClientLibUtil::kDefaultIcon, ClientString::STRING_SCORE_TYPE_REWARD},
        {1, hall::GameClientLibUtil::kDefaultIcon, ClientString::STRING_SCORE_TYPE_REWARD},
    };
    // The size is asserted first because the loop indexes both lists with the same counter.
    ASSERT_EQ(list.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(list[i]["wealth"], want[i].wealth) << i;
        EXPECT_EQ(list[i]["img"], want[i].img) << i;
        EXPECT_EQ(list[i]["name"], want[i].name) << i;
    }
}

TEST_F(UpGradeAccountLayerTest, ARefusalKeepsTheFormTheCountdownAndTheGuest) {
    struct Case {
        testsupport::HttpRequestTestServer::Reply reply;
        std::string toast;
    };
    // A refusal shows the server's own message when there is one. An empty message, an empty body
    // with status 200 and a status of 500 all lead to the same general text.
    const std::vector<Case> cases = {
        {{200, json{{"IsSuccess", false}, {"Message", "验证码错误"}}.dump()}, "验证码错误"},
        {{200, json{{"IsSuccess", false}, {"Message", ""}}.dump()}, ClientString::STRING_FAILED_TO_GET_DATA},
        {{200, ""}, ClientString::STRING_FAILED_TO_GET_DATA},  // ok without a body
        {{500, ""}, ClientString::STRING_FAILED_TO_GET_DATA},
    };
    // Taken before the first attempt, so the loop can prove that no refusal replaced the guest's
    // password.
    const std::string guestDigest = native::theMyself->GetPasswd();
    for (const auto& c : cases) {
        clearToasts();
        server.answer("POST", "/v2/user/GuestNormal", c.reply);
        auto dialog = open();
        // Started directly rather than through the captcha, so a countdown is already running when
        // the refusal arrives.
        dialog->startTimer();
        fill(*dialog, kNumber, "1", "abc");
        ASSERT_TRUE(tap(dialog, "save_btn"));
        // The dialog stays open after a refusal, so its parent cannot serve as the signal; the end
        // of waiting does.
        waitFor([&] { return !dialog->isWaiting(); });
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_NE(dialog->getParent(), nullptr);
        // The SMS code may still be valid, and stopping the countdown would free the resend button
        // too early.
        EXPECT_TRUE(dialog->isTimerRunning());
        EXPECT_EQ(dialog->pwdEditBox()->getText(), "abc");
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        EXPECT_EQ(native::theMyself->GetUserType(), hall::ServiceString::UserDefine::UT_GUEST);
        EXPECT_EQ(native::theMyself->GetPasswd(), guestDigest);
        dialog->removeFromParent();
    }
    EXPECT_TRUE(bindEvents.empty());
}

TEST_F(UpGradeAccountLayerTest, ResendCountdownReadsThirtyDownToZeroThenFrees) {
    auto dialog = open();
    auto* again = dialog->regetVerifyBtn();
    auto caption = again->getChildByName("label_img");
    EXPECT_FALSE(again->isVisible());
    dialog->startTimer();
    EXPECT_TRUE(again->isVisible());
    EXPECT_FALSE(dialog->getVerifyBtn()->isVisible());
    EXPECT_FALSE(caption->isVisible());
    std::vector<std::string> titles{again->getTitleText()};
    // From here on the checks fall at 1.5 s, 2.5 s and so on, halfway between ticks. The first
    // loop pass reads "29" after one tick and the thirtieth reads "0" at 30.5 s, so rounding in
    // the frame time cannot shift a title.
    run(0.5);  // ticks fall between the checks below
    for (int second = 1; second <= 30; ++second) {
        run(1.0);
        titles.push_back(again->getTitleText());
        EXPECT_FALSE(again->isEnabled()) << second;
    }
    std::vector<std::string> expected;
    // Zero is shown for a full second as well, which makes 31 titles, the first read right after
    // the start.
    for (int n = 30; n >= 0; --n) expected.push_back(std::to_string(n));
    EXPECT_EQ(titles, expected);
    run(1.0);
    EXPECT_TRUE(again->isEnabled()) << "pressable 31 s after the start";
    EXPECT_EQ(again->getTitleText(), "");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_FALSE(dialog->isTimerRunning());
    EXPECT_FALSE(dialog->getVerifyBtn()->isVisible()) << "the first button does not come back";
}

TEST_F(UpGradeAccountLayerTest, ClosingStopsTheCountdown) {
    auto dialog = open();
    dialog->startTimer();
    // Two ticks fit into 2.5 s, so the title goes from 30 to 28. After closing, five more seconds
    // must leave it there.
    run(2.5);
    ASSERT_TRUE(tap(dialog, "close_btn"));
    EXPECT_FALSE(dialog->isTimerRunning());
    run(5.0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The local reference keeps the dialog alive after it has left the scene, so its button can
    // still be read.
    EXPECT_EQ(dialog->regetVerifyBtn()->getTitleText(), "28") << "no tick after closing";
}

TEST_F(UpGradeAccountLayerTest, CaptchaShowsItsPictureAndStartsTheCountdownWhenAccepted) {
    server.answer("GET", "/v2/Code/ValidateCode", {200, json{{"IsSuccess", true}, {"Base64Str", picture()}}.dump()});
    // The refusal carries no message, which is why the captcha has to use its own text for a
    // failed SMS request.
    server.answer("POST", "/v2/Code/ValidateCode", {200, json{{"IsSuccess", false}}.dump()});
    auto dialog = open();
    dialog->mobileEditBox()->setText(kNumber);
    ASSERT_TRUE(tap(dialog, "obtain_btn"));
    auto captcha = captchaOf(*dialog);
    ASSERT_NE(captcha, nullptr);
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    waitFor([&] { return captcha->verifySprite() != nullptr; });
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    // Keeping the first sprite makes the comparison after the refresh reliable: as long as it is
    // held, a new sprite cannot take its address.
    auto shown = captcha->verifySprite();
    // The 60 by 20 picture is stretched to a fixed area of 120 by 48, hence 2.0 across and 2.4
    // down.
    EXPECT_FLOAT_EQ(shown->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(shown->getScaleY(), 2.4f);
    EXPECT_EQ(shown->getParent()->getName(), "bg_panel");

    // Refresh puts a new picture in the same place.
    settle();
    ASSERT_TRUE(tap(captcha, "refresh_btn"));
    waitFor([&] { return captcha->verifySprite() != shown; });
    EXPECT_EQ(captcha->verifySprite()->getParent()->getName(), "bg_panel");
    EXPECT_EQ(shown->getParent(), nullptr);

    // A refused answer keeps the captcha open with the fallback message.
    captcha->verifyEditBox()->setText("wxyz");
    ASSERT_TRUE(tap(captcha, "submit_btn"));
    waitFor([&] { return !captcha->isWaiting(); });
    EXPECT_EQ(lastToast(), ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED);
    EXPECT_NE(captcha->getParent(), nullptr);
    EXPECT_FALSE(dialog->isTimerRunning());

    // Replaces the earlier refusal for the same route. The answer is not typed again, so the
    // second request also shows that a refusal leaves the entered text in place.
    server.answer("POST", "/v2/Code/ValidateCode", {200, json{{"IsSuccess", true}, {"Message", "短信已发送"}}.dump()});
    ASSERT_TRUE(tap(captcha, "submit_btn"));
    waitFor([&] { return dialog->isTimerRunning(); });
    EXPECT_EQ(lastToast(), "短信已发送");
    // Gives the captcha time to close. The span is shorter than one tick, so the title must still
    // read "30".
    run(0.3);
    EXPECT_EQ(captcha->getParent(), nullptr);
    EXPECT_EQ(dialog->regetVerifyBtn()->getTitleText(), "30");
    const auto hits = hitsOf("POST", "/v2/Code/ValidateCode");
    // One request for the refused answer and one for the accepted one. The refresh is a GET and is
    // not counted here.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NE(hits.back().body.find("ValidateCode=wxyz"), std::string::npos);
    EXPECT_NE(hits.back().body.find("Tel=" + std::string(kNumber)), std::string::npos);
}

TEST_F(UpGradeAccountLayerTest, CaptchaWithoutAPictureStaysEmptyAndQuiet) {
    server.answer("GET", "/v2/Code/ValidateCode", {200, json{{"IsSuccess", true}, {"Base64Str", ""}}.dump()});
    auto dialog = open();
    dialog->mobileEditBox()->setText(kNumber);
    ASSERT_TRUE(tap(dialog, "obtain_btn"));
    auto captcha = captchaOf(*dialog);
    ASSERT_NE(captcha, nullptr);
    // No sprite will appear, so the end of waiting is the only sign that the reply has been
    // handled.
    waitFor([&] { return !captcha->isWaiting(); });
    EXPECT_EQ(captcha->verifySprite(), nullptr);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(native::WaitingLayer::isShowing());
}

TEST_F(UpGradeAccountLayerTest, HasAccountLogsOutAndOpensTheLoginSceneToSwitchAccount) {
    std::vector<bool> switchModes;
    // A plain scene is registered under the login scene's name, so the switch can be followed
    // without building the real login. The factory records its first argument, which has to be
    // true for switching accounts.
    hall::ScreenRegistry::instance().add(UpGradeAccountLayer::kLoginScene, [&](const hall::HubArgs& args) {
        switchModes.push_back(args[0].toBool());
        auto login = engine::Scene::create();
        login->setName("LoginStandIn");
        return login;
    });
    auto dialog = open();
    ASSERT_TRUE(tap(dialog, "has_account_label"));
    // The scene change takes effect as the engine runs, so the running scene can only be checked
    // after some frames.
    run(0.1);
    EXPECT_EQ(switchModes, std::vector<bool>{true});
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName(), "LoginStandIn");
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(native::theNativeControl->wasCalled("AppDelegateBase::logout"));
    EXPECT_TRUE(logged(hall::ANALYTICS_EVENT_ID_SWITCH_ACCOUNT));
}

TEST_F(UpGradeAccountLayerTest, AgreementOpensOverTheForm) {
    auto dialog = open();
    ASSERT_TRUE(tap(dialog, "agreement_label"));
    std::shared_ptr<hall::WebViewLayer> page;
    for (const auto& child : dialog->getChildren())
        if (auto web = std::dynamic_pointer_cast<hall::WebViewLayer>(child)) page = web;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->url().has_value());
    const std::string url = *page->url();
    // Only the end of the address is compared, because the part in front comes from the configured
    // domain.
    EXPECT_EQ(url.substr(url.size() - std::string(UpGradeAccountLayer::kAgreementPath).size()),
              UpGradeAccountLayer::kAgreementPath);
}

// The whole road on the service world's own web API: captcha, SMS code,
// upgrade, then a login by the new name and password.
class UpGradeOnTheWorldWebApiTest : public halltest::AccountDialogFixture {
protected:
    // The routes are loaded before the server starts to answer from them. The configuration is
    // pointed at the running server before the request object is created, since this time that
    // object gets no sources of its own.
    void SetUp() override {
        AccountDialogFixture::SetUp();
        routes.Load();
        web = std::make_unique<native::LocalWebApi>([this](const native::WebCall& call) { return routes.route(call); });
        ASSERT_TRUE(web->start());
        web->pointConfigAt(*native::theConfigMgr);
        hall::createTazuApiRequest();
    }
    // The request object goes first and the server second, while the routes its callback uses
    // still exist. The base fixture comes last, as the configuration the server was entered in
    // belongs to its world.
    void TearDown() override {
        hall::resetTazuApi();
        if (web) web->stop();
        web.reset();
        AccountDialogFixture::TearDown();
    }
    static void waitFor(const std::function<bool()>& done) {
        testsupport::drainUntil([&] {
            run(1.0 / 60);
            return done();
        });
    }
    // Declared before web because the server's callback refers to it; members are destroyed in
    // reverse order, so the routes outlast the server.
    native::LocalWebRoutes routes;
    std::unique_ptr<native::LocalWebApi> web;
};

TEST_F(UpGradeOnTheWorldWebApiTest, AGuestBecomesANormalAccountThatLogsInByNumber) {
    loginAsGuest("serial-upgrade-road");
    // Remembered before the upgrade, because the last check must find the same user behind the new
    // login.
    const auto guestId = native::theMyself->GetId();
    const std::string number = "13600000002";
    auto dialog = UpGradeAccountLayer::create();
    scene->addChild(dialog);
    settle();

    dialog->mobileEditBox()->setText(number);
    ASSERT_TRUE(tap(dialog, "obtain_btn"));
    std::shared_ptr<UpGradeAccountVerifyLayer> captcha;
    for (const auto& child : dialog->getChildren())
        if (auto layer = std::dynamic_pointer_cast<UpGradeAccountVerifyLayer>(child)) captcha = layer;
    ASSERT_NE(captcha, nullptr);
    waitFor([&] { return !captcha->isWaiting(); });
    settle();
    // Captcha answer and SMS code are read from the routes object, which stands in for the
    // player's eyes and phone.
    captcha->verifyEditBox()->setText(routes.captchaAnswer());
    ASSERT_TRUE(tap(captcha, "submit_btn"));
    waitFor([&] { return dialog->isTimerRunning(); });
    ASSERT_TRUE(dialog->isTimerRunning()) << lastToast();

    dialog->verifyEditBox()->setText(routes.smsCode());
    dialog->pwdEditBox()->setText("abc_123");
    // Leaves the captcha time to disappear before save is tapped; the scripted captcha test finds
    // it gone after the same 0.3 s.
    run(0.3);
    ASSERT_TRUE(tap(dialog, "save_btn"));
    waitFor([&] { return dialog->getParent() == nullptr; });
    // waitFor can also end by running out of time, so the result is asserted here, and the last
    // toast tells why the upgrade failed.
    ASSERT_EQ(dialog->getParent(), nullptr) << lastToast();

    const std::string digest = native::MD5String("abc_123");
    EXPECT_EQ(native::theMyself->GetUserType(), hall::ServiceString::UserDefine::UT_NORMAL);
    EXPECT_EQ(native::theMyself->GetPasswd(), digest);
    EXPECT_EQ(native::theConfigMgr->FindAccount(guestId)->userPasswd, digest);
    EXPECT_EQ(hall::theHallDataMgr->mobilePhone.value_or(""), number);
    bool rewardsShown = false;
    for (const auto& child : scene->getChildren())
        rewardsShown = rewardsShown || std::dynamic_pointer_cast<hall::ReceiveRewardsLayer>(child) != nullptr;
    EXPECT_TRUE(rewardsShown) << "the world gives upgrade gifts";

    // Logs in with the phone number and the plain password. Getting the guest's id back proves
    // that the account was converted in place and not replaced by a new one.
    loginAs(number, "abc_123");
    EXPECT_EQ(native::theMyself->GetId(), guestId);
}

}  // namespace

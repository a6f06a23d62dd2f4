// The login dialog as a player meets it: pages by the server switches, the
// account login with typed or saved passwords, the saved-account and
// saved-number drop-downs, the number rule, the slot store, the SMS code
// road with its captcha and countdown, and the token login against a real
// web API on loopback.
#include "LoginDialogFixture.h"

#include <optional>

#include "engine/ImageView.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"
#include "engine/Platform.h"
#include "hall/config/ClientString.h"
#include "hall/core/AppShare.h"
#include "hall/ui/WebViewLayer.h"
#include "hall/config/HallConstants.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/LoginMobileSlots.h"
#include "native/ConfigMgr.h"
#include "native/MD5String.h"
#include "native/Myself.h"
#include "native/NativeDefine.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace {

using hall::ClientString;
using hall::HallConstants;
using hall::LoginLayer;
using hall::LoginMobileSlots;
using Page = hall::LoginLayer::Page;
namespace GD = native::GlobalDef;

class LoginLayerTest : public halltest::LoginDialogFixture {
protected:
    std::shared_ptr<LoginLayer> open() {
        auto dialog = std::dynamic_pointer_cast<LoginLayer>(hall::ScreenRegistry::instance().create(LoginLayer::kModulePath));
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        scene->addChild(dialog);
        run(0.3);  // past the pop-in
        return dialog;
    }
    std::shared_ptr<engine::Node> w(const std::shared_ptr<LoginLayer>& d, const std::string& name) {
        return widget(d, name);
    }
    std::shared_ptr<engine::EditBox> box(const std::shared_ptr<LoginLayer>& d, const std::string& name) {
        return widget<engine::EditBox>(d, name);
    }
    static native::AccountInfo account(std::int64_t id, const std::string& name, const std::string& digest) {
        native::AccountInfo a;
        a.userId = id;
        a.userName = name;
        a.userPasswd = digest;
        a.loginType = GD::LOGIN_T_USER_NAME;
        return a;
    }
    std::size_t connects() const { return native::theNativeControl->callCount("PlazaController::connectPlaza"); }
    void settle() { run(0.1); }

    // Onto the code page for a number without a token.
    void toCodePage(const std::shared_ptr<LoginLayer>& d, const std::string& number) {
        tap(w(d, "right_login_btn"));
        type(w(d, "mobile_textfield"), number);
        tap(w(d, "login_btn"));
        ASSERT_EQ(d->currentPage(), Page::Code);
    }
    engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
};

TEST_F(LoginLayerTest, TheServerSwitchesChooseTabsAndTheFirstPage) {
    struct Case {
        const char* what;
        std::uint64_t switches;
        bool tabs;
        Page page;
        float titleY;
    };
    const Case cases[] = {
        {"both ways", 0, true, Page::Account, 437.41f},
        {"mobile on the left", HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT, true, Page::Mobile, 437.41f},
        {"account hidden", HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE, false, Page::Mobile, 357.41f},
        {"mobile hidden", HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE, false, Page::Account, 357.41f},
    };
    for (const auto& c : cases) {
        native::theConfigMgr->SetSwitchOptions(c.switches);
        auto d = open();
        ASSERT_TRUE(d) << c.what;
        EXPECT_EQ(d->currentPage(), c.page) << c.what;
        for (const char* name : {"left_login_btn", "right_login_btn", "left_ornament", "right_ornament"})
            EXPECT_EQ(w(d, name)->isVisible(), c.tabs) << c.what << " " << name;
        EXPECT_FLOAT_EQ(w(d, "title")->getPosition().y, c.titleY) << c.what;
        d->removeFromParent();
    }
    // Under the mobile-left switch the left tab is the mobile tab.
    native::theConfigMgr->SetSwitchOptions(HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT);
    auto d = open();
    tap(w(d, "right_login_btn"));
    EXPECT_EQ(d->currentPage(), Page::Account);
    d->removeFromParent();

    native::theConfigMgr->SetSwitchOptions(HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE |
                                           HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE);
    auto none = std::dynamic_pointer_cast<LoginLayer>(hall::ScreenRegistry::instance().create(LoginLayer::kModulePath));
    scene->addChild(none);
    run(0.05);
    EXPECT_EQ(none->getParent(), nullptr) << "nothing to offer: the dialog leaves at once";
}

TEST_F(LoginLayerTest, TabsSwitchPagesAndLabelsAndTheCodePageKeepsTheMobileTabSelected) {
    auto d = open();
    auto accountTab = widget<engine::Button>(d, "left_login_btn");
    auto mobileTab = widget<engine::Button>(d, "right_login_btn");
    auto label = [&](const std::shared_ptr<engine::Button>& tab) {
        return widget<engine::ImageView>(tab, "btn_text")->getRenderFile();
    };
    EXPECT_FALSE(accountTab->isEnabled());
    EXPECT_EQ(label(accountTab), LoginLayer::kAccountTextOff);
    EXPECT_EQ(label(mobileTab), LoginLayer::kMobileTextOff);

    toCodePage(d, "13800000009");
    EXPECT_FALSE(mobileTab->isEnabled());
    EXPECT_TRUE(accountTab->isEnabled());
    EXPECT_EQ(label(accountTab), LoginLayer::kAccountTextOn);
    EXPECT_EQ(label(mobileTab), LoginLayer::kMobileTextOn);
    EXPECT_EQ(widget<engine::Text>(d, "mobile_num")->getString(),
              ClientString::fill(ClientString::STRING_LOGIN_MOBILE_VERIFY_TIP, {{"mobileNum", "13800000009"}}));
    EXPECT_EQ(widget<engine::Text>(d, "mobile_num")->getString().find("$"), std::string::npos);

    tap(accountTab);
    EXPECT_EQ(d->currentPage(), Page::Account);
    EXPECT_EQ(label(accountTab), LoginLayer::kAccountTextOff);
}

TEST_F(LoginLayerTest, InputsKeepTheirMaximumLengths) {
    auto d = open();
    tap(w(d, "right_login_btn"));
    EXPECT_EQ(box(d, "mobile_textfield")->getInputMode(), engine::EditBox::InputMode::PhoneNumber);
    type(w(d, "mobile_textfield"), "1380000000123456");
    EXPECT_EQ(box(d, "mobile_textfield")->getText(), "13800000001");
    tap(w(d, "login_btn"));
    type(w(d, "sms_verify_textfield"), "1234567890");
    EXPECT_EQ(box(d, "sms_verify_textfield")->getText(), "12345678");
    tap(w(d, "left_login_btn"));
    type(w(d, "account_textfield"), "Abcdefghijklmnopqrstu");
    EXPECT_EQ(box(d, "account_textfield")->getText().size(), 16u);
    type(w(d, "pwd_textfield"), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(box(d, "pwd_textfield")->getText().size(), 18u);
    EXPECT_EQ(box(d, "pwd_textfield")->getInputFlag(), engine::EditBox::InputFlag::Password);
}

TEST_F(LoginLayerTest, AnAccountLoginSendsTheDigestOfTheTypedPasswordAndNeverLogsIt) {
    auto d = open();
    type(w(d, "account_textfield"), "Tester");
    type(w(d, "pwd_textfield"), "tazu123");
    tap(w(d, "login_btn"));
    auto* pc = native::thePlazaController;
    EXPECT_EQ(pc->getUserName(), "Tester");
    EXPECT_EQ(pc->getLoginType(), GD::LOGIN_T_USER_NAME);
    EXPECT_EQ(connects(), 1u);
    EXPECT_TRUE(native::theNativeControl->wasCalled("AppDelegateBase::login"));
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    settle();
    EXPECT_EQ(native::theMyself->GetId(), 10001) << "the local world took the digest";
    EXPECT_FALSE(engine::Log::contains("tazu123"));

    hall::theHallEventMgr->sendUiHandler(hall::HallEventType::EVENT_PLAZA_INIT_FINISHED);
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    run(0.3);
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(LoginLayerTest, TheSavedDigestStandsBehindThePlaceholderAndEmptyFieldsSendNothing) {
    const std::string saved = native::MD5String("secret1");
    native::theConfigMgr->SaveAccount(account(10001, "Tester", saved));
    struct Case {
        const char* what;
        std::optional<std::string> typedName, typedPwd;  // absent: left as the dialog shows it
        std::string sent;                               // the digest sent
        const char* toast;                              // or the toast, and nothing sent
    };
    const Case cases[] = {
        {"untouched placeholder", {}, {}, saved, nullptr},
        {"seven asterisks typed", {}, "*******", saved, nullptr},
        {"a new password typed", {}, "other9", native::MD5String("other9"), nullptr},
        {"empty password", {}, "", "", ClientString::STRING_USER_INFO_HELP_104},
        {"empty name", "", {}, "", ClientString::STRING_USER_INFO_HELP_103},
    };
    for (const auto& c : cases) {
        auto d = open();
        EXPECT_EQ(box(d, "account_textfield")->getText(), "Tester") << c.what;
        EXPECT_EQ(box(d, "pwd_textfield")->getText(), LoginLayer::kPwdPlaceholder) << c.what;
        if (c.typedName) type(w(d, "account_textfield"), *c.typedName);
        if (c.typedPwd) type(w(d, "pwd_textfield"), *c.typedPwd);
        native::thePlazaController->setUserPwd("");
        const auto before = connects();
        tap(w(d, "login_btn"));
        if (c.toast) {
            EXPECT_EQ(connects(), before) << c.what;
            EXPECT_TRUE(toasted(c.toast)) << c.what;
        } else {
            EXPECT_EQ(connects(), before + 1) << c.what;
            EXPECT_EQ(native::thePlazaController->getUserPwd(), c.sent) << c.what;
        }
        settle();  // the local world refuses the digest with a message box
        native::WaitingLayer::show(false);
        scene->removeAllChildren();
    }
}

TEST_F(LoginLayerTest, ADigestNeverFollowsIntoAnotherNamesLogin) {
    native::theConfigMgr->SaveAccount(account(10001, "Tester", native::MD5String("secret1")));
    auto d = open();
    type(w(d, "account_textfield"), "Other");
    type(w(d, "pwd_textfield"), "*******");
    EXPECT_EQ(d->getUserPwd(), "") << "the placeholder typed for another name sends no saved digest";
}

TEST_F(LoginLayerTest, TheAccountDropDownListsSavedPasswordsExceptTheNameShown) {
    native::theConfigMgr->SaveAccount(account(3, "Bob", ""));
    native::theConfigMgr->SaveAccount(account(2, "Alice", native::MD5String("a")));
    native::theConfigMgr->SaveAccount(account(1, "Carol", native::MD5String("c")));  // last login
    auto d = open();
    auto list = widget<engine::ScrollView>(d, "account_scrollView");
    EXPECT_FALSE(list->isVisible());
    tap(w(d, "more_btn"));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->getChildren().size(), 1u) << "Bob has no password, Carol is shown";
    auto row = list->getChildren()[0];
    EXPECT_EQ(widget<engine::Text>(row, "name_label")->getString(), "Alice");

    tap(row);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(box(d, "account_textfield")->getText(), "Alice");
    EXPECT_EQ(d->getUserPwd(), native::MD5String("a"));

    // A touch inside the dialog but outside the open drop-down hides it.
    tap(w(d, "more_btn"));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->getChildren().size(), 1u);
    EXPECT_EQ(widget<engine::Text>(list->getChildren()[0], "name_label")->getString(), "Carol");
    tap(w(d, "title"));
    EXPECT_FALSE(list->isVisible());

    // Deleting a row removes the saved account and rebuilds the list.
    tap(w(d, "more_btn"));
    tap(widget(list->getChildren()[0], "account_delete_btn"));
    EXPECT_FALSE(native::theConfigMgr->FindAccount(std::string("Carol")));
    EXPECT_TRUE(list->getChildren().empty());

    // Typing a saved name finds its password; an unknown one empties the field.
    type(w(d, "account_textfield"), "Alice");
    EXPECT_EQ(box(d, "pwd_textfield")->getText(), LoginLayer::kPwdPlaceholder);
    type(w(d, "account_textfield"), "Nobody");
    EXPECT_EQ(box(d, "pwd_textfield")->getText(), "");
}

TEST_F(LoginLayerTest, TheNumberRuleTakesElevenDigitsStartingWithOne) {
    struct Case {
        std::string text;
        const char* toast;  // null: passes
    };
    const Case cases[] = {
        {"13800000001", nullptr},
        {"19999999999", nullptr},
        {"", ClientString::STRING_USER_INFO_PHONE_EMPTY},
        {"23800000001", ClientString::STRING_MOBILE_NUM_INVALID},
        {"1380000000", ClientString::STRING_MOBILE_NUM_INVALID},
        {"138000000012", ClientString::STRING_MOBILE_NUM_INVALID},
        {"1380000000a", ClientString::STRING_MOBILE_NUM_INVALID},
        {"+3800000001", ClientString::STRING_MOBILE_NUM_INVALID},
        {"1 380000000", ClientString::STRING_MOBILE_NUM_INVALID},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        EXPECT_EQ(LoginLayer::checkMobileNumber(c.text), c.toast == nullptr) << c.text;
        const std::vector<std::string> expected = c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{};
        EXPECT_EQ(toasts(), expected) << c.text;
    }
}

TEST(LoginMobileSlotsTest, SaveDeleteGapAndReuse) {
    enginetest::TempWritableFolder folder;
    auto& store = *engine::UserDefault::getInstance();
    EXPECT_EQ(LoginMobileSlots::count(), 0);
    EXPECT_EQ(LoginMobileSlots::lastSlot(), 1) << "read with default 1";

    EXPECT_EQ(LoginMobileSlots::save("13800000001", "t1"), 1);
    EXPECT_EQ(LoginMobileSlots::save("13800000002", "t2"), 2);
    EXPECT_EQ(LoginMobileSlots::count(), 2);

    EXPECT_TRUE(LoginMobileSlots::remove("13800000001"));
    EXPECT_EQ(LoginMobileSlots::count(), 2) << "the count never decreases";
    EXPECT_EQ(LoginMobileSlots::number(1), "");
    EXPECT_EQ(LoginMobileSlots::token(1), "");
    EXPECT_FALSE(LoginMobileSlots::remove("13800000001"));

    EXPECT_EQ(LoginMobileSlots::save("13800000003", "t3"), 1) << "the gap is filled first";
    EXPECT_EQ(LoginMobileSlots::count(), 2);
    EXPECT_EQ(LoginMobileSlots::save("13800000003", "t3b"), 3) << "a saved number is not looked for";
    EXPECT_EQ(LoginMobileSlots::count(), 3);

    EXPECT_TRUE(LoginMobileSlots::markLast("13800000003"));
    EXPECT_EQ(store.getStringForKey(hall::UserDefaultKeys::LAST_MOBILE_LOGIN), "1") << "the first slot holding it";
    EXPECT_FALSE(LoginMobileSlots::markLast("13900000000"));
    EXPECT_EQ(LoginMobileSlots::lastSlot(), 1);

    const auto saved = LoginMobileSlots::saved();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].number, "13800000003");
    EXPECT_EQ(saved[1].number, "13800000002");
    EXPECT_EQ(saved[2].token, "t3b");

    // What is stored survives a restart of the store.
    engine::UserDefault::reset();
    EXPECT_EQ(LoginMobileSlots::count(), 3);
    EXPECT_EQ(LoginMobileSlots::token(2), "t2");
}

TEST_F(LoginLayerTest, TheNumberDropDownFillsTakesTokensAndDeletesSlots) {
    LoginMobileSlots::save("13800000001", "t1");
    LoginMobileSlots::save("13800000002", "t2");
    LoginMobileSlots::save("13800000003", "t3");
    LoginMobileSlots::clear(2);
    store().setStringForKey(hall::UserDefaultKeys::LAST_MOBILE_LOGIN, "3");
    auto d = open();
    EXPECT_EQ(box(d, "mobile_textfield")->getText(), "13800000003") << "the last number comes back";
    EXPECT_EQ(d->mobileToken(), "t3");

    tap(w(d, "right_login_btn"));
    tap(w(d, "more_mobile_btn"));
    auto list = widget<engine::ScrollView>(d, "mobile_scrollView");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->getChildren().size(), 2u);
    EXPECT_EQ(widget<engine::Text>(list->getChildren()[0], "name_label")->getString(), "13800000001");
    tap(list->getChildren()[0]);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(box(d, "mobile_textfield")->getText(), "13800000001");
    EXPECT_EQ(d->mobileToken(), "t1");

    tap(w(d, "more_mobile_btn"));
    tap(widget(list->getChildren()[0], "account_delete_btn"));
    EXPECT_EQ(LoginMobileSlots::number(1), "");
    EXPECT_EQ(LoginMobileSlots::count(), 3);
    EXPECT_EQ(list->getChildren().size(), 1u);

    // Typing a number forgets the token; return finds a saved one again.
    type(w(d, "mobile_textfield"), "13800000009");
    EXPECT_EQ(d->mobileToken(), "");
    type(w(d, "mobile_textfield"), "13800000003");
    EXPECT_EQ(d->mobileToken(), "t3");
}

TEST_F(LoginLayerTest, TheCodeRoadPassesTheCaptchaCountsDownAndLogsInAsTheOneAccount) {
    answer("GET", "/v2/Login/ArithmeticValidateCode", {{"IsSuccess", true}, {"Base64Str", picture()}});
    answer("POST", "/v2/Login/CheckArithmeticValidateCode", {{"IsSuccess", true}, {"Message", "sent"}});
    answer("POST", "/v2/Login/SmsValidateCode",
           {{"IsSuccess", true},
            {"Token", "tok-10002-local"},
            {"UserInfos", json::array({{{"UserId", 10002}, {"NickName", "m"}, {"LoginRight", 1}}})}});
    auto d = open();
    toCodePage(d, "13800000002");

    tap(w(d, "get_sms_verify_code_btn"));
    std::shared_ptr<hall::LoginVerifyLayer> captcha;
    for (const auto& child : d->getChildren())
        if (auto v = std::dynamic_pointer_cast<hall::LoginVerifyLayer>(child)) captcha = v;
    ASSERT_TRUE(captcha) << "the captcha opens on the dialog";
    EXPECT_EQ(captcha->telNum(), 13800000002);
    run(0.3);
    waitForHits("/v2/Login/ArithmeticValidateCode", 1);
    EXPECT_NE(hitsOf("/v2/Login/ArithmeticValidateCode")[0].query.find("Tel=13800000002"), std::string::npos);
    ASSERT_TRUE(captcha->verifySprite());

    type(widget(captcha, "verify_code_textfield"), "7");
    tap(widget(captcha, "submit_btn"));
    waitForHits("/v2/Login/CheckArithmeticValidateCode", 1);
    EXPECT_TRUE(toasted("sent"));
    EXPECT_TRUE(captcha->isClosing());

    auto getCode = widget<engine::Button>(d, "get_sms_verify_code_btn");
    auto num = widget<engine::Text>(getCode, "num");
    EXPECT_FALSE(getCode->isEnabled());
    EXPECT_TRUE(num->isVisible());
    EXPECT_EQ(num->getString(), "90");
    EXPECT_TRUE(box(d, "sms_verify_textfield")->isEditing()) << "the code field takes the focus";
    run(1.0);
    EXPECT_EQ(num->getString(), "89");
    run(89.0, 0.25);
    EXPECT_EQ(num->getString(), "0");
    EXPECT_FALSE(getCode->isEnabled());
    run(1.0, 0.25);
    EXPECT_FALSE(num->isVisible());
    EXPECT_TRUE(getCode->isEnabled()) << "back 91 s after the start";
    EXPECT_FALSE(d->isCountingDown());

    type(w(d, "sms_verify_textfield"), "123456");
    tap(w(d, "login_btn"));
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    waitForHits("/v2/Login/SmsValidateCode", 1);
    EXPECT_NE(hitsOf("/v2/Login/SmsValidateCode")[0].body.find("ValidateCode=123456&Tel=13800000002"), std::string::npos);
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    EXPECT_EQ(LoginMobileSlots::number(1), "13800000002");
    EXPECT_EQ(LoginMobileSlots::token(1), "tok-10002-local");
    EXPECT_EQ(store().getStringForKey(hall::UserDefaultKeys::LAST_MOBILE_LOGIN), "1");
    EXPECT_EQ(hall::theHallDataMgr->accountList.size(), 1u);
    auto* pc = native::thePlazaController;
    EXPECT_EQ(pc->getLoginType(), GD::LOGIN_T_MOBILE);
    EXPECT_EQ(pc->getLoginMobilephoneNum(), "13800000002");
    settle();
    EXPECT_EQ(native::theMyself->GetId(), 10002) << "one account logs in at once";
    EXPECT_FALSE(engine::Log::contains("tok-10002-local"));

    // The next dialog opens with the number and logs in by its token.
    d->removeFromParent();
    answer("POST", "/v2/Login/SmsToken",
           {{"IsSuccess", true}, {"UserInfos", json::array({{{"UserId", 10002}, {"LoginRight", 1}}})}});
    auto next = open();
    tap(w(next, "right_login_btn"));
    EXPECT_EQ(box(next, "mobile_textfield")->getText(), "13800000002");
    tap(w(next, "login_btn"));
    waitForHits("/v2/Login/SmsToken", 1);
    EXPECT_NE(hitsOf("/v2/Login/SmsToken")[0].body.find("TokenKey=tok-10002-local&Tel=13800000002"), std::string::npos);
    EXPECT_EQ(native::thePlazaController->getAccessToken(), "tok-10002-local");
}

TEST_F(LoginLayerTest, ACodeCheckThatFailsStopsTheCountdownAndSaysWhy) {
    struct Case {
        json body;
        int status;
        std::string toast;
    };
    const Case cases[] = {
        {{{"IsSuccess", false}, {"Message", "wrong code"}}, 200, "wrong code"},
        {{{"IsSuccess", false}, {"Message", ""}}, 200, ClientString::STRING_GET_ACCOUNT_LIST_FAILED},
        {{{"Message", "down"}}, 500, ClientString::STRING_GET_ACCOUNT_LIST_FAILED},
        {{{"IsSuccess", true}, {"Token", "x"}, {"UserInfos", json::array()}}, 200, ClientString::STRING_MOBILE_PHONE_NO_BIND},
    };
    std::size_t n = 0;
    for (const auto& c : cases) {
        answer("POST", "/v2/Login/SmsValidateCode", c.body, c.status);
        auto d = open();
        toCodePage(d, "13800000005");
        d->startTimer();
        tap(w(d, "login_btn"));
        waitForHits("/v2/Login/SmsValidateCode", ++n);
        EXPECT_TRUE(toasted(c.toast)) << c.body.dump();
        EXPECT_FALSE(d->isCountingDown()) << c.body.dump();
        EXPECT_TRUE(widget<engine::Button>(d, "get_sms_verify_code_btn")->isEnabled());
        EXPECT_EQ(LoginMobileSlots::count(), 0) << "nothing saved";
        d->removeFromParent();
        scene->removeAllChildren();
    }
}

TEST_F(LoginLayerTest, ATokenIsDroppedOnlyWhenTheServerRefusesIt) {
    struct Case {
        const char* what;
        json body;
        int status;
        bool slotKept;
        Page page;
        const char* toast;
    };
    const Case cases[] = {
        {"refused", {{"IsSuccess", false}, {"Message", "expired"}}, 200, false, Page::Code, nullptr},
        {"server error", {{"Message", "busy"}}, 503, true, Page::Mobile, ClientString::STRING_GET_ACCOUNT_LIST_FAILED},
        {"no accounts", {{"IsSuccess", true}, {"UserInfos", json::array()}}, 200, true, Page::Mobile,
         ClientString::STRING_MOBILE_PHONE_NO_BIND},
    };
    std::size_t n = 0;
    for (const auto& c : cases) {
        store().setIntegerForKey(hall::UserDefaultKeys::MOBILE_COUNT, 0);
        LoginMobileSlots::save("13800000007", "tok-7");
        answer("POST", "/v2/Login/SmsToken", c.body, c.status);
        auto d = open();
        tap(w(d, "right_login_btn"));
        tap(w(d, "login_btn"));
        waitForHits("/v2/Login/SmsToken", ++n);
        EXPECT_EQ(!LoginMobileSlots::number(1).empty(), c.slotKept) << c.what;
        EXPECT_EQ(d->mobileToken().empty(), !c.slotKept) << c.what;
        EXPECT_EQ(d->currentPage(), c.page) << c.what;
        if (c.toast) {
            EXPECT_TRUE(toasted(c.toast)) << c.what;
        }
        EXPECT_FALSE(native::WaitingLayer::isShowing()) << c.what;
        d->removeFromParent();
        scene->removeAllChildren();
    }
    // No answer at all (nothing listening) keeps the token too.
    hall::resetTazuApi();
    auto s = sources();
    const std::string closed = "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort());
    s.url = [closed](int) { return closed; };
    hall::createTazuApiRequest(s);
    auto d = open();
    tap(w(d, "right_login_btn"));
    tap(w(d, "login_btn"));
    testsupport::drainUntil([] { return !native::WaitingLayer::isShowing(); });
    EXPECT_EQ(LoginMobileSlots::number(1), "13800000007");
    EXPECT_EQ(d->currentPage(), Page::Mobile);
}

TEST_F(LoginLayerTest, SeveralAccountsOpenTheChoiceWithTheTokenAndNumber) {
    LoginMobileSlots::save("13800000008", "tok-8");
    const json infos = json::array({{{"UserId", 1}, {"LoginRight", 1}}, {{"UserId", 2}, {"LoginRight", 0}}});
    answer("POST", "/v2/Login/SmsToken", {{"IsSuccess", true}, {"UserInfos", infos}});
    auto d = open();
    tap(w(d, "right_login_btn"));
    tap(w(d, "login_btn"));
    waitForHits("/v2/Login/SmsToken", 1);
    ASSERT_TRUE(widget(d, "AccountListLayer")) << "the choice lies on the dialog";
    ASSERT_EQ(choiceArgs.size(), 2u);
    EXPECT_EQ(choiceArgs[0].toString(), "tok-8");
    EXPECT_EQ(choiceArgs[1].toString(), "13800000008");
    EXPECT_EQ(hall::theHallDataMgr->accountList, infos);
    EXPECT_EQ(connects(), 0u) << "the player picks";
}

TEST_F(LoginLayerTest, ClosingStopsTheCountdownAndLaterAnswersReachNothing) {
    answer("POST", "/v2/Login/SmsValidateCode", {{"IsSuccess", true}, {"Token", "t"},
                                                 {"UserInfos", json::array({{{"UserId", 10002}}})}});
    auto d = open();
    toCodePage(d, "13800000002");
    d->startTimer();
    tap(w(d, "login_btn"));
    tap(native::WaitingLayer::current()->getChildByName("cancel_btn"));
    tap(w(d, "cacel_btn"));
    EXPECT_FALSE(d->isCountingDown());
    run(0.3);
    EXPECT_EQ(d->getParent(), nullptr);
    waitForHits("/v2/Login/SmsValidateCode", 1);
    EXPECT_EQ(LoginMobileSlots::count(), 0) << "the closed dialog saved nothing";
    EXPECT_EQ(connects(), 0u);
}

}  // namespace

namespace {

TEST_F(LoginLayerTest, OnPhonesWithoutRoomTheDialogRisesWhileAFieldIsEdited) {
    struct Case {
        engine::TargetPlatform platform;
        const char* field;
        float lift;
    };
    const Case cases[] = {
        {engine::TargetPlatform::IPhone, "account_textfield", 75},
        {engine::TargetPlatform::IPad, "pwd_textfield", 75},
        {engine::TargetPlatform::IPhone, "mobile_textfield", 0},
        {engine::TargetPlatform::Android, "account_textfield", 0},
    };
    for (const auto& c : cases) {
        engine::Platform::instance().setTargetPlatform(c.platform);
        auto d = open();
        if (std::string(c.field) == "mobile_textfield") tap(w(d, "right_login_btn"));
        auto root = d->getChildren().front();
        const float y = root->getPosition().y;
        auto field = box(d, c.field);
        ASSERT_TRUE(field->openKeyboard());
        run(0.15);
        EXPECT_FLOAT_EQ(root->getPosition().y, y + c.lift) << c.field;
        field->closeKeyboard();
        run(0.15);
        EXPECT_FLOAT_EQ(root->getPosition().y, y) << c.field;
        d->removeFromParent();
    }
}

TEST_F(LoginLayerTest, TheForgottenPasswordLinkOpensTheSecurityPageOnTheDialog) {
    auto d = open();
    tap(w(d, "forget_pass_btn"));
    std::shared_ptr<hall::WebViewLayer> page;
    for (const auto& child : d->getChildren())
        if (auto web = std::dynamic_pointer_cast<hall::WebViewLayer>(child)) page = web;
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->url());
    EXPECT_EQ(*page->url(), hall::AppShare::homePage() + "/security/index?site=0");
}

}  // namespace

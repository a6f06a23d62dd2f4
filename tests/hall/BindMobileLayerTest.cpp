#include "hall/ui/BindMobileLayer.h"

#include <gtest/gtest.h>

#include "AccountsUiFixture.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/HttpRequestTestServer.h"
#include "engine/InputInjector.h"
#include "engine/Platform.h"
#include "hall/ScreenRegistry.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeDefine.h"
#include "native/WaitingLayer.h"

using hall::BindMobileLayer;
using hall::ClientString;
using hall::HallEventType;
using Server = testsupport::HttpRequestTestServer;

namespace {

constexpr const char* kNumber = "23800138000";  // any eleven digits pass

TEST(BindMobileNumberRuleTest, RulesApplyInOrderAndAnyElevenDigitsPass) {
    struct Case {
        const char* text;
        const char* error;  // null: passes
    };
    const Case cases[] = {
        {"", ClientString::STRING_USER_INFO_PHONE_EMPTY},
        {"1380013800", ClientString::STRING_WRONG_MOBILE_NUMBER},     // ten digits
        {"138001380001", ClientString::STRING_WRONG_MOBILE_NUMBER},   // twelve
        {"1380013800a", ClientString::STRING_MOBILE_NUMBER_MUST_INT},  // a letter
        {"138 0013800", ClientString::STRING_MOBILE_NUMBER_MUST_INT},
        {"手机号码一二三四五六七", ClientString::STRING_MOBILE_NUMBER_MUST_INT},  // eleven characters, not bytes
        {"1380013800x1", ClientString::STRING_WRONG_MOBILE_NUMBER},   // length before digits
        {"13800138000", nullptr},
        {"23800138000", nullptr},
        {"00000000000", nullptr},
    };
    for (const auto& c : cases) {
        auto error = BindMobileLayer::mobileNumberError(c.text);
        if (c.error) EXPECT_EQ(error, std::string(c.error)) << c.text;
        else EXPECT_FALSE(error) << c.text << ": " << error.value_or("");
    }
}

class BindMobileLayerTest : public halltest::AccountsUiFixture {
protected:
    void SetUp() override {
        AccountsUiFixture::SetUp();
        hall::TazuApiRequest::Sources sources;
        const std::string base = server.base();
        sources.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
        sources.userId = [] { return std::int64_t{1234}; };
        sources.sessionKey = [] { return std::string("sk"); };
        hall::createTazuApiRequest(std::move(sources));
        for (auto id : {HallEventType::EVENT_BINDED_MOBILE, HallEventType::EVENT_BINGD_MOBILE_SUCCESS,
                        HallEventType::EVENT_GET_RELIEF_WEALTH_INFO})
            hall::theHallEventMgr->registerUiHandler(id, listener, [this, id](const hall::HubArgs&) { events.push_back(id); });
        answer("/v2/Sms", R"({"IsSuccess":true,"Message":""})");
        answer("/v2/BindMobile", R"({"IsSuccess":true,"Message":"ok"})");
        server.answer("GET", "/v2/Game/ReliefWealth", {200, R"({"IsSuccess":true})"});
    }
    void TearDown() override {
        hall::resetTazuApi();
        AccountsUiFixture::TearDown();
    }
    void answer(const std::string& path, const std::string& body, int status = 200) {
        server.answer("POST", path, {status, body});
    }
    std::shared_ptr<BindMobileLayer> open(bool exchange = false) {
        BindMobileLayer::registerScreen();
        auto layer = std::dynamic_pointer_cast<BindMobileLayer>(
            hall::ScreenRegistry::instance().create(BindMobileLayer::kModulePath, hall::HubArgs{exchange}));
        EXPECT_TRUE(layer);
        scene->addChild(layer);
        run(0.3);
        return layer;
    }
    static std::shared_ptr<engine::Button> button(const std::shared_ptr<BindMobileLayer>& layer, const char* name) {
        return std::dynamic_pointer_cast<engine::Button>(hall::GameClientLibUtil::seekChildByName(layer, name));
    }
    static void tap(const std::shared_ptr<BindMobileLayer>& layer, const char* name) {
        auto b = button(layer, name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(engine::InputInjector::tapNode(*b)) << name;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& child : scene->getChildren())
            if (auto toast = std::dynamic_pointer_cast<hall::ToastLayer>(child)) out.push_back(toast->text());
        return out;
    }
    std::shared_ptr<native::MessageBoxLayer> messageBox() const {
        for (const auto& child : scene->getChildren())
            if (auto box = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return box;
        return nullptr;
    }
    std::size_t hits(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& hit : server.hits()) n += hit.path == path;
        return n;
    }
    void waitForHits(const std::string& path, std::size_t n) {
        testsupport::drainUntil([&] { return hits(path) >= n && !native::WaitingLayer::isShowing(); });
    }
    // A filled form ready to save.
    std::shared_ptr<BindMobileLayer> filled(bool exchange) {
        auto layer = open(exchange);
        layer->mobileEditBox()->type(kNumber);
        layer->verifyCodeEditBox()->type("4321");
        return layer;
    }

    Server server;
    std::shared_ptr<int> listener = std::make_shared<int>(0);
    std::vector<hall::HallEventId> events;
};

TEST_F(BindMobileLayerTest, GetCodeTurnsOnForElevenCharactersAndRefusesABadNumber) {
    auto layer = open();
    auto obtain = button(layer, "obtain_btn");
    EXPECT_TRUE(obtain->isVisible());
    EXPECT_FALSE(obtain->isEnabled());
    EXPECT_FALSE(button(layer, "reobtain_btn")->isVisible());
    EXPECT_FALSE(button(layer, "timer_btn")->isVisible());
    EXPECT_EQ(layer->mobileEditBox()->getMaxLength(), 11);

    layer->mobileEditBox()->type("1380013800");
    EXPECT_FALSE(obtain->isEnabled());
    layer->mobileEditBox()->type("1380013800+");  // the phone keyboard has '+'
    EXPECT_TRUE(obtain->isEnabled());
    // Eleven characters enable the button; the rule itself runs on the tap.
    tap(layer, "obtain_btn");
    EXPECT_EQ(toasts(), std::vector<std::string>{ClientString::STRING_MOBILE_NUMBER_MUST_INT});
    EXPECT_TRUE(obtain->isVisible());
    EXPECT_FALSE(button(layer, "timer_btn")->isVisible());
    testsupport::drainUntil([] { return false; }, 0);
    EXPECT_EQ(hits("/v2/Sms"), 0u);
    // Another length never disables the get-code button again.
    layer->mobileEditBox()->type("138");
    EXPECT_TRUE(obtain->isEnabled());
}

TEST_F(BindMobileLayerTest, CountdownRunsThirtyToZeroWhateverTheSmsAnswerThenOffersAskingAgain) {
    answer("/v2/Sms", R"({"IsSuccess":false,"Message":"too many codes today"})");
    auto layer = open();
    layer->mobileEditBox()->type(kNumber);
    tap(layer, "obtain_btn");
    auto timer = button(layer, "timer_btn");
    EXPECT_FALSE(button(layer, "obtain_btn")->isVisible());
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getTitleText(), "30");
    EXPECT_TRUE(native::WaitingLayer::isShowing());

    waitForHits("/v2/Sms", 1);
    const auto sent = server.hits().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "UserId=1234&SessionKey=sk&Type=1&Tel=" + std::string(kNumber) + "&AppId=0");
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    EXPECT_EQ(toasts(), std::vector<std::string>{"too many codes today"});

    run(0.5);
    EXPECT_EQ(timer->getTitleText(), "30");
    run(0.55);
    EXPECT_EQ(timer->getTitleText(), "29");
    run(29);
    EXPECT_EQ(timer->getTitleText(), "0");
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FALSE(button(layer, "reobtain_btn")->isVisible());
    run(1);
    EXPECT_FALSE(timer->isVisible());
    auto again = button(layer, "reobtain_btn");
    EXPECT_TRUE(again->isVisible());
    run(5);
    EXPECT_FALSE(timer->isVisible());

    // Another number length turns the get-again button off, eleven on again.
    layer->mobileEditBox()->type("1380");
    EXPECT_FALSE(again->isEnabled());
    layer->mobileEditBox()->type(kNumber);
    EXPECT_TRUE(again->isEnabled());
    answer("/v2/Sms", R"({"IsSuccess":false})");
    tap(layer, "reobtain_btn");
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(timer->getTitleText(), "30");
    waitForHits("/v2/Sms", 2);
    run(4);  // the first toast has gone
    EXPECT_EQ(toasts(), std::vector<std::string>{ClientString::STRING_FAILED_TO_GET_DATA});
}

TEST_F(BindMobileLayerTest, NormalModeTellsTheExchangeScreensOnlyAfterTheSuccessBox) {
    auto layer = filled(false);
    tap(layer, "save_btn");
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    waitForHits("/v2/BindMobile", 1);
    EXPECT_EQ(server.hits().front().body, "UserId=1234&SessionKey=sk&Code=4321&Tel=" + std::string(kNumber) + "&AppId=0");
    EXPECT_EQ(hall::theHallDataMgr->mobilePhone, std::string(kNumber));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), HallEventType::EVENT_BINDED_MOBILE);
    auto box = messageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), ClientString::fill(ClientString::STRING_BIND_MOBILE_SUCCEED, {{"MobileNumber", kNumber}}));
    waitForHits("/v2/Game/ReliefWealth", 1);
    run(0.3);
    EXPECT_EQ(layer->getParent(), nullptr);

    auto bindingEvents = [this] {
        std::vector<hall::HallEventId> out;
        for (auto id : events)
            if (id != HallEventType::EVENT_GET_RELIEF_WEALTH_INFO) out.push_back(id);
        return out;
    };
    EXPECT_EQ(bindingEvents(), std::vector<hall::HallEventId>{HallEventType::EVENT_BINDED_MOBILE});
    box->close(native::MSGBOX_RESULT_OK);
    const std::vector<hall::HallEventId> want{HallEventType::EVENT_BINDED_MOBILE, HallEventType::EVENT_BINGD_MOBILE_SUCCESS};
    EXPECT_EQ(bindingEvents(), want);
}

TEST_F(BindMobileLayerTest, ExchangeModeTellsTheExchangeScreensAtOnceWithoutABox) {
    auto layer = filled(true);
    EXPECT_TRUE(hall::GameClientLibUtil::seekChildByName(layer, "tip_text")->isVisible());
    tap(layer, "save_btn");
    waitForHits("/v2/BindMobile", 1);
    const std::vector<hall::HallEventId> want{HallEventType::EVENT_BINDED_MOBILE, HallEventType::EVENT_BINGD_MOBILE_SUCCESS};
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(std::vector<hall::HallEventId>(events.begin(), events.begin() + 2), want);
    EXPECT_EQ(messageBox(), nullptr);
    waitForHits("/v2/Game/ReliefWealth", 1);
    EXPECT_EQ(hits("/v2/Game/ReliefWealth"), 1u);
}

TEST_F(BindMobileLayerTest, ARefusedOrFailedBindingKeepsTheDialogAndItsFields) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases{
        {"session key", 200, std::string(R"({"IsSuccess":false,"Message":")") + ClientString::STRING_USER_INFO_SESSIONKEY + "\"}",
         {ClientString::STRING_USER_INFO_LOGIN}},
        {"server message", 200, R"({"IsSuccess":false,"Message":"wrong code"})", {"wrong code"}},
        {"no message", 200, R"({"IsSuccess":false})", {ClientString::STRING_FAILED_TO_GET_DATA}},
        {"not an object", 200, R"([1,2])", {ClientString::STRING_FAILED_TO_GET_DATA}},
        {"transport", 500, "", {}},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        answer("/v2/BindMobile", c.body, c.status);
        auto layer = filled(false);
        tap(layer, "save_btn");
        waitForHits("/v2/BindMobile", ++sent);
        EXPECT_EQ(toasts(), c.toasts) << c.name;
        EXPECT_FALSE(hall::theHallDataMgr->mobilePhone) << c.name;
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_EQ(layer->getParent(), scene.get()) << c.name;
        EXPECT_EQ(layer->mobileEditBox()->getText(), kNumber) << c.name;
        EXPECT_EQ(layer->verifyCodeEditBox()->getText(), "4321") << c.name;
        layer->removeFromParent();
        run(4);  // toasts leave
    }
    EXPECT_EQ(hits("/v2/Game/ReliefWealth"), 0u);
}

TEST_F(BindMobileLayerTest, SaveNeedsAGoodNumberAndACode) {
    auto layer = open();
    layer->mobileEditBox()->type("1380013800");
    layer->verifyCodeEditBox()->type("4321");
    tap(layer, "save_btn");
    EXPECT_EQ(toasts(), std::vector<std::string>{ClientString::STRING_WRONG_MOBILE_NUMBER});
    layer->mobileEditBox()->type(kNumber);
    layer->verifyCodeEditBox()->type("");
    tap(layer, "save_btn");
    EXPECT_EQ(toasts().back(), ClientString::STRING_ENTER_VERIFYCODE);
    testsupport::drainUntil([] { return false; }, 0);
    EXPECT_EQ(hits("/v2/BindMobile"), 0u);
    EXPECT_FALSE(native::WaitingLayer::isShowing());
}

TEST_F(BindMobileLayerTest, ATouchOutsideRightAfterTypingOnlyRearmsClosing) {
    auto layer = open();
    layer->verifyCodeEditBox()->type("12");
    EXPECT_FALSE(layer->editClose());
    engine::InputInjector::tap({5, 5});
    run(0.3);
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_TRUE(layer->editClose());
    engine::InputInjector::tap({5, 5});
    run(0.3);
    EXPECT_EQ(layer->getParent(), nullptr);

    // The close button closes without a click sound.
    auto other = open();
    tap(other, "close_btn");
    run(0.3);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(clicks(), 0u);
}

}  // namespace

namespace {

TEST_F(BindMobileLayerTest, OnIosOnlyTheCodeFieldLiftsTheDialogWhileEditing) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::IPhone);
    auto layer = open();
    auto root = layer->getChildren().front();
    const float y0 = root->getPositionY();
    layer->mobileEditBox()->openKeyboard();
    run(0.2);
    EXPECT_FLOAT_EQ(root->getPositionY(), y0);
    layer->mobileEditBox()->closeKeyboard();
    layer->verifyCodeEditBox()->openKeyboard();
    run(0.2);
    EXPECT_FLOAT_EQ(root->getPositionY(), y0 + BindMobileLayer::kIosLift);
    layer->verifyCodeEditBox()->closeKeyboard();
    run(0.2);
    EXPECT_FLOAT_EQ(root->getPositionY(), y0);
}

}  // namespace

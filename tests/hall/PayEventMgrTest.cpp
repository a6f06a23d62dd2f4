// The payment manager on a fresh native core and a loopback web API: which
// plug-ins are usable, the order handed to the plug-in, the pending order on
// disk, and the results published on the hub.
#include "hall/mgrs/PayEventMgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Director.h"
#include "engine/HttpRequestTestServer.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/TempWritableFolder.h"
#include "hall/HallGlobals.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/AgentManager.h"
#include "native/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/PayPlugin.h"
#include "native/PluginResult.h"
#include "native/WaitingLayer.h"

namespace {

using json = nlohmann::json;

class PayEventMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::MainThreadQueue::instance().clear();
        engine::Platform::reset();
        resources_ = folder_.root() + "/res";
        std::filesystem::create_directories(resources_ + "/recharge");
        engine::FileUtils::instance().setResourceRoot(resources_);
        engine::Director::reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->step(0);
        native_ = std::make_unique<native::NativeContext>();
        native::theConfigMgr->SetCurrentUserId(1001);
        hall::resetTazuApi();
        hall::resetHallGlobals();
        hall::createHallDataMgr();
        hall::createConfigMgr();
        hall::createHallEventMgr();
        hall::createPayEventMgr();
        listenForResults();
    }
    void listenForResults() {
        hall::theHallEventMgr->registerUiHandler(hall::HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, listener_,
                                                 [this](const hall::HubArgs& args) {
                                                     results_.emplace_back(static_cast<int>(args[0].toInt()), args[1].toString());
                                                 });
    }
    void TearDown() override {
        hall::resetTazuApi();
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        engine::Platform::reset();
        engine::Log::setEcho(true);
    }

    void useWebApi() {
        hall::TazuApiRequest::Sources s;
        const std::string base = server_.base();
        s.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
        s.appId = [] { return 8; };
        s.userId = [] { return std::int64_t{1234}; };
        s.sessionKey = [] { return std::string("key"); };
        hall::createTazuApiRequest(std::move(s));
    }
    std::shared_ptr<native::PayPlugin> plugin(const std::string& name) {
        return std::make_shared<native::PayPlugin>(name);
    }
    void setPlugins(native::AgentManager::PayPluginMap plugins) { native::theAgentManager->setPayPlugins(std::move(plugins)); }
    void blackList(const std::string& fileText) {
        std::ofstream(resources_ + "/recharge/black_pay_channel.json") << fileText;
    }
    std::vector<std::string> usableNames() {
        std::vector<std::string> names;
        for (const auto& p : pay().getIAPPlugins()) names.push_back(p->getPluginName());
        EXPECT_EQ(pay().getIAPCount(), static_cast<int>(names.size()));
        return names;
    }
    hall::PayEventMgr& pay() { return *hall::thePayEventMgr; }
    json pending() { return hall::theConfigMgr->loadPayOrderInfoJson(); }
    std::string toast() { return hall::theHallDataMgr->toastMsg.value_or(""); }
    void drain() { testsupport::drainUntil([] { return false; }, 0); }

    enginetest::TempWritableFolder folder_;
    std::string resources_;
    testsupport::HttpRequestTestServer server_;
    std::unique_ptr<native::NativeContext> native_;
    std::shared_ptr<int> listener_ = std::make_shared<int>(0);
    std::vector<std::pair<int, std::string>> results_;
    const json pack_ = {{"id", 102}, {"name", "30万金蛋"}, {"price", 30}};
};

TEST_F(PayEventMgrTest, UsablePlugInsLeaveOutTheBlackListAndNeedAVerifiedPhoneApp) {
    blackList(R"({"BlackPayChannel": ["alipay"]})");
    setPlugins({{"a", plugin("alipay")}, {"b", plugin("weixin")}});
    pay().loadIAPPlugins();
    EXPECT_EQ(usableNames(), std::vector<std::string>{"weixin"});

    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    pay().loadIAPPlugins();
    EXPECT_TRUE(usableNames().empty()) << "the desktop pays through a web page";

    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    native::theConfigMgr->LoadFromJson({{"appVerified", false}});
    pay().loadIAPPlugins();
    EXPECT_TRUE(usableNames().empty());
}

TEST_F(PayEventMgrTest, AnAcceptedOrderGoesToThePlugInAndIsPendingUntilItsResult) {
    useWebApi();
    server_.answer("POST", "/v2/Recharge/Order",
                   {200, R"({"IsSuccess": true, "orderId": "T-77", "product_price": "29.50", "Rate": 1.0})"});
    auto weixin = plugin("weixin");
    pay().payInPlugin(pack_, weixin);
    testsupport::drainUntil([&] { return !results_.empty(); });

    ASSERT_EQ(server_.hits().size(), 1u);
    EXPECT_NE(server_.hits()[0].body.find("RechargeId=102"), std::string::npos);
    const auto& order = weixin->getOrderInfo();
    EXPECT_EQ(order.at("orderId"), "T-77");
    EXPECT_EQ(order.at("product_price"), "29.50") << "an answer member replaces the formatted price";
    EXPECT_EQ(order.at("IsSuccess"), "true");
    EXPECT_EQ(order.at("Rate"), "1");
    EXPECT_EQ(order.at("product_id"), "102");
    EXPECT_EQ(order.at("role_id"), std::to_string(native::theMyself->GetId()));
    EXPECT_EQ(results_, (std::vector<std::pair<int, std::string>>{{native::kPaySuccess, "pay success"}}));
    EXPECT_EQ(hall::theHallDataMgr->replaceOrder, std::optional<bool>(false));
    EXPECT_EQ(pending(), json::object()) << "the result ends the pending order";
}

TEST_F(PayEventMgrTest, TheOrderMapFormatsThePriceWithTwoDecimals) {
    const json order = hall::PayEventMgr::buildOrderMap({{"id", 7}, {"name", "x"}, {"price", 6}}, json::object());
    EXPECT_EQ(order["product_price"], "6.00");
    EXPECT_EQ(order["coin_rate"], "10000");
    EXPECT_EQ(order["coin_name"], hall::ClientString::STRING_SCORE_TYPE_WEALTH);
}

TEST_F(PayEventMgrTest, AFailedOrAnsweredNoOrderRequestLeavesTheEarlierOrderAndThePlugInAlone) {
    useWebApi();
    hall::theConfigMgr->writePayOrderInfo({{"orderId", "old"}});
    auto weixin = plugin("weixin");
    server_.answer("POST", "/v2/Recharge/Order", {500, ""});
    pay().payInPlugin(pack_, weixin);
    testsupport::drainUntil([&] { return !toast().empty(); });
    EXPECT_EQ(toast(), hall::ClientString::STRING_FAILED_TO_GET_DATA);

    hall::theHallDataMgr->toastMsg.reset();
    server_.answer("POST", "/v2/Recharge/Order", {200, R"({"IsSuccess": false, "Message": "sold out"})"});
    pay().payInPlugin(pack_, weixin);
    testsupport::drainUntil([&] { return !toast().empty(); });
    EXPECT_EQ(toast(), "sold out");

    EXPECT_EQ(weixin->payCount(), 0);
    EXPECT_EQ(pending(), (json{{"orderId", "old"}}));
    EXPECT_FALSE(native::WaitingLayer::isShowing());
}

TEST_F(PayEventMgrTest, RedeliveryNeedsAPendingOrderAndAnnouncesItsResultAsARedelivery) {
    auto weixin = plugin("weixin");
    pay().replaceOrder(weixin);
    drain();
    EXPECT_EQ(toast(), hall::ClientString::STRING_REPLACE_ORDER_ERROR);
    EXPECT_TRUE(results_.empty());

    hall::theConfigMgr->writePayOrderInfo({{"orderId", "T-9"}});
    native::theNativeControl->setAnswerCode("PayPlugin::replaceOrder", native::kPayNowPaying, true);
    pay().replaceOrder(weixin);
    testsupport::drainUntil([&] { return !results_.empty(); });
    EXPECT_EQ(weixin->getOrderInfo().at("orderId"), "T-9");
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0].first, native::kPayNowPaying);
    EXPECT_EQ(hall::theHallDataMgr->replaceOrder, std::optional<bool>(true));
    EXPECT_EQ(pending(), json::object()) << "every code ends the pending order";
}

TEST_F(PayEventMgrTest, APlugInResultAfterTheManagerIsGoneReachesNobody) {
    hall::theConfigMgr->writePayOrderInfo({{"orderId", "T-9"}});
    auto weixin = plugin("weixin");
    pay().replaceOrder(weixin);
    hall::resetHallGlobals();
    hall::createHallEventMgr();
    listenForResults();
    drain();
    EXPECT_TRUE(results_.empty());
}

}  // namespace

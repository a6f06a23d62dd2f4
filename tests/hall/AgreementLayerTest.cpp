#include "hall/ui/AgreementLayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "AccountsUiFixture.h"
#include "engine/InputInjector.h"
#include "engine/Platform.h"
#include "engine/WebView.h"
#include "engine/Widget.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

using hall::AgreementLayer;
using hall::HallEventType;

namespace {

class AgreementLayerTest : public halltest::AccountsUiFixture {
protected:
    void SetUp() override {
        AccountsUiFixture::SetUp();
        hall::theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_AGREED_AGREEMENT, listener,
                                                 [this](const hall::HubArgs& args) {
                                                     ++agreed;
                                                     EXPECT_TRUE(args.empty());
                                                 });
    }
    void TearDown() override {
        engine::WebView::setPageResolver(nullptr);
        AccountsUiFixture::TearDown();
    }
    std::shared_ptr<AgreementLayer> open() {
        auto layer = AgreementLayer::create();
        scene->addChild(layer);
        run(0.3);
        return layer;
    }
    static void tap(const std::shared_ptr<AgreementLayer>& layer, const char* name) {
        auto node = hall::GameClientLibUtil::seekChildByName(layer, name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(engine::InputInjector::tapNode(*node)) << name;
    }

    std::shared_ptr<int> listener = std::make_shared<int>(0);
    int agreed = 0;
};

TEST_F(AgreementLayerTest, EveryWayOutAgreesOnceWithAClickAndCloses) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<AgreementLayer>&)> leave;
    };
    const std::vector<Case> cases{
        {"close button", [](const auto& l) { tap(l, "close_btn"); }},
        {"confirm button", [](const auto& l) { tap(l, "confirm_btn"); }},
        {"back key", [](const auto&) { engine::InputInjector::pressBack(); }},
    };
    for (const auto& c : cases) {
        agreed = 0;
        engine::AudioEngine::getInstance()->clearCalls();
        auto layer = open();
        c.leave(layer);
        c.leave(layer);  // a second press during the close animation changes nothing
        EXPECT_EQ(agreed, 1) << c.name;
        EXPECT_EQ(clicks(), 1u) << c.name;
        run(0.3);
        EXPECT_EQ(layer->getParent(), nullptr) << c.name;
    }
}

TEST_F(AgreementLayerTest, PhonesShowTheAgreementPageOthersShowNoPage) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    auto phone = open();
    ASSERT_NE(phone->webView(), nullptr);
    run(0.1);
    ASSERT_EQ(phone->webView()->loadRequests().size(), 1u);
    EXPECT_EQ(phone->webView()->loadRequests()[0], "http://127.0.0.1:18080/notice/userargeement_client.html");
    EXPECT_TRUE(phone->webView()->getScalesPageToFit());
    auto panel = hall::GameClientLibUtil::seekChildByName(phone, "web_panel");
    EXPECT_EQ(phone->webView()->getParent(), panel.get());
    EXPECT_EQ(phone->webView()->getContentSize().width, panel->getContentSize().width);
    phone->removeFromParent();

    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    auto desktop = open();
    EXPECT_EQ(desktop->webView(), nullptr);
    tap(desktop, "confirm_btn");
    EXPECT_EQ(agreed, 1);
}

TEST_F(AgreementLayerTest, APageThatFailsToLoadStillAgreesOnClose) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::IPhone);
    engine::WebView::setPageResolver([](const std::string&) { return false; });
    auto layer = open();
    run(0.1);
    EXPECT_TRUE(engine::Log::contains("AgreementLayer: page failed"));
    tap(layer, "close_btn");
    EXPECT_EQ(agreed, 1);
}

}  // namespace

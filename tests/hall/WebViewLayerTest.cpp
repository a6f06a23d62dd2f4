#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/Button.h"
#include "engine/InputInjector.h"
#include "engine/WebView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/ui/WebViewLayer.h"
#include "native/AppDelegateBase.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"

using hall::GameClientLibUtil;
using hall::WebViewLayer;

namespace {

class WebViewLayerTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        myself.SetId(4242);
        myself.SetSessionKey("S3cretKey99");
        native::theMyself = &myself;
        native::theAppDelegateBase = &app;
    }
    void TearDown() override {
        native::theMyself = nullptr;
        native::theAppDelegateBase = nullptr;
        HallUiFixture::TearDown();
    }
    std::shared_ptr<engine::Button> button(const WebViewLayer& layer, const char* name) {
        auto self = std::const_pointer_cast<engine::Node>(layer.shared_from_this());
        return std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(self, name));
    }
    native::Myself myself;
    native::AppDelegateBase app;
};

TEST_F(WebViewLayerTest, LoadsTheFilledAddressAndLogsNoSecret) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    auto layer = WebViewLayer::open("https://pay.example/user/IdCardBind/mobile?Uid=$UserId$&Key=$SessionKey$");
    ASSERT_NE(layer->webView(), nullptr);
    run(0.1);
    const auto& asked = layer->webView()->loadRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "https://pay.example/user/IdCardBind/mobile?Uid=4242&Key=S3cretKey99");
    EXPECT_TRUE(engine::Log::contains("onWebViewShouldStartLoading, url is"));
    EXPECT_TRUE(engine::Log::contains("onWebViewDidFinishLoading, url is"));
    EXPECT_TRUE(engine::Log::contains("Uid=4242"));
    EXPECT_FALSE(engine::Log::contains("S3cretKey99"));

    // After the first page: back and forward off, reload shown, stop hidden.
    EXPECT_FALSE(button(*layer, "goback_btn")->isEnabled());
    EXPECT_FALSE(button(*layer, "goforward_btn")->isEnabled());
    EXPECT_TRUE(button(*layer, "reload_btn")->isVisible());
    EXPECT_FALSE(button(*layer, "stop_btn")->isVisible());
    EXPECT_FALSE(button(*layer, "share_btn")->isVisible());

    engine::InputInjector::pressBack();
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(WebViewLayerTest, MasksSecretQueryValues) {
    struct Case {
        std::string url, masked;
    };
    const std::vector<Case> cases = {
        {"http://a/b", "http://a/b"},
        {"http://a/b?Uid=1&Key=abc", "http://a/b?Uid=1&Key=***"},
        {"http://a/?token=t&x=2&SessionKey=s#frag", "http://a/?token=***&x=2&SessionKey=***#frag"},
        {"http://a/?pwd=&sign=zz", "http://a/?pwd=&sign=***"},
    };
    for (const auto& c : cases) EXPECT_EQ(WebViewLayer::maskSecrets(c.url), c.masked);
}

TEST_F(WebViewLayerTest, WithoutAWebViewShowsTheFrameAndCloses) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    auto layer = WebViewLayer::open("http://a/notice/userargeement.html");
    EXPECT_EQ(layer->webView(), nullptr);
    EXPECT_EQ(layer->url(), "http://a/notice/userargeement.html");
    run(0.05);
    auto close = button(*layer, "close_btn");
    ASSERT_TRUE(close);
    EXPECT_TRUE(engine::InputInjector::tapNode(*close));
    EXPECT_EQ(layer->getParent(), nullptr);
}

}  // namespace

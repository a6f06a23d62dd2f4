/*
 * Opens the full web screen and checks the address it loads, its buttons, its click sound and what
 * it hands to the share plug-in. Placeholders in the address are filled from the signed-in user,
 * so the fixture sets the id and session key before a screen opens. The real key goes to the web
 * view, while the log and the shared link must not carry it.
 */
#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/MainThreadQueue.h"
#include "engine/InputInjector.h"
#include "engine/WebView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/ui/WebViewLayer.h"
#include "hall/HallGlobals.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "native/AgentManager.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/SharePlugin.h"

using hall::GameClientLibUtil;
using hall::WebViewLayer;

namespace {

// Effects started from a file since the last clearCalls.
int played(const std::string& path) {
    // Counts exact path matches among the recorded playEffect calls, so a different sound does not
    // disturb the result.
    int n = 0;
    for (const auto& call : engine::AudioEngine::getInstance()->callsOf("playEffect")) n += call.path == path ? 1 : 0;
    return n;
}

// Adds a native context, a known user and an audio manager to the screen fixture. On the way down
// the base fixture goes first, so its screens are taken down while the native context still
// exists.
class WebViewLayerTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        native_ = std::make_unique<native::NativeContext>();
        native::theMyself->SetId(4242);
        native::theMyself->SetSessionKey("S3cretKey99");
        engine::AudioEngine::reset();
        hall::createAudioMgr();
    }
    void TearDown() override {
        HallUiFixture::TearDown();
        native_.reset();
        engine::AudioEngine::reset();
    }
    // The layer comes in as const, so shared_from_this() yields a pointer to const and the cast
    // restores what the search takes. The layer must be owned by a shared_ptr. The result is null
    // when the named node is missing or is no button.
    std::shared_ptr<engine::Button> button(const WebViewLayer& layer, const char* name) {
        auto self = std::const_pointer_cast<engine::Node>(layer.shared_from_this());
        return std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(self, name));
    }
    std::unique_ptr<native::NativeContext> native_;
};

TEST_F(WebViewLayerTest, LoadsTheFilledAddressAndLogsNoSecret) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    auto layer = WebViewLayer::open("https://pay.example/user/IdCardBind/mobile?Uid=$UserId$&Key=$SessionKey$");
    ASSERT_NE(layer->webView(), nullptr);
    run(0.1);
    const auto& asked = layer->webView()->loadRequests();
    ASSERT_EQ(asked.size(), 1u);
    // Both placeholders are replaced before the request: $UserId$ gives 4242 and $SessionKey$ the
    // real key. The log checks below then want the id readable and the key absent.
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

    // The back key closes at once, with the click sound.
    engine::AudioEngine::getInstance()->clearCalls();
    engine::InputInjector::pressBack();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(played(hall::AudioMgr::Sound::CLICK), 1);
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

TEST_F(WebViewLayerTest, ShareSendsThePageWithoutItsSecretsAndToastsTheResult) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    // The configuration manager has to exist before sharing, because the record's description
    // comes from its share info, as do a missing title and text.
    hall::createConfigMgr();
    auto layer = WebViewLayer::open("https://a.example/act?Uid=$UserId$&Key=$SessionKey$", nullptr,
                                    std::string("Big prize"), std::string("Come and play"));
    run(0.1);
    auto share = button(*layer, "share_btn");
    ASSERT_TRUE(share);
    share->setVisible(true);  // no screen shows it; the action is still wired

    auto& plugin = *native::theAgentManager->getSharePlugin();
    struct Case {
        int code;
        const char* toast;
    };
    const Case cases[] = {{hall::AppShare::kShareSuccess, "分享成功!"},
                          {hall::AppShare::kShareFail, "分享失败！"},
                          {hall::AppShare::kShareCancel, "分享取消！"},
                          {hall::AppShare::kShareTimeOut, "分享失败！"}};
    for (const auto& c : cases) {
        // Scripts the plug-in's next answer, so it must come before the tap. The short run
        // afterwards lets the answer arrive and set the toast. Failure and time-out share one
        // text.
        native::theNativeControl->setAnswerCode("SharePlugin::share", c.code, true);
        ASSERT_TRUE(engine::InputInjector::tapNode(*share));
        run(0.05);
        EXPECT_EQ(hall::theHallDataMgr->toastMsg, std::optional<std::string>(c.toast)) << c.code;
        run(5);  // the toast goes, so an equal text shows again
    }
    ASSERT_EQ(plugin.shared().size(), 4u);
    const auto& sent = plugin.shared().back();
    // This is the record of the last case, but the link does not depend on the answer code. The
    // user id stays in it, while the key that was loaded for real is replaced by ***.
    EXPECT_EQ(sent["url"], "https://a.example/act?Uid=4242&Key=***");
    EXPECT_EQ(sent["title"], "Big prize");
    EXPECT_EQ(sent["text"], "Come and play");
    EXPECT_FALSE(sent.contains("titleUrl"));
    EXPECT_FALSE(sent.contains("site"));
    EXPECT_EQ(sent["description"], hall::theConfigMgr->getShareInfo()["description"]);

    // Without a title and content the configured ones stay.
    auto plain = WebViewLayer::open("https://a.example/news");
    // The record can be read straight after opening, without a tap or a finished load.
    EXPECT_EQ(plain->shareRecord()["title"], hall::theConfigMgr->getShareInfo()["title"]);
    EXPECT_EQ(plain->shareRecord()["text"], hall::theConfigMgr->getShareInfo()["text"]);
}

}  // namespace

/*
 * Steps a web view frame by frame and checks what it reports to its callbacks. The fixture puts
 * one view in the scene and has its three load callbacks write to one log, so tests can compare
 * order as well as content. A requested load reaches the start filter on the next frame and
 * finishes or fails on the one after, which is why tests step frames between a request and its
 * checks. The page resolver and the target platform are not tied to one view, so teardown puts
 * both back.
 */
#include "engine/WebView.h"

#include "engine/Platform.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::WebView;

class WebViewTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WebView::setPageResolver(nullptr);
        web = WebView::create();
        scene->addChild(web);
        web->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            log.push_back("start " + url);
            // Returning false refuses the page; here that happens to addresses containing
            // "blocked".
            return url.find("blocked") == std::string::npos;
        });
        web->setOnDidFinishLoading([this](WebView*, const std::string& url) { log.push_back("finish " + url); });
        web->setOnDidFailLoading([this](WebView*, const std::string& url) { log.push_back("fail " + url); });
    }
    void TearDown() override {
        WebView::setPageResolver(nullptr);
        engine::Platform::reset();
        EngineFixture::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->step(1.0 / 60);
    }
    // The fixture keeps its own reference, so the view can still be queried after close has taken
    // it out of the scene.
    std::shared_ptr<WebView> web;
    std::vector<std::string> log;
};

TEST_F(WebViewTest, LoadsArriveFramesLaterThroughTheFilterAndBuildHistory) {
    web->loadURL("https://a.example/agreement.html");
    EXPECT_TRUE(log.empty());  // never inside the call
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start https://a.example/agreement.html"}));
    EXPECT_TRUE(web->isLoading());
    frames(1);
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(log.back(), "finish https://a.example/agreement.html");
    EXPECT_FALSE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());

    web->loadURL("https://a.example/privacy.html");
    frames(2);
    EXPECT_TRUE(web->canGoBack());
    web->goBack();
    // Going back takes two frames to complete, like a fresh load.
    frames(2);
    EXPECT_EQ(web->getURL(), "https://a.example/agreement.html");
    EXPECT_TRUE(web->canGoForward());
    // A new page drops the forward history.
    web->loadURL("https://a.example/custody.html");
    frames(2);
    EXPECT_FALSE(web->canGoForward());
    web->reload();
    frames(2);
    // A reload counts as a new request, so custody.html appears twice, while the step back to
    // agreement.html adds no entry.
    EXPECT_EQ(web->loadRequests(),
              (std::vector<std::string>{"https://a.example/agreement.html", "https://a.example/privacy.html",
                                        "https://a.example/custody.html", "https://a.example/custody.html"}));
}

TEST_F(WebViewTest, RefusedFailedAndStoppedLoads) {
    web->loadURL("https://blocked.example/");
    // One frame more than a full load takes, so a late finish or fail report would show up in the
    // log.
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start https://blocked.example/"}));
    EXPECT_TRUE(engine::Log::contains("refused by the page filter"));
    EXPECT_EQ(web->getURL(), "");

    // The resolver decides whether a page can be reached: false turns the load into a failure. It
    // stays in place for the slow page below, which it accepts.
    WebView::setPageResolver([](const std::string& url) { return url.find("down") == std::string::npos; });
    web->loadURL("https://down.example/");
    frames(2);
    EXPECT_EQ(log.back(), "fail https://down.example/");
    EXPECT_FALSE(web->canGoBack());

    log.clear();
    web->loadURL("https://slow.example/");
    frames(1);
    // The stop falls between the start report and the finish due on the next frame; after it
    // neither finish nor fail may arrive.
    web->stopLoading();
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start https://slow.example/"}));
    EXPECT_FALSE(web->isLoading());
}

TEST_F(WebViewTest, AClosedOrDestroyedViewReportsNothing) {
    web->loadURL("https://a.example/");
    // Closed before any frame has run, so even the start report must not come.
    web->close();
    EXPECT_TRUE(web->isClosed());
    EXPECT_EQ(web->getParent(), nullptr);
    frames(3);
    EXPECT_TRUE(log.empty());

    auto other = WebView::create();
    int calls = 0;
    other->setOnShouldStartLoading([&](WebView*, const std::string&) { return ++calls, true; });
    other->loadURL("https://b.example/");
    // This view was never added to the scene, so the reset drops its last reference while a load
    // is still waiting. The frames that follow must not call its filter.
    other.reset();
    frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebViewTest, JavaScriptBridgeStubsAndPlatforms) {
    std::vector<std::string> calls;
    web->setJavascriptInterfaceScheme("tazu");
    web->setOnJSCallback([&](WebView*, const std::string& url) { calls.push_back(url); });
    web->simulateJsCall("tazu://close");
    // Only addresses with the scheme set above reach the callback; this one is logged instead.
    web->simulateJsCall("other://x");
    web->evaluateJS("window.init()");
    EXPECT_EQ(calls, (std::vector<std::string>{"tazu://close"}));
    EXPECT_EQ(web->evaluatedScripts(), (std::vector<std::string>{"window.init()"}));
    EXPECT_TRUE(engine::Log::contains("'other://x' is not for the app's scheme"));

    struct Case {
        engine::TargetPlatform p;
        bool supported;
    };
    for (auto c : {Case{engine::TargetPlatform::Android, true}, Case{engine::TargetPlatform::IPhone, true},
                   Case{engine::TargetPlatform::IPad, true}, Case{engine::TargetPlatform::Mac, false},
                   Case{engine::TargetPlatform::Windows, false}, Case{engine::TargetPlatform::Linux, false}}) {
        engine::Platform::instance().setTargetPlatform(c.p);
        EXPECT_EQ(WebView::isSupported(), c.supported);
    }
}

}  // namespace

/*
 * Drives the sized web dialog on a simulated Android or Windows platform and checks its waiting
 * overlay, its sizes, its closing and its opening by module path. The platform decides whether a
 * web view exists, so a test that depends on it sets it before the dialog is shown. A page
 * finishes loading during run(), so the wait is checked before that call and the shown page after
 * it.
 */
#include <gtest/gtest.h>

#include "HallUiFixture.h"
#include "engine/Button.h"
#include "engine/InputInjector.h"
#include "engine/WebView.h"
#include "hall/ScreenRegistry.h"
#include "hall/HallScreens.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/ui/WebLayer2.h"

using hall::GameClientLibUtil;
using hall::WebLayer2;

namespace {

// The helpers read the page area and the frame around it separately; the frame is 40 wider, as
// with 600 inside 640.
class WebLayer2Test : public halltest::HallUiFixture {
protected:
    static engine::Size areaOf(const WebLayer2& layer) { return layer.pageArea()->getContentSize(); }
    static engine::Size frameOf(const WebLayer2& layer) { return layer.frame()->getContentSize(); }
};

TEST_F(WebLayer2Test, WaitsBehindTheOverlayUntilTheFirstPageThenShowsIt) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    auto layer = WebLayer2::show("https://a.example/act?Key=S3cret&cx=600&cy=400", 0, 0, "activity");
    EXPECT_EQ(layer->getName(), "activity");
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_EQ(layer->getLocalZOrder(), WebLayer2::kZOrder);
    ASSERT_NE(layer->webView(), nullptr);
    EXPECT_TRUE(layer->isWaiting());
    EXPECT_FALSE(layer->webView()->isVisible());
    // The page takes the page area's place and size, and follows it.
    EXPECT_EQ(layer->webView()->getContentSize().width, areaOf(*layer).width);
    EXPECT_EQ(layer->webView()->getContentSize().height, areaOf(*layer).height);

    run(0.1);
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_TRUE(layer->webView()->isVisible());
    // Masking has to stop at the next ampersand: the value of Key turns into *** while cx=600
    // stays readable. The check below searches the log for the raw value.
    EXPECT_TRUE(engine::Log::contains("onWebViewDidFinishLoading, url is https://a.example/act?Key=***&cx=600"));
    EXPECT_FALSE(engine::Log::contains("S3cret"));

    engine::InputInjector::pressBack();
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(WebLayer2Test, AFailedPageAlsoEndsTheWait) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    // The resolver is set on the class, not on one view, so it is cleared right after the load to
    // keep it from failing pages in later tests.
    engine::WebView::setPageResolver([](const std::string&) { return false; });
    auto layer = WebLayer2::show("https://a.example/down", 0, 0, "DialogBase");
    run(0.1);
    engine::WebView::setPageResolver(nullptr);
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_TRUE(layer->webView()->isVisible());
}

TEST_F(WebLayer2Test, SizesThePageAreaFromTheCallOrTheAddress) {
    // The layout's page area is 960 x 600 inside a 1000 x 640 frame; the window is 1364 x 768.
    struct Case {
        const char* url;
        float width, height;
        engine::Size area;
    };
    // Two rows are easy to misread. With 800 x 0 in the call, the address's 600 x 400 is not used
    // either, and the layout's 960 x 600 stays. A full 500 x 300 in the call also changes nothing
    // when the address has no cx and cy. Clipping leaves room for the frame: 1364 - 40 = 1324, so
    // the frame is exactly as wide as the window.
    const Case cases[] = {
        {"http://a/p?x=1&cx=600&cy=400", 0, 0, {600, 400}},
        {"http://a/p?cy=300&cx=500", -1, 0, {500, 300}},
        {"http://a/p?cx=600&cy=400", 700, 500, {700, 500}},   // the call's size wins
        {"http://a/p?cx=600&cy=400", 800, 0, {960, 600}},     // 800 x 0 is ignored
        {"http://a/p?cx=600", 0, 0, {960, 600}},              // no cy: the layout's size
        {"http://a/p", 500, 300, {960, 600}},                 // no keys: the layout's size
        {"http://a/p?cx=wide&cy=400", 0, 0, {960, 600}},      // not a number
        {"http://a/p?cx=2000&cy=2000", 0, 0, {960, 600}},     // fills the window both ways: kept
        {"http://a/p?cx=2000&cy=300", 0, 0, {1324, 300}},     // clipped to the window's width
    };
    for (const auto& c : cases) {
        auto layer = WebLayer2::show(c.url, c.width, c.height, "DialogBase");
        EXPECT_EQ(areaOf(*layer).width, c.area.width) << c.url << " " << c.width;
        EXPECT_EQ(areaOf(*layer).height, c.area.height) << c.url << " " << c.width;
        EXPECT_EQ(frameOf(*layer).width, c.area.width + 40) << c.url;
        layer->removeFromParent();
    }
}

TEST_F(WebLayer2Test, TheFrameIsClippedToANarrowWindowAndTheOverlayFollowsTheScreenCorner) {
    // The layout's 1000 wide frame does not fit, so it is cut to 800 and the page area to 800 - 40
    // = 760. The 640 height fits under 768 and stays.
    engine::Director::getInstance()->setFrameSize(800, 768);  // 800 x 768 design window
    auto layer = WebLayer2::show(std::nullopt, 0, 0, "DialogBase");
    EXPECT_EQ(frameOf(*layer).width, 800);
    EXPECT_EQ(frameOf(*layer).height, 640);
    EXPECT_EQ(areaOf(*layer).width, 760);

    // The overlay is a child of the page frame, so a resized frame would carry it along. Its
    // origin must still land on the screen's (0, 0) afterwards.
    layer->setWebSize(300, 200);
    auto pageFrame = GameClientLibUtil::seekChildByName(layer, "bg_img");
    std::shared_ptr<engine::Node> overlay;
    for (const auto& child : pageFrame->getChildren())
        if (child->getKind() == "WaitingLayer") overlay = child;
    ASSERT_TRUE(overlay);
    auto corner = overlay->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

TEST_F(WebLayer2Test, WithoutAWebViewTheCloseButtonStillCloses) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    auto layer = WebLayer2::show("http://a/p", 0, 0, "DialogBase");
    EXPECT_EQ(layer->webView(), nullptr);
    EXPECT_TRUE(layer->isWaiting());  // no page ever finishes here
    run(0.05);
    auto close = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(layer, "close_btn"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getLocalZOrder(), 100);
    // The tap has to reach the button while the dialog is still waiting, since no load will end
    // the wait here; closing does.
    EXPECT_TRUE(engine::InputInjector::tapNode(*close));
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(layer->isWaiting());
}

TEST_F(WebLayer2Test, WebDialogsAndTheRewardPopUpOpenByModulePath) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Android);
    hall::HallScreens::registerAll();
    auto& registry = hall::ScreenRegistry::instance();

    auto web = registry.create("hall.uibehave_3.ui.WebViewLayer", {"http://a/notice", "t"});
    ASSERT_TRUE(web);
    EXPECT_EQ(web->getKind(), "WebViewLayer");
    EXPECT_EQ(web->getParent(), nullptr);  // the opener adds it

    // This path returns null even on success, because the dialog adds itself to the scene. It is
    // found there by the name given as the last argument.
    EXPECT_EQ(registry.create("hall.uibehave_3.ui.WebLayer2", {"http://a/p?cx=600&cy=400", 0, 0, "guide"}), nullptr);
    auto shown = scene->getChildByName("guide");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getKind(), "WebLayer2");

    nlohmann::json list = nlohmann::json::array();
    GameClientLibUtil::rewardConfig(list, 5, std::nullopt, std::string("gold"), false);
    auto rewards = registry.create("hall.uibehave_3.ui.ReceiveRewardsLayer", {list});
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getKind(), "ReceiveRewardsLayer");
    EXPECT_EQ(registry.create("hall.uibehave_3.ui.ReceiveRewardsLayer")->getKind(), "ReceiveRewardsLayer");
}

}  // namespace

// The table views' animation helpers and the sharing screenshot, on the
// engine's virtual clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/TempWritableFolder.h"
#include "lomj/utils/AniUI.h"
#include "lomj/utils/Tools.h"

namespace {

using namespace lomj;

// Runs the pop, slide, ready marker, dice, layout clip and screenshot helpers against a scene
// whose time moves when a test calls step(), so a delay can be checked as an exact sum of steps.
// SetUp clears the shared Director, main-thread queue and screenshot records, points resources at
// a pkg folder inside the temporary one, and then starts the scene. A test that needs a designer
// layout writes it with layout() before calling the helper that loads it. What it then checks is
// node state, callbacks and log lines.
class GameAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        engine::Screenshot::reset();
        engine::FileUtils::instance().setResourceRoot(temp.root() + "/pkg");
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // The scene reference is dropped first, then the shared engine objects are emptied again, so
    // queued tasks and screenshot requests don't reach the next test.
    void TearDown() override {
        scene.reset();
        engine::Director::reset();
        engine::MainThreadQueue::instance().clear();
        engine::Screenshot::reset();
    }
    // Takes the path without its extension, in the form the helpers receive it, and adds ".json".
    // The ASSERT returns from this function alone, so after a failed write the calling test still
    // goes on.
    void layout(const std::string& path, const std::string& json) {
        const std::string full = temp.root() + "/pkg/" + path + ".json";
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        ASSERT_TRUE(engine::FileUtils::instance().writeStringToFile(json, full));
    }
    void step(double seconds) { engine::Director::getInstance()->step(seconds); }
    // Advances n separate frames: steps(5, 0.1) covers 0.5 s in five updates, not in one jump.
    void steps(int n, double seconds) {
        for (int i = 0; i < n; ++i) step(seconds);
    }

    // Declared before the scene, so it is destroyed after it.
    enginetest::TempWritableFolder temp;
    std::shared_ptr<engine::Scene> scene;
};

TEST_F(GameAnimationTest, PopInGrowsPastFullSizeSettlesAndCallsBackAfterItsPause) {
    auto node = engine::Node::create();
    scene->addChild(node);
    // Starts transparent, so the 255 expected later shows that the helper fades the node in as
    // well as scaling it.
    node->setOpacity(0);
    int called = 0;
    AniUI::playPopAnim(node, [&] { ++called; });
    // The tiny start scale is set by the call itself, before any step.
    EXPECT_FLOAT_EQ(node->getScale(), 0.01f);
    steps(2, 0.1);
    // 0.2 s in, the node is at its overshoot of 1.05; by 0.4 s it is back at 1.
    EXPECT_NEAR(node->getScale(), 1.05f, 1e-3);
    steps(2, 0.1);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-3);
    EXPECT_EQ(node->getOpacity(), 255);
    steps(3, 0.1);
    EXPECT_EQ(called, 0);  // 0.7 s
    // These two steps reach 0.9 s, so the callback falls after 0.7 s and no later than 0.9 s.
    steps(2, 0.1);
    EXPECT_EQ(called, 1);

    // A node gone before its pause ends never calls back.
    auto gone = engine::Node::create();
    scene->addChild(gone);
    AniUI::playPopAnim(gone, [&] { ++called; });
    step(0.3);
    gone->removeFromParent();
    // Drops the test's own reference too. The ten steps after it reach 1.3 s, well past the moment
    // at which the first node had called back, and the count must stay at 1.
    gone.reset();
    steps(10, 0.1);
    EXPECT_EQ(called, 1);
}

TEST_F(GameAnimationTest, TheSlideInStaysTwoSecondsAndLeaves) {
    auto node = engine::Node::create();
    // With a null parent the node goes onto the running scene.
    AniUI::moveUI(node, nullptr);
    ASSERT_EQ(node->getParent(), scene.get());
    EXPECT_EQ(node->getLocalZOrder(), 99);
    step(0.2);
    EXPECT_NEAR(node->getPosition().x, 500, 1e-3);
    // 0.2 s of sliding plus 2.0 s here is 2.2 s, and the node is still shown. Three more steps
    // reach 2.5 s, by which time it has taken itself off the scene.
    steps(20, 0.1);
    EXPECT_EQ(node->getParent(), scene.get());
    steps(3, 0.1);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(GameAnimationTest, TheReadyMarkerCyclesOneTwoThreeAndNoDots) {
    layout("lomj/ani/ting", R"({"root": {"kind": "Node", "name": "ting", "children": [
        {"kind": "Sprite", "name": "sp_ting_bg", "children": [
          {"kind": "Node", "name": "node_center", "children": [
            {"kind": "Sprite", "name": "sp_ting_dot_1"}, {"kind": "Sprite", "name": "sp_ting_dot_2"},
            {"kind": "Sprite", "name": "sp_ting_dot_3"}]}]}]}})");
    auto marker = AniUI::createTingEffect({120, 40}, "lomj/ani/ting");
    ASSERT_NE(marker, nullptr);
    scene->addChild(marker);
    auto background = marker->getChildByName("sp_ting_bg");
    EXPECT_FLOAT_EQ(background->getContentSize().width, 120);
    auto centre = background->getChildByName("node_center");
    // Writes the three dots as text, '*' for a visible one and '.' for a hidden one, so "**."
    // means the first two are shown.
    auto shown = [&] {
        std::string dots;
        for (int k = 1; k <= 3; ++k) dots += centre->getChildByName("sp_ting_dot_" + std::to_string(k))->isVisible() ? '*' : '.';
        return dots;
    };
    // The first sample is taken before any step and shows no dots. One state lasts 0.2 s, so the
    // cycle of four closes at 0.8 s and the sixth sample, at 1.0 s, is the first dot again.
    std::vector<std::string> seen{shown()};
    for (int i = 0; i < 5; ++i) {
        step(0.2);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"...", "*..", "**.", "***", "...", "*.."}));
    EXPECT_EQ(AniUI::createTingEffect({1, 1}, "lomj/ani/missing"), nullptr);
}

TEST_F(GameAnimationTest, TheDiceTumbleThenShowTheirFacesAndCallBack) {
    // Starts null, so the test can tell "not called yet" from "called with the dice node".
    engine::Node* calledWith = nullptr;
    auto dice = AniUI::playShaiZiAction(0, {3, 5}, scene.get(), [&](engine::Node* n) { calledWith = n; });
    ASSERT_EQ(dice->getParent(), scene.get());
    const auto centre = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(dice->getPosition().x, centre.width / 2);
    auto first = dice->getChildAs<engine::Sprite>("dice_1");
    auto second = dice->getChildAs<engine::Sprite>("dice_2");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->getPosition().x, 40);
    EXPECT_FLOAT_EQ(second->getPosition().y, 40);
    // While tumbling, the picture comes from the sprite frame; the final faces are read through
    // getTexturePath() instead.
    EXPECT_EQ(first->getSpriteFrame()->texturePath(), "lomj/images/shaizi/1.png");
    steps(3, 0.1);
    EXPECT_NE(first->getSpriteFrame(), nullptr);  // still tumbling
    // At 0.8 s the faces for 3 and 5 are set but the callback has not run; it comes within the
    // next 0.1 s.
    steps(5, 0.1);
    EXPECT_EQ(first->getTexturePath(), "lomj/images/shaizi/dice_3.png");
    EXPECT_EQ(second->getTexturePath(), "lomj/images/shaizi/dice_5.png");
    EXPECT_EQ(calledWith, nullptr);
    step(0.1);
    EXPECT_EQ(calledWith, dice.get());
}

TEST_F(GameAnimationTest, ADesignerAnimationPlaysItsClipCentredOnTheParent) {
    layout("lomj/ani/hu", R"({"root": {"kind": "Node", "name": "hu", "children": [{"kind": "Sprite", "name": "glow"}]},
        "timeline": {"duration": 1.0, "clips": [{"name": "play", "start": 0, "end": 1.0}],
          "tracks": [{"node": "glow", "property": "opacity", "keys": [[0, 0], [1.0, 200]]}]}})");
    // An empty path and a null parent are both refused with a null result, and the refusal is
    // logged.
    EXPECT_EQ(AniUI::playLayoutAnim("", "play", scene.get()), nullptr);
    EXPECT_EQ(AniUI::playLayoutAnim("lomj/ani/hu", "play", nullptr), nullptr);
    EXPECT_TRUE(engine::Log::contains("AniUI.playLayoutAnim invalidate params"));

    // The x position is left out, so the helper centres it on the visible width, while the given y
    // of 100 and order of 7 are kept.
    auto node = AniUI::playLayoutAnim("lomj/ani/hu", "play", scene.get(), std::nullopt, 100.f, 7);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), scene.get());
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(node->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, engine::Director::getInstance()->getVisibleSize().width / 2);
    EXPECT_FLOAT_EQ(node->getPosition().y, 100);
    steps(5, 0.1);
    // The track runs from 0 to 200 in 1.0 s, so half way, at 0.5 s, the opacity is about 100.
    EXPECT_NEAR(node->getChildByName("glow")->getOpacity(), 100, 2);
}

TEST_F(GameAnimationTest, TheScreenshotFlashesThenHandsOverTheSavedFile) {
    auto view = engine::Node::create();
    view->setName("result_panel");
    scene->addChild(view);
    std::vector<std::string> got;
    Tools::screenshot(view, "lomj_game_result.jpg", [&](const std::string& f) { got.push_back(f); });
    auto flash = scene->getChildByName("screenshot_flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), 10000);
    const auto size = engine::Director::getInstance()->getVisibleSize();
    // The picture is requested and written during the call, with no step taken; what waits for the
    // flash is the callback.
    ASSERT_EQ(engine::Screenshot::instance().requests().size(), 1u);
    const auto& req = engine::Screenshot::instance().requests()[0];
    EXPECT_EQ(req.what, "result_panel");
    EXPECT_EQ(req.width, static_cast<int>(size.width / 2));
    EXPECT_EQ(req.height, static_cast<int>(size.height / 2));
    EXPECT_TRUE(std::filesystem::exists(req.fullPath));

    steps(5, 0.1);
    EXPECT_TRUE(got.empty());  // still fading
    // At 0.7 s the flash has gone from the scene and the file name is handed over exactly as it
    // was passed in, without a folder.
    steps(2, 0.1);
    EXPECT_EQ(got, std::vector<std::string>{"lomj_game_result.jpg"});
    EXPECT_EQ(scene->getChildByName("screenshot_flash"), nullptr);

    // A picture that could not be saved is never handed over.
    Tools::screenshot(view, "../outside.jpg", [&](const std::string& f) { got.push_back(f); });
    // A full second, longer than the 0.7 s the good picture needed, so a late callback would show
    // up as a second entry.
    steps(10, 0.1);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(engine::Log::contains("not saved"));
}

}  // namespace

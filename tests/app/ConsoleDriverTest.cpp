// The console driver as a script sees it: lookups by name and path pick the
// front-most visible node, taps land on the node's centre, failures stop the
// script with a reason, and waits run the virtual clock.
#include "app/ConsoleDriver.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A node that reports its text and counts taps inside its box.
class Label : public engine::Node {
public:
    std::string text;
    int taps = 0;
    std::string getDisplayText() const override { return text; }
};

// Builds a 100 by 40 label under the parent and hooks a touch listener to it. The callbacks hold a
// raw pointer and so do not keep the label alive; the parent does, which lets callers ignore the
// returned pointer.
std::shared_ptr<Label> addLabel(engine::Node& parent, const std::string& name, const std::string& text,
                                engine::Vec2 at) {
    auto label = std::make_shared<Label>();
    label->setName(name);
    label->text = text;
    label->setContentSize({100, 40});
    label->setPosition(at);
    parent.addChild(label);
    auto listener = engine::EventListenerTouchOneByOne::create();
    Label* raw = label.get();
    // The touch is accepted by the label's world box, so nested labels are tested where they
    // appear on screen, not in their parent's coordinates.
    listener->onTouchBegan = [raw](engine::Touch* t, engine::Event*) {
        return raw->getWorldBoundingBox().containsPoint(t->getLocation());
    };
    listener->onTouchEnded = [raw](engine::Touch*, engine::Event*) { ++raw->taps; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, raw);
    return label;
}

class ConsoleDriverTest : public ::testing::Test {
protected:
    // The Director is a singleton, so it is reset before and after each test to keep scenes and
    // listeners from leaking between them. The zero step runs a frame without moving the clock,
    // which the wait test measures from zero.
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->step(0);
    }
    void TearDown() override { engine::Director::reset(); }

    std::shared_ptr<engine::Scene> scene;
    std::ostringstream out;
    // Must stay declared after out, because members are built in order and the driver is
    // constructed from that stream.
    app::ConsoleDriver driver{out};
};

TEST_F(ConsoleDriverTest, TapHitsTheFrontMostVisibleNodeOfThatName) {
    auto back = addLabel(*scene, "ok", "behind", {0, 0});
    auto panel = engine::Node::create();
    panel->setName("dialog");
    // Order 10 puts the dialog above the scene's other children, and the labels sit apart, so the
    // counters show which "ok" was picked.
    scene->addChild(panel, 10);
    auto front = addLabel(*panel, "ok", "in front", {300, 300});
    auto hidden = addLabel(*scene, "ok", "hidden", {600, 0});
    hidden->setVisible(false);

    ASSERT_TRUE(driver.runLine("tap ok"));
    EXPECT_EQ(front->taps, 1);
    EXPECT_EQ(back->taps, 0);
    EXPECT_EQ(hidden->taps, 0);

    // Hiding the panel leaves front's own flag untouched; the tap falling to back shows that a
    // hidden ancestor hides a node too.
    panel->setVisible(false);
    ASSERT_TRUE(driver.runLine("tap ok"));
    EXPECT_EQ(back->taps, 1);
}

TEST_F(ConsoleDriverTest, PathWalksNamesDownTheTree) {
    auto a = engine::Node::create();
    a->setName("a");
    scene->addChild(a);
    auto inA = addLabel(*a, "x", "in a", {0, 0});
    // Shares the name x but not the parent a, so only the path tells the two labels apart.
    auto outside = addLabel(*scene, "x", "outside", {500, 500});
    ASSERT_TRUE(driver.runLine("tap a/x"));
    EXPECT_EQ(inA->taps, 1);
    EXPECT_EQ(outside->taps, 0);
}

TEST_F(ConsoleDriverTest, FailuresStopTheScriptWithAReason) {
    addLabel(*scene, "title", "Welcome", {0, 0});
    // The comment and the blank line must pass without failing. The run breaks off at Goodbye
    // before reaching quit, which is why finished() is still false below.
    std::istringstream script("expect Welcome\n# comment\n\nexpect Goodbye\nquit\n");
    EXPECT_FALSE(driver.run(script));
    EXPECT_NE(out.str().find("FAILED: expected text \"Goodbye\""), std::string::npos);
    EXPECT_FALSE(driver.finished());

    // In order: no such node, an unknown command, a negative time, too few arguments for a node
    // that does exist, and a missing text.
    for (const char* bad : {"tap nothing", "frobnicate", "step -1", "drag title 1", "expect"})
        EXPECT_FALSE(driver.runLine(bad)) << bad;
}

TEST_F(ConsoleDriverTest, ShowListsVisibleNamedNodesWithTheirTexts) {
    addLabel(*scene, "title", "Welcome", {0, 0});
    addLabel(*scene, "secret", "Hidden", {0, 0})->setVisible(false);
    ASSERT_TRUE(driver.runLine("show"));
    EXPECT_NE(out.str().find("title \"Welcome\""), std::string::npos);
    EXPECT_EQ(out.str().find("Hidden"), std::string::npos);
}

TEST_F(ConsoleDriverTest, WaitRunsTheClockUntilTheTextShowsOrTheLimit) {
    auto label = addLabel(*scene, "status", "", {0, 0});
    // The text appears at 2 s of virtual time, well inside the limit of 5, so the clock must stop
    // within one thirtieth of a second of 2 rather than run on to the limit.
    label->scheduleOnce([raw = label.get()](float) { raw->text = "Ready"; }, 2.0, "later");
    ASSERT_TRUE(driver.runLine("wait Ready 5"));
    EXPECT_NEAR(engine::Director::getInstance()->getTotalTime(), 2.0, 1.0 / 30);
    EXPECT_FALSE(driver.runLine("wait Never 1"));
}

TEST_F(ConsoleDriverTest, TypeFillsAnEditBoxWithTheRestOfTheLine) {
    auto box = engine::EditBox::create({200, 40});
    box->setName("account");
    box->setMaxLength(10);
    scene->addChild(box);
    addLabel(*scene, "title", "Login", {0, 0});

    // The extra space after the name and the trailing ones are dropped, while the space inside
    // "guest 01" is kept.
    ASSERT_TRUE(driver.runLine("type account  guest 01  "));
    EXPECT_EQ(box->getText(), "guest 01");
    // The box allows 10 characters, so the last two of the 12 digits are cut; the new text also
    // replaces the old instead of being appended.
    ASSERT_TRUE(driver.runLine("type account 123456789012"));
    EXPECT_EQ(box->getText(), "1234567890");
    EXPECT_FALSE(driver.runLine("type title hello"));
}

TEST_F(ConsoleDriverTest, QuitEndsTheRunEarly) {
    // The second line would fail if it were run, so a true result shows that quit stopped the
    // script before it.
    std::istringstream script("quit\nexpect never\n");
    EXPECT_TRUE(driver.run(script));
    EXPECT_TRUE(driver.finished());
}

}  // namespace

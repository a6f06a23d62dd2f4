/*
 * Checks what actions do to a node's position, scale, rotation, opacity, colour, visibility and
 * picture as time passes. The tests start an action on a node, advance the clock with run or
 * director()->step, and compare the node's state at a chosen moment with a value worked out by
 * hand. A table covers plain, eased, jumping and curved motion; the later tests cover composition,
 * callbacks, stopping, and nodes that leave the scene or die while their actions run. Frame length
 * matters in several of them, because the outcome depends on what falls inside one frame.
 */
#include "EngineFixture.h"

#include "engine/ActionManager.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using enginetest::EngineFixture;

namespace {

class ActionTest : public EngineFixture {
protected:
    // gtest builds a new fixture object for each test, so the node starts with its default state
    // every time.
    std::shared_ptr<Node> node = Node::create();
    void SetUp() override {
        EngineFixture::SetUp();
        // The node must be on the scene, because actions of a node outside it do not advance, as
        // ActionsPauseOffTheSceneAndEndWithCleanup shows.
        scene->addChild(node);
    }
};

// One row of the value table: start the action from make on a fresh node, run for `at` seconds,
// then compare what read returns with expected.
struct ValueCase {
    const char* what;
    // A factory rather than a ready action, so that the action is built inside the loop, just
    // before it is started.
    std::function<std::shared_ptr<Action>()> make;
    double at;
    std::function<double(const Node&)> read;
    double expected;
};

// Curved paths are checked where the value can be derived. Two hops in one second put the top of
// the first at 0.25 s, so y is the full height of 50. The relative Bezier at t = 0.5 gives y = 3 *
// 0.25 * 0.5 * 100 + 3 * 0.5 * 0.25 * 100 = 75.
TEST_F(ActionTest, IntervalActionsHitExactValuesAtExactTimes) {
    auto x = [](const Node& n) { return double(n.getPositionX()); };
    auto y = [](const Node& n) { return double(n.getPositionY()); };
    // Opacity and colour are whole numbers that round: half of a fade from 255 is 127.5 and reads
    // 128, and green going from 255 to 100 is 177.5 halfway and reads 178. Easing bends the
    // progress before the move uses it: cubic out at half is 1 - 0.5^3 = 0.875, exponential out is
    // 1 - 2^-5 = 0.96875, and back out passes the target at about 1.0877 before it returns. The
    // rows that read at the full duration demand the exact target, with no remainder from the
    // curve.
    const std::vector<ValueCase> cases = {
        {"move to, halfway", [] { return MoveTo::create(1.0, {100, 50}); }, 0.5, x, 50},
        {"move to, end", [] { return MoveTo::create(0.3, {0.7f, 0}); }, 0.3, x, double(0.7f)},
        {"move by", [] { return MoveBy::create(0.5, {0, -40}); }, 0.5, y, -40},
        {"scale to", [] { return ScaleTo::create(0.168, 1.04f); }, 0.168,
         [](const Node& n) { return double(n.getScale()); }, double(1.04f)},
        {"scale by", [] { return ScaleBy::create(1, 3); }, 0.5, [](const Node& n) { return double(n.getScale()); }, 2},
        {"rotate by accumulates past 360", [] { return Repeat::create(RotateBy::create(0.7, 360), 2); }, 1.4,
         [](const Node& n) { return double(n.getRotation()); }, 720},
        {"fade out", [] { return FadeOut::create(0.2); }, 0.1, [](const Node& n) { return double(n.getOpacity()); }, 128},
        {"fade to", [] { return FadeTo::create(0.5, 0); }, 0.5, [](const Node& n) { return double(n.getOpacity()); }, 0},
        {"tint to", [] { return TintTo::create(1, 0, 100, 255); }, 0.5, [](const Node& n) { return double(n.getColor().g); }, 178},
        {"tint by clamps", [] { return TintBy::create(1, -300, 0, 0); }, 1, [](const Node& n) { return double(n.getColor().r); }, 0},
        {"jump by: top of the first hop", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 0.25, y, 50},
        {"jump by: lands", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 1, x, 100},
        {"jump to", [] { return JumpTo::create(0.5, {30, 40}, 50, 3); }, 0.5, y, 40},
        {"bezier to ends on its end point",
         [] { return BezierTo::create(0.25, {{10, 100}, {90, 100}, {100, 0}}); }, 0.25, x, 100},
        {"bezier by at half", [] { return BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}); }, 0.5, y, 75},
        {"cubic out at half", [] { return EaseCubicActionOut::create(MoveTo::create(1, {100, 0})); }, 0.5, x, 87.5},
        {"cubic in at half", [] { return EaseCubicActionIn::create(MoveTo::create(1, {100, 0})); }, 0.5, x, 12.5},
        {"back out overshoots", [] { return EaseBackOut::create(MoveTo::create(1, {100, 0})); }, 0.5, x, 108.77},
        {"back in ends exact", [] { return EaseBackIn::create(MoveTo::create(1, {100, 0})); }, 1, x, 100},
        {"exponential out at half", [] { return EaseExponentialOut::create(MoveTo::create(4.2, {100, 0})); }, 2.1, x, 96.875},
        {"exponential out ends exact", [] { return EaseExponentialOut::create(MoveTo::create(4.2, {100, 0})); }, 4.2, x, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node for each row keeps one row's scale, colour or position from becoming the next
        // row's starting point.
        auto n = Node::create();
        scene->addChild(n);
        n->runAction(c.make());
        run(c.at);
        // The tolerance of 0.01 absorbs float error yet is tight enough that an opacity of 127
        // instead of 128 fails.
        EXPECT_NEAR(c.read(*n), c.expected, 0.01);
        n->removeFromParent();
    }
}

TEST_F(ActionTest, SequenceRunsChildrenInOrderEvenWhenOneFrameCoversThemAll) {
    // Each callback records x at the moment it fires, so the list shows both the order and how far
    // the moves had got.
    std::vector<std::string> seen;
    node->runAction(Sequence::create(MoveTo::create(0.5, {10, 0}),
                                     CallFunc::create([&] { seen.push_back("x=" + std::to_string(int(node->getPositionX()))); }),
                                     MoveBy::create(0.5, {10, 0}),
                                     CallFunc::create([&] { seen.push_back("x=" + std::to_string(int(node->getPositionX()))); })));
    // One frame of 5 s covers the whole 1 s sequence. The first callback must still see x=10, so
    // the first move has to reach its end before the callback runs and the second move starts
    // after it.
    director()->step(5);
    EXPECT_THAT(seen, testing::ElementsAre("x=10", "x=20"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackFiresAtItsExactTimeInASequence) {
    // -1 means not fired yet, since the director's total time does not go below zero here.
    double firedAt = -1;
    node->runAction(Sequence::create(DelayTime::create(1.5), CallFunc::create([&] { firedAt = director()->getTotalTime(); })));
    // 89 frames of 1/60 s end at about 1.483 s, just short of the delay; the 90th reaches 1.5 s
    // and must fire the callback in that same frame.
    run(89.0 / 60);
    EXPECT_EQ(firedAt, -1);
    director()->step(1.0 / 60);
    EXPECT_NEAR(firedAt, 1.5, 1e-9);
}

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsItsLongest) {
    node->runAction(Spawn::create(MoveTo::create(1, {100, 0}), FadeOut::create(0.5)));
    // At 0.5 s the fade is complete while the move is half done, and the spawn has to stay alive
    // for the move's remaining half.
    run(0.5);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    run(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatAndRepeatForeverCountTheirRuns) {
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.2), CallFunc::create([&] { ++calls; })), 3));
    // Three rounds take 0.6 s, so the remaining 1.4 s would reveal a fourth run.
    run(2);
    EXPECT_EQ(calls, 3);

    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.2), CallFunc::create([&] { ++ticks; }))));
    // The fifth tick falls exactly at 1.0 s and the tenth at 2.0 s. The counts hold only if time
    // left over from one round carries into the next instead of being lost.
    run(1.0);
    EXPECT_EQ(ticks, 5);
    run(1.0);
    EXPECT_EQ(ticks, 10);
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibilityShowHideAct) {
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    // Two blinks in 1 s make periods of 0.5 s, each hidden first and shown second. The samples at
    // 0.2, 0.4, 0.6 and 0.8 s land in alternate halves, clear of the switching points.
    for (int i = 0; i < 4; ++i) {
        run(0.2, 0.05);
        seen.push_back(node->isVisible());
    }
    // This reaches the end of the blink, where the visibility from before it must be back.
    run(0.2, 0.05);
    EXPECT_THAT(seen, testing::ElementsAre(false, true, false, true));
    EXPECT_TRUE(node->isVisible());
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(1), Show::create()));
    // Hide takes no time, so a single short frame already shows its effect while the delay holds
    // Show back.
    director()->step(0.1);
    EXPECT_FALSE(node->isVisible());
    run(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, StopByTagByHandleAndAll) {
    auto a = node->runAction(MoveBy::create(1, {100, 0}));
    auto b = RotateBy::create(1, 90);
    b->setTag(7);
    node->runAction(b);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), b);
    node->stopActionByTag(7);
    node->stopAction(a);
    // The fade was neither tagged nor stopped by handle, so its finishing proves that the two
    // stops hit just their own targets.
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getOpacity(), 0);

    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(ScaleTo::create(1, 2));
    run(0.5);
    // Stopping leaves the values reached so far: halfway is x = 50 and scale 1 + (2 - 1) * 0.5 =
    // 1.5, and neither jumps to its end nor returns to its start.
    node->stopAllActions();
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5);
}

TEST_F(ActionTest, ActionsPauseOffTheSceneAndEndWithCleanup) {
    auto loose = Node::create();
    loose->runAction(MoveBy::create(1, {100, 0}));
    run(1);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0) << "off the scene";
    scene->addChild(loose);
    run(0.5);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 50);
    // Passing false removes the node without cleanup: the action is kept but paused, and goes on
    // from 50 when the node is added again, reaching 75 after another 0.25 s.
    loose->removeFromParent(false);
    run(1);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 50);
    scene->addChild(loose);
    run(0.25);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 75);
    // Without the argument the removal also cleans up, so the move is gone and adding the node
    // again does not revive it.
    loose->removeFromParent();
    scene->addChild(loose);
    run(1);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 75);
}

TEST_F(ActionTest, NodeDestroyedByItsOwnSequenceRunsNothingAfter) {
    int after = 0;
    // The weak pointer watches the node without keeping it alive.
    std::weak_ptr<Node> weak = node;
    node->runAction(Sequence::create(DelayTime::create(0.1), RemoveSelf::create(), CallFunc::create([&] { ++after; }),
                                     MoveBy::create(1, {5, 5})));
    auto child = Node::create();
    node->addChild(child);
    // The child's next tick is due at 0.1 s, the moment its parent is removed, so an unchanged
    // count also shows that removal silences the actions of the subtree.
    child->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.05), CallFunc::create([&] { ++after; }))));
    child.reset();
    // With the fixture's pointer dropped, RemoveSelf gives up the scene's hold and the node dies
    // in the middle of its own sequence.
    node.reset();
    run(0.09);
    int before = after;
    run(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, before);
}

TEST_F(ActionTest, CallbackThatStopsAllActionsOfItsNodeEndsTheWalk) {
    int later = 0;
    // The first callback stops everything while the spawn is still going through its children. The
    // second child must not run, and neither must the separate sequence started below.
    node->runAction(Spawn::create(CallFunc::create([&] { node->stopAllActions(); }),
                                  CallFunc::create([&] { ++later; })));
    node->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++later; })));
    run(1);
    EXPECT_EQ(later, 0);
}

TEST_F(ActionTest, ActionStartedDuringAFrameCountsFromTheEndOfThatFrame) {
    node->scheduleOnce([&](float) { node->runAction(MoveTo::create(0.5, {100, 0})); }, 0.5, "start");
    // The timer fires in the second frame of 0.25 s. Were that frame's time charged to the new
    // action, x would already be 50 here instead of 0.
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    run(0.25, 0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    run(0.25, 0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

}  // namespace

namespace {

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsDelay) {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (int i = 1; i <= 3; ++i)
        frames.push_back(std::make_shared<SpriteFrame>("dice/" + std::to_string(i) + ".png", nullptr,
                                                       SpriteFrame::Box{0, 0, 80, 80}, false, 0, 0, 80, 80));
    auto sprite = Sprite::create();
    scene->addChild(sprite);
    // Three frames of 0.08 s shown twice last 0.48 s in all.
    auto animate = Animate::create(Animation::create(frames, 0.08f, 2));
    sprite->runAction(animate);
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        // The first picture shows from the start, so after one delay the second is up. The sixth
        // step reaches the end of the animation, which stays on its last picture instead of
        // wrapping round to the first.
        director()->step(0.08);
        shown.push_back(sprite->getTexturePath());
    }
    EXPECT_THAT(shown, testing::ElementsAre("dice/2.png", "dice/3.png", "dice/1.png", "dice/2.png", "dice/3.png",
                                            "dice/3.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(80, 80));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

}  // namespace

#include "EngineFixture.h"

#include "engine/InstantActions.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

#include <gmock/gmock.h>

#include <vector>

using engine::Node;
using engine::Scheduler;
using enginetest::EngineFixture;

namespace {

class SchedulerTest : public EngineFixture {
protected:
    std::vector<double> fireTimes;
    std::function<void(float)> recordTime() {
        return [this](float) { fireTimes.push_back(director()->getTotalTime()); };
    }
};

struct TimerCase {
    const char* what;
    double interval;
    unsigned repeat;
    double delay;
    double frame;
    std::vector<double> expected;
};

TEST_F(SchedulerTest, FiresAtExactVirtualTimes) {
    const std::vector<TimerCase> cases = {
        {"interval, forever", 0.5, Scheduler::kRepeatForever, 0, 0.1, {0.5, 1.0, 1.5, 2.0}},
        {"repeat 2 after a delay", 0.5, 2, 0.3, 0.1, {0.3, 0.8, 1.3}},
        {"once after a delay", 0, 0, 1.2, 0.1, {1.2}},
        {"sixtieths add up to whole seconds", 1.0f, Scheduler::kRepeatForever, 0, 1.0 / 60, {1.0, 2.0}},
        {"a long frame fires each interval it covers", 0.2, 3, 0, 1.0, {1.0, 1.0, 1.0, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::reset();
        fireTimes.clear();
        auto target = std::make_shared<int>(0);
        director()->getScheduler()->schedule(recordTime(), target.get(), c.interval, c.repeat, c.delay, false, "k");
        run(2.0 + 1e-6, c.frame);
        ASSERT_EQ(fireTimes.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(fireTimes[i], c.expected[i], 1e-6);
    }
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityBeforeIntervalTimers) {
    std::vector<std::string> order;
    auto* s = director()->getScheduler();
    int a = 0, b = 0, c = 0;
    s->schedule([&](float) { order.push_back("timer"); }, &a, 0, false, "t");
    s->scheduleUpdate([&](float) { order.push_back("late"); }, &b, 5, false);
    s->scheduleUpdate([&](float dt) { order.push_back("early" + std::to_string(static_cast<int>(dt * 100))); }, &c, -1, false);
    director()->step(0.25);
    EXPECT_THAT(order, testing::ElementsAre("early25", "late", "timer"));
}

TEST_F(SchedulerTest, TimerAddedDuringAFrameStartsCountingAfterIt) {
    auto* s = director()->getScheduler();
    int owner = 0;
    s->scheduleOnce(
        [&](float) { s->scheduleOnce(recordTime(), &owner, 0.5f, "inner"); }, &owner, 0.5f, "outer");
    run(2.0, 0.25);
    ASSERT_EQ(fireTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(fireTimes[0], 1.0);
}

TEST_F(SchedulerTest, UnschedulingAndRescheduleInsideCallbacksAreSafe) {
    auto* s = director()->getScheduler();
    int owner = 0;
    int selfCalls = 0, otherCalls = 0;
    s->schedule([&](float) {
        ++selfCalls;
        s->unschedule("self", &owner);
        s->unschedule("other", &owner);
    }, &owner, 0.1f, false, "self");
    s->schedule([&](float) { ++otherCalls; }, &owner, 0.1f, false, "other");
    run(1.0, 0.1);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_FALSE(s->isScheduled("self", &owner));

    auto id = s->scheduleHandle([&](float) { ++otherCalls; }, 0.5f, false);
    run(1.0, 0.1);
    s->unscheduleHandle(id);
    run(1.0, 0.1);
    EXPECT_EQ(otherCalls, 2);
}

TEST_F(SchedulerTest, NodeTimersPauseOffTheSceneAndNeverRunAfterDestruction) {
    int ticks = 0;
    auto node = Node::create();
    node->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    run(1.0);
    EXPECT_EQ(ticks, 0) << "not on the running scene yet";

    scene->addChild(node);
    run(1.0);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent(false);  // off the scene, timers kept
    run(1.0);
    EXPECT_EQ(ticks, 2);
    scene->addChild(node);
    run(0.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(node->isScheduled("tick"));

    node->removeFromParent();  // with cleanup
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node);
    run(1.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, TargetDestroyedInsideItsOwnCallbackStopsItsTimers) {
    int first = 0, second = 0;
    auto node = Node::create();
    scene->addChild(node);
    Node* raw = node.get();
    node->schedule([&, raw](float) {
        ++first;
        raw->removeFromParent();  // the scene held the only reference
    }, 0.1f, "a");
    node->schedule([&](float) { ++second; }, 0.1f, "b");
    std::weak_ptr<Node> weak = node;
    node.reset();
    run(1.0, 0.1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, ANewNodeAtAFreedAddressIsNotPausedByAnOldMark) {
    int ticks = 0;
    {
        auto old = Node::create();
        old->schedule([](float) {}, 1, "x");  // marks it paused (off the scene)
    }
    auto fresh = Node::create();
    scene->addChild(fresh);
    fresh->schedule([&](float) { ++ticks; }, 0.1f, "t");
    run(0.3, 0.1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace

namespace {

TEST_F(SchedulerTest, FailingCallbacksAreLoggedAndTheClockGoesOn) {
    int ticks = 0;
    auto node = Node::create();
    scene->addChild(node);
    node->schedule([](float) { throw std::runtime_error("bad tick"); }, 0.1, "bad");
    node->schedule([&](float) { ++ticks; }, 0.1, "good");
    node->runAction(engine::CallFunc::create([] { throw std::runtime_error("bad call"); }));
    run(0.3, 0.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(engine::Log::contains("timer 'bad' failed: bad tick"));
    EXPECT_TRUE(engine::Log::contains("action failed: bad call"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->unschedule("good");
    EXPECT_FALSE(node->isScheduled("good"));
    EXPECT_EQ(director()->getScheduler()->timerCount(), 1u);
}

}  // namespace

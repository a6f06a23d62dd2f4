/*
 * Checks how the director changes scenes, orders the work within a frame and resets. Replace, push
 * and pop just queue a change; the next step carries it out, which is why the tests call step
 * after them, often with zero time. JournalScene writes its life-cycle events to a shared journal,
 * so a test can compare the exact order across two scenes. The last tests pin the order of queue,
 * timers and actions, and the state after a reset.
 */
#include "EngineFixture.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/InstantActions.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "engine/TransitionScene.h"

#include <gmock/gmock.h>

using engine::Director;
using engine::Scene;
using enginetest::EngineFixture;

namespace {


// Writes "name:event" for each life-cycle hook and for its own destruction, so the order of events
// and the moment a scene is freed can be read from one list.
class JournalScene : public Scene {
public:
    JournalScene(std::string n, std::vector<std::string>* j) : journal_(j) { setName(std::move(n)); }
    ~JournalScene() override { journal_->push_back(getName() + ":destroyed"); }
    void onEnter() override { journal_->push_back(getName() + ":enter"); }
    void onExit() override { journal_->push_back(getName() + ":exit"); }
    void onEnterTransitionDidFinish() override { journal_->push_back(getName() + ":ready"); }

private:
    // Not owned; it is written to even in the destructor, so it has to live longer than the scene.
    std::vector<std::string>* journal_;
};

// The journal outlives the scenes, which the tear-down's reset destroys.
class DirectorTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, VisibleSizeKeepsTheDesignHeightForEveryAspect) {
    struct Case { float w, h, visibleWidth; };
    // The width follows from the fixed height: 768 * 2340 / 1080 = 1664. For 1920x1080 the result
    // is 1365.33 and a whole 1365 is expected.
    for (auto c : {Case{1364, 768, 1364}, Case{1024, 768, 1024}, Case{2048, 1536, 1024}, Case{2340, 1080, 1664},
                   Case{1920, 1080, 1365}}) {
        director()->setFrameSize(c.w, c.h);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().width, c.visibleWidth) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(director()->getVisibleSize().height, 768);
        EXPECT_EQ(director()->getWinSize(), director()->getVisibleSize());
    }
}

TEST_F(DirectorTest, ASceneReplacedInsideACallbackStaysAliveUntilTheCallbackReturns) {
    auto first = std::make_shared<JournalScene>("first", &journal);
    director()->replaceScene(first);
    // Carries out the queued change; the clear then drops the entries this caused.
    director()->step(0);
    journal.clear();

    bool aliveAfterReplace = false;
    std::weak_ptr<Scene> weakFirst = first;
    first->addChild(engine::Node::create());
    director()->getEventDispatcher()->addCustomEventListener("login", [&](engine::EventCustom*) {
        director()->replaceScene(std::make_shared<JournalScene>("second", &journal));
        // Inside the callback the old scene must be both alive and still the running one, since
        // code further up the stack may belong to it.
        aliveAfterReplace = !weakFirst.expired() && director()->getRunningScene() == weakFirst.lock();
    });
    // Leaves the director as the scene's owner, so the scene's destruction shows when the director
    // lets go.
    first.reset();
    director()->getEventDispatcher()->dispatchCustomEvent("login");
    EXPECT_TRUE(aliveAfterReplace);
    EXPECT_TRUE(director()->hasPendingSceneChange());
    EXPECT_TRUE(journal.empty());

    director()->step(1.0 / 60);
    // The old scene leaves and is freed before the new one enters, so the two do not overlap.
    EXPECT_THAT(journal, testing::ElementsAre("first:exit", "first:destroyed", "second:enter", "second:ready"));
    EXPECT_EQ(director()->getRunningScene()->getName(), "second");
}

TEST_F(DirectorTest, PushPausesTheSceneBelowAndPopResumesIt) {
    auto base = std::make_shared<JournalScene>("base", &journal);
    director()->replaceScene(base);
    director()->step(0);
    int ticks = 0;
    // Scheduled before the push, so the timer exists while the scene is covered; it would tick ten
    // times in the second below if it were not paused.
    base->schedule([&](float) { ++ticks; }, 0.1f, "t");
    director()->pushScene(std::make_shared<JournalScene>("top", &journal));
    director()->step(0);
    journal.clear();
    run(1.0, 0.1);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(base->isRunning());

    director()->popScene();
    // The pop takes effect at the start of this step, early enough for the base's timer to receive
    // the step's 0.1 s. That gives exactly one tick, and the covered second is not made up.
    director()->step(0.1);
    EXPECT_THAT(journal, testing::ElementsAre("top:exit", "top:destroyed", "base:enter", "base:ready"));
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, TransitionDelaysEnterTransitionDidFinish) {
    director()->replaceScene(engine::TransitionMoveInB::create(0.3, std::make_shared<JournalScene>("game", &journal)));
    director()->step(0);
    // The incoming scene enters as soon as the transition starts, but its ready event waits for
    // the full 0.3 s. The outgoing scene is the fixture's own and keeps no journal.
    EXPECT_THAT(journal, testing::ElementsAre("game:enter"));
    run(0.2, 0.1);
    EXPECT_EQ(journal.size(), 1u);
    run(0.1, 0.1);
    EXPECT_THAT(journal, testing::ElementsAre("game:enter", "game:ready"));
    // Once finished, the transition has handed over to the scene it wrapped.
    EXPECT_EQ(director()->getRunningScene()->getName(), "game");
}

TEST_F(DirectorTest, StepDrainsTheQueueThenTimersThenActions) {
    std::vector<std::string> order;
    auto node = engine::Node::create();
    scene->addChild(node);
    // Registered in the reverse of the expected order, so the result can only come from the phases
    // of a step and not from the order of registration.
    node->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));
    node->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    engine::MainThreadQueue::instance().post([&] { order.push_back("queue"); });
    director()->step(1.0 / 60);
    EXPECT_THAT(order, testing::ElementsAre("queue", "timer", "action"));
    EXPECT_NEAR(director()->getTotalTime(), 1.0 / 60, 1e-12);
}

TEST_F(DirectorTest, ResetGivesAFreshEngine) {
    director()->setAnimationInterval(1.0 / 30);
    director()->setFrameSize(1024, 768);
    scene->schedule([](float) {}, 1, "t");
    director()->getEventDispatcher()->addCustomEventListener("x", [](engine::EventCustom*) {});
    // Moves the total time away from 0, so that the check after the reset means something; the
    // lines above do the same for interval, size, timers and listeners.
    run(1.0);
    Director::reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getTotalTime(), 0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    // The frame size set above would give a width of 1024, so 1364 shows that the default is back.
    EXPECT_FLOAT_EQ(director()->getWinSize().width, 1364);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u);
}

}  // namespace

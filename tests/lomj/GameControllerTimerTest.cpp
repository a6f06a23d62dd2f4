// The controller's 0.2 s tick and its timer tasks.
#include "GameControllerFixture.h"

namespace game_controller_test {
namespace {

// With a 0.2 s tick, a task of 0.8 s is due on the fourth step. The test then covers two ways for
// a pending task to be lost: the view's exit and the release of the controller.
TEST_F(GameControllerTest, TheTrusteeDiscardFiresOnTimeAndNeverAfterTheViewExits) {
    controller->onViewEnter();
    std::vector<std::string> fired;
    controller->addTimerTask(0.8, [&](const std::any&) { fired.push_back("discard"); }, "autoOutCard");
    for (int i = 0; i < 3; ++i) step(0.2);
    EXPECT_TRUE(fired.empty());  // 0.6 s: not yet
    step(0.2);
    EXPECT_EQ(fired, std::vector<std::string>{"discard"});
    EXPECT_EQ(controller->timerTaskCount(), 0u);  // one-shot
    step(1.0);
    EXPECT_EQ(fired.size(), 1u);

    // Due after two ticks, but the view exits first; the ten steps that follow cover 2 s, well
    // past its time.
    controller->addTimerTask(0.4, [&](const std::any&) { fired.push_back("late"); }, "autoOutCard");
    controller->onViewExit();
    EXPECT_FALSE(controller->isTicking());
    for (int i = 0; i < 10; ++i) step(0.2);
    EXPECT_EQ(fired.size(), 1u);

    // Released with the run: the schedule goes with the controller.
    controller->onViewEnter();
    // The weak pointer shows that the fixture and the game instance were the last owners. If the
    // running schedule held a strong reference, the controller would outlive both and keep
    // ticking.
    std::weak_ptr<GameController> weak = controller;
    controller.reset();
    tazu().gameInstance.reset();
    EXPECT_TRUE(weak.expired());
    for (int i = 0; i < 10; ++i) step(0.2);
    EXPECT_EQ(fired.size(), 1u);
}

// All three tasks are due in the first tick (0.2, 0.0 and 0.1 s) and run in the order they were
// added, not by their delay. Ids count up from 1, so removing 3 hits the third task. One added
// during a tick waits for the next even with no delay, so a task that adds itself again cannot
// loop within one tick.
TEST_F(GameControllerTest, TasksDueInOneTickFireInOrderAndRemovalsTakeEffectAtOnce) {
    std::vector<std::string> fired;
    controller->addTimerTask(0.2, [&](const std::any& d) { fired.push_back(std::any_cast<std::string>(d)); },
                             std::nullopt, std::string("first"));
    controller->addTimerTask(0.0, [&](const std::any&) {
        fired.push_back("second");
        controller->removeTimerTask(3);                                    // due this tick: never fires
        controller->addTimerTask(0, [&](const std::any&) { fired.push_back("added"); });  // next tick
    });
    controller->addTimerTask(0.1, [&](const std::any&) { fired.push_back("removed"); });
    controller->countDownTimer(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    controller->countDownTimer(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "added"}));
}

// Removal by tag takes both tasks that share it, and an unknown tag or id changes nothing. Three
// ticks run the repeating task three times. Its id is still 3 after the first two tasks are gone.
TEST_F(GameControllerTest, TasksGoByTagAndByIdAndRepeatingOnesStay) {
    int autoOut = 0, repeat = 0;
    controller->addTimerTask(0.2, [&](const std::any&) { ++autoOut; }, "autoOutCard");
    controller->addTimerTask(0.2, [&](const std::any&) { ++autoOut; }, "autoOutCard");
    controller->addTimerTask(0.2, [&](const std::any&) { ++repeat; }, "other", {}, true);
    controller->removeTimerTaskByTag("autoOutCard");
    controller->removeTimerTaskByTag("nothing");
    controller->removeTimerTask(99);
    for (int i = 0; i < 3; ++i) controller->countDownTimer(0.2);
    EXPECT_EQ(autoOut, 0);
    EXPECT_EQ(repeat, 3);
    controller->removeTimerTask(3);
    controller->countDownTimer(0.2);
    EXPECT_EQ(repeat, 3);
}

// The first task drops both owners while countDownTimer is still on the call stack. The tick must
// therefore stop there: going on to the second task would work on a destroyed controller.
TEST_F(GameControllerTest, ATaskThatEndsTheRunStopsTheTick) {
    int after = 0;
    controller->addTimerTask(0, [&](const std::any&) {
        controller.reset();
        tazu().gameInstance.reset();
    });
    controller->addTimerTask(0, [&](const std::any&) { ++after; });
    controller->countDownTimer(0.2);  // the controller is gone when the first task returns
    EXPECT_EQ(after, 0);
}

// The first 30 s show that the fixture's init was at 1'000'000. The hand starts at 1'000'030 and
// reads 0; its end at 1'000'050 would read 20 without a restart. Setting the clock to 1'000'040 is
// 10 s before that end, and the result is held at 0.
TEST_F(GameControllerTest, SceneTimeRestartsAtInitStartAndEnd) {
    auto& clock = engine::WallClock::instance();
    clock.set(1'000'030);
    EXPECT_EQ(controller->getClient()->getSceneTime(), 30);
    sitAtFreeTable();
    startHand(0);
    EXPECT_EQ(controller->getClient()->getSceneTime(), 0);
    clock.set(1'000'050);
    deliver(GameEndPacket{});
    EXPECT_EQ(controller->getClient()->getSceneTime(), 0);
    clock.set(1'000'040);  // a clock set back never gives a negative time
    EXPECT_EQ(controller->getClient()->getSceneTime(), 0);
}

}  // namespace
}  // namespace game_controller_test

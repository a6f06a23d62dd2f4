// The task dialog as the daily chain's "task" entry: closing it, by any
// means, ends the entry only after it has left, and the next entry opens.
#include "hall/ui/TaskLayer.h"

#include "HallUiFixture.h"
#include "engine/InputInjector.h"
#include "engine/WallClock.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallPopUpChain.h"
#include "native/ConfigMgr.h"
#include "native/NativeContext.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"

namespace {

using hall::TaskLayer;

class TaskLayerTest : public halltest::HallUiFixture {
protected:
    void SetUp() override {
        HallUiFixture::SetUp();
        // The wall clock is pinned so that the test does not depend on the real date; TearDown
        // gives the real clock back.
        engine::WallClock::instance().set(1798718400);
        native_ = std::make_unique<native::NativeContext>();
        native::theConfigMgr->SetCurrentUserId(1001);
        native::theConfigMgr->SetSwitchOptions(hall::HallConstants::SWITCH_OPT_POPUP_HIDE | hall::HallConstants::SWITCH_OPT_SIGN_HIDE);
        native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_TASK, true);
        native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_ACTIVITY, false);
        native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_LOTTERY, true);
        hall::createConfigMgr();
        TaskLayer::registerScreen();
        // Takes the place of the lottery screen and counts how often it is opened, which shows
        // when the chain moves on past the task entry.
        hall::ScreenRegistry::instance().add(hall::HallPopUpChain::kLotteryLayer, [this](const hall::HubArgs&) {
            ++lotteries_;
            return engine::Node::create();
        });
    }
    // The base fixture goes first, while the native objects it may still reach exist; the context
    // and the clock follow.
    void TearDown() override {
        HallUiFixture::TearDown();
        native_.reset();
        engine::WallClock::reset();
    }
    // Starts the chain by a login followed by the pop-up event, then returns the first task dialog
    // among the scene's children, or null if the chain opened something else.
    std::shared_ptr<engine::Node> openTaskFromTheChain() {
        hall::theHallEventMgr->onLoginSuccess();
        hall::theHallEventMgr->PopUpEvent();
        run(0.02);
        for (const auto& child : scene->getChildren())
            if (std::dynamic_pointer_cast<TaskLayer>(child)) return child;
        return nullptr;
    }

    std::unique_ptr<native::NativeContext> native_;
    int lotteries_ = 0;
};

TEST_F(TaskLayerTest, ClosingEndsTheTaskEntryOnceTheDialogHasLeft) {
    const std::function<void(engine::Node&)> closers[] = {
        [](engine::Node& d) { engine::InputInjector::tapNode(*hall::GameClientLibUtil::seekChildByName(d.shared_from_this(), "back_btn")); },
        [](engine::Node&) { engine::InputInjector::pressBack(); },
        [](engine::Node&) { engine::InputInjector::tap({5, 5}); },
    };
    int day = 0;
    for (const auto& close : closers) {
        // The day is counted up before use, so the three closers run one, two and three days after
        // the pinned time. A daily chain would otherwise have nothing new to offer on the second
        // pass.
        engine::WallClock::instance().set(1798718400 + 86400.0 * ++day);
        // Cleared on every pass, so that the 1 expected below comes from this closer.
        lotteries_ = 0;
        auto dialog = openTaskFromTheChain();
        ASSERT_NE(dialog, nullptr);
        // Confirms that the task is the entry in progress, since the later change to the lottery
        // means nothing without it.
        ASSERT_EQ(hall::theHallEventMgr->popUpChain().queue().front().event, "task");
        close(*dialog);
        EXPECT_EQ(lotteries_, 0) << "the next entry waits for the pop-out";
        run(0.5);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(lotteries_, 1);
        EXPECT_EQ(hall::theHallEventMgr->popUpChain().queue().front().event, "lottery");
    }
}

}  // namespace

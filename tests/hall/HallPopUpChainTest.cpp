// The login handling and the daily pop-up chain on a fresh native core: the
// order of the login steps, entries opening one after another as each
// closes, daily and once-only markers, skipped screens, and dialogs outside
// the chain leaving it alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/WallClock.h"
#include "engine/HttpRequestTestServer.h"
#include "hall/TazuApiTestSupport.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/config/UserDefaultKeys.h"
#include "native/AppDelegateBase.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallPopUpChain.h"
#include "native/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeContext.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"

namespace {

using Chain = hall::HallPopUpChain;

constexpr double kDay = 24 * 3600;
// The value is 43200 seconds past a UTC midnight, so steps of whole days land at the same hour,
// far from the change of date.
constexpr double kNoonOfADay = 1798718400;  // a fixed wall-clock time

class HallPopUpChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::FileUtils::reset();
        engine::MainThreadQueue::instance().clear();
        dir_ = std::filesystem::temp_directory_path() / ("tazu-popup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string());
        // The clock is pinned before the core and the hall globals are built, so the daily markers
        // depend on the test's date and not on the real one.
        engine::WallClock::instance().set(kNoonOfADay);
        engine::Director::reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->step(0);
        native_ = std::make_unique<native::NativeContext>();
        native::theConfigMgr->SetCurrentUserId(1001);
        // Despite its name, this bit has to be set for the chain to queue anything: with the
        // switches at 0 the queue stays empty after a login.
        native::theConfigMgr->SetSwitchOptions(hall::HallConstants::SWITCH_OPT_POPUP_HIDE);
        // Each flag admits one kind of entry. With these on, a login queues all five: signIn,
        // activity, task, lottery and guide.
        for (int id : {native::CONFIG_BOOL_SHOW_ACTIVITY, native::CONFIG_BOOL_SHOW_TASK, native::CONFIG_BOOL_SHOW_LOTTERY})
            native::theConfigMgr->SetBoolConfig(id, true);

        hall::resetHallGlobals();
        hall::createHallDataMgr();
        hall::createConfigMgr();
        hall::createHallEventMgr();
        for (const char* path : {Chain::kSignInLayer, Chain::kActivityLayer, Chain::kTaskLayer, Chain::kLotteryLayer,
                                 Chain::kGuideLayer, Chain::kGuestGuideLayer})
            registerScreen(path);
    }

    void TearDown() override {
        // The hall globals are released before the native core that was there when they were made,
        // and the real clock returns for later tests.
        hall::resetHallGlobals();
        native_.reset();
        engine::Director::reset();
        engine::WallClock::reset();
        std::filesystem::remove_all(dir_);
        engine::Log::setEcho(true);
    }

    void registerScreen(const std::string& path) {
        // The factory notes the path and returns a bare node, so the order of openings can be
        // checked without real dialogs. It captures the fixture, so it must not be called once the
        // test is over.
        hall::ScreenRegistry::instance().add(path, [this, path](const hall::HubArgs&) -> std::shared_ptr<engine::Node> {
            opened_.push_back(path);
            return engine::Node::create();
        });
    }

    hall::HallEventMgr& hub() { return *hall::theHallEventMgr; }
    Chain& chain() { return hub().popUpChain(); }

    // A login, then a hall scene shown.
    void loginAndShowHall() {
        // Login only fills the queue. Showing the hall is what opens the first entry, so the two
        // calls have to come in this order.
        hub().onLoginSuccess();
        hub().PopUpEvent();
    }
    // The time is worked out from the fixed noon each time: the first call gives noon plus 86400
    // seconds, the second plus 172800.
    void nextDay() { engine::WallClock::instance().set(kNoonOfADay + kDay * ++days_); }

    std::filesystem::path dir_;
    std::unique_ptr<native::NativeContext> native_;
    std::vector<std::string> opened_;
    int days_ = 0;
};

TEST_F(HallPopUpChainTest, LoginStepsRunInOrderAndTheLoginIsAnnouncedWithSettingsLoaded) {
    hall::theConfigMgr->_lastHallScene = 7;  // stale value of an earlier user
    hall::theHallDataMgr->BankWealth = 55;
    // The owner only serves as an identity and a lifetime, so any shared pointer will do. It must
    // live until the login has run.
    auto owner = std::make_shared<int>(0);
    bool announced = false;
    hub().registerUiHandler(hall::HallEventType::EVENT_LOGIN_SUCCESS, owner, [&](const hall::HubArgs&) {
        announced = true;
        EXPECT_EQ(hall::theHallDataMgr->BankWealth, 0) << "store emptied first";
        EXPECT_EQ(chain().queue().size(), 5u) << "pop-ups queued before the announcement";
        EXPECT_EQ(hall::theConfigMgr->_lastHallScene, 0) << "per-user settings loaded before the announcement";
        // The bank request may only go out after the announcement. It is absent here and found
        // once onLoginSuccess() has returned.
        EXPECT_FALSE(native::theNativeControl->wasCalled("PlazaSession::SendGetUserBankWealth"));
    });
    hub().onLoginSuccess();
    // Without this check the test would pass even if the handler, and all the expectations inside
    // it, never ran.
    EXPECT_TRUE(announced);
    auto bank = native::theNativeControl->lastCall("PlazaSession::SendGetUserBankWealth");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->args, std::vector<std::string>{std::to_string(native::theMyself->GetId())});
    EXPECT_TRUE(opened_.empty()) << "the chain starts only when a hall is shown";
}

TEST_F(HallPopUpChainTest, AfterTheAnnouncementTheLoginAsksTheWebApiForTasksReliefAndRecharges) {
    testsupport::HttpRequestTestServer server;
    hall::TazuApiRequest::Sources sources;
    const std::string base = server.base();
    // Only the API domain slot leads to the local server. Any other slot gives an empty string.
    sources.url = [base](int slot) { return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string(); };
    hall::resetTazuApi();
    hall::createTazuApiRequest(std::move(sources));
    auto owner = std::make_shared<int>(0);
    // Starts at a value the check cannot accept, so the 0 expected below can only have been
    // written by the handler.
    std::size_t sentBeforeAnnouncement = 99;
    hub().registerUiHandler(hall::HallEventType::EVENT_LOGIN_SUCCESS, owner,
                            [&](const hall::HubArgs&) { sentBeforeAnnouncement = server.hits().size(); });
    hub().onLoginSuccess();
    // The requests finish asynchronously, so the test waits for three hits before it looks at
    // them.
    testsupport::drainUntil([&] { return server.hits().size() >= 3; });
    EXPECT_EQ(sentBeforeAnnouncement, 0u);
    // The hits may arrive in any order, so the paths are compared as a set.
    std::set<std::string> paths;
    for (const auto& hit : server.hits()) paths.insert(hit.path);
    EXPECT_EQ(paths, (std::set<std::string>{"/v2/UserTasks", "/v2/Game/ReliefWealth", "/v2/recharge/isrecharged"}));
    // The request object still points at the server, which goes at the end of this test, so it is
    // dropped here.
    hall::resetTazuApi();
}

TEST_F(HallPopUpChainTest, TheRatingPageOpensOnTheFourthDayAHallIsShownOncePerVersion) {
    // The rating counters live in the user defaults, which the fixture does not reset, so this
    // test clears them before and after.
    engine::UserDefault::reset();
    native::theConfigMgr->SetSwitchOptions(hall::HallConstants::SWITCH_OPT_STORE_RATING_OPEN);
    native::theAppDelegateBase->setVersion("2.0");
    int pages = 0;
    chain().setStoreRatingOpener([&] { ++pages; });
    // Plays the given number of days and returns the running total of opened pages at the end of
    // each one, not the pages per day.
    auto daysShown = [&](int days) {
        std::vector<int> byDay;
        for (int day = 0; day < days; ++day) {
            hub().checkStoreRating();
            hub().checkStoreRating();  // a second hall on the same day counts nothing
            byDay.push_back(pages);
            nextDay();
        }
        return byDay;
    };
    // Three days are only counted and the fourth opens the page. The last two days add nothing
    // because the version is then marked as rated.
    EXPECT_EQ(daysShown(6), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    auto* store = engine::UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey(hall::UserDefaultKeys::EVALUATED_VERSION, ""), "2.0");
    EXPECT_EQ(store->getIntegerForKey(hall::UserDefaultKeys::LOGIN_COUNT, -1), 0) << "not advanced for a rated version";

    native::theAppDelegateBase->setVersion("2.1");
    // A new version starts the count again, so the total goes from 1 to 2 on its fourth day.
    EXPECT_EQ(daysShown(4), (std::vector<int>{1, 1, 1, 2}));

    native::theConfigMgr->SetSwitchOptions(0);
    native::theAppDelegateBase->setVersion("3.0");
    EXPECT_EQ(daysShown(5), (std::vector<int>{2, 2, 2, 2, 2})) << "the server switch keeps the prompt off";
    engine::UserDefault::reset();
}

TEST_F(HallPopUpChainTest, EntriesOpenOneAfterAnotherAsEachCloses) {
    loginAndShowHall();
    EXPECT_EQ(opened_, std::vector<std::string>{Chain::kSignInLayer});
    // Reports that the named dialog has closed. The name matches the entry at the front, so that
    // entry leaves the queue and the next one opens.
    hub().removePopUpHandler("signIn");
    hub().removePopUpHandler("activity");
    EXPECT_EQ(opened_, (std::vector<std::string>{Chain::kSignInLayer, Chain::kActivityLayer, Chain::kTaskLayer}));
    hub().removePopUpHandler("task");
    hub().removePopUpHandler("lottery");
    hub().removePopUpHandler("guide");
    EXPECT_EQ(opened_.size(), 5u);
    EXPECT_TRUE(chain().queue().empty());
    // The finish date is set once the last entry has closed and the queue is empty.
    EXPECT_EQ(hall::theConfigMgr->_lastPopupFinishDate, Chain::today());

    // The same day again: every entry is skipped by its marker.
    opened_.clear();
    loginAndShowHall();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(chain().queue().empty());
}

TEST_F(HallPopUpChainTest, AnEntryShownTodayIsSkippedAndTheGuideComesOncePerUser) {
    loginAndShowHall();
    for (const char* name : {"signIn", "activity", "task", "lottery", "guide"}) hub().removePopUpHandler(name);
    nextDay();
    opened_.clear();
    hall::theConfigMgr->_lastTaskDate = Chain::today();
    // The login loads the per-user settings again, so a marker changed only in memory would be
    // lost. It has to be written before loginAndShowHall().
    hall::theConfigMgr->writeStringUserConfig(hall::CONFIG_STRING_LAST_TASK_DATE);
    loginAndShowHall();
    hub().removePopUpHandler("signIn");
    hub().removePopUpHandler("activity");
    // Closing activity leads straight to lottery, since the task entry already carries today's
    // date.
    EXPECT_EQ(opened_, (std::vector<std::string>{Chain::kSignInLayer, Chain::kActivityLayer, Chain::kLotteryLayer}));
    hub().removePopUpHandler("lottery");
    EXPECT_TRUE(chain().queue().empty()) << "the guide ran on the first day only";
}

TEST_F(HallPopUpChainTest, AnEntryWithoutAScreenIsSkippedAndTheChainGoesOn) {
    hall::ScreenRegistry::instance().remove(Chain::kSignInLayer);
    loginAndShowHall();
    EXPECT_EQ(opened_, std::vector<std::string>{Chain::kActivityLayer});
    // The entry now on screen stays at the front of the queue until it closes, while the one
    // without a screen has been taken out.
    EXPECT_EQ(chain().queue().front().event, "activity");
}

TEST_F(HallPopUpChainTest, ADialogOutsideTheChainClosingOpensNothing) {
    loginAndShowHall();
    hub().removePopUpHandler("WebViewLayer");  // a web page dialog inside the sign-in screen
    // "task" is waiting in the queue but is not at the front, so its closing counts as foreign and
    // leaves all five entries in place.
    hub().removePopUpHandler("task");          // the player's own task dialog
    EXPECT_EQ(opened_, std::vector<std::string>{Chain::kSignInLayer});
    EXPECT_EQ(chain().queue().size(), 5u);
}

TEST_F(HallPopUpChainTest, WithoutThePopUpSwitchNothingQueuesButTheGuestGuideCountsDays) {
    // With no switches set the five entries stay out, which leaves the guest guide as the only
    // screen that can open.
    native::theConfigMgr->SetSwitchOptions(0);
    native::theMyself->SetUserType(native::UserDefine::UT_GUEST);
    std::vector<std::size_t> guidesByDay;
    for (int day = 0; day < 5; ++day) {
        loginAndShowHall();
        loginAndShowHall();  // a second hall on the same day counts nothing
        EXPECT_TRUE(chain().queue().empty());
        // opened_ is never cleared in this test, so each figure is a running total.
        guidesByDay.push_back(static_cast<std::size_t>(std::count(opened_.begin(), opened_.end(), Chain::kGuestGuideLayer)));
        nextDay();
    }
    // The guide opens on the third day and again on the fifth: totals of 0, 0, 1, 1, 2.
    EXPECT_EQ(guidesByDay, (std::vector<std::size_t>{0, 0, 1, 1, 2}));
    // The total equals the two guides, so no other screen was opened on these days.
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(HallPopUpChainTest, HiddenKindsAreNeverQueuedAndTheOthersKeepTheirOrder) {
    // Sets the bit that lets the chain queue together with the one that leaves out signIn. The
    // task entry is dropped by its own flag on the next line.
    native::theConfigMgr->SetSwitchOptions(hall::HallConstants::SWITCH_OPT_POPUP_HIDE | hall::HallConstants::SWITCH_OPT_SIGN_HIDE);
    native::theConfigMgr->SetBoolConfig(native::CONFIG_BOOL_SHOW_TASK, false);
    // No hall is shown, so nothing opens or leaves and the queue can be read just as the login
    // filled it.
    hub().onLoginSuccess();
    std::vector<std::string> events;
    for (const auto& e : chain().queue()) events.push_back(e.event);
    EXPECT_EQ(events, (std::vector<std::string>{"activity", "lottery", "guide"}));
}

}  // namespace

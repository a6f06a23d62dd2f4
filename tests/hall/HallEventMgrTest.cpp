/*
 * Checks the contract of the hall event hub: a subscription is keyed by owner and event id, a send
 * reaches the living owners of that id, and an owner's death ends its subscriptions without a
 * removal call. The fixture builds a new hub for each test and gathers handler tags in one shared
 * list, which the tests compare with the calls they expect. Several tests change subscriptions or
 * send again from inside a running handler, where the hub must neither call dropped owners nor
 * lose its place. The last test needs no hub and checks the table of event ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "hall/HallGlobals.h"
#include "hall/mgrs/HallEventMgr.h"

using hall::HallEventMgr;
using hall::HallEventType;
using hall::HubArgs;

namespace {

struct Screen {
    virtual ~Screen() = default;
};
struct LoginDialog : Screen {};

class HallEventMgrTest : public ::testing::Test {
protected:
    // The reset comes first so that no subscription of an earlier test survives. The log is
    // cleared last, so a later contains() can only match lines written by the test itself.
    void SetUp() override {
        hall::resetHallGlobals();
        hall::createHallEventMgr();
        engine::Log::clear();
    }
    void TearDown() override { hall::resetHallGlobals(); }

    HallEventMgr& hub() { return *hall::theHallEventMgr; }
    std::vector<std::string> calls;
    // The handler keeps a copy of the tag but reaches calls through the fixture. TearDown resets
    // the hub while the fixture still exists.
    HallEventMgr::Handler record(const std::string& tag) {
        return [this, tag](const HubArgs&) { calls.push_back(tag); };
    }
};

constexpr int kUserUpdate = HallEventType::EVENT_USER_UPDATE;
constexpr int kLoginBank = HallEventType::EVENT_LOGIN_BANK;

}  // namespace

TEST_F(HallEventMgrTest, FirstRegistrationPerOwnerAndIdWinsUntilRemoved) {
    auto owner = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, owner, record("first"));
    // A repeat for the same owner and id is ignored, not swapped in, so a handler can only be
    // replaced by removing it first.
    hub().registerUiHandler(kUserUpdate, owner, record("second"));
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    hub().removeUiHandler(owner, kUserUpdate);
    hub().registerUiHandler(kUserUpdate, owner, record("third"));
    calls.clear();
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, std::vector<std::string>{"third"});
}

TEST_F(HallEventMgrTest, RemovingOneIdLeavesTheOwnersOthersAndRemovingTheOwnerDropsAll) {
    auto owner = std::make_shared<Screen>();
    auto stranger = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, owner, record("user"));
    hub().registerUiHandler(kLoginBank, owner, record("bank"));
    hub().removeUiHandler(stranger, kUserUpdate);  // never subscribed: nothing happens

    hub().removeUiHandler(owner, kUserUpdate);
    hub().sendUiHandler(kUserUpdate);
    hub().sendUiHandler(kLoginBank);
    EXPECT_EQ(calls, std::vector<std::string>{"bank"});

    hub().removeUiHandler(owner);
    calls.clear();
    hub().sendUiHandler(kLoginBank);
    EXPECT_TRUE(calls.empty());
    // The log text is matched letter by letter, so its spelling here has to follow the hub's
    // message.
    EXPECT_TRUE(engine::Log::contains("HallEventMgr.sendUiHandler ui messange eventid is not register"));
}

TEST_F(HallEventMgrTest, HandlersGetExactlyTheArgumentsAndEveryOwnerHearsTheEvent) {
    auto a = std::make_shared<Screen>();
    auto b = std::make_shared<LoginDialog>();
    std::vector<std::string> seen;
    auto keep = [&](const HubArgs& args) {
        // A failed ASSERT leaves only this lambda, not the test. The entry is then missing from
        // seen, so the comparison below fails too.
        ASSERT_EQ(args.size(), 2u);
        seen.push_back(std::to_string(args[0].toInt()) + "/" + std::to_string(args[1].toInt()));
    };
    hub().registerUiHandler(kLoginBank, a, keep);
    hub().registerUiHandler(kLoginBank, b, keep);
    hub().sendUiHandler(kLoginBank, 0, 123456);
    EXPECT_EQ(seen, (std::vector<std::string>{"0/123456", "0/123456"}));

    hub().removeUiHandler(b);
    EXPECT_TRUE(engine::Log::contains("HallEventMgr.removeUiHandler : LoginDialog"));
}

// Both handlers try to drop the other one, so whichever runs first must leave exactly one call,
// for each of the three ways of dropping.
TEST_F(HallEventMgrTest, AHandlerDroppedByAnEarlierHandlerOfTheSameDispatchIsNotCalled) {
    enum class Drop { WholeOwner, OneId, Destroyed };
    for (Drop drop : {Drop::WholeOwner, Drop::OneId, Drop::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(drop));
        // Handlers of the previous round hold references to that round's ran and owners, so none
        // may be left when a new round starts.
        hub().removeUIAllMess();
        std::shared_ptr<Screen> owners[2] = {std::make_shared<Screen>(), std::make_shared<Screen>()};
        std::weak_ptr<Screen> watch[2] = {owners[0], owners[1]};
        int ran = 0;
        for (int self = 0; self < 2; ++self) {
            const int other = 1 - self;
            // other is captured by value because it ends with each pass of the loop, while ran,
            // drop and owners outlive the send.
            hub().registerUiHandler(kUserUpdate, owners[self], [&, other](const HubArgs&) {
                ++ran;
                // Whoever runs first drops the other (owners have no fixed order).
                if (drop == Drop::WholeOwner) hub().removeUiHandler(owners[other]);
                if (drop == Drop::OneId) hub().removeUiHandler(owners[other], kUserUpdate);
                // This is the test's only strong reference, so the screen dies here unless the hub
                // holds one as well.
                if (drop == Drop::Destroyed) owners[other].reset();
            });
        }
        hub().sendUiHandler(kUserUpdate);
        EXPECT_EQ(ran, 1);
        if (drop == Drop::Destroyed) {
            EXPECT_TRUE(watch[0].expired() || watch[1].expired()) << "the hub must not keep a screen alive";
        }
    }
}

TEST_F(HallEventMgrTest, ADestroyedOwnerIsNeverCalledAndAHandlerMayDropItself) {
    auto gone = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, gone, record("gone"));
    // The owner goes without being unregistered, so the hub has to notice its death by itself.
    gone.reset();

    auto self = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, self, [&](const HubArgs&) {
        hub().removeUiHandler(self);
        // The next line still uses the captures, so the hub must keep the running callable alive
        // until it returns, even though its entry is already removed.
        self.reset();  // the owner and its handler go while the handler runs
        calls.push_back("self");
    });
    hub().sendUiHandler(kUserUpdate);
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
}

TEST_F(HallEventMgrTest, ANodesLifetimeTokenServesAsOwnerAndDiesWithTheNode) {
    auto screen = engine::Node::create();
    auto other = engine::Node::create();
    hub().registerUiHandler(kUserUpdate, screen->getLifetimeToken(), record("screen"));
    hub().registerUiHandler(kUserUpdate, other->getLifetimeToken(), record("other"));
    hub().registerUiHandler(kLoginBank, other->getLifetimeToken(), record("other bank"));
    // The token is fetched anew here, so removal works only if a node hands out the same token
    // identity on every call.
    hub().removeUiHandler(other->getLifetimeToken(), kUserUpdate);
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, std::vector<std::string>{"screen"});

    // The "other bank" subscription is still in place at this point. Only the death of its node
    // silences it in the sends below.
    screen.reset();
    other.reset();
    calls.clear();
    hub().sendUiHandler(kUserUpdate);
    hub().sendUiHandler(kLoginBank);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HallEventMgrTest, ARegistrationMadeDuringADispatchWaitsForTheNextOne) {
    auto first = std::make_shared<Screen>();
    auto late = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, first, [&](const HubArgs&) {
        calls.push_back("first");
        // This runs again in the second dispatch, where it is a repeat for the same owner and id
        // and so adds nothing.
        hub().registerUiHandler(kUserUpdate, late, record("late"));
    });
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    hub().sendUiHandler(kUserUpdate);
    // Owners are called in no fixed order, so the tags are compared as a multiset.
    EXPECT_EQ(std::multiset<std::string>(calls.begin(), calls.end()), (std::multiset<std::string>{"first", "late"}));
}

TEST_F(HallEventMgrTest, NestedSendsGatherTheirOwnListAndFinishBeforeTheOuterGoesOn) {
    auto outer = std::make_shared<Screen>();
    auto inner = std::make_shared<Screen>();
    hub().registerUiHandler(kUserUpdate, outer, [&](const HubArgs&) {
        calls.push_back("outer-begin");
        hub().sendUiHandler(kLoginBank, 3, 0);
        calls.push_back("outer-end");
    });
    hub().registerUiHandler(kLoginBank, inner, [&](const HubArgs& args) {
        calls.push_back("inner " + std::to_string(args[0].toInt()));
        // Sends from within its own event until the argument reaches 1: 3 sends 2, 2 sends 1, and
        // 1 stops. Each level pushes its tag before going deeper, hence "inner 3", "inner 2",
        // "inner 1".
        if (args[0].toInt() > 1) hub().sendUiHandler(kLoginBank, args[0].toInt() - 1, 0);
    });
    hub().sendUiHandler(kUserUpdate);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-begin", "inner 3", "inner 2", "inner 1", "outer-end"}));
}

TEST_F(HallEventMgrTest, AnyNumberIsAnIdAndEqualNumbersAreOneEvent) {
    auto page = std::make_shared<Screen>();
    auto records = std::make_shared<Screen>();
    // The plain number 31 equals EVENT_GAME_REPLAY_DOWNLOADED, so the single send of that event
    // below reaches both page and records.
    hub().registerUiHandler(31, page, record("activity 3, digit 1"));
    hub().registerUiHandler(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, records, record("replay"));
    // 121 lies outside the ranges of named ids, yet it can be registered and sent like them.
    hub().registerUiHandler(121, page, record("activity 12"));
    hub().sendUiHandler(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, "");
    hub().sendUiHandler(121);
    EXPECT_EQ(std::multiset<std::string>(calls.begin(), calls.end()),
              (std::multiset<std::string>{"activity 3, digit 1", "replay", "activity 12"}));
}

TEST(HallEventType, FourContiguousRangesOfDistinctIdsAndRunTimeAdditions) {
    // Names added at run time are shared by the whole process, so leftovers are cleared before the
    // table is checked.
    hall::HallEventType::resetAdded();
    std::set<int> ids;
    for (const auto& [name, id] : HallEventType::all()) ids.insert(id);
    // The set merges equal numbers, so two names with one id would make it smaller than the table.
    EXPECT_EQ(ids.size(), HallEventType::all().size()) << "ids are distinct";
    // The four ranges hold 67, 48, 2 and 13 ids, 130 in all. A new named id must extend a range
    // here or the comparison fails.
    std::set<int> expected;
    for (int id = 0; id <= 66; ++id) expected.insert(id);
    for (int id = 1001; id <= 1048; ++id) expected.insert(id);
    for (int id = 2001; id <= 2002; ++id) expected.insert(id);
    for (int id = 3001; id <= 3013; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(HallEventType::find("EVNET_MATCHER_CHANGED"), 36);
    EXPECT_EQ(HallEventType::find("EVENT_TASK_ACITVE"), 1047);
    EXPECT_EQ(HallEventType::find("EVENT_ROOM_MATCH_ENDED"), 3013);

    // The constant exists in code, but its name cannot be looked up until add() enters it. Its id,
    // 10001, is outside the four ranges.
    EXPECT_FALSE(HallEventType::find("EVENT_ACTIVITY_CHANGED"));
    HallEventType::add("EVENT_ACTIVITY_CHANGED", HallEventType::EVENT_ACTIVITY_CHANGED);
    EXPECT_EQ(HallEventType::find("EVENT_ACTIVITY_CHANGED"), 10001);
    HallEventType::resetAdded();
    EXPECT_FALSE(HallEventType::find("EVENT_ACTIVITY_CHANGED"));
}

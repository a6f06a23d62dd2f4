/*
 * Checks the hall's global data store: what clean() and cleanTree() empty or keep, and how match
 * room daemons are created, reconnected and shown. The tests write straight into the store's
 * public fields, call one store method and compare fields, or a log that fake daemons write to.
 * The store is a global that SetUp creates anew and TearDown drops, so no state passes from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hall/HallGlobals.h"
#include "hall/mgrs/HallDataMgr.h"
#include "native/GameTreeNode.h"
#include "native/RoomInfo.h"
#include "native/ScoreType.h"

using hall::HallDataMgr;
using nlohmann::json;

namespace {

// Keeps the name, sort value and timer in plain fields but writes connect, timer and reset calls
// to a log shared by the daemons, so a test can compare the order of calls across several rooms.
struct FakeDaemon : HallDataMgr::MatchDaemon {
    explicit FakeDaemon(std::int64_t id, std::vector<std::string>* log) : id(id), log(log) {}
    std::int64_t roomId() const override { return id; }
    void setMatchName(const std::string& text) override { name = text; }
    void setSort(int value) override { sort = value; }
    void connect() override { log->push_back("connect " + std::to_string(id)); }
    std::optional<std::string> getMatchTimer() const override { return timer; }
    void addMatchTimer() override { log->push_back("timer " + std::to_string(id)); }
    void reset() override { log->push_back("reset " + std::to_string(id)); }

    std::int64_t id;
    // Not owned. It points at the fixture's log, which outlives the store because TearDown resets
    // the globals before the fixture's members are destroyed.
    std::vector<std::string>* log;
    std::string name;
    int sort = 0;
    std::optional<std::string> timer;
};

class HallDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        hall::resetHallGlobals();
        hall::createHallDataMgr();
    }
    void TearDown() override { hall::resetHallGlobals(); }

    HallDataMgr& store() { return *hall::theHallDataMgr; }
    // Puts the daemon in both the list and the map, bypassing the factory. The list gives an order
    // to walk, the map a lookup by room id, and a test that filled just one of them would set up a
    // state in which the two disagree.
    std::shared_ptr<FakeDaemon> addDaemon(std::int64_t roomId) {
        auto daemon = std::make_shared<FakeDaemon>(roomId, &log);
        store().matchRoomDaemonList.push_back(daemon);
        store().matchRoomDaemonMap[roomId] = daemon;
        return daemon;
    }
    // Gives the fields that clean() is checked on a made-up value, so that a missing reset shows.
    // When the store gains a field that clean() should reset, it needs a line here and a check in
    // the test below.
    void fillDeclaredFields() {
        auto& s = store();
        s.inviteCodeInfo = json{{"IsSuccess", true}};
        s.signInInfo = json{{"Today", 3}};
        s.hallMainGame = {301};
        s.hallSubGame = {302};
        s.lastRoom = {301, "node"};
        s.mobilePhone = "13800000000";
        s.gameBoxRecordList = json::array({1});
        s.rankActiveList = json{{"Rank", 1}};
        s.rankWinnerList = json{{"Rank", 2}};
        s.plazaMessageLog = json::array({json{{"context", "hi"}, {"msgType", 1}}});
        s.lotteryId = 5;
        s.collectionLotteryId = 6;
        s.awards = json::array({1});
        s.bindedInviteCode = "ABC";
        s.originalWealth = 1000;
        s.plazaSysMessage.push_back({"maintenance", 1, nullptr, 0, 1, std::nullopt});
        s.toastMsg = "toast";
        s.lastRoundLog = 1700000000;
        s.accountList = json::array({json{{"UserId", 1}}});
        s.extra = json{{"lastMatchInstance", 9}};
        addDaemon(41);
        s.matchRoomsSigned = {41};
        s.reliefWealthInfo = json{{"CurrentCount", 1}};
        s.BankWealth = 500;
        s.CustomScene = "hall.uibehave_3.ui.HallScene";
        s.QuestCount = 3;
        s.IsRecharged = true;
        s.taskInfo[2] = json::array();
        s.activeTaskInfo = json{{"Active", 10}};
        // Set with the others although clean() must leave it alone; the test below expects it to
        // be still true.
        s.autoEnterGameBox = true;
    }

    std::vector<std::string> log;
};

}  // namespace

TEST_F(HallDataMgrTest, CleanResetsEveryDeclaredFieldButKeepsAutoEnterGameBoxAndRunTimeFields) {
    fillDeclaredFields();
    auto& s = store();
    // These fields are set outside the helper because they are expected to survive clean() with
    // exactly these values.
    s.shareTeskId = 77;
    s.giftTaskInfo = json{{"Gift", 1}};
    s.replaceOrder = true;
    s.CurPageIndex = 2;
    s.BefPageIndex = 1;
    s.TotalPageIndex = 4;
    s.PrizeDetail = json{{"PrizeName", "cup"}};
    s.PrizeId = 8;
    s.PrizeTempId = 9;
    s.updateJson = json{{"version", "2.0"}};

    s.clean();

    // A newly built store supplies the default values, so the checks hold even if a default
    // changes.
    const HallDataMgr fresh;
    EXPECT_EQ(s.inviteCodeInfo, fresh.inviteCodeInfo);
    EXPECT_EQ(s.signInInfo, fresh.signInInfo);
    EXPECT_TRUE(s.hallMainGame.empty());
    EXPECT_TRUE(s.hallSubGame.empty());
    EXPECT_TRUE(s.lastRoom.empty());
    EXPECT_FALSE(s.mobilePhone);
    EXPECT_EQ(s.gameBoxRecordList, fresh.gameBoxRecordList);
    EXPECT_EQ(s.rankActiveList, fresh.rankActiveList);
    EXPECT_EQ(s.rankWinnerList, fresh.rankWinnerList);
    EXPECT_EQ(s.plazaMessageLog, fresh.plazaMessageLog);
    EXPECT_EQ(s.lotteryId, fresh.lotteryId);
    EXPECT_EQ(s.collectionLotteryId, fresh.collectionLotteryId);
    EXPECT_EQ(s.awards, fresh.awards);
    EXPECT_EQ(s.bindedInviteCode, fresh.bindedInviteCode);
    EXPECT_FALSE(s.originalWealth);
    EXPECT_TRUE(s.plazaSysMessage.empty());
    EXPECT_FALSE(s.toastMsg);
    EXPECT_EQ(s.lastRoundLog, fresh.lastRoundLog);
    EXPECT_EQ(s.accountList, fresh.accountList);
    EXPECT_EQ(s.extra, fresh.extra);
    EXPECT_TRUE(s.matchRoomDaemonList.empty());
    EXPECT_TRUE(s.matchRoomDaemonMap.empty());
    EXPECT_TRUE(s.matchRoomsSigned.empty());
    EXPECT_EQ(s.reliefWealthInfo, fresh.reliefWealthInfo);
    EXPECT_EQ(s.BankWealth, 0);
    EXPECT_FALSE(s.CustomScene);
    EXPECT_EQ(s.QuestCount, 0);
    EXPECT_FALSE(s.IsRecharged);
    EXPECT_TRUE(s.taskInfo.empty());
    EXPECT_EQ(s.activeTaskInfo, fresh.activeTaskInfo);

    EXPECT_EQ(s.autoEnterGameBox, true);
    EXPECT_EQ(s.shareTeskId, 77);
    EXPECT_EQ(s.giftTaskInfo, (json{{"Gift", 1}}));
    EXPECT_EQ(s.replaceOrder, true);
    EXPECT_EQ(s.CurPageIndex, 2);
    EXPECT_EQ(s.BefPageIndex, 1);
    EXPECT_EQ(s.TotalPageIndex, 4);
    EXPECT_EQ(s.PrizeDetail["PrizeName"], "cup");
    EXPECT_EQ(s.PrizeId, 8);
    EXPECT_EQ(s.PrizeTempId, 9);
    EXPECT_EQ(s.updateJson["version"], "2.0");
}

TEST_F(HallDataMgrTest, CleanResetsTheDaemonsItDrops) {
    addDaemon(41);
    addDaemon(42);
    store().clean();
    // The daemons are reset in the order they were added, and the log is still readable although
    // the store has let go of them.
    EXPECT_EQ(log, (std::vector<std::string>{"reset 41", "reset 42"}));
}

TEST_F(HallDataMgrTest, CleanTreeEmptiesOnlyTheTwoGameLists) {
    fillDeclaredFields();
    store().cleanTree();
    EXPECT_TRUE(store().hallMainGame.empty());
    EXPECT_TRUE(store().hallSubGame.empty());
    // The two entries are the id 301 and the text "node" from fillDeclaredFields().
    EXPECT_EQ(store().lastRoom.size(), 2u);
    EXPECT_EQ(store().BankWealth, 500);
    EXPECT_EQ(store().matchRoomDaemonList.size(), 1u);
    // An empty log proves that the daemon was not reset, on top of still being in the list.
    EXPECT_TRUE(log.empty());
}

TEST_F(HallDataMgrTest, LoadMatchRoomSignedReconnectsSignedDaemonsInSignedOrderAndEmptiesTheList) {
    auto a = addDaemon(41);
    auto b = addDaemon(42);
    auto c = addDaemon(43);
    // The signed order differs on purpose from the order 41, 42, 43 in which the daemons were
    // added. The result 43, 41 therefore shows that the signed list leads, and that the unknown 99
    // is skipped without stopping the walk.
    store().matchRoomsSigned = {43, 99, 41};  // 99 has no daemon
    store().loadMatchRoomSigned();
    EXPECT_EQ(log, (std::vector<std::string>{"connect 43", "connect 41"}));
    EXPECT_TRUE(a->_isReConnect && a->_isRestartApp);
    // Room 42 has a daemon but was not signed, so neither flag may be set on it.
    EXPECT_FALSE(b->_isReConnect || b->_isRestartApp);
    EXPECT_TRUE(c->_isReConnect && c->_isRestartApp);
    EXPECT_TRUE(store().matchRoomsSigned.empty());

    // The first call emptied the signed list, so a second one finds nothing and no daemon connects
    // twice.
    log.clear();
    store().loadMatchRoomSigned();
    EXPECT_TRUE(log.empty());
}

TEST_F(HallDataMgrTest, CheckMatchRoomTimerLayerShowsOnlyDaemonsWithATimer) {
    // The timer is optional and unset by default, so room 42, which gets no text, must be missing
    // from the log.
    addDaemon(41)->timer = "match_timer_41";
    addDaemon(42);
    addDaemon(43)->timer = "match_timer_43";
    store().checkMatchRoomTimerLayer();
    EXPECT_EQ(log, (std::vector<std::string>{"timer 41", "timer 43"}));
}

TEST_F(HallDataMgrTest, AddMatchRoomDaemonMakesOneDaemonPerMatchRoomNamedAndSortedByItsCategory) {
    std::vector<std::shared_ptr<FakeDaemon>> made;
    // The factory records what it builds, so the size of made tells how often the store really
    // asked for a daemon.
    store().setMatchRoomDaemonFactory([&](const std::shared_ptr<native::RoomInfo>& room) {
        made.push_back(std::make_shared<FakeDaemon>(room->GetId(), &log));
        return made.back();
    });
    auto room = [](std::int64_t id, int scoreType) {
        auto info = std::make_shared<native::RoomInfo>();
        info->id = id;
        info->scoreType = scoreType;
        return info;
    };
    auto category = std::make_shared<native::GameTreeNode>();
    category->name = "每日赛";
    category->sort = 4;

    // The six calls below should leave two daemons: 2001 from the first call and 2002 from the
    // last. The repeats, the wealth room and the null room must not reach the factory.
    store().addMatchRoomDaemon(room(2001, native::ScoreType::MATCH), category);
    store().addMatchRoomDaemon(room(2001, native::ScoreType::MATCH));            // known id: nothing changes
    store().addMatchRoomDaemon(room(2001, native::ScoreType::MATCH), category);
    store().addMatchRoomDaemon(room(3011, native::ScoreType::WEALTH), category);  // not a match
    store().addMatchRoomDaemon(nullptr);
    store().addMatchRoomDaemon(room(2002, native::ScoreType::MATCH));

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, "每日赛");
    EXPECT_EQ(made[0]->sort, 4);
    // Room 2002 came without a category, and -1 is the sort value used in that case.
    EXPECT_EQ(made[1]->sort, -1);
    ASSERT_EQ(store().matchRoomDaemonList.size(), 2u);
    // The list keeps the order of creation and the map uses the room id as key; both share the
    // very object the factory returned.
    EXPECT_EQ(store().matchRoomDaemonList[0], made[0]);
    EXPECT_EQ(store().matchRoomDaemonMap.at(2002), made[1]);
}

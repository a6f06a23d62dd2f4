// The local table service behind a room session and a game frame: seating
// with bots, the frame's table and user events, chat relay, stand-up,
// private-room rounds, the owner's dismissal and the dismissal vote.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "lomj/models/core/GameClient.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameShare.h"
#include "native/GameRoom.h"
#include "native/GameTable.h"
#include "native/NativeDefine.h"
#include "native/RoomInfo.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"
#include "native/table/LocalTableService.h"
#include "native/table/MahjongTable.h"

namespace {

using native::GameFrame;
using native::LocalTableService;
using native::RoomSession;
using native::RoomUser;
using ET = GameFrame::EventType;

// One player: a room session, its frame (the real game client) and what
// both received.
struct Player {
    // The handlers registered here capture this, so a Player has to stay where it was built;
    // moving it would leave them pointing at the old object. The tests construct each one in place
    // and pass it by reference.
    Player(LocalTableService& service, std::int64_t roomId, bool privateRoom, std::int64_t userId) {
        auto room = std::make_shared<native::RoomInfo>();
        room->id = roomId;
        session = std::make_shared<RoomSession>(room);
        if (privateRoom) {
            auto gameRoom = std::make_shared<native::GameRoom>();
            // This option is all that sets a private-room player apart here; without it the
            // session gets no GameRoom at all.
            gameRoom->roomOption = native::GameDefine::ROOM_OPT_GAMEBOX_TABLE;
            session->setGameRoom(gameRoom);
        }
        user = std::make_shared<RoomUser>();
        user->id = userId;
        user->nickName = "user " + std::to_string(userId);
        session->setMyself(user);
        for (int id : {RoomSession::EventType::USER_SITDOWN, RoomSession::EventType::EVENT_TABLE_UPDATE,
                       RoomSession::EventType::EVENT_USER_DISMISSBOX})
            session->RegisterScriptHandler(id, [this, id](const native::EventArgs& a) {
                // Only the first argument is kept. The fallback of -1 cannot be mistaken for the 0
                // that the sit-down test expects.
                roomEvents.push_back({id, native::argAt(a, 0).asInt(-1)});
            }, this);
        // The transport is made from the session, so the session needs its room and its user
        // before this point.
        client = std::make_unique<lomj::GameClient>(service.createFrameTransport(session));
        for (ET e : {ET::EVENT_USER_COME, ET::EVENT_USER_SIT, ET::EVENT_USER_READY, ET::EVENT_USER_LEFT,
                     ET::EVENT_USER_CHAT, ET::EVENT_SAFE_STAND_UP, ET::EVENT_STAND_UP_REQ, ET::EVENT_STAND_UP_ANS,
                     ET::EVENT_GAME_DISMISS})
            client->RegisterScriptHandler(e, GameFrame::EventHandler([this, e](const native::EventArgs& a) {
                // The arguments are copied because the tests read them long after the callback has
                // returned.
                frameEvents.push_back({e, a});
            }));
        client->RegisterScriptHandler(ET::FRAME_INIT_COMPLETE, GameFrame::Handler([this] {
            frameEvents.push_back({ET::FRAME_INIT_COMPLETE, {}});
            // Getting ready from inside this event means that a test which calls sendInit gets its
            // hand started without further help. The flag is read when the event fires, so it may
            // still be changed after construction.
            if (autoReady) client->SendGetReady();
        }));
        client->registerGameEventHandler(lomj::GameClient::GAME_EVENT_GAME_START, [this](const lomj::GameEventArgs&) {
            // Trustee play is requested anew at the start of each hand, which lets whole hands run
            // with no decisions from the test.
            if (trustee) client->SendTuoGuan(true);
        });
        client->registerGameEventHandler(lomj::GameClient::GAME_EVENT_GAME_END, [this](const lomj::GameEventArgs& a) {
            endReasons.push_back(a.getInt(0));
            // Getting ready again after a hand is what leads on to the next one; with autoReady
            // off the table stays between hands.
            if (autoReady) client->SendGetReady();
        });
    }

    // Returns copies of the argument lists in order of arrival, so front and back mean the first
    // and the latest such event.
    std::vector<native::EventArgs> framed(ET e) const {
        std::vector<native::EventArgs> out;
        for (const auto& [type, args] : frameEvents)
            if (type == e) out.push_back(args);
        return out;
    }
    std::vector<std::int64_t> roomed(int id) const {
        std::vector<std::int64_t> out;
        for (const auto& [type, value] : roomEvents)
            if (type == id) out.push_back(value);
        return out;
    }

    // Members are destroyed in reverse order, so the client goes before the user and the session
    // it was built on.
    std::shared_ptr<RoomSession> session;
    std::shared_ptr<RoomUser> user;
    std::unique_ptr<lomj::GameClient> client;
    std::vector<std::pair<ET, native::EventArgs>> frameEvents;
    std::vector<std::pair<int, std::int64_t>> roomEvents;
    // One entry for each finished hand, so its size doubles as a count of hands played.
    std::vector<std::int64_t> endReasons;
    bool autoReady = true;
    bool trustee = true;
};

// Time moves only when a test calls step, so waits of many simulated seconds cost little and the
// tests can count them exactly.
class TableServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue and the rules engine are shared by the whole process; without this reset a
        // test would start with what the previous one left in them.
        engine::MainThreadQueue::instance().clear();
        lomj::GameLogic::resetInstance();
    }
    // The test body has returned and its Player objects are gone by now, so callbacks still queued
    // for them must be dropped, not run.
    void TearDown() override { engine::MainThreadQueue::instance().clear(); }

    // The queue is drained before the clock moves. Whatever the update posts therefore waits for
    // the next step, which is why many tests step twice between a request and the check of its
    // answer.
    void step(double dt = 0.5) {
        engine::MainThreadQueue::instance().drain();
        scheduler.beginFrame();
        scheduler.update(dt);
    }
    // The step limit turns an event that never comes into a failed assertion instead of an endless
    // loop. At half a second a step, the default allows 10000 simulated seconds. The predicate
    // runs before each step and once more at the end, so it should have no side effects.
    template <typename Pred>
    bool stepUntil(Pred done, int steps = 20000) {
        for (int i = 0; i < steps && !done(); ++i) step();
        return done();
    }
    // No chair is asked for, so the service picks one; the tests rely on the first player getting
    // chair 0 and the second chair 1.
    void sit(Player& p) { service.onSitDown(p.session, 0, native::GameTable::INVALID_CHAIR_ID, ""); }

    engine::Scheduler scheduler;
    // The service holds a pointer to the scheduler, so it has to be declared after it: built
    // later, destroyed earlier.
    LocalTableService service{11, &scheduler};
};

TEST_F(TableServiceTest, ASitDownSeatsThePlayerAmongBotsAndTheFrameSeesItsTable) {
    Player me(service, 5, false, 42);
    EXPECT_EQ(me.client->GetMyself(), nullptr);
    sit(me);
    EXPECT_TRUE(me.roomEvents.empty()) << "nothing arrives inside the call";
    step();
    EXPECT_EQ(me.roomed(RoomSession::EventType::USER_SITDOWN), std::vector<std::int64_t>{0});
    EXPECT_FALSE(me.roomed(RoomSession::EventType::EVENT_TABLE_UPDATE).empty());
    ASSERT_EQ(me.client->GetMyself(), me.user);
    EXPECT_EQ(me.user->GetChairId(), 0);
    auto table = me.client->GetTable();
    ASSERT_NE(table, nullptr);
    for (int c = 1; c < 4; ++c) ASSERT_NE(table->GetChair(c), nullptr) << "a bot in chair " << c;
    // Every arrival is announced, the own one included (the game asks for
    // the table state then).
    const auto comes = me.framed(ET::EVENT_USER_COME);
    // Four arrivals are the player and three bots, with the player's own first.
    ASSERT_EQ(comes.size(), 4u);
    EXPECT_EQ(native::argAt(comes[0], 0).asObject<RoomUser>(), me.user);

    // This must come before sendInit, or the init-complete handler would get the player ready and
    // the hand would start too early for the checks below.
    me.autoReady = false;
    me.client->sendInit();
    step();
    step();
    ASSERT_FALSE(me.framed(ET::FRAME_INIT_COMPLETE).empty());
    EXPECT_EQ(me.client->GetGameScene(), lomj::GameShare::GAME_SCENE_FREE);
    EXPECT_EQ(me.client->GetGamePlayer(), 4);

    // The bots get ready; the hand waits for the player.
    for (int i = 0; i < 10; ++i) step();
    // Three events for three bots: the player has not got ready, and that alone holds the hand
    // back.
    EXPECT_EQ(me.framed(ET::EVENT_USER_READY).size(), 3u);
    EXPECT_EQ(me.client->GetGameScene(), lomj::GameShare::GAME_SCENE_FREE);
    me.client->SendGetReady();
    ASSERT_TRUE(stepUntil([&] { return me.client->GetGameScene() == lomj::GameShare::GAME_SCENE_PLAYING; }));
    EXPECT_TRUE(me.user->InPlay());
    const auto dealt = me.client->GetHandCards(0).size();  // 14 for the banker after its draw
    EXPECT_TRUE(dealt == 13 || dealt == 14) << dealt;
}

TEST_F(TableServiceTest, ChatIsRelayedAndAStandUpLeavesTheTable) {
    Player me(service, 5, false, 42);
    sit(me);
    step();
    me.client->SendUserChat(0, "/emoji 3", 0);
    // Even the sender's own line comes back through the queue, so nothing may have arrived yet.
    EXPECT_TRUE(me.framed(ET::EVENT_USER_CHAT).empty());
    step();
    step();
    const auto chats = me.framed(ET::EVENT_USER_CHAT);
    ASSERT_EQ(chats.size(), 1u);
    auto record = native::argAt(chats[0], 0).asObject<GameFrame::ChatRecord>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->msg, "/emoji 3");
    EXPECT_EQ(record->sendUser, me.user);

    me.client->SendSafeStandUp();
    step();
    step();
    EXPECT_EQ(me.framed(ET::EVENT_SAFE_STAND_UP).size(), 1u);
    // The test holds the same user object as the service, so leaving the table shows directly in
    // its chair and state.
    EXPECT_EQ(me.user->GetChairId(), RoomUser::INVALID_CHAIR_ID);
    EXPECT_TRUE(me.user->InFree());
    EXPECT_EQ(me.client->GetMyself(), nullptr);
    // The seat is gone: later requests go nowhere.
    me.client->SendUserChat(0, "anyone?", 0);
    step();
    step();
    // The count is still 1 from the first message; a relayed second one would make it 2.
    EXPECT_EQ(me.framed(ET::EVENT_USER_CHAT).size(), 1u);
}

TEST_F(TableServiceTest, APrivateRoomPlaysItsRoundsThenTheSystemDismissesIt) {
    // The hook is set before anyone sits down, so that the table made for this room takes these
    // rules; GetMinRound below confirms the 3.
    service.setRulesHook([](const RoomSession&, bool privateRoom) {
        native::TableRules rules;
        rules.privateRoom = privateRoom;
        rules.rounds = 3;
        rules.players = 3;
        return rules;
    });
    Player me(service, 9, true, 42);
    sit(me);
    step();
    EXPECT_EQ(me.client->GetCurrentRound(), 0);
    EXPECT_EQ(me.client->GetOwnerUserId(), 42);
    EXPECT_EQ(me.client->GetTable()->GetOwnerChairId(), 0);
    EXPECT_EQ(me.client->GetTable()->GetMinRound(), 3);
    me.client->sendInit();
    // Nothing is steered from here: autoReady begins each hand and trustee play finishes it until
    // the rounds are used up.
    ASSERT_TRUE(stepUntil([&] { return !me.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX).empty(); }));
    EXPECT_EQ(me.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX),
              std::vector<std::int64_t>{lomj::GameDefine::GAME_DISMISS_SYSTEM});
    EXPECT_EQ(me.client->GetCurrentRound(), 3);
    EXPECT_EQ(me.endReasons.size(), 3u);
    // Forty steps are 20 seconds. The player answered the third end with ready as well, so a table
    // that still accepted it would have time to deal again.
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(me.endReasons.size(), 3u) << "no fourth hand";
}

TEST_F(TableServiceTest, OnlyTheOwnerDismissesAPrivateRoomAndOnlyBeforeItsFirstHand) {
    Player owner(service, 9, true, 1);
    Player guest(service, 9, true, 2);
    // Neither player gets ready or sends an init, so the room stays before its first hand
    // throughout this test.
    owner.autoReady = guest.autoReady = false;
    sit(owner);
    sit(guest);
    step();
    EXPECT_EQ(guest.user->GetChairId(), 1);
    EXPECT_EQ(owner.client->GetTable(), guest.client->GetTable());
    // A guest's request brings no dismissal event, while the same call for the owner below ends
    // the room for both.
    service.onDismissBox(guest.session);
    step();
    EXPECT_TRUE(owner.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX).empty());
    service.onDismissBox(owner.session);
    step();
    step();
    for (Player* p : {&owner, &guest})
        EXPECT_EQ(p->roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX),
                  std::vector<std::int64_t>{lomj::GameDefine::GAME_DISMISS_MASTER});
}

TEST_F(TableServiceTest, ADismissalVoteEndsOnARefusalAndPassesWhenTimeRunsOut) {
    Player owner(service, 9, true, 1);
    Player guest(service, 9, true, 2);
    sit(owner);
    sit(guest);
    step();
    owner.client->sendInit();
    guest.client->sendInit();
    // The vote is tried once a hand has begun, when the round counter has left 0.
    ASSERT_TRUE(stepUntil([&] { return owner.client->GetCurrentRound() >= 1; }));

    // The request reaches every seat with the applicant's own agreement marked.
    owner.client->SendStandUpReq("stop?");
    step();
    step();
    auto reqs = guest.framed(ET::EVENT_STAND_UP_REQ);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(native::argAt(reqs[0], 0).asObject<RoomUser>(), owner.user);
    EXPECT_EQ(native::argAt(reqs[0], 1).asString(), "stop?");
    EXPECT_EQ(native::argAt(reqs[0], 2).asInt(), 120);
    // The string reads from right to left, one digit per chair: chair 0 shows 0 for agreed, chairs
    // 1 to 3 show 1 for not yet answered.
    EXPECT_EQ(native::argAt(reqs[0], 3).asString(), "1110");  // chair 0 (last) agreed
    guest.client->SendStandUpAns(0, false);
    for (int i = 0; i < 6; ++i) step();
    const auto answers = owner.framed(ET::EVENT_STAND_UP_ANS);
    // Other seats may answer before the guest does, so the number of answers is left open and only
    // the latest is checked: 1 together with the guest marks the refusal.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(native::argAt(answers.back(), 0).asInt(), 1);
    EXPECT_EQ(native::argAt(answers.back(), 1).asObject<RoomUser>(), guest.user);
    EXPECT_TRUE(owner.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX).empty());

    // A second vote the guest never answers: silence agrees when time is up.
    owner.client->SendStandUpReq("stop now?");
    // The limit of 400 steps is 200 seconds, which leaves room beyond the 120 announced with the
    // request.
    ASSERT_TRUE(stepUntil([&] { return !guest.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX).empty(); }, 400));
    EXPECT_EQ(guest.roomed(RoomSession::EventType::EVENT_USER_DISMISSBOX),
              std::vector<std::int64_t>{lomj::GameDefine::GAME_DISMISS_ALLAGREE});
    const auto dismissed = guest.framed(ET::EVENT_GAME_DISMISS);
    ASSERT_EQ(dismissed.size(), 1u);
    EXPECT_EQ(native::argAt(dismissed[0], 0).asInt(), lomj::GameDefine::GAME_DISMISS_ALLAGREE);
}

TEST_F(TableServiceTest, APlayerWhoLetsTheDiscardTimeRunOutIsPlayedByTrustee) {
    Player me(service, 5, false, 42);
    // Switched off before the hand starts, since the game-start handler would otherwise hand the
    // seat to the trustee at once.
    me.trustee = false;
    sit(me);
    step();
    me.client->sendInit();
    ASSERT_TRUE(stepUntil([&] { return me.client->GetGameScene() == lomj::GameShare::GAME_SCENE_PLAYING; }));
    // A hand that must discard holds a multiple of three plus two: 14 after the draw, or 11 once a
    // set has been laid down. A waiting hand of 13 or 10 leaves a remainder of 1, so the turn
    // alone is not enough.
    ASSERT_TRUE(stepUntil([&] { return me.client->GetCurChairId() == 0 && me.client->GetHandCards(0).size() % 3 == 2; }));
    EXPECT_FALSE(me.client->GetTuoGuan(0));
    const int discards = me.client->GetOutCardTimes(0);
    for (int i = 0; i < 2 * 29; ++i) step();  // 29 s: still the player's to decide
    EXPECT_FALSE(me.client->GetTuoGuan(0));
    EXPECT_EQ(me.client->GetOutCardTimes(0), discards);
    // Eight steps add 4 seconds, so the takeover has to fall between 29 and 33 seconds after the
    // wait began.
    ASSERT_TRUE(stepUntil([&] { return me.client->GetTuoGuan(0); }, 8));
    ASSERT_TRUE(stepUntil([&] { return me.client->GetOutCardTimes(0) > discards; }, 8));
    // Trustee play goes on until the player takes the seat back.
    me.client->SendTuoGuan(false);
    ASSERT_TRUE(stepUntil([&] { return !me.client->GetTuoGuan(0); }, 4));
}

TEST_F(TableServiceTest, AnInitDuringAHandResumesFromThePlayingScene) {
    Player me(service, 5, false, 42);
    sit(me);
    step();
    me.client->sendInit();
    // The lower bound skips the time before the deal, when the count is still 0. The upper bound
    // lets the hand run on, so there is play to compare.
    ASSERT_TRUE(stepUntil([&] { return me.client->GetLeftCardCount() > 0 && me.client->GetLeftCardCount() < 60; }));
    // A second frame on the same session (the game started again) asks for
    // the table state and sees the running hand as the first one does.
    lomj::GameClient again(service.createFrameTransport(me.session));
    again.sendInit();
    step(0);  // the clock stands still: nobody moves meanwhile
    step(0);
    ASSERT_EQ(again.GetGameScene(), lomj::GameShare::GAME_SCENE_PLAYING);
    EXPECT_EQ(again.GetHandCards(0), me.client->GetHandCards(0));
    EXPECT_EQ(again.GetLeftCardCount(), me.client->GetLeftCardCount());
    EXPECT_EQ(again.GetBankerChairId(), me.client->GetBankerChairId());
    EXPECT_EQ(again.GetBaiDaCardList(), me.client->GetBaiDaCardList());
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(again.GetOutCards(c), me.client->GetOutCards(c));
        EXPECT_EQ(again.GetPitchCards(c), me.client->GetPitchCards(c));
        // The other seats' tiles are not compared, only how many they hold.
        EXPECT_EQ(again.GetHandCardCount(c), me.client->GetHandCardCount(c));
    }
    EXPECT_EQ(again.GetMyself(), me.user);
}

}  // namespace

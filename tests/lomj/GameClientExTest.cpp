// The extension's requests (their exact bytes), the seat mapping for every
// table size and own chair, and the private-room state: the flag, rounds,
// table users, the dismissal vote, texts, the invitation link and the end
// counters.
#include "ClaimFixture.h"

#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameOpcode.h"
#include "lomj/models/core/GameShare.h"
#include "native/GameRoom.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomUser.h"

namespace claim_test {
namespace {

using A = GameLogic;

// ---- requests -------------------------------------------------------------------

class ClaimRequestTest : public ClaimTest {
protected:
    // Delivers a draw before the discard, so the chair has the turn when it throws the tile. The
    // drawn tile is given as 0.
    void discardBy(std::uint16_t chair, const char* t) {
        deliver(SendOneCardPacket{chair, 0, true});
        deliver(OutCardPacket{chair, tile(t), false});
    }
    // Holds as long as nothing was recorded since the last clearSent(), so call that after the
    // setup packets.
    bool nothingSent() const { return transport->sent().empty(); }
};

TEST_F(ClaimRequestTest, ClaimsOnADiscardCarryHandPositionsWithTheClaimTileLast) {
    struct Case {
        const char* name;
        std::uint8_t action;
        // Layout of a body: action, number of positions, a zero byte, the hand positions, a
        // closing zero. The pung is action 2 with 3 positions: 3 and 4 are the two 2d in the hand
        // and 13 is the discard.
        Bytes body;  // empty: nothing is sent
    };
    // Hand: 1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z, claim tile at 13.
    const Case cases[] = {
        {"pung", A::Action_Peng, {2, 3, 0, 3, 4, 13, 0}},
        {"pass", A::Action_Null, {0, 0, 0, 0}},
        {"run: never sent", A::Action_Chi, {}},
        {"win the hand does not make: not sent", A::Action_Hu, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is set up and dealt again for each case, so an answer sent in one can't
        // influence the next.
        fresh();
        sit({});
        deal("1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z", "");
        discardBy(1, "2d");
        // Drops whatever the setup sent, so sent() below is the claim itself.
        transport->clearSent();
        // The return value must agree with what went out: true when a body is expected, false when
        // nothing is.
        EXPECT_EQ(client->OnAction(c.action), !c.body.empty());
        if (c.body.empty()) {
            EXPECT_TRUE(nothingSent());
        } else {
            EXPECT_EQ(sent().GetSubOpcode(), GameOpcode::SUB_C_ACTION);
            EXPECT_EQ(sent().body(), c.body);
        }
    }
    EXPECT_TRUE(engine::Log::contains("GameClient:OnAction 非法操作,并不能胡！"));
}

TEST_F(ClaimRequestTest, KongOnADiscardTakesTheThreeHeldCopiesAndTheDiscard) {
    sit({});
    deal("1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z", "");
    discardBy(1, "1w");
    transport->clearSent();
    EXPECT_TRUE(client->OnAction(A::Action_Gang));
    // Action 3 with 4 positions: 0, 1 and 2 are the held 1w and 13 is the discarded one.
    EXPECT_EQ(sent().body(), (Bytes{3, 4, 0, 0, 1, 2, 13, 0}));
}

TEST_F(ClaimRequestTest, WinOnADiscardOrARobbedKongSendsTheWholeArrangement) {
    // The same winning tile arrives in two ways, as a plain discard and as the tile chair 1 adds
    // to its pung. Both must lead to the same kind of request.
    for (const bool robbed : {false, true}) {
        SCOPED_TRACE(robbed ? "robbed kong" : "discard");
        fresh();
        sit({});
        // Three runs from 1w to 9w, a pair of 5d and two 1z: the claimed 1z makes the triplet that
        // completes 14 tiles.
        deal("1w 2w 3w 4w 5w 6w 7w 8w 9w 5d 5d 1z 1z", "");
        deliver(SendOneCardPacket{1, 0, true});
        if (robbed)
            deliver(ActionPacket{1, A::Action_BuGang, 0, tiles("1z")});
        else
            deliver(OutCardPacket{1, tile("1z"), false});
        // 8 stands for a win and 2 for a pung. Two 1z are held, so the discard could also be
        // punged, but the tile of an added kong can be taken for a win alone.
        ASSERT_EQ(client->GetMaskAction(), robbed ? 8 : 8 | 2);
        transport->clearSent();
        ASSERT_TRUE(client->OnAction(A::Action_Hu));
        const Bytes body = sent().body();
        // 3 leading bytes, 14 positions and the closing zero make 18.
        ASSERT_EQ(body.size(), 18u);
        EXPECT_EQ(body[0], A::Action_Hu);
        EXPECT_EQ(body[1], 14);
        // Cuts off the three leading bytes and the closing zero. The positions are sorted because
        // the order of the arrangement is not what is tested here.
        Bytes positions(body.begin() + 3, body.end() - 1);
        std::sort(positions.begin(), positions.end());
        for (std::uint8_t i = 0; i < 14; ++i) EXPECT_EQ(positions[i], i);  // every tile once, the claim at 13
        EXPECT_EQ(body.back(), 0);
    }
}

TEST_F(ClaimRequestTest, OwnTurnKongPrefersAnAddedKongTheLastInHandOrderUnlessOneIsChosen) {
    sit({});
    deal("1w 1w 2d 2d 3b 4b 5b 6b 7b 8b 1z 1z 9b", "");
    // Two pungs are built first, 1w and then 2d, so that a later fourth copy of either can be
    // added to one.
    discardBy(1, "1w");
    deliver(ActionPacket{0, A::Action_Peng, 0, tiles("1w 1w 1w")});
    deliver(OutCardPacket{0, tile("9b"), false});
    discardBy(1, "2d");
    deliver(ActionPacket{0, A::Action_Peng, 0, tiles("2d 2d 2d")});
    deliver(OutCardPacket{0, tile("1z"), false});
    // No 6z is held, so this discard offers no claim and just brings the turn round to the next
    // draw.
    discardBy(1, "6z");
    deliver(SendOneCardPacket{0, tile("1w"), true});
    // The fourth 1w could be added at once, but 1z is thrown instead, which leaves the 1w in the
    // hand as the first of two candidates.
    deliver(OutCardPacket{0, tile("1z"), false});
    discardBy(1, "6z");
    deliver(SendOneCardPacket{0, tile("2d"), true});
    // The tile just drawn stays at the end, so 2d is at position 7 and 1w at position 0.
    ASSERT_EQ(client->GetHandCards(0), tiles("1w 3b 4b 5b 6b 7b 8b 2d"));
    EXPECT_EQ(client->GetMaskAction(), 4);
    CardList choices;
    EXPECT_TRUE(client->canBuGangOrAnGang(choices));
    // Both candidates are listed in hand order, which decides the default below.
    EXPECT_EQ(choices, tiles("1w 2d"));
    transport->clearSent();
    ASSERT_TRUE(client->OnAction(A::Action_Gang));
    // The request was Action_Gang, but the action byte is 4, for an added kong, with a single
    // position. Without a chosen tile the last candidate, 2d at 7, is taken.
    EXPECT_EQ(sent().body(), (Bytes{4, 1, 0, 7, 0}));
    // Naming 1w overrides the default, so position 0 is sent.
    ASSERT_TRUE(client->OnAction(A::Action_Gang, tile("1w")));
    EXPECT_EQ(sent().body(), (Bytes{4, 1, 0, 0, 0}));
}

TEST_F(ClaimRequestTest, OwnTurnConcealedKongOrNoCandidateAtAll) {
    sit({});
    deal("1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z", "");
    deliver(SendOneCardPacket{0, tile("1w"), true});
    transport->clearSent();
    ASSERT_TRUE(client->OnAction(A::Action_Gang));
    // Action 5 is the concealed kong: the three held 1w at 0, 1 and 2, and the drawn one at 13. So
    // the kong byte differs by origin: 3 from a discard, 4 added, 5 concealed.
    EXPECT_EQ(sent().body(), (Bytes{5, 4, 0, 0, 1, 2, 13, 0}));
    transport->clearSent();
    EXPECT_FALSE(client->OnAction(A::Action_Gang, tile("2d")));  // chosen tile has no kong: nothing sent
    EXPECT_TRUE(nothingSent());
}

TEST_F(ClaimRequestTest, AClaimWhoseTilesAreNotAllHeldIsNotSent) {
    sit({});
    deal("1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z", "");
    discardBy(1, "2d");
    transport->clearSent();
    // The hand has two 2d and the discard makes three, so a request for four can't be filled and
    // is refused whole. The 7z below are not held at all.
    EXPECT_FALSE(client->SendAction(A::Action_Gang, tiles("2d 2d 2d 2d"), 0));  // only three copies with the claim
    EXPECT_FALSE(client->SendAction(A::Action_Peng, tiles("7z 7z 7z"), 0));
    EXPECT_TRUE(nothingSent());
    EXPECT_TRUE(engine::Log::contains("not in the hand"));
}

TEST_F(ClaimRequestTest, ActionsNeedTheOwnUserAndReadyGoesToTheTable) {
    sit({});
    deal("1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z", "");
    discardBy(1, "2d");
    transport->clearSent();
    // Kept so that the same claim can be tried again with the real user.
    const auto me = transport->me;
    transport->me = nullptr;
    EXPECT_FALSE(client->OnAction(A::Action_Null));  // no own user
    transport->me = std::make_shared<native::RoomUser>();  // a user without a seat
    EXPECT_FALSE(client->OnAction(A::Action_Null));
    EXPECT_TRUE(nothingSent());
    transport->me = me;
    // The identical call now succeeds, which shows that the missing user or seat caused the
    // refusals and that they did not use up the claim.
    EXPECT_TRUE(client->OnAction(A::Action_Null));
    EXPECT_EQ(sent().body(), (Bytes{0, 0, 0, 0}));

    EXPECT_TRUE(client->sendReady());
    // Ready is counted by the transport itself, not looked for among the sent game packets.
    EXPECT_EQ(transport->readies, 1);
    EXPECT_TRUE(client->SendTuoGuan(false));
    EXPECT_EQ(sent().GetSubOpcode(), GameOpcode::SUB_C_TUO_GUAN);
    // The flag is the whole body: false is a single 0 byte.
    EXPECT_EQ(sent().body(), Bytes{0});
}

// ---- seats ------------------------------------------------------------------------

TEST_F(ClaimTest, SeatsMapForEveryTableSizeAndOwnChair) {
    using namespace GameDefine;
    struct Case {
        std::uint16_t players, own;
        std::array<int, 4> views;  // of chairs 0-3
    };
    // Each row lists the screen seats of chairs 0 to 3 as seen from the own chair. With two
    // players the opponent is always at TOP, so for own chair 1, chair 0 is there. With three, the
    // next chair sits at RIGHT and the one after it at LEFT. Chairs beyond the table size still
    // get the seats left over.
    const Case cases[] = {
        {2, 0, {ME, TOP, LEFT, RIGHT}},  {2, 1, {TOP, ME, RIGHT, LEFT}},
        {3, 0, {ME, RIGHT, LEFT, TOP}},  {3, 1, {LEFT, ME, RIGHT, TOP}},  {3, 2, {RIGHT, LEFT, ME, TOP}},
        {4, 0, {ME, RIGHT, TOP, LEFT}},  {4, 1, {LEFT, ME, RIGHT, TOP}},  {4, 2, {TOP, LEFT, ME, RIGHT}},
        {4, 3, {RIGHT, TOP, LEFT, ME}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, own chair " + std::to_string(c.own));
        fresh(c.own);
        sit({}, c.players);
        for (int chair = 0; chair < 4; ++chair) {
            EXPECT_EQ(client->chairToViewReal(chair), c.views[chair]) << "chair " << chair;
            // The way back is checked just for chairs that are in play; seats left over give no
            // chair, as the next test shows.
            if (chair < c.players) {
                EXPECT_EQ(client->viewToChairReal(c.views[chair]), chair) << "chair " << chair;
            }
        }
    }
}

TEST_F(ClaimTest, ScreenSeatsWithoutAPlayerGiveNoChair) {
    using namespace GameDefine;
    fresh(0);
    sit({}, 2);
    // 65535, the largest 16-bit number, is the answer for "no chair". At a table for two, both
    // side seats give it.
    EXPECT_EQ(client->viewToChairReal(RIGHT), 65535);
    EXPECT_EQ(client->viewToChairReal(LEFT), 65535);
    fresh(0);
    sit({}, 3);
    // With three players the sides are taken and TOP is the seat without a chair.
    EXPECT_EQ(client->viewToChairReal(TOP), 65535);
}

// ---- private room ------------------------------------------------------------------

class PrivateRoomTest : public ClaimTest {
protected:
    // Builds a session whose room options have bit 16 set in both cases. The box flag is added to
    // it or left out, so the client has to test that flag and not merely see that the options are
    // not zero.
    std::shared_ptr<native::RoomSession> boxSession(bool box) {
        auto session = std::make_shared<native::RoomSession>(std::make_shared<native::RoomInfo>());
        auto room = std::make_shared<native::GameRoom>();
        room->roomOption = box ? GameShare::ROOM_OPT_GAMEBOX_TABLE | 16u : 16u;
        session->setGameRoom(room);
        return session;
    }
    // A user with nothing set but the chair, enough for the table and vote tests.
    static std::shared_ptr<native::RoomUser> user(int chair) {
        auto u = std::make_shared<native::RoomUser>();
        u->chairId = chair;
        return u;
    }
};

TEST_F(PrivateRoomTest, BoxFlagIsDecidedOnceAndRoundsWaitForTheResultOnlyInABox) {
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box);
        auto session = boxSession(box);
        fresh(0, session);
        transport->round = 2;
        EXPECT_EQ(client->isInBoxRoom(), box);
        // Flips the flag after the first question was answered; the client must keep its first
        // answer.
        session->GetGameRoom()->roomOption ^= GameShare::ROOM_OPT_GAMEBOX_TABLE;
        EXPECT_EQ(client->isInBoxRoom(), box);  // cached for the game run
        EXPECT_FALSE(client->waitForResult());  // no round looked at yet
        // This is the call that takes over the transport's round, 2 here. In a box the client then
        // waits for the result and has a current round; outside one it has neither.
        client->updateTableInfo();
        EXPECT_EQ(client->waitForResult(), box);
        EXPECT_EQ(client->getCurrentBoxRound().has_value(), box);
    }
    fresh(0);  // no session and no runtime: not a box
    EXPECT_FALSE(client->isInBoxRoom());
}

TEST_F(PrivateRoomTest, TableUsersAreThoseOfTheLastLook) {
    fresh(0, boxSession(true));
    EXPECT_EQ(client->getTableUser(0), nullptr);
    client->updateTableInfo();  // no table: nothing stored
    EXPECT_EQ(client->getTableUser(0), nullptr);
    // Chairs 0 and 2 are filled and 1 stays empty, so a gap in the middle must read as no user.
    transport->seats = std::make_shared<native::GameTable>();
    transport->seats->chairs[0] = user(0);
    transport->seats->chairs[2] = user(2);
    // The users become visible through this call; seating them at the transport's table is not
    // enough.
    client->updateTableInfo();
    EXPECT_EQ(client->getTableUser(0), transport->seats->chairs[0]);
    EXPECT_EQ(client->getTableUser(1), nullptr);
    EXPECT_EQ(client->getTableUser(2), transport->seats->chairs[2]);
    // A chair number beyond the table gives null as well.
    EXPECT_EQ(client->getTableUser(7), nullptr);
    transport->round = 0;
    client->updateTableInfo();
    EXPECT_FALSE(client->waitForResult());  // round 0: the room has not started
}

TEST_F(PrivateRoomTest, DismissalVoteThroughAWholeApplication) {
    fresh(0, boxSession(true));
    sit({}, 4);
    // Shows the four votes as text: '-' for no answer, 'y' for the value 2, 'n' for any other
    // value.
    const auto votes = [&] {
        std::string text;
        for (int c = 0; c < 4; ++c) {
            const auto v = client->getBoxDismissOpt(c);
            text += !v ? '-' : *v == 2 ? 'y' : 'n';
        }
        return text;
    };
    const auto applicant = user(1);
    client->setBoxDismissApplicant(applicant);
    EXPECT_EQ(client->getBoxDismissApplicant(), applicant);
    // A '0' is an agreement and a '1' no answer yet. From the end of "1101", chair 0 reads 1,
    // chair 1 reads 0, and chairs 2 and 3 read 1, which gives "-y--".
    client->readBoxDismissAnswers("1101");  // chair c reads position c + 1 from the end
    EXPECT_EQ(votes(), "-y--");
    client->setBoxDismissOpt(2, 2);
    client->setBoxDismissOpt(3, 1);  // any value but 2 is a refusal
    EXPECT_EQ(votes(), "-yyn");
    // An empty value takes the answer back, so the chair counts as not having voted.
    client->setBoxDismissOpt(3, std::nullopt);
    EXPECT_EQ(votes(), "-yy-");
    // Clearing the applicant clears the votes with it, so no separate call is needed.
    client->setBoxDismissApplicant(nullptr);  // a refusal ends the application
    EXPECT_EQ(client->getBoxDismissApplicant(), nullptr);
    EXPECT_EQ(votes(), "----");

    client->setBoxDismissOpt(0, 2);
    client->setBoxDismissApplicant(user(2));  // a new application forgets the old votes
    EXPECT_EQ(votes(), "----");
    // The single character belongs to chair 0, which agrees.
    client->readBoxDismissAnswers("0");  // shorter than the table: the rest have not answered
    EXPECT_EQ(votes(), "y---");
    // Reading answers replaces the earlier ones: chair 0 had agreed, and after an empty text it
    // has no answer.
    client->readBoxDismissAnswers("");
    EXPECT_EQ(votes(), "----");
    client->readBoxDismissAnswers("0000");
    EXPECT_EQ(votes(), "yyyy");
    client->clearBoxDismissOpt();
    EXPECT_EQ(votes(), "----");
}

TEST_F(PrivateRoomTest, PayRuleAndOptionTextsFollowTheScene) {
    fresh();
    EXPECT_EQ(client->getPayRule(), "AA支付");  // unset before the first scene
    // Before a scene arrives the texts describe four players, small wins allowed and concealed
    // kongs kept face down.
    EXPECT_EQ(client->getGameOptionString(), "4人，可胡小胡，暗杠不翻开");
    SceneFreePacket scene;
    scene.head.payRule = 0;
    scene.head.playWithBuHuXiaoHu = true;
    scene.head.playWithAnGangFanKai = true;
    scene.head.emptyBoxLifeTime = 600;
    scene.gamePlayer = 3;
    transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
    // The scene is handled on the main-thread queue, so it must be drained before the getters show
    // the new values.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(client->getPayRule(), "房主支付");
    // The player count comes from the scene, and the two flags switch both phrases to their
    // opposites.
    EXPECT_EQ(client->getGameOptionString(), "3人，不胡小胡，暗杠翻开");
    EXPECT_EQ(client->GetEmptyBoxLifeTime(), 600u);
    // The same scene again with just the pay rule changed, 0 to 1: a later scene replaces the
    // earlier value.
    scene.head.payRule = 1;
    transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(client->getPayRule(), "AA支付");
}

TEST_F(PrivateRoomTest, InvitationLinkCarriesGameAppAndBoxCodes) {
    // The share host is static and outlives the client, so the old one is kept and put back at the
    // end.
    const std::string host = GameClientEx::getShareHost();
    GameClientEx::setShareHost("https://invite.example");
    native::PlazaController plaza;
    plaza.setBoxId(482913);
    native::thePlazaController = &plaza;
    // The box number set on the plaza, 482913, appears as boxid behind the configured host.
    EXPECT_EQ(client->getShareLink(),
              "https://invite.example/wx/wx_fx.html?gameid=301&appid=0&boxid=482913&command=entergamebox");
    native::thePlazaController = nullptr;
    GameClientEx::setShareHost(host);
}

TEST_F(PrivateRoomTest, EndCountersComeFromTheLastGameEnd) {
    // Runs from -1 to 5, past both ends of the four chairs, and before any result is set: every
    // counter must read 0.
    for (int chair = -1; chair < 6; ++chair) {
        EXPECT_EQ(client->getZimoCount(chair), 0);
        EXPECT_EQ(client->getMingGangCount(chair), 0);
        EXPECT_EQ(client->getAnGangCount(chair), 0);
        EXPECT_EQ(client->getDianPaoCount(chair), 0);
        EXPECT_EQ(client->getJiePaoCount(chair), 0);
    }
    GameResult result;
    result.zimoCount = {1, 2, 3, 4};
    result.mingGangCount = {5, 6, 7, 8};
    result.anGangCount = {9, 10, 11, 12};
    result.dianPaoCount = {13, 14, 15, 16};
    result.jiePaoCount = {17, 18};  // a short record reads 0 beyond its end
    client->setGameEndResult(result);
    // Lists are indexed by chair, so chair 2 reads the third number, 3.
    EXPECT_EQ(client->getZimoCount(2), 3);
    EXPECT_EQ(client->getMingGangCount(3), 8);
    EXPECT_EQ(client->getAnGangCount(0), 9);
    EXPECT_EQ(client->getDianPaoCount(1), 14);
    EXPECT_EQ(client->getJiePaoCount(1), 18);
    EXPECT_EQ(client->getJiePaoCount(3), 0);
    // Chair 4 lies just past a full list of four and reads 0.
    EXPECT_EQ(client->getZimoCount(4), 0);
}

TEST_F(PrivateRoomTest, SceneClockAndViewFlags) {
    EXPECT_FALSE(client->getSceneTime().has_value());
    // There is no scene time until this call starts the clock. The upper bound of 1 leaves room
    // for the clock to tick between the reset and the reading.
    client->resetSceneTime();
    ASSERT_TRUE(client->getSceneTime().has_value());
    EXPECT_LE(*client->getSceneTime(), 1);
    EXPECT_GE(*client->getSceneTime(), 0);
    EXPECT_FALSE(client->getIsChangeTable());
    client->setIsChangeTable(true);
    EXPECT_TRUE(client->getIsChangeTable());
    client->setIsWaitChooseAction(true);
    EXPECT_TRUE(client->getIsWaitChooseAction());
}

}  // namespace
}  // namespace claim_test

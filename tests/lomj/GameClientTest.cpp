/*
 * Checks the client rule by rule, where each test sets up its own table: dealing and drawing,
 * restoring a scene, refusing bad packets, raising events and building requests. Incoming packets
 * go through the fixture and are judged by the getters, the recorded events and the log. For
 * refusals, a text snapshot of the table taken before the packet must equal the one taken after
 * it. The request tests look the other way, at the bytes the client hands to the transport, and at
 * calls that return false and send nothing.
 */
#include <random>
#include <stdexcept>

#include "GameClientFixture.h"
#include "lomj/models/core/GameOpcode.h"

namespace game_client_test {
namespace {

using packet_tiles::tile;
using packet_tiles::tiles;
using A = GameLogic;
using Bytes = std::vector<std::uint8_t>;

// ---- dealing and drawing ----------------------------------------------------

TEST_F(GameClientTest, WallCountAfterDealingFollowsPlayersAndHonours) {
    // The expected values follow 136 tiles with honours and 108 without, less 13 per player and
    // one more. For example 108 - 26 - 1 = 81 for two players.
    struct Case {
        std::uint16_t players;
        bool honours;
        int left, head;
    };
    for (const Case c : {Case{4, true, 83, 52}, Case{4, false, 55, 52}, Case{3, true, 96, 39},
                         Case{2, true, 109, 26}, Case{2, false, 81, 26}}) {
        // Each case sits down anew on the same client, so this also shows that a free scene resets
        // the player count and honours of the case before.
        sitAtFreeTable(c.players, c.honours);
        // Three tiles are enough here: the count of 13 comes from the deal and not from the length
        // of the list.
        startHand(0, "1w 2w 3w");
        EXPECT_EQ(client->GetLeftCardCount(), c.left) << c.players << " players, honours " << c.honours;
        EXPECT_EQ(client->GetCatchStartCount(), c.head);
        for (int chair = 0; chair < 4; ++chair)
            EXPECT_EQ(client->GetHandCardCount(chair), chair < c.players ? 13 : 0);
    }
    // Three players with honours: the dealer's first draw from the head.
    sitAtFreeTable(3, true);
    startHand(0, "1w 2w 3w");
    deliver(SendOneCardPacket{0, tile("9d"), true});
    // 96 - 1 = 95, and the head moves from 39 to 40.
    EXPECT_EQ(client->GetLeftCardCount(), 95);
    EXPECT_EQ(client->GetCatchStartCount(), 40);
}

TEST_F(GameClientTest, DrawnTileStaysLastUntilTheOwnDiscardSortsWildTilesFirst) {
    sitAtFreeTable();
    // The wild tile is 3d here, so both copies move to the front and 5z sorts as a plain honour at
    // the end.
    startHand(0, "9b 2w 3d 1w 3d 1z 7b 8b 5z 4w 1w 6d 2z", "3d");
    EXPECT_EQ(client->GetHandCards(0), tiles("3d 3d 1w 1w 2w 4w 6d 7b 8b 9b 1z 2z 5z"));
    deliver(SendOneCardPacket{0, tile("1b"), true});
    EXPECT_EQ(client->GetHandCards(0).back(), tile("1b"));
    deliver(TuoGuanPacket{2, true});  // other packets leave the order alone
    EXPECT_EQ(client->GetHandCards(0).back(), tile("1b"));
    deliver(OutCardPacket{0, tile("9b"), false});
    // The discard triggers the sort: 1b leaves the end and lands before 7b.
    EXPECT_EQ(client->GetHandCards(0), tiles("3d 3d 1w 1w 2w 4w 6d 1b 7b 8b 1z 2z 5z"));
}

TEST_F(GameClientTest, AnotherChairsAddedKongStaysOpenToRobbingUntilTheNextDrawOrDiscard) {
    sitAtFreeTable();
    startHand(1, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    deliver(SendOneCardPacket{1, 0, true});
    // No pung of 6b was set up for chair 1, so the robbing tile is expected from the packet alone.
    deliver(ActionPacket{1, A::Action_BuGang, 0, tiles("6b"), 0, 0});
    EXPECT_EQ(client->GetQiangGangHuCard(), tile("6b"));
    // Neither a draw nor a discard, so the chance to rob must survive it.
    deliver(ChaTingPacket{tiles("4d")});
    EXPECT_EQ(client->GetQiangGangHuCard(), tile("6b"));
    deliver(SendOneCardPacket{1, 0, false});
    EXPECT_EQ(client->GetQiangGangHuCard(), 0);

    // Opens the chance a second time, to close it with a discard where the first was closed by a
    // draw.
    deliver(ActionPacket{1, A::Action_BuGang, 0, tiles("7b"), 0, 0});
    deliver(OutCardPacket{1, tile("1z"), false});
    EXPECT_EQ(client->GetQiangGangHuCard(), 0);
}

TEST_F(GameClientTest, RobbingIsOfferedOnlyWhenTheRoomAllowsItAndNeverForOwnKongs) {
    SceneFreePacket scene;
    scene.head.canQiangGangHu = false;
    deliverScene(scene);
    startHand(1, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 6b");
    // The spy would offer a claim if asked, so the zero mask and the empty hook list show that the
    // room rule stops the question itself.
    client->nextMask = 8;
    deliver(ActionPacket{1, A::Action_BuGang, 0, tiles("6b"), 0, 0});
    EXPECT_EQ(client->GetMaskAction(), 0);
    EXPECT_TRUE(client->hooks.empty());
    deliver(ActionPacket{0, A::Action_BuGang, 0, tiles("6b"), 0, 0});
    // The own kong neither replaces nor clears the tile left by chair 1.
    EXPECT_EQ(client->GetQiangGangHuCard(), tile("6b"));  // still the other chair's tile
    EXPECT_TRUE(client->hooks.empty());
}

TEST_F(GameClientTest, OwnKongWhileReadyRecomputesKongTilesBeforeTheHandChanges) {
    sitAtFreeTable();
    startHand(0, "1w 1w 1w 1w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    deliver(TingPacket{0});
    std::size_t handWhenAsked = 0;
    // The ready declaration has just recorded its own hook; dropping it leaves the draw and the
    // kong to be compared.
    client->hooks.clear();
    client->registerGameEventHandler(GameClient::GAME_EVENT_ACTION, [&](const GameEventArgs&) {});
    deliver(SendOneCardPacket{0, tile("9d"), true});
    // Taken after the draw and before the kong, hence 13 + 1 = 14.
    handWhenAsked = client->GetHandCards(0).size();
    deliver(ActionPacket{0, A::Action_AnGang, 0, tiles("1w 1w 1w 1w"), 0, 0});
    // "self" comes from the own draw and "gang" from the own kong while ready.
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"self", "gang"}));
    EXPECT_EQ(handWhenAsked, 14u);
    EXPECT_EQ(client->GetHandCards(0), tiles("5w 6w 7w 8w 9w 1d 2d 3d 4d 9d"));
    EXPECT_TRUE(client->GetIsGangKai());
}

TEST_F(GameClientTest, AWinAndAPassChangeNoState) {
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    deliver(OutCardPacket{0, tile("4d"), true});
    const std::string before = describe(*client);
    const std::size_t events = raised.size();
    // Action_Null is a pass. It differs from the win below, which does raise an event, though
    // neither may alter the table.
    deliver(ActionPacket{2, A::Action_Null, 0, {}, 0, 0});
    EXPECT_EQ(raised.size(), events);  // a pass raises nothing
    deliver(ActionPacket{2, A::Action_Hu, 0, tiles("4d"), 0, 0});
    EXPECT_EQ(describe(*client), before);
    EXPECT_EQ(lastEvent().args.getInt(1), A::Action_Hu);
}

// ---- scene packet ---------------------------------------------------------

TEST_F(GameClientTest, PlayingScenePacketRestoresTheTableAndKeepsTheHandAsReceived) {
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");  // state the scene replaces
    // The seat is changed on the frame before the scene arrives, and the client is expected to
    // have taken it over afterwards.
    transport->setMyChairId(2);
    ScenePlayingPacket p;
    p.head.playWithZi = false;
    p.head.play7DuiHu = false;
    p.head.readyTime = 12;
    // Zero is a real value here: the getter must return an optional holding 0, not an empty one.
    p.head.payRule = 0;
    p.head.totalScore = {1, 2, 3, -6};
    p.dice = {6, 6};
    p.baiDaCards = tiles("9d");
    p.bankerChairId = 1;
    p.curChairId = 2;
    p.lastOutCard = tile("5b");
    p.lastCatchCard = tile("2b");
    p.leftCardCount = 40;
    p.catchStartCount = 50;
    p.catchEndCount = 3;
    // A scene's hand is kept as received, wild 9d in second place; sorting on arrival would break
    // the check below.
    p.handCards = tiles("2b 9d 1w 1w 5d");  // not in hand order
    p.outCards = {{tiles("1b"), tiles("5b"), {}, tiles("3w")}};
    p.ting = {false, false, true, false};
    p.handCardsCount = {4, 7, 5, 4};
    p.pitchDatas[2] = {MeldRecord{A::Action_Peng, 1, tiles("3b 3b 3b"), A::ET_NULL, false, false}};
    p.outCardTimes = {1, 1, 0, 1};
    p.guoShouPengCards = tiles("7w");
    p.lastOutCardChairId = 1;
    p.gamePlayer = 3;
    deliverScene(p);

    EXPECT_EQ(client->myChair(), 2);
    EXPECT_EQ(client->GetGameScene(), 100);
    EXPECT_EQ(client->GetHandCards(2), tiles("2b 9d 1w 1w 5d"));
    // Seat 0 held the tiles of the earlier hand; the scene must clear them and not just add seat
    // 2's.
    EXPECT_TRUE(client->GetHandCards(0).empty());
    EXPECT_EQ(client->GetBaiDaCardList(), tiles("9d"));
    EXPECT_EQ(GameLogic::getInstance().GetBaiDaCardList(), tiles("9d"));
    EXPECT_FALSE(GameLogic::getInstance().GetPlayWithZi());
    EXPECT_FALSE(GameLogic::getInstance().GetPlay7DuiHu());
    // Not set in the packet, so this keeps the default and shows that the two rules switched off
    // do not affect a third.
    EXPECT_TRUE(GameLogic::getInstance().GetPlay13YaoHu());
    EXPECT_EQ(client->GetGamePlayer(), 3);
    EXPECT_EQ(client->GetReadyTime(), 12);
    EXPECT_EQ(client->GetPayRule(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(client->GetTotalScore(3), -6);
    EXPECT_EQ(client->GetOutCards(1), tiles("5b"));
    EXPECT_EQ(client->GetPitchCards(2).size(), 1u);
    EXPECT_TRUE(client->GetTing(2));
    EXPECT_EQ(client->GetHandCardCount(1), 7);
    EXPECT_EQ(client->GetLeftCardCount(), 40);
    EXPECT_EQ(client->GetLastOutCardChairId(), 1);
    EXPECT_EQ(client->GetGuoShouPengCards(), tiles("7w"));
    EXPECT_TRUE(raised.size() == 1);  // only the earlier hand start; the scene raises nothing

    // A draw appends to the received order; the next own discard sorts.
    deliver(SendOneCardPacket{2, tile("8b"), true});
    EXPECT_EQ(client->GetHandCards(2), tiles("2b 9d 1w 1w 5d 8b"));
    deliver(OutCardPacket{2, tile("2b"), false});
    // 2b has gone and the wild 9d now leads, so this is the first point where the received order
    // is given up.
    EXPECT_EQ(client->GetHandCards(2), tiles("9d 1w 1w 5d 8b"));
}

TEST_F(GameClientTest, FreeSceneKeepsRoomValuesAndEmptiesTheHand) {
    EXPECT_FALSE(client->GetPayRule().has_value());  // unset until the first scene packet
    sitAtFreeTable(2, false);
    EXPECT_EQ(client->GetGamePlayer(), 2);
    EXPECT_TRUE(client->GetGangKai());
    EXPECT_FALSE(client->GetPlayWithZi());
    EXPECT_EQ(client->GetPayRule(), std::optional<std::uint32_t>(0));
    // 65535 is the largest 16-bit value and names no seat: at a free table it is nobody's turn.
    EXPECT_EQ(client->GetCurChairId(), 65535);
}

// ---- refused packets leave the state as it was -----------------------------

TEST_F(GameClientTest, MalformedPacketsAreRefusedAndChangeNothing) {
    // Three players make chair 3 a useful test value: it fits the four-seat storage but must be
    // refused at this table.
    sitAtFreeTable(3);
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    deliver(OutCardPacket{0, tile("4d"), true});
    // Each case gives raw body bytes and a piece of the log text expected for it, so a packet
    // refused for some other reason fails the test.
    struct Case {
        const char* what;
        std::uint16_t subOpcode;
        Bytes body;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"short discard", 202, {1, 0, 0x11}, "short packet"},
        {"long draw", 209, {1, 0, 0x11, 1, 9}, "too long"},
        {"discard of a non-tile", 202, {1, 0, 0x0A, 0}, "not a tile"},
        {"claim with 15 tiles", 203, {1, 0, 2, 0, 15, 0}, "count 15"},
        {"discard by chair 3 at a table of three", 202, {3, 0, 0x11, 0}, "chair 3 is not at a table of 3"},
        {"draw by chair 3 at a table of three", 209, {3, 0, 0, 1}, "chair 3 is not at a table of 3"},
        {"claim by chair 3 at a table of three", 203, {3, 0, 2, 0, 3, 0, 0x24, 0x24, 0x24, 0, 0, 0}, "chair 3"},
        {"trustee for chair 7", 204, {7, 0, 1}, "chair 7"},
        {"ready for chair 3 at a table of three", 206, {3, 0}, "chair 3"},
        {"a pung without tiles", 203, {1, 0, 2, 0, 0, 0, 0, 0, 0}, "without tiles"},
        {"an added kong without tiles", 203, {0, 0, 4, 0, 0, 0, 0, 0, 0}, "without tiles"},
        {"own draw of no tile", 209, {0, 0, 0, 1}, "own draw carries no tile"},
        {"hand start with banker 3 at a table of three", 201, {1, 1, 3, 0, 0, 0, 0, 0, 0}, "chair 3"},
        {"game end with a 15-tile hand", 208, {0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0},
         "count 15"},
    };
    // The snapshot and the event count are taken anew for each case, so a failure points at the
    // packet that caused it.
    for (const auto& c : cases) {
        const std::string before = describe(*client);
        const std::size_t events = raised.size();
        // Without this, text logged for an earlier case could satisfy the check of a later one.
        engine::Log::clear();
        deliverRaw(c.subOpcode, c.body);
        EXPECT_EQ(describe(*client), before) << c.what;
        EXPECT_EQ(raised.size(), events) << c.what;
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.what;
    }
}

TEST_F(GameClientTest, ARefusedScenePacketKeepsThePreviousTable) {
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    const std::string before = describe(*client);
    auto body = GamePacketCodec::encodeScene(SceneFreePacket{}).body();
    auto nine = body;
    // The player count is the 16-bit number that ends the body, low byte first, so its low byte is
    // the last but one.
    nine[nine.size() - 2] = 9;  // nine players
    transport->pushScenePacket(0, native::ServerPacket(0, nine));
    // State 100 makes the client read the body as a playing scene, for which a free body is too
    // short.
    transport->pushScenePacket(100, native::ServerPacket(0, body));  // a free body read as playing
    engine::MainThreadQueue::instance().drain();
    // The frame keeps the state it was last told; the client's table is untouched.
    EXPECT_EQ(describe(*client), before);
    EXPECT_TRUE(engine::Log::contains("short packet"));
    EXPECT_TRUE(engine::Log::contains("player count 9"));
}

// 200 and 211 lie just outside the range 201 to 210 that the random test draws from. Unlike
// refused packets, these leave no log line.
TEST_F(GameClientTest, UnknownSubOpcodesAreIgnoredQuietly) {
    sitAtFreeTable();
    const std::string before = describe(*client);
    engine::Log::clear();
    deliverRaw(200, {1, 2, 3});
    deliverRaw(211, {});
    EXPECT_EQ(describe(*client), before);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(engine::Log::recent().empty());
}

TEST_F(GameClientTest, RandomPacketsNeverCrashAndRefusedOnesChangeNothing) {
    // A fixed seed gives the same packets on each run, so a failing round can be repeated.
    std::mt19937 rng(301);
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    for (int round = 0; round < 5000; ++round) {
        const auto op = static_cast<std::uint16_t>(201 + rng() % 10);
        Bytes body(rng() % 24);
        // About a quarter of the bytes are drawn from 0 to 4, which makes plausible chairs, flags
        // and counts more frequent and lets more bodies get past the first checks.
        for (auto& b : body) b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() % 5 : rng());
        const native::ServerPacket packet(op, body);
        // Decoded separately to know what to expect. Packets that decode may change the table, so
        // for them the test asks just that the client survives.
        const bool sound = GamePacketCodec::decodeServer(packet).has_value();
        const std::string before = describe(*client);
        transport->pushGamePacket(packet);
        engine::MainThreadQueue::instance().drain();
        if (!sound) {
            ASSERT_EQ(describe(*client), before) << "round " << round;
        }
    }
}

// ---- events ------------------------------------------------------------------

TEST_F(GameClientTest, OneHandlerPerEventAndAFailingHandlerLeavesTheStateMade) {
    sitAtFreeTable();
    int first = 0, second = 0;
    client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_START, [&](const GameEventArgs&) { ++first; });
    // Registering again for the same id replaces the first handler, which therefore stays at 0.
    client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_START, [&](const GameEventArgs&) { ++second; });
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // The client applies the packet before it raises the event, so the drawn tile must be in the
    // hand although the handler throws. The exception is caught and its text logged.
    client->registerGameEventHandler(GameClient::GAME_EVENT_SEND_ONE_CARD,
                                     [](const GameEventArgs&) { throw std::runtime_error("view gone"); });
    deliver(SendOneCardPacket{0, tile("5d"), true});
    EXPECT_EQ(client->GetHandCards(0).back(), tile("5d"));
    EXPECT_TRUE(engine::Log::contains("view gone"));
    deliver(OutCardPacket{0, tile("5d"), false});  // packet handling goes on
    EXPECT_EQ(client->GetOutCards(0), tiles("5d"));

    // A null handler removes the registration: the next hand start must leave second at 1.
    client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_START, nullptr);
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    EXPECT_EQ(second, 1);
}

TEST_F(GameClientTest, AHandlerMayReleaseTheClientItIsCalledFrom) {
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    // Destroys the client in the middle of its own event call, so the client must not touch its
    // members once the handler returns. Keep the reset as the last step, because client is null
    // from there on.
    client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_END, [this](const GameEventArgs&) {
        client->Purge();
        client.reset();  // the game is left from the result
    });
    deliver(GameEndPacket{});
    EXPECT_EQ(client, nullptr);
    EXPECT_TRUE(transport->detached());
    // The transport outlives the client, so a late packet must find no receiver and not a dangling
    // one.
    transport->pushGamePacket(GamePacketCodec::encode(ServerMessage(TingPacket{1})));
    engine::MainThreadQueue::instance().drain();  // nothing left to deliver to
}

// Storage covers seats 0 to 3; indexes 4, 9 and 65535 must give empty lists, zero or false instead
// of reading past the end.
TEST_F(GameClientTest, SeatGettersBeyondTheTableGiveNothing) {
    sitAtFreeTable();
    startHand(0, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    EXPECT_TRUE(client->GetHandCards(4).empty());
    EXPECT_TRUE(client->GetOutCards(65535).empty());
    EXPECT_TRUE(client->GetPitchCards(9).empty());
    EXPECT_EQ(client->GetHandCardCount(4), 0);
    EXPECT_EQ(client->GetOutCardTimes(4), 0);
    EXPECT_FALSE(client->GetTing(4));
    EXPECT_FALSE(client->GetMask9ZiXi(4));
}

// ---- requests ----------------------------------------------------------------

class GameClientRequests : public GameClientTest {
protected:
    // The second scene replaces the room rules of the first and turns on ready declarations and
    // the two rules that remember a passed win or pung. Clearing the sent list last means that
    // tests see just their own requests.
    void SetUp() override {
        GameClientTest::SetUp();
        sitAtFreeTable();
        SceneFreePacket scene;
        scene.head.playWithZi = true;
        scene.head.baoTing = true;
        scene.head.playWithGuoShouHu = true;
        scene.head.playWithGuoShouPeng = true;
        deliverScene(scene);
        startHand(0, "5z 1w 1w 2w 9w 3d 3d 7b 7b 9b 1z 4z 2d");
        transport->clearSent();
    }
    // The latest request, so call it right after the send being checked; the list must not be
    // empty.
    const native::ClientPacket& sent() const { return transport->sent().back().packet; }
};

TEST_F(GameClientRequests, DiscardCarriesTheFirstPositionInTheHandOrder) {
    // Hand order: 5z 1w 1w 2w 9w 2d 3d 3d 7b 7b 9b 1z 4z
    EXPECT_TRUE(client->SendOutCard(tile("3d"), false));
    EXPECT_EQ(sent().GetSubOpcode(), GameOpcode::SUB_C_OUT_CARD);
    // Counting from 0, the first 3d is at position 6; the second byte is the flag passed by the
    // caller.
    EXPECT_EQ(sent().body(), (Bytes{6, 0}));
    EXPECT_TRUE(client->SendOutCard(tile("5z"), true));
    EXPECT_EQ(sent().body(), (Bytes{0, 1}));
}

TEST_F(GameClientRequests, DiscardIsRefusedOutOfTurnWhenFreeWhileReadyOrForATileNotHeld) {
    // It is chair 0's turn here, so the missing tile is the one reason left for refusing.
    EXPECT_FALSE(client->SendOutCard(tile("8d"), false));  // not in the hand: no bogus position
    EXPECT_TRUE(engine::Log::contains("not in the hand"));

    deliver(SendOneCardPacket{0, tile("6w"), true});
    deliver(TingPacket{0});
    EXPECT_FALSE(client->SendOutCard(tile("1w"), false));  // ready: only the drawn tile
    EXPECT_TRUE(client->SendOutCard(tile("6w"), false));
    // The drawn tile sits after the 13 sorted ones, at position 13.
    EXPECT_EQ(sent().body(), (Bytes{13, 0}));
    transport->clearSent();

    deliver(OutCardPacket{0, tile("6w"), false});
    deliver(SendOneCardPacket{1, 0, true});
    EXPECT_FALSE(client->SendOutCard(tile("1w"), false));  // chair 1's turn
    // With the scene set to free, the four calls below must return false before anything reaches
    // the transport.
    client->SetGameScene(0);
    EXPECT_FALSE(client->SendTuoGuan(true));
    EXPECT_FALSE(client->SendShortMsg(1));
    EXPECT_FALSE(client->SendChaTing());
    EXPECT_FALSE(client->SendAction(A::Action_Null, {}, 0));
    EXPECT_TRUE(transport->sent().empty());
}

TEST_F(GameClientRequests, ClaimPositionsCountTheClaimTileAfterTheHand) {
    // Leaves 12 tiles at positions 0 to 11, so that the claimed tile gets the next number, 12.
    deliver(OutCardPacket{0, tile("4z"), false});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("7b"), true});
    // Hand: 5z 1w 1w 2w 9w 2d 3d 3d 7b 7b 9b 1z + claim 7b at 12.
    EXPECT_TRUE(client->SendAction(A::Action_Peng, tiles("7b 7b 7b"), 0));
    // Action 2, then the count 3 as two bytes with the low one first, the positions 8, 9 and 12,
    // and last the 0 passed as third argument.
    EXPECT_EQ(sent().body(), (Bytes{2, 3, 0, 8, 9, 12, 0}));
    EXPECT_TRUE(client->SendAction(A::Action_Null, {}, 0));  // a pass
    EXPECT_EQ(sent().body(), (Bytes{0, 0, 0, 0}));
}

TEST_F(GameClientRequests, PassingAnOfferedWinOrPungIsRememberedUntilTheOwnDiscard) {
    deliver(OutCardPacket{0, tile("4z"), false});
    deliver(SendOneCardPacket{1, 0, true});
    // 8 offers the win and 2 the pung, so one pass has to record both.
    client->nextMask = 8 | 2;
    deliver(OutCardPacket{1, tile("7b"), true});
    EXPECT_TRUE(client->SendAction(A::Action_Null, {}, 0));
    EXPECT_TRUE(client->GetGuoShouHu());
    EXPECT_EQ(client->GetGuoShouPengCards(), tiles("7b"));
    // Passing the same offer again must not list 7b twice.
    client->SendAction(A::Action_Null, {}, 0);
    EXPECT_EQ(client->GetGuoShouPengCards(), tiles("7b"));  // listed once
    client->nextMask = 0;
    deliver(SendOneCardPacket{0, tile("6d"), true});
    // The own discard ends the memory of what was passed; after it both the flag and the list are
    // back to empty.
    deliver(OutCardPacket{0, tile("6d"), false});
    EXPECT_FALSE(client->GetGuoShouHu());
    EXPECT_TRUE(client->GetGuoShouPengCards().empty());
}

TEST_F(GameClientRequests, InitTrusteeAndWinningTileRequestsHaveTheirBytes) {
    client->sendInit();
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_TRUE(transport->sent()[0].init);
    EXPECT_FALSE(transport->sent()[0].lookOn);
    EXPECT_EQ(sent().GetSubOpcode(), 1000);
    EXPECT_EQ(sent().body(), Bytes{1});
    EXPECT_TRUE(client->SendTuoGuan(true));
    EXPECT_EQ(sent().body(), Bytes{1});
    EXPECT_TRUE(client->SendShortMsg(3));
    EXPECT_EQ(sent().body(), Bytes{3});
    // Asking for the winning tiles is refused until the own chair has declared ready, which the
    // next packet does.
    EXPECT_FALSE(client->SendChaTing());  // not ready yet
    deliver(TingPacket{0});
    EXPECT_TRUE(client->SendChaTing());
    EXPECT_EQ(sent().GetSubOpcode(), GameOpcode::SUB_C_CHA_TING);
    EXPECT_TRUE(sent().body().empty());
    // A free scene blocks the other requests, which makes it the right state to show that the init
    // request still goes out.
    client->SetGameScene(0);
    client->sendInit();  // the init request is never refused
    EXPECT_EQ(sent().GetSubOpcode(), 1000);
}

}  // namespace
}  // namespace game_client_test

// Seeded soak of the local table service with the real game client in chair
// 0 under trustee play: after every packet the client has handled, its table
// state must equal the service's view of what that seat may know, its own
// win option must agree with what the service offers the seat, and every
// hand must end in a win or a drawn wall with scores summing to zero.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <numeric>

#include "engine/MainThreadQueue.h"
#include "lomj/models/core/GameClientEx.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameOpcode.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "lomj/models/core/GameShare.h"
#include "native/table/MahjongTable.h"

namespace {

using lomj::GameClient;
using lomj::GamePacketCodec;
using native::MahjongTable;
using native::TableRules;

// What the seat should know after one packet.
struct Expected {
    // Seat 0's whole view, taken when the packet is sent. The client handles the packet later,
    // when the table may have moved on, so asking the table at that time would compare different
    // moments.
    lomj::SceneMessage scene;
    // Set only for the packet that ends a hand; the check then uses that packet and leaves the
    // scene aside.
    std::optional<lomj::GameEndPacket> end;
    std::optional<std::uint8_t> offer;  // the seat's options after a draw, discard or added kong
};

// Pairs each packet with an expectation: the table's observer appends one when it sends to chair
// 0, and check takes one off when the client has handled a packet. Both sides must stay one to one
// and in the same order, or every later comparison would be shifted.
class SoakClient {
public:
    SoakClient(const TableRules& rules, std::uint64_t seed) {
        table = MahjongTable::create(rules, seed);
        auto transport = table->seatPlayer(0, 1001, "me");
        table->fillWithBots();
        // The observer has to be installed before sendInit, or the first packets would reach the
        // client with no expectation queued for them.
        table->setObserver([this](std::uint16_t chair, const native::ServerPacket& packet, bool scene) {
            if (chair != 0) return;
            Expected e{table->sceneFor(0), std::nullopt, std::nullopt};
            if (!scene) {
                const auto m = GamePacketCodec::decodeServer(packet);
                if (const auto* end = std::get_if<lomj::GameEndPacket>(&*m)) e.end = *end;
                if (const auto* action = std::get_if<lomj::ActionPacket>(&*m)) {
                    // The action code is used directly as the index into the counters.
                    ++actions[action->action];
                    // An added kong by another seat can be robbed for a win, so chair 0 may have
                    // an option here; its own kong gives it none to compare.
                    if (action->action == lomj::GameLogic::Action_BuGang && action->chairId != 0)
                        e.offer = table->hand()->offer(0);
                }
                // Chair 0 gets to choose on its own draw and, just below, on a discard by somebody
                // else. For other packets the offer stays empty and the win option is not
                // compared.
                if (const auto* draw = std::get_if<lomj::SendOneCardPacket>(&*m); draw && draw->chairId == 0)
                    e.offer = table->hand()->offer(0);
                if (const auto* out = std::get_if<lomj::OutCardPacket>(&*m); out && out->chairId != 0)
                    e.offer = table->hand()->offer(0);
                // Counts declarations from any chair, as the final test only needs to know that
                // they occur.
                if (std::holds_alternative<lomj::TingPacket>(*m)) ++tings;
            }
            expected.push_back(std::move(e));
        });
        client = std::make_unique<lomj::GameClientEx>(transport);
        using ET = native::GameFrame::EventType;
        client->RegisterScriptHandler(ET::EVENT_GAME_OPCODE, native::GameFrame::PacketHandler([this](const native::ServerPacket& p) {
            // The client takes in the packet first and is checked at once, before the next packet
            // can change its state.
            client->HandleGameOpcode(p);
            check();
        }));
        client->RegisterScriptHandler(ET::EVENT_GAME_SCENE_OPCODE,
                                      native::GameFrame::PacketHandler([this](const native::ServerPacket& p) {
                                          client->HandleFrameGameSceneOpcode(p);
                                          check();
                                      }));
        client->RegisterScriptHandler(ET::FRAME_INIT_COMPLETE, native::GameFrame::Handler([this] { client->SendGetReady(); }));
        client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_START,
                                         [this](const lomj::GameEventArgs&) { client->SendTuoGuan(true); });
        // Getting ready after every end keeps the hands coming, so playHands only has to move the
        // clock.
        client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_END,
                                         [this](const lomj::GameEventArgs&) { client->SendGetReady(); });
        client->sendInit();
    }

    void playHands(int hands) {
        // The guard allows 2000 steps a hand, or 1000 simulated seconds, so a table that stalls
        // ends the loop and shows up as too few hands. A failed check also stops it, since later
        // packets would mostly repeat the same mismatch.
        for (int guard = 0; guard < hands * 2000 && endsSeen < hands && !::testing::Test::HasFailure(); ++guard) {
            engine::MainThreadQueue::instance().drain();
            table->advance(0.5);
        }
        // The loop ends with an advance, and the packets it queued have not been delivered yet;
        // this drain has them checked too.
        engine::MainThreadQueue::instance().drain();
    }

    void check() {
        ASSERT_FALSE(expected.empty()) << "a packet arrived that the service never sent";
        const Expected e = std::move(expected.front());
        expected.pop_front();
        // The end of a hand is compared with the packet itself, because that shows all final hands
        // and scores.
        if (e.end) return checkEnd(*e.end);
        // Between hands there is only the number of players and the running totals to compare.
        if (const auto* free = std::get_if<lomj::SceneFreePacket>(&e.scene)) {
            EXPECT_EQ(client->GetGamePlayer(), free->gamePlayer);
            for (int c = 0; c < 4; ++c) EXPECT_EQ(client->GetTotalScore(c), free->head.totalScore[c]);
            return;
        }
        const auto& v = std::get<lomj::ScenePlayingPacket>(e.scene);
        // Without declared ready hands both sides decide a win by the same
        // rules engine (declared hands offer wins from the waits instead).
        if (e.offer && !table->rules().baoTing) {
            // Only the win bit is compared; differences in the other options are masked out on
            // both sides.
            EXPECT_EQ(client->GetMaskAction() & lomj::GameShare::ACTION_MASK_HU, *e.offer & lomj::GameShare::ACTION_MASK_HU)
                << "win option of the seat";
        }
        ASSERT_EQ(client->GetGameScene(), lomj::GameShare::GAME_SCENE_PLAYING);
        EXPECT_EQ(client->GetBankerChairId(), v.bankerChairId);
        EXPECT_EQ(client->GetCurChairId(), v.curChairId);
        EXPECT_EQ(client->GetLastOutCard(), v.lastOutCard);
        EXPECT_EQ(client->GetLastCatchCard(), v.lastCatchCard);
        EXPECT_EQ(client->GetQiangGangHuCard(), v.qiangGangHuCard);
        EXPECT_EQ(client->GetLeftCardCount(), v.leftCardCount);
        EXPECT_EQ(client->GetCatchStartCount(), v.catchStartCount);
        EXPECT_EQ(client->GetCatchEndCount(), v.catchEndCount);
        // Seat 0's own tiles are compared one by one, those of the other seats only by number in
        // the loop below.
        EXPECT_EQ(client->GetHandCards(0), v.handCards);
        EXPECT_EQ(client->GetBaiDaCardList(), v.baiDaCards);
        EXPECT_EQ(client->GetBaiDaCardValue(), v.baiDaCardValue);
        EXPECT_EQ(client->GetDice(), v.dice);
        EXPECT_EQ(client->GetChiPengAfterOutCard(), v.chiPengAfterOutCard);
        EXPECT_EQ(client->GetIsGangKai(), v.isMyGangKai);
        EXPECT_EQ(client->GetGamePlayer(), v.gamePlayer);
        // All four chairs are compared even at a table for two or three, so the unused ones must
        // agree as well.
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(client->GetOutCards(c), v.outCards[c]) << "chair " << c;
            EXPECT_EQ(client->GetTuoGuan(c), v.tuoGuan[c]) << "chair " << c;
            EXPECT_EQ(client->GetTing(c), v.ting[c]) << "chair " << c;
            EXPECT_EQ(client->GetHandCardCount(c), v.handCardsCount[c]) << "chair " << c;
            EXPECT_EQ(client->GetPitchCards(c), v.pitchDatas[c]) << "chair " << c;
            EXPECT_EQ(client->GetOutCardTimes(c), v.outCardTimes[c]) << "chair " << c;
        }
    }

    void checkEnd(const lomj::GameEndPacket& end) {
        ++endsSeen;
        const int players = table->rules().players;
        EXPECT_EQ(end.reason, lomj::GameShare::GER_NORMAL);
        EXPECT_EQ(std::accumulate(end.score.begin(), end.score.end(), 0), 0);
        // An empty list of winners means a drawn wall: there must be no winning chair and no score
        // may change hands.
        if (end.endGameChairVec.empty()) {
            ++drawn;
            EXPECT_EQ(end.chairId, lomj::GameShare::INVALID_CHAIR_ID);
            EXPECT_TRUE(std::all_of(end.score.begin(), end.score.end(), [](int s) { return s == 0; }));
        } else {
            ++won;
            // Only the first chair in the list is examined as the winner.
            const auto winner = end.endGameChairVec.front();
            ASSERT_LT(winner, players);
            EXPECT_GT(end.score[winner], 0);
            EXPECT_NE(end.huType[winner], 0u);
            // The winning hand really wins by the rules engine.
            lomj::GameLogic logic;
            // A separate rules engine is set up with the table's honours rule and the wild tiles
            // the client knows, so the win is judged without touching the shared instance.
            logic.SetPlayWithZi(table->rules().playWithZi);
            logic.SetBaiDaCardList(client->GetBaiDaCardList());
            lomj::CardList out;
            EXPECT_TRUE(logic.CheckHu(end.handCards[winner], end.card, out));
        }
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(client->GetHandCards(c), end.handCards[c]);
            EXPECT_EQ(client->GetTotalScore(c), end.totalResult[c]);
            // At a table for two, chairs 2 and 3 have no player and must neither win nor pay.
            if (c >= players) {
                EXPECT_EQ(end.score[c], 0);
            }
        }
    }

    // Declared before the client so that it is destroyed after it.
    std::shared_ptr<MahjongTable> table;
    std::unique_ptr<lomj::GameClientEx> client;
    std::deque<Expected> expected;
    int endsSeen = 0, won = 0, drawn = 0, tings = 0;
    // Indexed by action code; the final test demands codes 1 to 6 and ignores slot 0.
    std::array<int, 7> actions{};
};

class TableSoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        lomj::GameLogic::resetInstance();
    }
    void TearDown() override { engine::MainThreadQueue::instance().clear(); }
};

// Fewer hands under the sanitizer build, which runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kHandsPerTable = 12;
#else
// Both values feed the same formulas: 42 hands on each of 24 tables make 1008, and 12 make 288.
constexpr int kHandsPerTable = 42;
#endif

TEST_F(TableSoakTest, TheClientTracksEverySeatViewAcrossRoomKinds) {
    int hands = 0, won = 0, drawn = 0, tings = 0;
    std::array<int, 7> actions{};
    // Each table gets its own fixed seed, from 7 to 30, so runs differ between tables but a
    // failure can be repeated.
    std::uint64_t seed = 7;
    for (int players : {4, 3, 2})
        for (bool honours : {true, false})
            for (bool privateRoom : {false, true})
                for (bool wild : {true, false}) {
                TableRules rules;
                rules.players = players;
                rules.playWithBaiDa = wild;
                rules.playWithZi = honours;
                rules.privateRoom = privateRoom;
                // One round more than will be played, so that a private room does not reach its
                // last round and dismiss itself during the soak.
                rules.rounds = kHandsPerTable + 1;
                rules.canEatCard = !honours;
                // Declared ready hands are tied to private rooms, so the win option is compared on
                // the other half of the tables, 12 of the 24.
                rules.baoTing = privateRoom;
                SoakClient soak(rules, seed++);
                soak.playHands(kHandsPerTable);
                // Stops at the first bad table and names its settings, together with the number of
                // hands it got through.
                ASSERT_FALSE(HasFailure()) << players << " players, honours " << honours << ", private "
                                           << privateRoom << ", after " << soak.endsSeen << " hands";
                EXPECT_EQ(soak.endsSeen, kHandsPerTable);
                hands += soak.endsSeen;
                won += soak.won;
                drawn += soak.drawn;
                tings += soak.tings;
                for (int a = 0; a < 7; ++a) actions[a] += soak.actions[a];
            }
    EXPECT_GE(hands, 24 * kHandsPerTable);
    // These totals guard against a soak that passes because nothing happened: wins, drawn walls,
    // declarations and each action kind must all have come up at least once.
    EXPECT_GT(won, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(tings, 0);
    for (int a = 1; a <= 6; ++a) EXPECT_GT(actions[a], 0) << "action kind " << a << " never played";
}

}  // namespace

// The controller driven through a whole hand on the loopback frame: every
// client event reaches the bus under its name with its payload, after the
// controller's own bookkeeping.
#include <nlohmann/json.hpp>

#include "GameControllerFixture.h"

namespace game_controller_test {
namespace {

using namespace GameEvents;
using nlohmann::json;
using packet_tiles::tile;
using packet_tiles::tiles;

// Turns a missing or wrongly typed payload into a value that differs from the expected object, so
// the comparison fails with readable output instead of a null access or a bad cast.
json record(const std::any* a) {
    if (!a) return nullptr;
    if (const auto* j = std::any_cast<json>(a)) return *j;
    return "not a record";
}

TEST_F(GameControllerTest, AWholeHandReachesTheBusUnderItsNamesWithItsPayloads) {
    sitAtFreeTable();
    initComplete();
    ASSERT_NE(recorder->last(E_GAME_INIT), nullptr);
    // The name is posted with an empty any, which last() tells apart from a name not heard.
    EXPECT_FALSE(recorder->last(E_GAME_INIT)->has_value());

    startHand(0);
    ASSERT_NE(recorder->last(E_GAME_START), nullptr);
    // any_cast needs the exact type: a payload changed to int would throw here even with the value
    // 1.
    EXPECT_EQ(std::any_cast<long long>(*recorder->last(E_GAME_START)), 1);

    deliver(SendOneCardPacket{0, tile("9d"), true});
    EXPECT_EQ(record(recorder->last(E_GAME_SEND_ONE_CARD)),
              (json{{"currentChair", 0}, {"lastCatchCard", tile("9d")}, {"maskAction", 0}}));

    deliver(OutCardPacket{0, tile("9d"), false});
    EXPECT_EQ(record(recorder->last(E_GAME_OUT_CARD)),
              (json{{"wChairID", 0}, {"lastOutCard", tile("9d")}, {"actionFlag", false}, {"maskAction", 0}}));

    deliver(TuoGuanPacket{2, true});
    EXPECT_EQ(record(recorder->last(E_GAME_TRUSTEE)), json::array({2, true}));

    // Another chair's draw carries 0 for the tile, unlike the own draws, which name it. The draw
    // precedes the kong of four 6b by the same chair.
    deliver(SendOneCardPacket{1, 0, true});
    deliver(ActionPacket{1, GameLogic::Action_AnGang, 0, tiles("6b 6b 6b 6b"), 0, 0});
    const json action = record(recorder->last(E_GAME_ACTION));
    EXPECT_EQ(action["actionChair"], 1);
    EXPECT_EQ(action["action"], GameLogic::Action_AnGang);
    EXPECT_EQ(action["actionCards"], json(tiles("6b 6b 6b 6b")));
    EXPECT_EQ(action["qiangGangHu"], false);
    EXPECT_EQ(action["yiPaoDuoXiang"], false);

    deliver(TingPacket{1});
    EXPECT_EQ(record(recorder->last(E_GAME_TING)), (json{{"chairid", 1}}));
    deliver(JiuZiXiPacket{2});
    EXPECT_EQ(record(recorder->last(E_GAME_JIU_ZI_XI)), (json{{"chairId", 2}}));

    GameEndPacket end;
    end.reason = 3;
    end.chairId = 1;
    // One score per chair; the winner's 6 balances three times -2.
    end.score = {-2, 6, -2, -2};
    end.handCards = {tiles("1w 2w"), tiles("3w"), tiles("4w"), tiles("5w")};
    deliver(end);
    const auto* heard = recorder->last(E_GAME_END);
    ASSERT_NE(heard, nullptr);
    const auto& result = std::any_cast<const GameResult&>(*heard);
    EXPECT_EQ(result.reason, 3);
    EXPECT_EQ(result.score, (std::vector<std::int32_t>{-2, 6, -2, -2}));
    ASSERT_EQ(result.handCards.size(), 4u);
    // Compared with the client's lists and not with the packet, because the payload must agree
    // with the state the client holds after its own bookkeeping.
    EXPECT_EQ(result.handCards[1], controller->getClient()->GetHandCards(1));
    ASSERT_EQ(result.pitchDatas.size(), 4u);
    EXPECT_EQ(result.pitchDatas[1], controller->getClient()->GetPitchCards(1));
    ASSERT_TRUE(controller->getClient()->getGameEndResult());
    // The result is also stored in the client, equal to what the bus delivered, for readers that
    // come after the event.
    EXPECT_EQ(*controller->getClient()->getGameEndResult(), result);

    // The full sequence is checked, so an additional or reordered post fails even if the payloads
    // above are right.
    EXPECT_EQ(recorder->names(),
              (std::vector<std::string>{E_GAME_INIT, E_GAME_START, E_GAME_SEND_ONE_CARD, E_GAME_OUT_CARD,
                                        E_GAME_TRUSTEE, E_GAME_SEND_ONE_CARD, E_GAME_ACTION, E_GAME_TING,
                                        E_GAME_JIU_ZI_XI, E_GAME_END}));
}

TEST_F(GameControllerTest, AResultLayerAddedByTheHookJustBeforeTheHandEndReceivesIt) {
    sitAtFreeTable();
    startHand(0);
    // No layer exists before the packet, so it can hear the hand end only if the hook runs before
    // the post. The size check below shows that it hears it once.
    ASSERT_EQ(root->resultLayer, nullptr);
    deliver(GameEndPacket{});
    ASSERT_NE(root->resultLayer, nullptr);
    EXPECT_EQ(root->hooks, std::vector<std::string>{"result"});
    ASSERT_EQ(root->resultLayer->heard.size(), 1u);
    EXPECT_EQ(root->resultLayer->heard[0].name, "end");
}

TEST_F(GameControllerTest, TheBackgroundUnbindsEightHandlersAndKeepsTheHandEnd) {
    sitAtFreeTable();
    startHand(0);
    controller->onAppDidEnterBackground();
    recorder->heard.clear();
    // Six packets that would normally be posted; none may reach the bus while the handlers are
    // unbound.
    deliver(SendOneCardPacket{0, tile("9d"), true});
    deliver(OutCardPacket{0, tile("9d"), false});
    deliver(TuoGuanPacket{2, true});
    deliver(TingPacket{1});
    deliver(JiuZiXiPacket{2});
    deliver(ChaTingPacket{tiles("4d")});
    EXPECT_TRUE(recorder->heard.empty());
    // The client still follows the table while the views are asleep.
    EXPECT_TRUE(controller->getClient()->GetTuoGuan(2));

    // The hand end still calls the result hook, and the layer it adds sets _onGameResult. That
    // flag is why the return below sends no request.
    deliver(GameEndPacket{});
    EXPECT_EQ(recorder->names(), std::vector<std::string>{E_GAME_END});

    // Back in front with a result showing: the handlers return, the table
    // state is not asked for again.
    transport->clearSent();
    controller->onAppWillEnterForeground();
    EXPECT_TRUE(transport->sent().empty());
    // A new hand start reaching the bus shows that the handlers are bound again.
    startHand(0);
    EXPECT_NE(recorder->last(E_GAME_START), nullptr);
    EXPECT_NE(recorder->last(E_APP_WILL_ENTER_FOREGROUND), nullptr);
}

TEST_F(GameControllerTest, ComingBackMidHandAsksForTheTableState) {
    sitAtFreeTable();
    startHand(0);
    controller->onAppDidEnterBackground();
    transport->clearSent();
    // No result is showing here, so the missed events must be made up for: one init request
    // fetches the table state again.
    controller->onAppWillEnterForeground();
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_TRUE(transport->sent()[0].init);
}

TEST_F(GameControllerTest, AResumeInsertsTheIndicatorOnceAndForcesTheReadyCheck) {
    sitAtFreeTable();
    // Chair 2 is the banker, so the 4z of the start packet is expected among that chair's discards
    // after the resume.
    startHand(2);
    // Taken as a base, since the start of the hand has already searched once.
    const int before = controller->winningTilesSearches();
    initComplete();  // the frame rebuilt while the hand is in play
    EXPECT_EQ(controller->getClient()->GetOutCards(2), tiles("4z"));
    EXPECT_EQ(controller->winningTilesSearches(), before + 1);
    initComplete();  // forced even when the hand equals the snapshot
    EXPECT_EQ(controller->winningTilesSearches(), before + 2);
}

TEST_F(GameControllerTest, TheReadyCheckRunsOnlyWhenTheOwnHandChanged) {
    sitAtFreeTable();
    startHand(0);
    EXPECT_EQ(controller->winningTilesSearches(), 1);  // the first check of a hand computes
    // Chair 1 draws and lays down kongs twice. The own tiles stay the same, so the count must
    // remain 1.
    deliver(SendOneCardPacket{1, 0, true});
    deliver(ActionPacket{1, GameLogic::Action_AnGang, 0, tiles("6b 6b 6b 6b"), 0, 0});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(ActionPacket{1, GameLogic::Action_AnGang, 0, tiles("7b 7b 7b 7b"), 0, 0});
    EXPECT_EQ(controller->winningTilesSearches(), 1);
    deliver(SendOneCardPacket{0, tile("9d"), true});  // a draw never checks
    EXPECT_EQ(controller->winningTilesSearches(), 1);
    deliver(OutCardPacket{0, tile("9d"), false});  // back to the same 13 tiles
    EXPECT_EQ(controller->winningTilesSearches(), 1);
    // Drawing 8d and discarding 1w leaves 13 different tiles, so the discard brings the second
    // search.
    deliver(SendOneCardPacket{0, tile("8d"), true});
    deliver(OutCardPacket{0, tile("1w"), false});
    EXPECT_EQ(controller->winningTilesSearches(), 2);
}

TEST_F(GameControllerTest, TheHandStartFillsTheWinningTilesBeforeTheViewsHearIt) {
    sitAtFreeTable();
    CardList seen;
    // The list is read inside the post, as a view would read it. Reading it after startHand would
    // not show whether it was filled in time.
    GameEventBus::addEvent(E_GAME_START, recorder.get(),
                           [&](const std::any&) { seen = controller->getClient()->GetChaTingCards(); });
    startHand(0);  // 1w..9w 1d 2d 3d 4d waits on 1d and 4d
    EXPECT_NE(std::find(seen.begin(), seen.end(), tile("4d")), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), tile("1d")), seen.end());
}

TEST_F(GameControllerTest, WithDeclaredReadyHandsOnlyAResumeChecks) {
    // The flag turns on baoTing. The draw and discard below change the own hand, which without the
    // flag would search, yet the count stays 0 until initComplete forces a check.
    sitAtFreeTable(true);
    startHand(0);
    deliver(SendOneCardPacket{0, tile("8d"), true});
    deliver(OutCardPacket{0, tile("1w"), false});
    EXPECT_EQ(controller->winningTilesSearches(), 0);
    initComplete();
    EXPECT_EQ(controller->winningTilesSearches(), 1);
}

}  // namespace
}  // namespace game_controller_test

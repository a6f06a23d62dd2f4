// A whole hand of server packets, checking the table state after each one.
#include "GameClientFixture.h"

namespace game_client_test {
namespace {

using packet_tiles::tile;
using packet_tiles::tiles;
using A = GameLogic;

// Builds the expected meld; the fields not set here keep their defaults. The chair is the one that
// discarded the claimed tile, or the owner for a concealed kong.
MeldRecord meld(A::_actionType kind, std::uint16_t chair, std::string_view cards) {
    MeldRecord m;
    m.pitchType = kind;
    m.chairId = chair;
    m.pitchCards = tiles(cards);
    return m;
}

// One continuous story: each expectation depends on all packets before it, so a packet added or
// moved shifts the counts further down. Chair 0 is the client's own seat, whose tiles are known;
// for the other chairs mostly counts, discards and melds can be checked.
TEST_F(GameClientTest, AWholeHandLeavesTheTableStateAfterEachPacket) {
    sitAtFreeTable();
    EXPECT_EQ(client->myChair(), 0);
    EXPECT_EQ(client->GetGameScene(), 0);
    EXPECT_EQ(client->GetTotalScore(1), -5);
    EXPECT_TRUE(raised.empty());  // the scene packet raises nothing

    // Hand start: dealt hand sorted, wild tile first.
    startHand(0, "9b 1w 5z 3d 1w 2w 7b 7b 4z 3d 3d 9w 1z");
    // After the wild tile the order is w, d, b, z, rising within each suit.
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 3d 3d 3d 7b 7b 9b 1z 4z"));
    EXPECT_EQ(client->GetBaiDaCardList(), tiles("5z"));
    // The rules object must get the same wild tiles as the client, as it is a separate shared
    // instance.
    EXPECT_EQ(GameLogic::getInstance().GetBaiDaCardList(), tiles("5z"));
    // This is the packet's last tile, 4z, and not the wild tile 5z, which travels in its own list.
    EXPECT_EQ(client->GetBaiDaCardValue(), tile("4z"));
    // Four hands of 13 make 52 tiles; 136 - 52 - 1 = 83 remain.
    EXPECT_EQ(client->GetLeftCardCount(), 83);
    EXPECT_EQ(client->GetCatchStartCount(), 52);
    EXPECT_EQ(client->GetCatchEndCount(), 0);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(client->GetHandCardCount(c), 13);
    EXPECT_EQ(client->GetCurChairId(), 0);
    EXPECT_EQ(client->GetBankerChairId(), 0);
    EXPECT_EQ(client->GetDice()[1], 4);
    EXPECT_EQ(client->GetGameScene(), 100);
    ASSERT_EQ(raised.size(), 1u);
    // The event carries no arguments; a handler finds the new table through the client's getters.
    EXPECT_EQ(lastEvent().id, GameClient::GAME_EVENT_GAME_START);
    EXPECT_EQ(lastEvent().args.size(), 0u);

    // Own draw from the head: appended last, self-draw claim mask.
    client->nextMask = 16;
    deliver(SendOneCardPacket{0, tile("2d"), true});
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 3d 3d 3d 7b 7b 9b 1z 4z 2d"));
    EXPECT_EQ(client->GetHandCardCount(0), 14);
    EXPECT_EQ(client->GetLeftCardCount(), 82);
    // The packet's true flag means a draw from the head, so this count rises from 52 to 53 and the
    // tail count stays at 0.
    EXPECT_EQ(client->GetCatchStartCount(), 53);
    EXPECT_EQ(client->GetLastCatchCard(), tile("2d"));
    EXPECT_EQ(client->GetMaskAction(), 16);
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"self"}));
    EXPECT_EQ(lastEvent().id, GameClient::GAME_EVENT_SEND_ONE_CARD);
    // Argument order is chair, from-head flag, tile, claim mask.
    EXPECT_EQ(lastEvent().args, GameEventArgs().addInt(0).addBool(true).addInt(tile("2d")).addInt(16));

    // Own discard: the hand is sorted again, no claim mask for oneself.
    deliver(OutCardPacket{0, tile("1z"), true});
    // Sorting moves the drawn 2d from the end to its place between 9w and 3d.
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 2d 3d 3d 3d 7b 7b 9b 4z"));
    EXPECT_EQ(client->GetOutCards(0), tiles("1z"));
    EXPECT_EQ(client->GetLastOutCard(), tile("1z"));
    EXPECT_EQ(client->GetHandCardCount(0), 13);
    EXPECT_EQ(client->GetOutCardTimes(0), 1);
    // The spy would still answer 16, so a zero here shows that the old mask was cleared and no new
    // answer was taken.
    EXPECT_EQ(client->GetMaskAction(), 0);
    EXPECT_EQ(lastEvent().args, GameEventArgs().addInt(0).addInt(tile("1z")).addBool(true).addInt(0));

    // Chair 1 draws a hidden tile and discards 7b: a claim window for us.
    client->hooks.clear();
    // Tile 0 stands for a draw whose tile the server does not show; the count rises to 14 all the
    // same.
    deliver(SendOneCardPacket{1, 0, true});
    EXPECT_EQ(client->GetCurChairId(), 1);
    EXPECT_EQ(client->GetHandCardCount(1), 14);
    EXPECT_EQ(client->GetLeftCardCount(), 81);
    EXPECT_EQ(client->GetMaskAction(), 0);
    EXPECT_TRUE(client->hooks.empty());
    client->nextMask = 2;
    deliver(OutCardPacket{1, tile("7b"), true});
    EXPECT_EQ(client->GetOutCards(1), tiles("7b"));
    EXPECT_EQ(client->GetMaskAction(), 2);
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"claim"}));

    // Own pung on that discard: two tiles leave the hand, the discard leaves chair 1's row.
    client->nextMask = 0;
    deliver(ActionPacket{0, A::Action_Peng, 0, tiles("7b 7b 7b"), 0, 0});
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 2d 3d 3d 3d 9b 4z"));
    EXPECT_EQ(client->GetHandCardCount(0), 11);
    EXPECT_TRUE(client->GetOutCards(1).empty());
    ASSERT_EQ(client->GetPitchCards(0).size(), 1u);
    // The meld names chair 1, where the tile came from, although it lies in chair 0's row.
    EXPECT_EQ(client->GetPitchCards(0)[0], meld(A::Action_Peng, 1, "7b 7b 7b"));
    EXPECT_TRUE(client->GetChiPengAfterOutCard());
    EXPECT_EQ(client->GetCurChairId(), 0);
    EXPECT_EQ(lastEvent().id, GameClient::GAME_EVENT_ACTION);
    // The packet lists three tiles but the event carries just the two that left the hand, so a
    // view can tell them from the claimed one.
    EXPECT_EQ(lastEvent().args, GameEventArgs()
                                    .addInt(0)
                                    .addInt(A::Action_Peng)
                                    .addInt(0)
                                    .addCards(tiles("7b 7b"))
                                    .addInt(0)
                                    .addBool(false)
                                    .addBool(false));

    // A discard ends the state that follows a pung, and the hand goes from 11 tiles to 10.
    deliver(OutCardPacket{0, tile("4z"), false});
    EXPECT_FALSE(client->GetChiPengAfterOutCard());
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 2d 3d 3d 3d 9b"));
    EXPECT_EQ(client->GetOutCards(0), tiles("1z 4z"));

    // Chair 2: a draw from the tail, a concealed kong, its replacement, a discard.
    deliver(SendOneCardPacket{2, 0, false});
    EXPECT_EQ(client->GetCatchEndCount(), 1);
    EXPECT_EQ(client->GetLeftCardCount(), 80);
    deliver(ActionPacket{2, A::Action_AnGang, 0, tiles("6z 6z 6z 6z"), 0, 0});
    // 13 + 1 drawn - 4 laid down = 10; a concealed kong takes all four tiles from the hand.
    EXPECT_EQ(client->GetHandCardCount(2), 10);
    EXPECT_EQ(client->GetPitchCards(2).at(0), meld(A::Action_AnGang, 2, "6z 6z 6z 6z"));
    EXPECT_FALSE(client->GetIsGangKai());  // another chair's kong
    deliver(SendOneCardPacket{2, 0, false});
    EXPECT_EQ(client->GetCatchEndCount(), 2);
    EXPECT_EQ(client->GetHandCardCount(2), 11);
    deliver(OutCardPacket{2, tile("3d"), true});

    // Own kong on chair 2's discard: three tiles leave the hand; replacement pending.
    deliver(ActionPacket{0, A::Action_Gang, 0, tiles("3d 3d 3d 3d"), 0, 0});
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 2d 9b"));
    // 10 - 3 = 7, as the fourth tile is the discard taken from chair 2's row.
    EXPECT_EQ(client->GetHandCardCount(0), 7);
    EXPECT_TRUE(client->GetOutCards(2).empty());
    EXPECT_EQ(client->GetPitchCards(0).at(1), meld(A::Action_Gang, 2, "3d 3d 3d 3d"));
    EXPECT_TRUE(client->GetIsGangKai());
    // A kong is followed by a replacement draw, so it does not set the flag that the pung set
    // above.
    EXPECT_FALSE(client->GetChiPengAfterOutCard());
    EXPECT_EQ(lastEvent().args.getCards(3), tiles("3d 3d 3d"));

    deliver(SendOneCardPacket{0, tile("9w"), false});
    // The drawn 9w stays at the end, apart from the other 9w, until the next own discard sorts the
    // hand.
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 2d 9b 9w"));
    EXPECT_EQ(client->GetCatchEndCount(), 3);
    EXPECT_TRUE(client->GetIsGangKai());  // until the own discard
    deliver(OutCardPacket{0, tile("9b"), false});
    EXPECT_FALSE(client->GetIsGangKai());
    EXPECT_EQ(client->GetHandCards(0), tiles("5z 1w 1w 2w 9w 9w 2d"));

    // Chair 1 discards 8w, chair 3 pungs it, discards, later adds the fourth 8w.
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("8w"), true});
    deliver(ActionPacket{3, A::Action_Peng, 0, tiles("8w 8w 8w"), 0, 0});
    // 13 - 2 = 11. This claim is between two other chairs, so the client must keep their rows
    // right without knowing their hands.
    EXPECT_EQ(client->GetHandCardCount(3), 11);
    EXPECT_TRUE(client->GetOutCards(1).empty());
    EXPECT_EQ(client->GetPitchCards(3).at(0), meld(A::Action_Peng, 1, "8w 8w 8w"));
    EXPECT_EQ(client->GetCurChairId(), 3);
    deliver(OutCardPacket{3, tile("1d"), true});
    deliver(SendOneCardPacket{0, tile("3w"), true});
    deliver(OutCardPacket{0, tile("2d"), false});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("7z"), false});
    deliver(SendOneCardPacket{2, 0, true});
    deliver(OutCardPacket{2, tile("7d"), false});
    deliver(SendOneCardPacket{3, 0, true});
    // 11 after the pung, 10 after discarding 1d, 11 again with this draw.
    EXPECT_EQ(client->GetHandCardCount(3), 11);
    client->hooks.clear();
    client->nextMask = 8;
    // The packet for an added kong names one tile; the client finds the pung it belongs to and
    // extends it.
    deliver(ActionPacket{3, A::Action_BuGang, 0, tiles("8w"), 0, 0});
    // The source chair stays 1 from the original pung, even though the fourth tile came from chair
    // 3 itself.
    EXPECT_EQ(client->GetPitchCards(3).at(0), meld(A::Action_BuGang, 1, "8w 8w 8w 8w"));
    EXPECT_EQ(client->GetPitchCards(3).size(), 1u);  // an added kong makes no new meld
    EXPECT_EQ(client->GetHandCardCount(3), 10);
    EXPECT_EQ(client->GetQiangGangHuCard(), tile("8w"));
    EXPECT_EQ(client->GetMaskAction(), 8);  // robbing the kong
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"claim"}));
    client->nextMask = 0;
    deliver(SendOneCardPacket{3, 0, false});  // the replacement clears the robbing tile
    EXPECT_EQ(client->GetQiangGangHuCard(), 0);

    // Ready declarations, waits, trustee, jiu-zi-xi.
    client->hooks.clear();
    deliver(TingPacket{0});
    EXPECT_TRUE(client->GetTing(0));
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"hu"}));  // kongs while ready are off
    // Another chair's declaration sets its flag but asks no hook, as the client can work out waits
    // for its own hand alone.
    deliver(TingPacket{2});
    EXPECT_TRUE(client->GetTing(2));
    EXPECT_EQ(client->hooks.size(), 1u);
    deliver(ChaTingPacket{tiles("3w 6w")});
    EXPECT_EQ(client->GetChaTingCards(), tiles("3w 6w"));
    EXPECT_EQ(lastEvent().args.getCards(0), tiles("3w 6w"));
    deliver(TuoGuanPacket{1, true});
    EXPECT_TRUE(client->GetTuoGuan(1));
    deliver(JiuZiXiPacket{2});
    EXPECT_TRUE(client->GetMask9ZiXi(2));
    deliver(ShortMsgPacket{3, 5});
    EXPECT_EQ(lastEvent().args, GameEventArgs().addInt(3).addInt(5));

    // Game end: every hand and meld replaced, totals kept, table free after the event.
    GameEndPacket end;
    end.chairId = 0;
    end.score = {30, -10, -10, -10};
    end.handCards = {{tiles("5z 1w 1w 2w 3w 9w 9w"), tiles("1d 2d 3d 4d 5d 6d 7d 8d 9d 1b 2b 3b 4b"),
                      tiles("2b 2b 5b 5b 6b 6b 7b 7b 8b 8b 9b"), tiles("1z 1z 2z 2z 3z 3z 4z 4z 5b 6b")}};
    end.huCards = {{tiles("3w"), {}, {}, {}}};
    end.pitchDatas = {{std::vector<MeldRecord>{meld(A::Action_Peng, 1, "7b 7b 7b"),
                                               meld(A::Action_Gang, 2, "3d 3d 3d 3d")},
                       {}, std::vector<MeldRecord>{meld(A::Action_AnGang, 2, "6z 6z 6z 6z")},
                       std::vector<MeldRecord>{meld(A::Action_BuGang, 1, "8w 8w 8w 8w")}}};
    end.huType = {1 | 128, 0, 0, 0};
    // The room's earlier 5, -5, 0, 0 plus this hand's 30, -10, -10, -10.
    end.totalResult = {35, -15, -10, -10};
    end.zimoCount = {1, 0, 0, 0};
    int sceneDuringEvent = -1;
    // Replaces the fixture's recorder for this id, so it pushes the event itself; without that,
    // lastEvent() would still be the short message. The scene is read inside the handler to pin
    // the order.
    client->registerGameEventHandler(GameClient::GAME_EVENT_GAME_END, [&](const GameEventArgs& a) {
        sceneDuringEvent = client->GetGameScene();
        raised.push_back({GameClient::GAME_EVENT_GAME_END, a});
    });
    deliver(end);
    // Still 100 inside the handler and 0 afterwards: the scene turns free once the event has been
    // raised.
    EXPECT_EQ(sceneDuringEvent, 100);
    EXPECT_EQ(client->GetGameScene(), 0);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(client->GetHandCards(c), end.handCards[c]) << c;
        EXPECT_EQ(client->GetPitchCards(c), end.pitchDatas[c]) << c;
        EXPECT_EQ(client->GetTotalScore(c), end.totalResult[c]) << c;
    }
    // A reference into raised. Use it before the next packet, since a further event may move the
    // vector's elements.
    const GameResult& result = lastEvent().args.getResult(1);
    EXPECT_EQ(lastEvent().args.getInt(0), 0);
    EXPECT_EQ(result.chairId, 0);
    EXPECT_EQ(result.score, (std::vector<std::int32_t>{30, -10, -10, -10}));
    EXPECT_EQ(result.huType, (std::vector<std::uint32_t>{129, 0, 0, 0}));
    // One entry per chair, even though three of them are empty.
    EXPECT_EQ(result.huCards.size(), 4u);
    EXPECT_EQ(result.zimoCount, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    // Discards, counts and flags keep their values until the next hand.
    EXPECT_EQ(client->GetOutCards(0), tiles("1z 4z 9b 2d"));
    EXPECT_TRUE(client->GetTing(0));
    EXPECT_TRUE(client->GetTuoGuan(1));

    // The next hand starts from an empty table but keeps the room's totals.
    startHand(1, "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 4d");
    EXPECT_TRUE(client->GetOutCards(0).empty());
    EXPECT_TRUE(client->GetPitchCards(3).empty());
    EXPECT_FALSE(client->GetTing(0));
    // The game end had filled this hand; it must be empty again, as the start packet carries the
    // own tiles and no others.
    EXPECT_TRUE(client->GetHandCards(2).empty());
    EXPECT_EQ(client->GetTotalScore(0), 35);
    EXPECT_EQ(client->GetCurChairId(), 1);
}

}  // namespace
}  // namespace game_client_test

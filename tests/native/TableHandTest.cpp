// One hand on a stacked wall: requests name tiles by hand position and are
// refused when they name a tile the seat does not hold, come out of turn or
// claim what was not offered; claim priority; kongs, replacement draws and
// robbing an added kong; the ready declaration after its discard.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameShare.h"
#include "native/table/TableHand.h"
#include "native/table/TableWall.h"
#include "native/table/WildTileRule.h"

namespace {

using lomj::ActionRequest;
using lomj::CardList;
using lomj::GameLogic;
using native::TableHand;
using native::TableRules;
using native::TableWall;
using namespace lomj::GameShare;

// "1w 2w 5d 7b 1z": value then suit (w characters, d dots, b bamboos, z honours).
CardList tiles(std::string_view text) {
    // Each tile becomes one byte with the suit in the high half and the value in the low half:
    // "5d" gives 0x20 | 5 = 0x25. Characters that do not start a tile, such as spaces, are
    // skipped, so separators are free.
    CardList out;
    // The bound i + 1 keeps the suit character inside the text, so a lone final digit is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] < '1' || text[i] > '9') continue;
        const char suit = text[i + 1];
        // Every letter other than w, d and b counts as an honour, so a mistyped suit gives no
        // error.
        const std::uint8_t colour = suit == 'w' ? 0x10 : suit == 'd' ? 0x20 : suit == 'b' ? 0x30 : 0x40;
        out.push_back(static_cast<std::uint8_t>(colour | (text[i] - '0')));
        ++i;
    }
    return out;
}
// The text must name at least one tile, since front() on an empty list is undefined.
std::uint8_t tile(std::string_view text) { return tiles(text).front(); }

// A wall that deals the given hands (13 each, in seat order), then gives the
// draws from the head in order; the rest is the remaining tiles of the set.
TableWall stack(int players, const std::vector<std::string_view>& hands, std::string_view draws) {
    // The tile byte itself is the index, hence 256 counters.
    std::vector<int> left(256, 0);
    for (std::uint8_t c : lomj::Card::CardData) left[c] = 4;
    std::vector<CardList> dealt;
    for (auto h : hands) dealt.push_back(tiles(h));
    CardList order;
    // Tiles are dealt one per seat in turn, so with two players the wall starts with seat 0's
    // first tile, then seat 1's first, then seat 0's second. Every hand needs 13 tiles, or the
    // indexing runs past its end.
    for (int i = 0; i < 13; ++i)
        for (int s = 0; s < players; ++s) order.push_back(dealt[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]);
    for (std::uint8_t t : tiles(draws)) order.push_back(t);
    // Naming a tile more than four times makes its count negative. The fill below then adds none,
    // and the wall comes out larger than a full set, so check the counts when changing a hand.
    for (std::uint8_t t : order) --left[t];
    for (std::uint8_t c : lomj::Card::CardData)
        for (; left[c] > 0; --left[c]) order.push_back(c);
    return TableWall(order);
}

// One message together with the chair it was sent to. Keeping the chair lets a test check what
// each player was told, and not just what was said.
struct Sent {
    std::uint16_t chair;
    lomj::ServerMessage message;
};

class TableHandTest : public ::testing::Test {
protected:
    // Builds the wall from the hands and starts play at once. Wild tiles are turned off whatever
    // the caller set, so each tile counts only as itself. Calling it again replaces the hand but
    // keeps the messages already collected.
    void deal(TableRules rules, const std::vector<std::string_view>& hands, std::string_view draws) {
        rules.playWithBaiDa = false;
        hand = std::make_unique<TableHand>(rules, stack(rules.players, hands, draws), 1, 0,
                                           [this](std::uint16_t c, const lomj::ServerMessage& m) { sent.push_back({c, m}); });
        hand->start();
    }
    // Gives the messages of one type sent to one chair, in sending order, so back() is the latest.
    // The result may be empty, and then back() must not be used.
    template <typename T>
    std::vector<T> to(std::uint16_t chair) const {
        std::vector<T> out;
        for (const auto& s : sent)
            if (s.chair == chair)
                if (const auto* m = std::get_if<T>(&s.message)) out.push_back(*m);
        return out;
    }
    // Looks up the first copy of a tile in the current hand order. Equal tiles lie next to each
    // other in a sorted hand, so the tests name the second copy of a pair as this position plus
    // one.
    std::uint8_t at(std::uint16_t chair, std::string_view t) const {
        const CardList& h = hand->seat(chair).hand;
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i] == tile(t)) return static_cast<std::uint8_t>(i);
        // No hand is this long, so a missing tile gives a position that cannot name a held one.
        return 99;
    }
    // A claim names the discard as if it were added behind the hand. With 13 tiles at positions 0
    // to 12, that is position 13.
    std::uint8_t appended(std::uint16_t chair) const { return static_cast<std::uint8_t>(hand->seat(chair).hand.size()); }

    std::unique_ptr<TableHand> hand;
    std::vector<Sent> sent;
};

// Thirteen tiles with one pair and no run or triplet, so neither a win nor a ready hand gets in
// the way of a test.
const char* kPlain = "1w 1w 4w 7w 2d 5d 8d 3b 6b 9b 1z 2z 3z";

TEST_F(TableHandTest, EachSeatIsDealtOnlyItsOwnHandAndSeesOthersDrawsAsNoTile) {
    TableRules rules;
    rules.players = 2;
    deal(rules, {kPlain, "2w 3w 5w 6w 3d 4d 6d 7d 1b 2b 4b 5b 4z"}, "9w");
    ASSERT_EQ(to<lomj::GameStartPacket>(0).size(), 1u);
    CardList dealt = hand->seat(0).hand;
    dealt.pop_back();  // the banker's draw came after the deal
    EXPECT_EQ(to<lomj::GameStartPacket>(0)[0].handCards, dealt);
    EXPECT_EQ(to<lomj::GameStartPacket>(1)[0].handCards, hand->seat(1).hand);
    EXPECT_NE(hand->seat(0).hand, hand->seat(1).hand);
    EXPECT_EQ(to<lomj::SendOneCardPacket>(0).back().card, tile("9w"));
    // The other seat learns that a draw took place, but gets 0 in place of the tile.
    EXPECT_EQ(to<lomj::SendOneCardPacket>(1).back().card, 0);
    EXPECT_EQ(hand->seat(0).hand.back(), tile("9w")) << "a draw stays last";
    EXPECT_EQ(hand->wall().remaining(), 136 - 26 - 1 - 1);
}

TEST_F(TableHandTest, RequestsOutOfTurnOrNamingNoHeldTileAreRefused) {
    TableRules rules;
    rules.players = 2;
    deal(rules, {kPlain, "2w 3w 5w 6w 3d 4d 6d 7d 1b 2b 4b 5b 4z"}, "9w 8w");
    // Remembers the number of messages, since a refusal must neither send anything nor change the
    // hand.
    const auto before = sent.size();
    struct Case {
        const char* what;
        std::uint16_t chair;
        std::uint8_t position;
        bool ting;
    };
    // The banker holds 14 tiles at positions 0 to 13, so 14 is the first position past the hand.
    for (const Case& c : {Case{"out of turn", 1, 0, false}, Case{"past the hand", 0, 14, false},
                          Case{"ready without a ready hand", 0, 0, true}}) {
        EXPECT_FALSE(hand->discard(c.chair, c.position, c.ting)) << c.what;
    }
    EXPECT_FALSE(hand->action(0, ActionRequest{GameLogic::Action_AnGang, {0, 1, 2, 3}, 0})) << "no four of a kind";
    EXPECT_FALSE(hand->action(0, ActionRequest{GameLogic::Action_Peng, {0, 1}, 0})) << "no claim on one's turn";
    EXPECT_FALSE(hand->action(1, ActionRequest{GameLogic::Action_Hu, {}, 0})) << "nothing was offered";
    EXPECT_EQ(sent.size(), before) << "a refused request sends nothing";
    EXPECT_EQ(hand->seat(0).hand.size(), 14u);

    // A position names the tile in the hand order both sides keep.
    ASSERT_TRUE(hand->discard(0, at(0, "1z"), false));
    EXPECT_EQ(hand->seat(0).discards, tiles("1z"));
    // Chair 1 holds no 1z and can claim nothing, so the turn passes to it at once.
    EXPECT_EQ(hand->current(), 1);
}

TEST_F(TableHandTest, APungNamesTwoHeldCopiesAndTheDiscardWhichTravelsLast) {
    TableRules rules;
    rules.players = 3;
    // Chair 1 holds 5d 5d; chair 0 discards 5d.
    deal(rules, {"1w 2w 3w 5d 7d 8d 3b 6b 9b 1z 2z 3z 4z", "5d 5d 1b 2b 4w 5w 6w 7w 1d 2d 3d 5z 6z",
                 "9w 9w 8w 8w 7b 7b 6d 6d 4b 4b 9d 5b 7z"},
         "9d");
    ASSERT_TRUE(hand->discard(0, at(0, "5d"), false));
    EXPECT_EQ(hand->phase(), TableHand::Phase::Claim);
    EXPECT_EQ(hand->offer(1) & ACTION_MASK_PENG, ACTION_MASK_PENG);
    // Each seat gets its own copy of the discard, flagged only if that seat has something to
    // decide.
    EXPECT_TRUE(to<lomj::OutCardPacket>(1).back().actionFlag);
    EXPECT_FALSE(to<lomj::OutCardPacket>(2).back().actionFlag);
    EXPECT_FALSE(hand->action(2, ActionRequest{GameLogic::Action_Peng, {0, 1, appended(2)}, 0})) << "not offered";
    // Here the second position points to a 1b, so the request is refused although a pung was
    // offered.
    EXPECT_FALSE(hand->action(1, ActionRequest{GameLogic::Action_Peng, {at(1, "5d"), at(1, "1b"), appended(1)}, 0}))
        << "a tile that is not the discard";
    EXPECT_FALSE(hand->action(1, ActionRequest{GameLogic::Action_Gang, {0, 1, 2, appended(1)}, 0})) << "no kong offered";
    ASSERT_TRUE(hand->action(1, ActionRequest{GameLogic::Action_Peng,
                                              {at(1, "5d"), static_cast<std::uint8_t>(at(1, "5d") + 1), appended(1)}, 0}));
    const auto action = to<lomj::ActionPacket>(0).back();
    EXPECT_EQ(action.chairId, 1);
    EXPECT_EQ(action.cards, tiles("5d 5d 5d"));
    ASSERT_EQ(hand->seat(1).melds.size(), 1u);
    // The discarder is kept in the meld, so it stays known who fed it.
    EXPECT_EQ(hand->seat(1).melds[0].chairId, 0) << "the meld names its discarder";
    EXPECT_TRUE(hand->seat(0).discards.empty()) << "the claimed discard leaves its row";
    EXPECT_EQ(hand->current(), 1);
    EXPECT_FALSE(hand->justDrew());
    // Two tiles leave the 13 in hand and the third comes from the discard, which leaves 11. The
    // claimer draws nothing and has to discard next.
    EXPECT_EQ(hand->seat(1).hand.size(), 11u);
}

TEST_F(TableHandTest, AWinOutranksAnEarlierPungAndTheNearestWinnerTakesIt) {
    TableRules rules;
    rules.players = 4;
    // Chair 1 may pung 5d; chairs 2 and 3 both win on it.
    deal(rules,
         {"1w 2w 3w 5d 7d 8d 3b 6b 9b 1z 2z 3z 4z", "5d 5d 1b 2b 4w 5w 6w 7w 1d 2d 3d 5z 6z",
          "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 1d 4d 6d", "2b 3b 4b 6b 7b 8b 1d 2d 3d 9d 9d 9d 5d"},
         "9d");
    ASSERT_TRUE(hand->discard(0, at(0, "5d"), false));
    EXPECT_TRUE(hand->offer(2) & ACTION_MASK_HU);
    EXPECT_TRUE(hand->offer(3) & ACTION_MASK_HU);
    // The pung is accepted as an answer but held back, because two seats with a stronger claim
    // have not replied yet.
    ASSERT_TRUE(hand->action(
        1, ActionRequest{GameLogic::Action_Peng, {at(1, "5d"), static_cast<std::uint8_t>(at(1, "5d") + 1), appended(1)}, 0}));
    EXPECT_FALSE(hand->over()) << "a win may still come";
    // Chair 3 answers first, yet chair 2 sits nearer after the discarder. The result must not
    // depend on who replies faster.
    ASSERT_TRUE(hand->action(3, ActionRequest{GameLogic::Action_Hu, {}, 0}));
    EXPECT_FALSE(hand->over()) << "the nearer winner has not answered";
    ASSERT_TRUE(hand->action(2, ActionRequest{GameLogic::Action_Hu, {}, 0}));
    ASSERT_TRUE(hand->over());
    const auto& out = hand->outcome();
    EXPECT_EQ(out.winners, std::vector<std::uint16_t>{2});
    EXPECT_EQ(out.chairId, 0) << "the discarder won on";
    EXPECT_GT(out.score[2], 0);
    // The discarder alone pays the winner.
    EXPECT_EQ(out.score[0], -out.score[2]);
    EXPECT_EQ(out.score[1] + out.score[3], 0);
    EXPECT_NE(out.huType[2], 0u);
    // The pung that was accepted earlier is dropped when a win is taken.
    EXPECT_TRUE(hand->seat(1).melds.empty());
}

TEST_F(TableHandTest, AnAddedKongCanBeRobbedAndOtherwiseDrawsFromTheTail) {
    TableRules rules;
    rules.players = 2;
    // Chair 0 pungs chair 1's 7b, later draws the fourth 7b and adds it; in
    // the robbed deal chair 1 then waits on 7b.
    for (bool robbed : {false, true}) {
        // Both deals write to the same message list, so the first one's packets must go before the
        // second begins.
        sent.clear();
        // In the robbed deal chair 1 gives up 7b, draws 5z and 5b, then discards 5z. That leaves
        // 8b 9b beside three runs and a pair of 5b, so 7b completes the hand. In the other deal
        // chair 1 keeps loose honours and cannot win.
        deal(rules,
             {"7b 7b 1w 2w 3w 4d 5d 6d 1z 1z 2z 3z 4z",
              robbed ? "7b 8b 9b 1d 2d 3d 7w 8w 9w 4d 5d 6d 5b" : "7b 1b 2b 3b 5w 5w 5w 7d 8d 9d 6b 6z 7z"},
             "9w 5z 5b 7b");
        ASSERT_TRUE(hand->discard(0, at(0, "9w"), false));  // chair 1 draws 5z
        ASSERT_TRUE(hand->discard(1, at(1, "7b"), false));
        ASSERT_TRUE(hand->offer(0) & ACTION_MASK_PENG);
        ASSERT_TRUE(hand->action(
            0, ActionRequest{GameLogic::Action_Peng, {at(0, "7b"), static_cast<std::uint8_t>(at(0, "7b") + 1), appended(0)}, 0}));
        // After a pung there is no draw, so chair 0 discards straight from its hand and the next
        // wall tile goes to chair 1.
        ASSERT_TRUE(hand->discard(0, at(0, "4z"), false));                  // chair 1 draws 5b
        ASSERT_TRUE(hand->discard(1, at(1, robbed ? "5z" : "6z"), false));  // chair 0 draws 7b
        ASSERT_EQ(hand->lastDrawTile(), tile("7b"));
        ASSERT_TRUE(hand->offer(0) & ACTION_MASK_GANG);
        const int tailBefore = hand->wall().drawnFromTail();
        // An added kong needs a single position, because the other three tiles already lie in the
        // pung.
        ASSERT_TRUE(hand->action(0, ActionRequest{GameLogic::Action_BuGang, {at(0, "7b")}, 0}));
        EXPECT_EQ(hand->seat(0).melds[0].pitchType, GameLogic::Action_BuGang);
        EXPECT_EQ(to<lomj::ActionPacket>(1).back().cards, tiles("7b")) << "an added kong shows its one tile";
        if (!robbed) {
            EXPECT_EQ(hand->phase(), TableHand::Phase::Turn);
            // The replacement comes from the tail, so the head draws keep their order.
            EXPECT_FALSE(to<lomj::SendOneCardPacket>(0).back().fromHead);
            EXPECT_EQ(hand->wall().drawnFromTail(), tailBefore + 1);
            continue;
        }
        // The kong waits in its own phase until chair 1 answers, and no replacement is drawn
        // before that.
        ASSERT_EQ(hand->phase(), TableHand::Phase::Rob);
        EXPECT_EQ(hand->view(1).qiangGangHuCard, tile("7b"));
        EXPECT_EQ(hand->view(0).qiangGangHuCard, 0) << "not open to its own maker";
        ASSERT_TRUE(hand->action(1, ActionRequest{GameLogic::Action_Hu, {}, 0}));
        ASSERT_TRUE(hand->over());
        EXPECT_EQ(hand->outcome().winners, std::vector<std::uint16_t>{1});
        EXPECT_EQ(hand->outcome().chairId, 0);
        // The meld already counted as a kong when it was declared, so a successful robbery has to
        // turn it back into a pung.
        EXPECT_EQ(hand->outcome().melds[0][0].pitchType, GameLogic::Action_Peng) << "the robbed kong falls back";
        // The player who added the kong pays, just as a discarder would.
        EXPECT_EQ(hand->outcome().score[1], -hand->outcome().score[0]);
    }
}

TEST_F(TableHandTest, TheReadyDeclarationFollowsItsDiscardAndTheHandThenDiscardsOnlyItsDraws) {
    TableRules rules;
    rules.players = 2;
    rules.baoTing = true;
    // Chair 0 holds four complete runs and 5z, and draws 5d. Throwing 5z leaves a single 5d, so
    // the only wait is another 5d to pair it.
    deal(rules, {"1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 5z", "2b 3b 5b 6b 3d 4d 6d 7d 1b 4b 8b 5b 4z"}, "5d 9b 7z");
    ASSERT_TRUE(hand->offer(0) & ACTION_MASK_TING);
    ASSERT_TRUE(hand->discard(0, at(0, "5z"), true));
    std::vector<int> order;
    for (const auto& s : sent)
        if (s.chair == 1) order.push_back(static_cast<int>(s.message.index()));
    // The variant's index stands for the packet type, so a default-built packet gives the number
    // to look for.
    const int out = static_cast<int>(lomj::ServerMessage(lomj::OutCardPacket{}).index());
    const int ting = static_cast<int>(lomj::ServerMessage(lomj::TingPacket{}).index());
    // This name hides the fixture's at() for the rest of the test, which is why the discards below
    // use plain positions.
    const auto at = std::find(order.begin(), order.end(), ting);
    ASSERT_NE(at, order.end());
    // Stepping back is valid because chair 1 was sent its deal before the declaration.
    EXPECT_EQ(*(at - 1), out) << "the declaration follows its discard";
    EXPECT_TRUE(hand->seat(0).ting);
    EXPECT_EQ(hand->seat(0).waits, tiles("5d"));
    // Chair 1 holds no 5d, so whatever lies at position 0 cannot give chair 0 its win.
    ASSERT_TRUE(hand->discard(1, 0, false));  // chair 0 draws 7z
    // Position 0 is an old tile; once ready, only the last position, where the draw lies, is
    // accepted.
    EXPECT_FALSE(hand->discard(0, 0, false)) << "a ready hand discards its draw";
    EXPECT_TRUE(hand->discard(0, static_cast<std::uint8_t>(hand->seat(0).hand.size() - 1), false));
}

TEST(WildTileRule, TheIndicatorsSuccessorWrapsWithinItsGroup) {
    struct Case {
        const char* indicator;
        const char* wild;
    };
    // Each suit wraps from 9 to 1. Honours form two groups, 1z to 4z and 5z to 7z, so 4z leads
    // back to 1z and 7z to 5z.
    for (const Case& c : {Case{"1w", "2w"}, Case{"9d", "1d"}, Case{"8b", "9b"}, Case{"4z", "1z"}, Case{"2z", "3z"},
                          Case{"7z", "5z"}, Case{"5z", "6z"}})
        EXPECT_EQ(native::WildTileRule::successor(tile(c.indicator)), tile(c.wild)) << c.indicator;
    // 0 means no tile, and has no successor.
    EXPECT_EQ(native::WildTileRule::successor(0), 0);
}

TEST(TableWall, ASeedGivesTheSameFullWall) {
    for (bool honours : {true, false}) {
        // Walls a and b share a seed and must match tile for tile, while c differs only in its
        // seed.
        TableWall a(99, honours), b(99, honours), c(100, honours);
        EXPECT_EQ(a.tiles(), b.tiles());
        EXPECT_NE(a.tiles(), c.tiles());
        // With honours there are 34 kinds of four tiles, which makes 136; the three suits alone
        // have 27 kinds, which makes 108.
        EXPECT_EQ(a.size(), honours ? 136u : 108u);
        // Matching sizes would not reveal a wrong mix, so each kind is counted. The condition
        // groups as (honours || isSuited) ? 4 : 0, so honours must be wholly absent from the
        // smaller wall.
        for (std::uint8_t t : lomj::Card::CardData)
            EXPECT_EQ(GameLogic::FindCardCount(a.tiles(), t), honours || lomj::Card::isSuited(t) ? 4 : 0);
    }
}

}  // namespace

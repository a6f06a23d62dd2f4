// The claim mask and the offered claims after the own draw, another chair's
// discard and another chair's added kong, with and without wild tiles and
// under the room rules that shape them.
#include "ClaimFixture.h"

#include "lomj/models/core/GameShare.h"

namespace claim_test {
namespace {

// What triggers the claim check: the own draw, a discard by chair 1, or a kong that chair 1 adds
// to its pung and the own hand may rob.
enum class Event { Draw, Discard, Rob };

// One row of the mask table. The hand holds the 13 tiles before the event, and tile is the one
// drawn, discarded or added. An empty wilds string plays without wild tiles.
struct MaskCase {
    const char* name;
    Rules rules;
    const char* wilds;
    const char* hand;
    Event event;
    const char* tile;
    bool firstDraw;  // no own discard yet in this hand
    int mask;
};

// Single bits, so claims offered together add up: pung and kong give 6, win and pung give 10.
constexpr int CHI = 1, PENG = 2, GANG = 4, HU = 8, TING = 16;

// Starts from the default rules, so a row names just what differs. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
Rules with(void (*edit)(Rules&)) {
    Rules r;
    edit(r);
    return r;
}

// Waits on 5d alone; characters and dots only.
constexpr const char* kWait5d = "1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 5d";
// A pung of 1w and a pair of 2d, nothing near ready.
constexpr const char* kPungs = "1w 1w 1w 2d 2d 4b 5b 7b 8b 9b 1z 2z 3z";
// Waits on 5d or 1z (two pairs).
constexpr const char* kTwoPairs = "1w 2w 3w 4w 5w 6w 7w 8w 9w 5d 5d 1z 1z";
// Complete but for a lone 7z; the wild 3d not held.
constexpr const char* kLone7z = "1w 1w 1w 2w 3w 4w 1b 2b 3b 1z 1z 1z 7z";

TEST_F(ClaimTest, MaskFollowsTheEventTheHandAndTheRules) {
    // Some rows differ by a single condition. With kLone7z and a drawn wild 3d, the 3d pairs with
    // the 7z for a count of 1, which the no-small-win rule refuses; before the first own discard
    // the extra 5 lifts the same win over the limit. In the three-suit row the drawn 5d completes
    // the hand, so the missing-suit rule alone blocks it. The discarded wild would be a third
    // copy, yet gives no pung. Robbing needs both its own rule and wins on a discard.
    const MaskCase cases[] = {
        {"discarded wait wins", {}, "", kWait5d, Event::Discard, "5d", false, HU},
        {"no win on a discard when the room forbids it", with([](Rules& r) { r.dianPao = false; }), "", kWait5d,
         Event::Discard, "5d", false, 0},
        {"own draw of the wait wins", {}, "", kWait5d, Event::Draw, "5d", false, HU},
        {"a tile that does not complete offers nothing", {}, "", kWait5d, Event::Draw, "6d", false, 0},
        {"no-small-win: a win without wild tiles counts 2", with([](Rules& r) { r.buHuXiaoHu = true; }), "",
         kWait5d, Event::Draw, "5d", false, HU},
        {"declared-ready rule offers ready, never a plain win", with([](Rules& r) { r.baoTing = true; }), "",
         kWait5d, Event::Draw, "5d", false, TING},
        {"declared-ready rule: no ready on a discard", with([](Rules& r) { r.baoTing = true; }), "", kWait5d,
         Event::Discard, "5d", false, 0},
        {"missing suit: two suits may win", with([](Rules& r) { r.queYiMen = true; }), "", kWait5d, Event::Draw,
         "5d", false, HU},
        {"missing suit: three suits may not", with([](Rules& r) { r.queYiMen = true; }), "",
         "1w 2w 3w 1d 2d 3d 1b 2b 3b 7w 8w 9w 5d", Event::Draw, "5d", false, 0},
        {"third copy discarded: pung and kong", {}, "", kPungs, Event::Discard, "1w", false, PENG | GANG},
        {"second copy discarded: pung", {}, "", kPungs, Event::Discard, "2d", false, PENG},
        {"run offered only where runs are allowed", with([](Rules& r) { r.eat = true; }), "", kPungs,
         Event::Discard, "6b", false, CHI},
        {"no run without the rule", {}, "", kPungs, Event::Discard, "6b", false, 0},
        {"fourth copy drawn: concealed kong", {}, "", kPungs, Event::Draw, "1w", false, GANG},
        {"wilds: the lone tile drawn wins with a wild pair", {}, "3d", "3d 1w 1w 1w 2w 3w 4w 1b 2b 3b 1z 1z 1z",
         Event::Draw, "7z", false, HU},
        {"wilds: drawing the wild is a small win, refused", with([](Rules& r) { r.buHuXiaoHu = true; }), "3d",
         kLone7z, Event::Draw, "3d", false, 0},
        {"wilds: the same win before the first discard counts +5", with([](Rules& r) { r.buHuXiaoHu = true; }),
         "3d", kLone7z, Event::Draw, "3d", true, HU},
        {"wilds: small wins allowed", {}, "3d", kLone7z, Event::Draw, "3d", false, HU},
        {"wilds: a discarded wild offers nothing, not even a win", {}, "3d",
         "3d 3d 1w 1w 1w 2w 3w 4w 1b 2b 3b 1z 1z", Event::Discard, "3d", false, 0},
        {"wilds: four wild tiles are no concealed kong", {}, "3d", "3d 3d 3d 1w 4w 7w 1b 4b 7b 1z 2z 5z 7z",
         Event::Draw, "3d", false, 0},
        {"robbing an added kong: only the win", {}, "", kTwoPairs, Event::Rob, "5d", false, HU},
        {"the same tile discarded: win and pung", {}, "", kTwoPairs, Event::Discard, "5d", false, HU | PENG},
        {"no robbing where the room forbids it", with([](Rules& r) { r.qiangGangHu = false; }), "", kTwoPairs,
         Event::Rob, "5d", false, 0},
        {"robbing needs wins on a discard", with([](Rules& r) { r.dianPao = false; }), "", kTwoPairs, Event::Rob,
         "5d", false, 0},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        sit(c.rules);
        deal(c.hand, c.wilds);
        // Without this round the draw under test would be the first of the hand, and its bonus
        // could turn a refused small win into an allowed one.
        if (!c.firstDraw) discardOnce();
        switch (c.event) {
            case Event::Draw: deliver(SendOneCardPacket{0, tile(c.tile), true}); break;
            case Event::Discard:
                // Chair 1 has to draw before it can discard. Its tile is sent as 0 because this
                // client is not shown it.
                deliver(SendOneCardPacket{1, 0, true});
                deliver(OutCardPacket{1, tile(c.tile), false});
                break;
            case Event::Rob:
                deliver(SendOneCardPacket{1, 0, true});
                deliver(ActionPacket{1, GameLogic::Action_BuGang, 0, tiles(c.tile)});
                break;
        }
        EXPECT_EQ(client->GetMaskAction(), c.mask);
        // CheckAction computes the mask anew and is told just whether it is the own draw. A kong
        // that may not be robbed is the one combination left out here.
        if (c.event != Event::Rob || c.rules.qiangGangHu) {  // the view's call on resume agrees
            EXPECT_EQ(client->CheckAction(c.event == Event::Draw), c.mask);
        }
    }
}

TEST_F(ClaimTest, ReadyOptionFillsTheDiscardsThatKeepAReadyHand) {
    sit(with([](Rules& r) { r.baoTing = true; }));
    deal(kWait5d, "");
    deliver(SendOneCardPacket{0, tile("9d"), true});
    ASSERT_EQ(client->GetMaskAction(), TING);
    // Discarding 9d keeps the wait on 5d; discarding 5d keeps 9d.
    ASSERT_EQ(client->getDesertCardsWithTing(), tiles("5d 9d"));
    // The two lists run in parallel: entry i holds the waits left after discarding tile i.
    // Dropping 5d waits on 9d, and dropping 9d waits on 5d.
    EXPECT_EQ(client->GetWillGetCards(), (std::vector<CardList>{tiles("9d"), tiles("5d")}));
}

TEST_F(ClaimTest, MissingSuitRuleKeepsOnlyDiscardsWhoseWaitsLeaveASuitOut) {
    sit(with([](Rules& r) { r.baoTing = true; r.queYiMen = true; }));
    // Dropping 1b leaves characters and dots only; dropping 9d keeps three suits.
    deal("1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 9d", "");
    // Dropping 9d would also leave a ready hand, but it waits on 1b and would win with three
    // suits, so it is missing from the list.
    deliver(SendOneCardPacket{0, tile("1b"), true});
    EXPECT_EQ(client->GetMaskAction(), TING);
    EXPECT_EQ(client->getDesertCardsWithTing(), tiles("1b"));
    EXPECT_EQ(client->GetWillGetCards(), (std::vector<CardList>{tiles("9d")}));
}

TEST_F(ClaimTest, WhileReadyTheWinComesFromTheWinningTilesAlone) {
    sit(with([](Rules& r) { r.baoTing = true; }));
    deal(kWait5d, "");
    deliver(TingPacket{0});
    EXPECT_EQ(client->GetChaTingCards(), tiles("5d"));
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("5d"), false});
    EXPECT_EQ(client->GetMaskAction(), HU);
    // A winning-tiles list from the server is trusted without a new win test.
    deliver(ChaTingPacket{tiles("7z")});
    // The hand itself waits on 5d, yet 7z now wins and the 5d drawn later does not. The server's
    // list has replaced the computed one, and nothing else is consulted.
    deliver(SendOneCardPacket{0, tile("7z"), true});
    EXPECT_EQ(client->GetMaskAction(), HU);
    deliver(OutCardPacket{0, tile("7z"), false});
    deliver(SendOneCardPacket{0, tile("5d"), true});
    EXPECT_EQ(client->GetMaskAction(), 0);
}

TEST_F(ClaimTest, WhileReadyAKongIsOfferedOnlyWhenTheWaitsSurviveIt) {
    sit(with([](Rules& r) { r.baoTing = true; r.tingAfterGang = true; }));
    // Waits on 1d, 4d or 5z; a kong of 1w keeps them all, a kong of 1d
    // would lose 5z.
    deal("1w 1w 1w 1d 1d 1d 2d 3d 5z 5z 6b 7b 8b", "");
    deliver(TingPacket{0});
    // With 1d 1d 1d as a pung, 2d 3d waits on 1d or 4d beside the 5z pair. With 1d 1d as a pair
    // and 1d 2d 3d as a run, the hand waits on 1d or 5z. A kong of 1d destroys the second reading.
    EXPECT_EQ(client->GetChaTingCards(), tiles("1d 4d 5z"));
    EXPECT_EQ(client->GetTingAfterGangCards(), tiles("1w"));
    deliver(SendOneCardPacket{0, tile("1w"), true});
    EXPECT_EQ(client->GetMaskAction(), GANG);
    deliver(OutCardPacket{0, tile("1w"), false});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("5z"), false});
    // Two 5z are held, but no pung is offered once ready. In the same way the 1w below gives a
    // kong without a pung.
    EXPECT_EQ(client->GetMaskAction(), HU);
    deliver(OutCardPacket{1, tile("1w"), false});
    EXPECT_EQ(client->GetMaskAction(), GANG);
}

TEST_F(ClaimTest, PassedPungIsNotOfferedAgainUntilTheOwnDiscard) {
    // The scene is built by hand because Rules has no field for playWithGuoShouPeng.
    SceneFreePacket scene;
    scene.head.playWithZi = true;
    scene.head.playWithGuoShouPeng = true;
    transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
    engine::MainThreadQueue::instance().drain();
    deal(kPungs, "");
    deliver(SendOneCardPacket{0, tile("6z"), true});
    deliver(OutCardPacket{0, tile("6z"), false});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("2d"), false});
    ASSERT_EQ(client->GetMaskAction(), PENG);
    // Declining is what sets the block. The same tile from chair 2 then offers nothing, until the
    // own draw and discard lift it.
    ASSERT_TRUE(client->OnAction(GameLogic::Action_Null));
    deliver(SendOneCardPacket{2, 0, true});
    deliver(OutCardPacket{2, tile("2d"), false});
    EXPECT_EQ(client->GetMaskAction(), 0);
    deliver(SendOneCardPacket{0, tile("6z"), true});
    deliver(OutCardPacket{0, tile("6z"), false});
    deliver(SendOneCardPacket{1, 0, true});
    deliver(OutCardPacket{1, tile("2d"), false});
    EXPECT_EQ(client->GetMaskAction(), PENG);
}

// ---- fan count and waits ------------------------------------------------------

TEST_F(ClaimTest, WinCountsAddTheRoomItemsAndLiftSmallTotals) {
    struct Case {
        const char* name;
        const char* wilds;
        bool hunYiSe;
        const char* hand;  // without the winning tile
        const char* win;
        int times;
    };
    // Small totals are raised by one, but not on top of a bonus. The mixed one suit hand gives 1 +
    // 5 = 6 with its rule and 1 + 1 = 2 without. A times value of -1 marks the row whose expected
    // count is computed from the engine below.
    const Case cases[] = {
        {"engine 1 becomes 2", "", false, "1w 1w 1w 2w 3w 4w 3d 4d 5d 1z 1z 1z 7z", "7z", 2},
        {"engine 0 becomes 1", "3d", false, kLone7z, "3d", 1},
        {"single wait beside a wild", "3d", false, "3d 1w 1w 1w 2w 3w 4w 1b 2b 3b 1z 1z 1z", "7z", 2},
        {"mixed one suit adds 5", "", true, "1w 1w 1w 2w 3w 4w 5w 6w 7w 1z 1z 1z 7z", "7z", 6},
        {"mixed one suit needs the rule", "", false, "1w 1w 1w 2w 3w 4w 5w 6w 7w 1z 1z 1z 7z", "7z", 1 + 1},
        {"two wild codes: three of the first, four of the second", "3d 4d", false,
         "3d 3d 3d 4d 4d 4d 4d 1w 2w 3w 1z 1z 7z", "1z", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        SceneFreePacket scene;
        scene.head.playWithZi = true;
        scene.head.playWithBaiDa = true;
        scene.head.playWithHunYiSe = c.hunYiSe;
        transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
        engine::MainThreadQueue::instance().drain();
        deal(c.hand, c.wilds);
        const auto records = client->GetHuTypeTimes(tiles(c.win), tiles(c.hand));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]._card, tile(c.win));
        std::vector<bool> flags(1);
        // The client takes the 13 tiles and the winning tile apart, while the engine wants the
        // complete hand of 14.
        CardList full = tiles(c.hand);
        full.push_back(tile(c.win));
        const int engineTimes = GameLogic::getInstance().GetHuTypeTimes(full, tile(c.win), {}, flags);
        // -1: the engine's count plus both wild bonuses.
        EXPECT_EQ(records[0]._times, c.times >= 0 ? c.times : engineTimes + 10);
        // The filter passes a win that counts more than 1, so the row with a count of 1 must be
        // rejected.
        EXPECT_EQ(client->filterHuTypeTimes(tiles(c.win), tiles(c.hand)), records[0]._times > 1);
    }
}

TEST_F(ClaimTest, WaitTipLeavesSmallWinsOutUnderTheRule) {
    for (const bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        fresh();
        // The unary plus turns both lambdas into the same function pointer type, which gives the
        // conditional expression one type.
        sit(with(rule ? +[](Rules& r) { r.buHuXiaoHu = true; } : +[](Rules&) {}));
        // Wild 3d: the lone 7z pairs with itself (count 2) or with the
        // drawn wild (count 1).
        deal(kLone7z, "3d");
        client->CheckCanHuCards_ForTip();
        EXPECT_EQ(client->GetChaTingCards(), rule ? tiles("7z") : tiles("3d 7z"));
    }
}

TEST_F(ClaimTest, UnseenCopiesCountDiscardsHandAndVisibleMelds) {
    SceneFreePacket scene;
    scene.head.playWithZi = true;
    transport->pushScenePacket(0, GamePacketCodec::encodeScene(SceneMessage(scene)));
    engine::MainThreadQueue::instance().drain();
    deal("1w 2w 3w 4w 5w 6w 7w 8w 9w 1d 2d 3d 5d", "");
    deliver(SendOneCardPacket{0, tile("6z"), true});
    deliver(OutCardPacket{0, tile("5d"), false});
    // The 5d has left the hand for the river, so it counts once: 4 - 1 = 3. Counting it in both
    // places would give 2.
    EXPECT_EQ(client->getRemaindCards(tile("5d")), 3);  // own discard
    EXPECT_EQ(client->getRemaindCards(tile("1w")), 3);  // own hand
    deliver(SendOneCardPacket{1, 0, true});
    deliver(ActionPacket{1, GameLogic::Action_AnGang, 0, tiles("2z 2z 2z 2z")});
    EXPECT_EQ(client->getRemaindCards(tile("2z")), 4);  // another's concealed kong stays hidden
    deliver(OutCardPacket{1, tile("3z"), false});
    deliver(ActionPacket{2, GameLogic::Action_Peng, 0, tiles("3z 3z 3z")});
    EXPECT_EQ(client->getRemaindCards(tile("3z")), 1);  // the pung took the discard off the river
    // These five discards are more copies than exist. A plain 4 - 5 would give -1, so the result
    // has to stop at 0.
    deliver(OutCardPacket{2, tile("4z"), false});
    deliver(OutCardPacket{3, tile("4z"), false});
    deliver(OutCardPacket{1, tile("4z"), false});
    deliver(OutCardPacket{2, tile("4z"), false});
    deliver(OutCardPacket{3, tile("4z"), false});
    EXPECT_EQ(client->getRemaindCards(tile("4z")), 0);  // never below 0
}

// ---- kong choices -------------------------------------------------------------

TEST_F(ClaimTest, KongChoicesListAddedThenConcealedLeavingWildTilesOut) {
    sit({});
    deal("3d 3d 3d 2w 2w 2w 2w 5b 5b 9b 9b 1z 2z", "3d");
    // The draw completes four copies of the wild 3d beside the four 2w. Since wild tiles cannot
    // form a kong, 2w is the one choice left; the pairs of 5b and 9b are too short.
    deliver(SendOneCardPacket{0, tile("3d"), true});
    CardList choices;
    EXPECT_TRUE(client->canBuGangOrAnGang(choices));
    EXPECT_EQ(choices, tiles("2w"));
}

}  // namespace
}  // namespace claim_test

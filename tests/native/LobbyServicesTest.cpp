/*
 * Exercises the lobby services of the native core against the local world, as a player who is
 * already logged in. Where a test sends a request, it goes out through the plaza session, and
 * settle() lets the replies arrive before the results are checked. The outcome is read in two
 * places: the recorded events, whose first argument lastCode() returns, and the player's own state
 * in theMyself. The expected numbers build on the starting stock and balances of the test account,
 * so changing that account's data shifts them.
 */
#include "native/LocalWorld.h"
#include "native/NativeControl.h"
#include "native/ObjectMgr.h"
#include "native/ScoreType.h"
#include "native/ScriptMgr.h"

#include "LobbyTestBase.h"

namespace {

using PS = native::PlazaSession::EventType;
namespace GD = native::GameDefine;
namespace UF = native::UpdateDefine;
namespace BR = native::BuyItemResult;

class LobbyServicesTest : public nativetest::LoggedInTest {};

TEST_F(LobbyServicesTest, GameTreeHoldsGame301WithRoomsOfEveryKind) {
    auto root = native::theObjectMgr->GetGameTreeRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetType(), GD::GTI_STATION);
    auto game = native::theObjectMgr->GetGame(301);
    ASSERT_TRUE(game);
    auto node = game->GetGameTreeNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetType(), GD::GTI_GAME);
    EXPECT_EQ(node->GetData(), 301);
    EXPECT_TRUE(node->HasOption(GD::GT_NODE_OPT_FLAG_FAST_START));
    EXPECT_EQ(node->GetParent()->GetType(), GD::GTI_CATEGORY);
    // An index one past the last child gives null instead of failing.
    EXPECT_EQ(node->GetChild(node->GetChildCount()), nullptr);

    std::set<int> kinds;
    // Rooms of other games are skipped. Each room that is kept must be found again from its own
    // tree node, so the link between room and node holds in both directions.
    for (const auto& [id, room] : native::theObjectMgr->rooms()) {
        if (room->GetGameId() != 301) continue;
        kinds.insert(room->GetKind());
        auto roomNode = room->GetGameTreeNode();
        ASSERT_TRUE(roomNode);
        EXPECT_EQ(native::theScriptMgr->GetRoomInfoPtr(roomNode), room);
    }
    // Comparing whole sets demands at least one room of each of these three kinds and none of any
    // further kind.
    EXPECT_EQ(kinds, (std::set<int>{native::RoomInfo::KIND_NORMAL, native::RoomInfo::KIND_MATCH,
                                    native::RoomInfo::KIND_GAMEBOX}));
    auto box = native::theObjectMgr->GetRoom(3031);
    ASSERT_TRUE(box);
    // Masking before comparing ignores the other option bits the room may carry.
    EXPECT_EQ(box->GetRoomOption() & GD::ROOM_OPT_GAMEBOX_TABLE, GD::ROOM_OPT_GAMEBOX_TABLE);
    auto match = native::theObjectMgr->GetRoom(3021);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->GetScoreType(), native::ScoreType::MATCH);
    EXPECT_EQ(match->GetMatchSignMode(), GD::MATCH_SIGN_MODE_MATCHERS);
    // A match room hangs directly below a category node. The same lookup gives null for a game
    // node, as the last check of this test shows.
    auto category = native::theScriptMgr->GetCategoryInfoPtr(match->GetGameTreeNode()->GetParent());
    ASSERT_TRUE(category);
    EXPECT_EQ(category->GetType(), GD::CATEGORY_TYPE_MATCH);
    EXPECT_EQ(native::theScriptMgr->GetCategoryInfoPtr(node), nullptr);
}

TEST_F(LobbyServicesTest, ItemsMallAndSystemMessagesAreListed) {
    auto horn = native::theObjectMgr->FindItemPrototype(native::ITEM_BIG_HORN);
    ASSERT_TRUE(horn);
    // The horn has mall id 0 but a price of its own; the purchase test below buys it by item id
    // through SendBuyItemPacket.
    EXPECT_EQ(horn->mallid, 0);
    EXPECT_GT(horn->price, 0);
    EXPECT_TRUE(native::theObjectMgr->FindItemPrototype(native::ITEM_RENAME_CARD));
    EXPECT_EQ(native::theObjectMgr->FindItemPrototype(999), nullptr);
    EXPECT_GE(native::theObjectMgr->GetItemPrototypeMap().size(), 3u);
    const auto& msgs = native::theObjectMgr->GetPlazaSysMsgs();
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.front()->GetTimeRange().IsValid());
    // The list is not limited to messages in force: the current time lies outside the range of the
    // last one.
    EXPECT_TRUE(msgs.back()->GetTimeRange().IsAfterRange(native::nativeTime()));
    // This stock of 3 is the base for later counts: 3 + 2 bought is 5 in the purchase test, and 3
    // - 1 spent is 2 in the horn test.
    EXPECT_EQ(native::theMyself->GetItemByID(native::ITEM_BIG_HORN)->count, 3);
}

TEST_F(LobbyServicesTest, PurchasesChargeTheRightBalanceAndReportItemAndFields) {
    listenPlaza({PS::EVENT_BUY_MALL, PS::EVENT_BUY_ITEM, PS::EVENT_ITEM_UPDATE});
    auto* ps = native::thePlazaSession;
    // The account starts with 50000 wealth, so 50000 - 2 * 20000 leaves 10000.
    ps->SendBuyItemPacket(native::ITEM_BIG_HORN, 2, false);  // 20000 wealth each
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_BUY_ITEM), BR::BUY_ITEM_ERR_SUCCESS);
    EXPECT_EQ(native::theMyself->GetWealth(), 10000);
    EXPECT_EQ(native::theMyself->GetItemByID(native::ITEM_BIG_HORN)->count, 5);
    EXPECT_EQ(lastCode(PS::EVENT_ITEM_UPDATE), native::ITEM_BIG_HORN);
    ASSERT_FALSE(updates.empty());
    EXPECT_TRUE(updates.back().count(UF::USER_FIELD_WEALTH));

    // Both purchases share one settle(), so lastCode() below shows only the later reply and the
    // balances have to prove both: 500 - 10 - 6 = 484 paid coin, 10000 + 60000 = 70000 wealth, and
    // a second rename card. The last argument picks the currency, 0 for paid coin and 1 for
    // wealth.
    ps->SendBuyMallItem(1027, 1, 0);  // rename card for 10 paid coin
    ps->SendBuyMallItem(2, 1, 0);     // 60000 wealth for 6 paid coin
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_BUY_MALL), BR::BUY_ITEM_ERR_SUCCESS);
    EXPECT_EQ(native::theMyself->GetGold(), 484);
    EXPECT_EQ(native::theMyself->GetWealth(), 70000);
    EXPECT_EQ(native::theMyself->GetItemByID(native::ITEM_RENAME_CARD)->count, 2);

    // Mall purchases and item purchases answer with different events, so each case names the one
    // that carries its code.
    struct Case {
        const char* what;
        std::function<void()> buy;
        int event, code;
    };
    // The two shortage cases depend on the balances left above. Twenty of mall id 3 must cost more
    // than 484 paid coin, and fifteen of 1031 more than 70000 wealth. Raising the starting
    // balances or lowering those prices could turn a refusal into a purchase.
    const Case refused[] = {
        {"unknown mall id", [ps] { ps->SendBuyMallItem(4242, 1, 0); }, PS::EVENT_BUY_MALL, BR::BUY_ITEM_ERR_CANT_FIND},
        {"count of 100", [ps] { ps->SendBuyMallItem(1031, 100, 0); }, PS::EVENT_BUY_MALL, BR::BUY_ITEM_ERR_DENYED},
        {"no wealth price", [ps] { ps->SendBuyMallItem(1027, 1, 1); }, PS::EVENT_BUY_MALL, BR::BUY_ITEM_ERR_DENYED},
        {"paid coin short", [ps] { ps->SendBuyMallItem(3, 20, 0); }, PS::EVENT_BUY_MALL, BR::BUY_ITEM_ERR_NOT_ENOUGH_TQ},
        {"wealth short", [ps] { ps->SendBuyMallItem(1031, 15, 1); }, PS::EVENT_BUY_MALL,
         BR::BUY_ITEM_ERR_NOT_ENOUGH_WEALTH},
        {"not on sale", [ps] { ps->SendBuyItemPacket(40, 1, false); }, PS::EVENT_BUY_ITEM, BR::BUY_ITEM_ERR_DENYED},
        {"unknown item", [ps] { ps->SendBuyItemPacket(999, 1, false); }, PS::EVENT_BUY_ITEM,
         BR::BUY_ITEM_ERR_CANT_FIND},
    };
    // A refusal must leave both balances untouched, which also keeps the cases independent of each
    // other.
    for (const auto& c : refused) {
        c.buy();
        settle();
        EXPECT_EQ(lastCode(c.event), c.code) << c.what;
        EXPECT_EQ(native::theMyself->GetGold(), 484) << c.what;
        EXPECT_EQ(native::theMyself->GetWealth(), 70000) << c.what;
    }
}

TEST_F(LobbyServicesTest, HornBroadcastSpendsAHornAndReachesTheLobby) {
    listenPlaza({PS::EVENT_PLAZA_MESSAGE, PS::EVENT_ITEM_UPDATE});
    native::thePlazaSession->SendSpeakOverAll("大家好");
    // Nothing is delivered inside the send call itself; replies come only once settle() runs.
    EXPECT_TRUE(events.seen.empty());
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_ITEM_UPDATE), native::ITEM_BIG_HORN);
    EXPECT_EQ(native::theMyself->GetItemByID(native::ITEM_BIG_HORN)->count, 2);
    const auto* msg = events.last(PS::EVENT_PLAZA_MESSAGE);
    ASSERT_TRUE(msg);
    EXPECT_EQ(native::argAt(*msg, 0).asInt(), GD::MSG_TYPE_ITEM_USE);
    EXPECT_EQ(native::argAt(*msg, 1).asInt() & GD::MSG_FLAG_SHOW_SCROLLER, GD::MSG_FLAG_SHOW_SCROLLER);
    // The text is searched for rather than compared, so the broadcast may wrap it in other words.
    EXPECT_NE(native::argAt(*msg, 2).asString().find("大家好"), std::string::npos);

    // The horns are removed from the world's account, not from theMyself, because the world
    // decides whether a broadcast is paid for. Clearing the recorder first makes an empty list
    // proof that the second attempt produced no event.
    native::theLocalWorld->account(10001)->items.erase(native::ITEM_BIG_HORN);
    events.seen.clear();
    native::thePlazaSession->SendSpeakOverAll("again");
    settle();
    EXPECT_TRUE(events.seen.empty()) << "no horn: nothing is broadcast";
}

TEST_F(LobbyServicesTest, ProfileNicknameAndPasswordChanges) {
    listenPlaza({PS::EVENT_MODIFY_NICKNAME, PS::EVENT_MODIFY_PASSWORD});
    native::PropertyData face;
    face.SetPropertyUint32(native::UserAttr::USER_ATTR_FACEID, 7);
    native::thePlazaSession->SendModifyProfile(face);
    settle();
    EXPECT_EQ(native::theMyself->GetFaceId(), 7);
    ASSERT_FALSE(updates.empty());
    // The exact set is compared, so a profile holding only a face id must not mark any other field
    // as changed.
    EXPECT_EQ(updates.back(), std::set<int>{UF::USER_FIELD_FACE_ID});

    struct Case {
        std::string name;
        int code;
    };
    namespace UD = native::UserDefine;
    // The order matters: the four refusals come first and must not use up the free rename, because
    // the last name takes it. The third name has 13 characters, which is over the limit.
    const Case names[] = {
        {"", UD::MODIFY_NICKNAME_ERR_FAILED},
        {"bad name", UD::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR},
        {"一二三四五六七八九十一二三", UD::MODIFY_NICKNAME_ERR_TOO_LONG},
        {"手机玩家", UD::MODIFY_NICKNAME_ERR_EXIST},
        {"新名字", UD::MODIFY_NICKNAME_ERR_SUCCESS},
    };
    for (const auto& c : names) {
        native::thePlazaSession->SendModifyNickname(c.name);
        settle();
        EXPECT_EQ(lastCode(PS::EVENT_MODIFY_NICKNAME), c.code) << c.name;
    }
    EXPECT_EQ(native::theMyself->GetNickname(), "新名字");
    EXPECT_TRUE(updates.back().count(UF::USER_FIELD_NICKNAME));
    // The free rename is used: the next one spends a rename card.
    native::thePlazaSession->SendModifyNickname("再改一次");
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_NICKNAME), UD::MODIFY_NICKNAME_ERR_SUCCESS);
    // Spending the only card removes the item altogether, so the lookup gives null rather than an
    // item with count 0. With the free rename gone as well, the next attempt has nothing to pay
    // with.
    EXPECT_FALSE(native::theMyself->GetItemByID(native::ITEM_RENAME_CARD));
    native::thePlazaSession->SendModifyNickname("第三次");
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_NICKNAME), UD::MODIFY_NICKNAME_ERR_NO_ITEM);

    // Passwords are passed here as typed, whereas loginAs() first runs them through
    // getUserPassword().
    native::thePlazaSession->SendModifyPassword("wrong", "n3w");
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_PASSWORD), UD::MODIFY_PWD_ERR_INCORRECT);
    native::thePlazaSession->SendModifyPassword("tazu123", "n3w");
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_PASSWORD), UD::MODIFY_PWD_ERR_SUCCESS);
    loginAs("tester", "n3w");
}

TEST_F(LobbyServicesTest, InjectedEventsArriveLaterAndTheLogRecordsCalls) {
    nativetest::EventRecorder rec;
    rec.listen(*native::thePlazaSession, {PS::EVENT_NEW_LETTER});
    // The injected event waits for the next step(), so the count is still 0 right after this call.
    // The list becomes the event's arguments by position, and index 3 therefore reads 4.
    native::theNativeControl->injectEvent(*native::thePlazaSession, PS::EVENT_NEW_LETTER, {1, 2, 3, 4});
    EXPECT_EQ(rec.count(PS::EVENT_NEW_LETTER), 0);
    step();
    ASSERT_EQ(rec.count(PS::EVENT_NEW_LETTER), 1);
    EXPECT_EQ(native::argAt(*rec.last(PS::EVENT_NEW_LETTER), 3).asInt(), 4);
    native::thePlazaSession->SendSysSync();
    EXPECT_TRUE(native::theNativeControl->wasCalled("PlazaSession::SendSysSync"));
    // A call that was never made counts as 0 rather than as an error.
    EXPECT_EQ(native::theNativeControl->callCount("PlazaSession::SendDepositWealth"), 0u);
}

}  // namespace

/*
 * Drives the rename dialog through its buttons and input box, against a local game world that
 * answers name changes and a loopback web server that supplies random names. The fixture logs a
 * player in, replaces the item details screen with a recorder, and lets a test set how many rename
 * cards the player owns. A tap on the confirm button goes to the local world, whose answer shows
 * up as a tip, a toast, a message box or the dialog closing. Tests that tap the dice must call
 * useWebApi first.
 */
#include <gtest/gtest.h>

#include "AccountDialogFixture.h"
#include "TazuApiTestSupport.h"
#include "engine/Button.h"
#include "engine/HttpRequestTestServer.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/ui/RenameLayer.h"
#include "native/ItemPrototype.h"
#include "native/LocalWorld.h"
#include "native/MessageBoxLayer.h"

using hall::ClientString;
using hall::RenameLayer;

namespace {

class RenameLayerTest : public halltest::AccountDialogFixture {
protected:
    void SetUp() override {
        AccountDialogFixture::SetUp();
        loginAs("tester", "tazu123");
        // Records which item the details screen was opened for, with -1 for a missing prototype,
        // and returns a plain named node that a test can look for in the scene.
        hall::ScreenRegistry::instance().add(RenameLayer::kPropDetails, [this](const hall::HubArgs& args) {
            auto proto = args[0].toShared<const native::ItemPrototype>();
            openedDetails.push_back(proto ? proto->itemId : -1);
            auto node = engine::Node::create();
            node->setName("PropDetailsStandIn");
            return node;
        });
    }
    std::shared_ptr<RenameLayer> open() {
        auto dialog = RenameLayer::create();
        scene->addChild(dialog);
        settle();
        return dialog;
    }
    // Gives the request object an address for the API domain slot and an empty one for other
    // slots. The address is copied into the closure, so it does not refer back to the fixture.
    void useWebApi() {
        hall::TazuApiRequest::Sources s;
        s.url = [base = server.base()](int slot) {
            return slot == hall::TazuApiRequest::kApiDomainSlot ? base : std::string();
        };
        hall::createTazuApiRequest(std::move(s));
    }
    // Looks the account up by the current user's id and dereferences the result, so it relies on
    // the login done in SetUp.
    native::LocalWorld::Account& account() { return *native::theLocalWorld->account(native::theMyself->GetId()); }
    // The world spends a card for every change once the free one is used.
    void spendCards(std::int64_t cards) {
        // The free change has to be switched off first, or a successful rename would cost no card
        // and the card counts would prove nothing.
        account().freeRename = false;
        if (cards > 0) account().items[hall::HallConstants::ITEM_RENAME_CARD] = cards;
        else account().items.erase(hall::HallConstants::ITEM_RENAME_CARD);
    }
    // Searches the scene's direct children and returns the first message box, or null when there
    // is none.
    std::shared_ptr<native::MessageBoxLayer> messageBox() const {
        for (const auto& child : scene->getChildren())
            if (auto box = std::dynamic_pointer_cast<native::MessageBoxLayer>(child)) return box;
        return nullptr;
    }

    testsupport::HttpRequestTestServer server;
    std::vector<int> openedDetails;
};

TEST_F(RenameLayerTest, WidthRuleOnMixedWidthText) {
    // The width grows with the UTF-8 length of a character: one byte counts 1, two bytes 1.5,
    // three bytes 2 and four bytes 2.5.
    EXPECT_DOUBLE_EQ(RenameLayer::nicknameWidth("ab"), 2);
    EXPECT_DOUBLE_EQ(RenameLayer::nicknameWidth("é"), 1.5);
    EXPECT_DOUBLE_EQ(RenameLayer::nicknameWidth("汉"), 2);
    EXPECT_DOUBLE_EQ(RenameLayer::nicknameWidth("😀"), 2.5);

    struct Case {
        std::string name;
        std::string tip;  // empty: the layout's own tip
        bool enabled;
    };
    // A width of 14 is still accepted and 15 is refused. The halves matter: nine two-byte letters
    // make 13.5 and pass, ten make 15 and fail.
    const std::vector<Case> cases = {
        {"一二三四五六七", "", true},                 // 7 x 2 = 14
        {"一二三四五六七八", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG, false},  // 16
        {"一二三四五六Ab", "", true},                 // 12 + 2 = 14
        {"一二三四五六七A", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG, false},   // 15
        {"Abcdefghijklmn", "", true},                 // 14 one-byte letters
        {"ééééééééé", "", true},                      // 9 x 1.5 = 13.5
        {"éééééééééé", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG, false},  // 15
        {"😀😀😀😀😀", "", true},                      // 12.5
        {"😀😀😀😀😀😀", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG, false},  // 15
        {"Two Words", ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR, false},
        {"Tab\tName", ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR, false},
        // White space is found before the width.
        {"一二三四五六七 八", ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR, false},
    };
    auto dialog = open();
    // The rows share one dialog, so a valid name that follows a refused one must also bring this
    // first tip back.
    const std::string defaultTip = dialog->tipText();
    ASSERT_FALSE(defaultTip.empty());
    for (const auto& c : cases) {
        // The test sets the text and then reports the end of input itself, which is the step that
        // runs the check.
        dialog->nameEditBox()->setText(c.name);
        dialog->onInputReturned();
        EXPECT_EQ(dialog->tipText(), c.tip.empty() ? defaultTip : c.tip) << c.name;
        EXPECT_EQ(dialog->renameBtn()->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(RenameLayerTest, TypedNameIsCheckedOnTheReturnKey) {
    auto dialog = open();
    ASSERT_TRUE(dialog->nameEditBox()->type("two words"));
    EXPECT_EQ(dialog->tipText(), ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR);
    EXPECT_FALSE(dialog->renameBtn()->isEnabled());
}

TEST_F(RenameLayerTest, RandomNameEnablesConfirmWithoutCheckingIt) {
    useWebApi();
    // This name holds a space, which the check on typed names would refuse. An enabled confirm
    // button therefore shows that a random name skips that check.
    server.answer("GET", "/v2/User/RandomNick", {200, "Lucky Star", "text/plain"});
    auto dialog = open();
    dialog->nameEditBox()->setText("bad name");
    dialog->onInputReturned();
    ASSERT_FALSE(dialog->renameBtn()->isEnabled());

    ASSERT_TRUE(tap(dialog, "dice_btn"));
    // While the name is being fetched both buttons are disabled; the dice button coming back is
    // the sign that the answer was handled.
    EXPECT_FALSE(dialog->diceBtn()->isEnabled());
    EXPECT_FALSE(dialog->renameBtn()->isEnabled());
    testsupport::drainUntil([&] { return dialog->diceBtn()->isEnabled(); });
    EXPECT_EQ(dialog->nameEditBox()->getText(), "Lucky Star");
    EXPECT_TRUE(dialog->renameBtn()->isEnabled());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(RenameLayerTest, FailedRandomNameToastsAndKeepsTheInput) {
    useWebApi();
    server.answer("GET", "/v2/User/RandomNick", {500, "", "text/plain"});
    auto dialog = open();
    dialog->nameEditBox()->setText("Mine");
    ASSERT_TRUE(tap(dialog, "dice_btn"));
    testsupport::drainUntil([&] { return dialog->diceBtn()->isEnabled(); });
    EXPECT_EQ(lastToast(), ClientString::STRING_CONNECT_FAILED);
    EXPECT_EQ(dialog->nameEditBox()->getText(), "Mine");
    // A failed fetch must give the confirm button back, or the player could not submit the name
    // already typed.
    EXPECT_TRUE(dialog->renameBtn()->isEnabled());
}

TEST_F(RenameLayerTest, EmptyNameIsNotSent) {
    auto dialog = open();
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    EXPECT_EQ(dialog->tipText(), ClientString::STRING_INPUT_NICKNAME);
    EXPECT_EQ(calls("SendModifyNickname"), 0u);
}

TEST_F(RenameLayerTest, SuccessClosesAtOnceAndTheNewNameArrives) {
    auto dialog = open();
    dialog->nameEditBox()->setText("新名字");
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    // One frame is enough for the dialog to go. The nickname itself is checked after settling,
    // because it arrives later than the success toast.
    engine::Director::getInstance()->step(1.0 / 60);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(lastToast(), ClientString::MODIFY_NICKNAME_ERR_SUCCESS);
    EXPECT_TRUE(logged(hall::ANALYTICS_EVENT_ID_RENAME_SUCCESS));
    settle();
    EXPECT_EQ(native::theMyself->GetNickname(), "新名字");
}

TEST_F(RenameLayerTest, ADoubleTapSpendsOneCard) {
    spendCards(2);
    auto dialog = open();
    dialog->nameEditBox()->setText("Taken");
    // Giving another account this name makes the world refuse it, so both cards are still there
    // for the second attempt.
    native::theLocalWorld->account(10002)->nickname = "Taken";  // refused without spending

    ASSERT_TRUE(tap(dialog, "sure_btn"));
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    EXPECT_EQ(calls("SendModifyNickname"), 1u) << "one request until its answer";
    settle();
    EXPECT_EQ(dialog->tipText(), ClientString::MODIFY_NICKNAME_ERR_EXIST);
    EXPECT_FALSE(dialog->isRenamePending());

    // After the answer the player may try again; a double tap still sends once.
    dialog->nameEditBox()->setText("Fresh");
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    EXPECT_EQ(calls("SendModifyNickname"), 2u);
    settle();
    EXPECT_EQ(dialog->getParent(), nullptr);
    // Of the two requests the first was refused and the second accepted, so 2 cards become 1.
    EXPECT_EQ(account().items[hall::HallConstants::ITEM_RENAME_CARD], 1) << "one card spent";
}

TEST_F(RenameLayerTest, NoCardOffersTheCardInItemDetailsOverTheDialog) {
    spendCards(0);
    auto dialog = open();
    dialog->nameEditBox()->setText("Fresh");
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    settle();
    EXPECT_EQ(dialog->tipText(), ClientString::MODIFY_NICKNAME_ERR_NO_ITEM);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), ClientString::STRING_GET_NICKNAME_CARD);
    // Cancelling must not open the item details, so the offer has to be raised again by a second
    // tap before OK can be tried.
    box->close(hall::HallConstants::MSGBOX_RESULT_CANCEL);
    EXPECT_TRUE(openedDetails.empty());

    ASSERT_TRUE(tap(dialog, "sure_btn"));
    settle();
    box = messageBox();
    ASSERT_NE(box, nullptr);
    box->close(hall::HallConstants::MSGBOX_RESULT_OK);
    EXPECT_EQ(openedDetails, std::vector<int>{hall::HallConstants::ITEM_RENAME_CARD});
    EXPECT_NE(scene->getChildByName("PropDetailsStandIn"), nullptr);
    EXPECT_NE(dialog->getParent(), nullptr) << "the rename dialog stays beneath";
}

TEST_F(RenameLayerTest, WeChatLoginCannotRenameExceptOnWindows) {
    native::thePlazaController->setLoginType(native::GlobalDef::LOGIN_T_THIRD_PLATFORM);
    auto dialog = open();
    dialog->nameEditBox()->setText("Fresh");
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), ClientString::STRING_GUEST_CANT_BUY_PROP_TIP);
    EXPECT_EQ(box->getStyle(), hall::HallConstants::MSGBOX_TYPE_OK);
    EXPECT_EQ(calls("SendModifyNickname"), 0u);
    box->close(hall::HallConstants::MSGBOX_RESULT_OK);

    // The login type is unchanged, so the platform alone accounts for the request going out this
    // time.
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::Windows);
    ASSERT_TRUE(tap(dialog, "sure_btn"));
    EXPECT_EQ(calls("SendModifyNickname"), 1u);
}

TEST_F(RenameLayerTest, ClosingDropsTheSubscriptionsBeforeThePopOut) {
    auto dialog = open();
    ASSERT_TRUE(hall::theHallEventMgr->isRegistered(dialog->getLifetimeToken(), hall::HallEventType::EVENT_MODIFY_NICKNAME));
    ASSERT_TRUE(tap(dialog, "cacel_btn"));
    // Both subscriptions are gone while the dialog is still in the scene, so an answer arriving
    // during the closing animation cannot reach it.
    EXPECT_FALSE(hall::theHallEventMgr->isRegistered(dialog->getLifetimeToken(), hall::HallEventType::EVENT_MODIFY_NICKNAME));
    EXPECT_FALSE(hall::theHallEventMgr->isRegistered(dialog->getLifetimeToken(), hall::HallEventType::EVENT_RANDOM_NICK_NAME));
    EXPECT_NE(dialog->getParent(), nullptr);
    run(0.3);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace

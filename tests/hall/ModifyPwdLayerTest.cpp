#include <gtest/gtest.h>

#include "AccountDialogFixture.h"
#include "engine/Button.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/ui/ModifyPwdLayer.h"
#include "native/ConfigMgr.h"
#include "native/MD5String.h"
#include "native/WaitingLayer.h"

using hall::ClientString;
using hall::ModifyPwdLayer;

namespace {

class ModifyPwdLayerTest : public halltest::AccountDialogFixture {
protected:
    void SetUp() override {
        AccountDialogFixture::SetUp();
        loginAs("tester", "tazu123");
        digestBefore = native::theMyself->GetPasswd();
    }
    std::shared_ptr<ModifyPwdLayer> open() {
        auto dialog = ModifyPwdLayer::create();
        scene->addChild(dialog);
        settle();
        return dialog;
    }
    static void fill(ModifyPwdLayer& d, const std::string& oldPwd, const std::string& newPwd, const std::string& again) {
        d.oldPwdEditBox()->setText(oldPwd);
        d.newPwdEditBox()->setText(newPwd);
        d.reinputPwdEditBox()->setText(again);
    }
    std::string savedDigest() const {
        auto account = native::theConfigMgr->FindAccount(native::theMyself->GetId());
        return account ? account->userPasswd : std::string("<none>");
    }
    std::string digestBefore;
};

TEST_F(ModifyPwdLayerTest, ChecksRunInOrderAndTheFirstFailureIsShownWithNothingSent) {
    struct Case {
        std::string oldPwd, newPwd, again;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"", "", "", ClientString::STRING_ENTER_OLD_PWD},
        {"", "abcdef", "abcdef", ClientString::STRING_ENTER_OLD_PWD},
        {"tazu123", "", "abcdef", ClientString::STRING_ENTER_NEW_PWD},
        {"tazu123", "abcdef", "", ClientString::STRING_ENTER_NEW_PWD_AGAIN},
        // Equal to the current one comes before the length check.
        {"abc", "abc", "abc", ClientString::STRING_NEW_OLD_PWD_MUST_NOT_SAME},
        {"tazu123", "abc12", "abc12", ClientString::STRING_PWD_LENGTH_RANGE},
        {"tazu123", "abc de", "abc de", ClientString::STRING_WRONG_PWD_CHAR},
        {"tazu123", "abcdé1", "abcdé1", ClientString::STRING_WRONG_PWD_CHAR},
        {"tazu123", "abc-def", "abc-def", ClientString::STRING_WRONG_PWD_CHAR},
        {"tazu123", "abcdef", "abcdeg", ClientString::STRING_TWO_PWD_NOT_SAME},
        // The character check comes before the repeat check.
        {"tazu123", "abc de", "other1", ClientString::STRING_WRONG_PWD_CHAR},
    };
    for (const auto& c : cases) {
        clearToasts();
        auto dialog = open();
        fill(*dialog, c.oldPwd, c.newPwd, c.again);
        ASSERT_TRUE(tap(dialog, "save_btn"));
        EXPECT_EQ(lastToast(), c.message) << c.oldPwd << " / " << c.newPwd << " / " << c.again;
        EXPECT_EQ(calls("SendModifyPassword"), 0u);
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        EXPECT_EQ(dialog->newPwdEditBox()->getText(), c.newPwd) << "the inputs stay as typed";
        dialog->removeFromParent();
    }
    // The length limits the input cannot reach by typing.
    EXPECT_EQ(ModifyPwdLayer::checkInputs("x", std::string(19, 'a'), std::string(19, 'a')),
              std::optional<std::string>(ClientString::STRING_PWD_LENGTH_RANGE));
    EXPECT_EQ(ModifyPwdLayer::checkInputs("x y", std::string(18, '_'), std::string(18, '_')), std::nullopt)
        << "the current password is only checked for being empty";
}

TEST_F(ModifyPwdLayerTest, SuccessStoresTheNewDigestAndClosesAtOnceWithoutLoggingPasswords) {
    auto dialog = open();
    fill(*dialog, "tazu123", "New_pass9", "New_pass9");
    ASSERT_TRUE(tap(dialog, "save_btn"));
    EXPECT_TRUE(native::WaitingLayer::isShowing());
    EXPECT_FALSE(dialog->isKeyboardEnabled());
    EXPECT_EQ(calls("SendModifyPassword"), 1u);

    engine::Director::getInstance()->step(1.0 / 60);  // the answer arrives
    EXPECT_EQ(dialog->getParent(), nullptr) << "removed at once, no pop-out";
    EXPECT_FALSE(native::WaitingLayer::isShowing());
    EXPECT_EQ(lastToast(), ClientString::STRING_MODIFY_PWD_SUCCESS);
    const std::string digest = native::MD5String("New_pass9");
    EXPECT_EQ(native::theMyself->GetPasswd(), digest);
    EXPECT_EQ(savedDigest(), digest);
    EXPECT_FALSE(engine::Log::contains("New_pass9"));
    EXPECT_FALSE(engine::Log::contains("tazu123"));
    const auto& events = native::theAnalyticsMgr->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().id, hall::ANALYTICS_EVENT_ID_MODIFY_PWD);
    EXPECT_EQ(events.back().details.at("result"), "0");
    EXPECT_EQ(events.back().pageLabel, ModifyPwdLayer::kPageLabel);
}

TEST_F(ModifyPwdLayerTest, RefusalsKeepTheDialogAndTheOldDigest) {
    struct Case {
        std::string oldPwd;
        std::optional<int> forced;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"wrong1", std::nullopt, ClientString::STRING_MODIFY_PWD_ERR_INCORRECT},
        {"tazu123", -1, ClientString::STRING_MODIFY_PWD_ERR_FAILED},
        {"tazu123", 7, ""},  // a code outside the table shows nothing
    };
    for (const auto& c : cases) {
        clearToasts();
        if (c.forced) native::theNativeControl->setAnswerCode("SendModifyPassword", *c.forced, true);
        auto dialog = open();
        fill(*dialog, c.oldPwd, "abcdef", "abcdef");
        ASSERT_TRUE(tap(dialog, "save_btn"));
        settle();
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_NE(dialog->getParent(), nullptr);
        EXPECT_FALSE(native::WaitingLayer::isShowing());
        EXPECT_TRUE(dialog->isKeyboardEnabled());
        EXPECT_FALSE(dialog->isWaiting());
        EXPECT_EQ(dialog->oldPwdEditBox()->getText(), c.oldPwd);
        EXPECT_EQ(native::theMyself->GetPasswd(), digestBefore);
        EXPECT_EQ(savedDigest(), digestBefore);
        dialog->removeFromParent();
    }
}

TEST_F(ModifyPwdLayerTest, OneChangeInFlightAtATime) {
    auto dialog = open();
    fill(*dialog, "tazu123", "abcdef", "abcdef");
    dialog->onSaveBtnClick();
    dialog->onSaveBtnClick();
    EXPECT_EQ(calls("SendModifyPassword"), 1u);
}

TEST_F(ModifyPwdLayerTest, ClosingLogsACancelOnlyWhenSaveWasNeverPressed) {
    auto untouched = open();
    ASSERT_TRUE(tap(untouched, "close_btn"));
    EXPECT_NE(untouched->getParent(), nullptr) << "the pop-out plays first";
    run(0.3);
    EXPECT_EQ(untouched->getParent(), nullptr);
    EXPECT_TRUE(logged(hall::ANALYTICS_EVENT_ID_MODIFY_PWD_CANCEL));

    native::theAnalyticsMgr->clear();
    auto tried = open();
    ASSERT_TRUE(tap(tried, "save_btn"));  // empty fields: refused
    engine::InputInjector::pressBack();
    run(0.3);
    EXPECT_EQ(tried->getParent(), nullptr);
    EXPECT_TRUE(logged(hall::ANALYTICS_EVENT_ID_MODIFY_PWD));
    EXPECT_FALSE(logged(hall::ANALYTICS_EVENT_ID_MODIFY_PWD_CANCEL));
}

TEST_F(ModifyPwdLayerTest, AnOutsideTouchRightAfterTheReturnKeyOnlyRearmsClosing) {
    auto dialog = open();
    ASSERT_TRUE(dialog->oldPwdEditBox()->type("tazu123"));
    tapOutside();
    run(0.3);
    EXPECT_NE(dialog->getParent(), nullptr);
    tapOutside();
    run(0.3);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ModifyPwdLayerTest, OnIosTheContentRisesForTheLowerFieldsAndComesBack) {
    engine::Platform::instance().setTargetPlatform(engine::TargetPlatform::IPhone);
    auto dialog = open();
    auto root = dialog->getChildren().front();
    const float y = root->getPositionY();
    ASSERT_TRUE(dialog->reinputPwdEditBox()->openKeyboard());
    run(0.15);
    EXPECT_FLOAT_EQ(root->getPositionY(), y + ModifyPwdLayer::kAgainLift);
    dialog->reinputPwdEditBox()->closeKeyboard(true);
    run(0.15);
    EXPECT_FLOAT_EQ(root->getPositionY(), y);
}

}  // namespace

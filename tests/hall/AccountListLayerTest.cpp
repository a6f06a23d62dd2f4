#include "hall/ui/AccountListLayer.h"

#include <gtest/gtest.h>

#include "AccountsUiFixture.h"
#include "engine/InputInjector.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"
#include "engine/Widget.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/mgrs/HallDataMgr.h"
#include "native/NativeDefine.h"
#include "native/PlazaController.h"

using hall::AccountListLayer;
using json = nlohmann::json;

namespace {

constexpr double kPopIn = 0.3;

class AccountListLayerTest : public halltest::AccountsUiFixture {
protected:
    void SetUp() override {
        AccountsUiFixture::SetUp();
        AccountListLayer::setSmsMobileLoginInfo("");
        hall::theHallDataMgr->accountList = json::array({
            account(11, "A", 1, "serial-a"),
            account(12, "B", 0, "serial-b"),
            account(13, "C", 1, "serial-c"),
            account(14, "D", 0, "serial-d"),
        });
    }
    static json account(int id, const char* nick, int right, const char* serial) {
        return {{"UserId", id}, {"NickName", nick}, {"LoginRight", right}, {"SerialId", serial}};
    }
    std::shared_ptr<AccountListLayer> open(std::optional<std::string> token) {
        auto layer = AccountListLayer::createWithData(std::move(token));
        scene->addChild(layer);
        run(kPopIn);
        native::theNativeControl->clearCalls();
        return layer;
    }
    static std::vector<std::shared_ptr<engine::Widget>> rows(const AccountListLayer& layer) {
        std::vector<std::shared_ptr<engine::Widget>> out;
        for (const auto& item : layer.accountList()->getItems())
            out.push_back(std::dynamic_pointer_cast<engine::Widget>(item));
        return out;
    }
    static std::string nick(const std::shared_ptr<engine::Widget>& row) {
        auto text = std::dynamic_pointer_cast<engine::Text>(hall::GameClientLibUtil::seekChildByName(row, "item_text"));
        return text ? text->getString() : "?";
    }
};

TEST_F(AccountListLayerTest, AccountsThatMayLogInComeFirstAndAreTheOnlyTappableRows) {
    auto layer = open("tok");
    auto list = rows(*layer);
    ASSERT_EQ(list.size(), 4u);
    struct Want {
        std::string nick;
        int tag;
        bool enabled;
    };
    const std::vector<Want> want{{"C", 13, true}, {"A", 11, true}, {"B", 12, false}, {"D", 14, false}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(nick(list[i]), want[i].nick) << i;
        EXPECT_EQ(list[i]->getTag(), want[i].tag) << i;
        EXPECT_EQ(list[i]->isEnabled(), want[i].enabled) << i;
    }
    // Rows without the right to log in do nothing when tapped.
    EXPECT_TRUE(engine::InputInjector::tapNode(*list[2]));
    EXPECT_TRUE(engine::InputInjector::tapNode(*list[3]));
    EXPECT_TRUE(native::theNativeControl->calls().empty());
    // A list written after the pop-in is not shown.
    hall::theHallDataMgr->accountList.push_back(account(15, "E", 1, "serial-e"));
    run(0.5);
    EXPECT_EQ(layer->accountList()->getItemCount(), 4u);
}

TEST_F(AccountListLayerTest, AMobileChoiceLogsInAsTheTappedAccountWithTheTokenAndNumber) {
    auto layer = open("tok-123");
    layer->setSmsMobileLoginInfo("13812345678");
    ASSERT_TRUE(engine::InputInjector::tapNode(*rows(*layer)[1]));  // A
    const std::string r = native::NativeControl::kRedacted;
    const std::string mobile = std::to_string(native::GlobalDef::LOGIN_T_MOBILE);
    const std::vector<std::pair<std::string, std::string>> want{
        {"PlazaController::setUserId", "11"},
        {"PlazaController::setAccessToken", r},
        {"PlazaController::setLoginMobilephoneNum", "13812345678"},
        {"PlazaController::setLoginType", mobile},
        {"PlazaController::connectPlaza", mobile},
    };
    auto calls = nativeCalls();
    calls.resize(std::min(calls.size(), want.size()));
    EXPECT_EQ(calls, want);
    EXPECT_EQ(native::thePlazaController->getAccessToken(), "tok-123");
    // The dialog stays open after a tap.
    EXPECT_EQ(layer->getParent(), scene.get());
}

TEST_F(AccountListLayerTest, AGuestChoiceLogsInWithTheTappedSerialWhichIsStored) {
    auto layer = open(std::nullopt);
    ASSERT_TRUE(engine::InputInjector::tapNode(*rows(*layer)[0]));  // C
    const std::string guest = std::to_string(native::GlobalDef::LOGIN_T_GUEST);
    auto calls = nativeCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("PlazaController::setLoginType"), guest));
    EXPECT_EQ(calls[1].first, "PlazaController::setGuestSerialId");
    EXPECT_EQ(calls[2], std::make_pair(std::string("PlazaController::connectPlaza"), guest));
    EXPECT_EQ(native::thePlazaController->getGuestSerialId(), "serial-c");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(hall::UserDefaultKeys::GUEST_SERIAL, ""), "serial-c");
}

TEST_F(AccountListLayerTest, AGuestAccountWithoutASerialKeepsTheStoredOneAndDoesNotLogIn) {
    engine::UserDefault::getInstance()->setStringForKey(hall::UserDefaultKeys::GUEST_SERIAL, "mine");
    hall::theHallDataMgr->accountList = json::array({json{{"UserId", 21}, {"NickName", "X"}, {"LoginRight", 1}}});
    auto layer = open(std::nullopt);
    ASSERT_TRUE(engine::InputInjector::tapNode(*rows(*layer)[0]));
    EXPECT_TRUE(native::theNativeControl->calls().empty());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(hall::UserDefaultKeys::GUEST_SERIAL, ""), "mine");
}

TEST_F(AccountListLayerTest, ASingleAccountLogsInWithoutADialog) {
    AccountListLayer::setSmsMobileLoginInfo("13900000001");
    AccountListLayer::onAccountBtnClick(account(31, "S", 1, ""), "tok-single");
    EXPECT_EQ(native::thePlazaController->getUserId(), 31);
    EXPECT_EQ(native::thePlazaController->getLoginMobilephoneNum(), "13900000001");
    EXPECT_EQ(native::theNativeControl->callCount("PlazaController::connectPlaza"), 1u);
}

TEST_F(AccountListLayerTest, AnEmptyListClosesAtOnceAndCancelClosesWithAClick) {
    hall::theHallDataMgr->accountList = json::array();
    auto empty = AccountListLayer::createWithData(std::nullopt);
    scene->addChild(empty);
    run(kPopIn);
    EXPECT_EQ(empty->getParent(), nullptr);

    hall::theHallDataMgr->accountList = json::array({account(11, "A", 1, "s")});
    auto layer = open(std::nullopt);
    auto cancel = std::dynamic_pointer_cast<engine::Widget>(
        hall::GameClientLibUtil::seekChildByName(layer, "cancel_btn"));
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(engine::InputInjector::tapNode(*cancel));
    run(kPopIn);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(native::theNativeControl->calls().empty());
}

TEST_F(AccountListLayerTest, OpensByModulePathWithTokenAndNumber) {
    AccountListLayer::registerScreen();
    auto node = hall::ScreenRegistry::instance().create(AccountListLayer::kModulePath,
                                                        hall::HubArgs{"tok-r", std::int64_t{13800000002}});
    auto layer = std::dynamic_pointer_cast<AccountListLayer>(node);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->token(), "tok-r");
    EXPECT_EQ(AccountListLayer::phoneNum(), "13800000002");
    EXPECT_EQ(layer->getOpacity(), 0);
    auto guest = std::dynamic_pointer_cast<AccountListLayer>(
        hall::ScreenRegistry::instance().create(AccountListLayer::kModulePath, hall::HubArgs{nullptr}));
    ASSERT_TRUE(guest);
    EXPECT_FALSE(guest->token().has_value());
}

}  // namespace

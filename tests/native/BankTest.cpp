/*
 * Checks deposits, withdrawals, bank logins and bank password changes for a logged-in user, on
 * both sides of the exchange. A request goes out through thePlazaSession and changes nothing until
 * settle() delivers the answer; the test then compares the event's code, the wealth held by
 * theMyself and the balance kept by theLocalWorld. The fixture's order, updates and events record
 * what arrived, so the tests can also check the sequence and number of notifications.
 */
#include "native/LocalWorld.h"
#include "native/NativeControl.h"

#include "LobbyTestBase.h"

namespace {

using PS = native::PlazaSession::EventType;
namespace UD = native::UserDefine;
using native::UpdateDefine::USER_FIELD_WEALTH;

class BankTest : public nativetest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        listenPlaza({PS::EVENT_DEPOSIT_WEALTH, PS::EVENT_WITHDRAW_WEALTH, PS::EVENT_LOGIN_BANK,
                     PS::EVENT_CHECK_BANK_PASS_INIT, PS::EVENT_MODIFY_BANK_PASS, PS::EVENT_USER_GET_BANK_WEALTH});
    }
    // Reads the balance straight from the server side, so it doesn't depend on what the client was
    // told. The account must exist, because the pointer is dereferenced without a check.
    std::int64_t bank() const { return native::theLocalWorld->account(10001)->bank; }
};

TEST_F(BankTest, DepositAndWithdrawalMoveWealthWithCodesAndFieldUpdates) {
    ASSERT_EQ(native::theMyself->GetWealth(), 50000);
    ASSERT_EQ(bank(), 100000);

    native::thePlazaSession->SendDepositWealth(20000);
    EXPECT_EQ(native::theMyself->GetWealth(), 50000) << "nothing changes inside the call";
    EXPECT_TRUE(order.empty());
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_DEPOSIT_WEALTH), UD::DEPOSIT_WEALTH_ERR_SUCCESS);
    EXPECT_EQ(native::theMyself->GetWealth(), 30000);
    EXPECT_EQ(bank(), 120000);
    // One deposit makes one update, and its set names wealth as the only changed field.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], std::set<int>{USER_FIELD_WEALTH});
    // The carried wealth is updated by the time the answer comes.
    EXPECT_LT(std::find(order.begin(), order.end(), PS::EVENT_USER_UPDATE) - order.begin(),
              std::find(order.begin(), order.end(), PS::EVENT_DEPOSIT_WEALTH) - order.begin());
    // The first argument is the balance after the move: 100000 + 20000 = 120000.
    EXPECT_EQ(native::argAt(*events.last(PS::EVENT_USER_GET_BANK_WEALTH), 0).asInt(), 120000);
    EXPECT_FALSE(native::theMyself->IsFieldUpdate(USER_FIELD_WEALTH)) << "only during the update";

    native::thePlazaSession->SendWithdrawWealth("888888", 50000, 0);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_WITHDRAW_WEALTH), UD::WITHDRAW_WEALTH_ERR_SUCCESS);
    // Starts from the amounts the deposit left: 30000 + 50000 = 80000 carried, and 120000 - 50000
    // = 70000 in the bank.
    EXPECT_EQ(native::theMyself->GetWealth(), 80000);
    EXPECT_EQ(bank(), 70000);
    // The count includes the deposit's update, so the withdrawal added just one.
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(BankTest, RefusedMovesAnswerTheirCodesAndMoveNothing) {
    struct Case {
        const char* what;
        std::function<void()> send;
        int event;
        int code;
    };
    auto* ps = native::thePlazaSession;
    // The rows run in order on one account, and each relies on the earlier ones having moved
    // nothing. The limits are tested one unit over: 50001 against 50000 carried and 100001 against
    // 100000 banked. The row with an empty password also needs that no row before it has opened a
    // bank login.
    const Case cases[] = {
        {"deposit more than carried", [ps] { ps->SendDepositWealth(50001); }, PS::EVENT_DEPOSIT_WEALTH,
         UD::DEPOSIT_WEALTH_ERR_NOTENOUGH},
        {"deposit nothing", [ps] { ps->SendDepositWealth(0); }, PS::EVENT_DEPOSIT_WEALTH, UD::DEPOSIT_WEALTH_ERR_FAILED},
        {"deposit during a game",
         [ps] {
             native::theLocalWorld->setInGame(true);
             ps->SendDepositWealth(10);
             // The flag is cleared again before settle() runs, so the refusal has to be decided
             // when the request is sent, not when its answer is delivered.
             native::theLocalWorld->setInGame(false);
         },
         PS::EVENT_DEPOSIT_WEALTH, UD::DEPOSIT_WEALTH_ERR_LOCKED},
        {"withdraw with a wrong password", [ps] { ps->SendWithdrawWealth("123456", 10, 0); },
         PS::EVENT_WITHDRAW_WEALTH, UD::WITHDRAW_WEALTH_ERR_PASSWORD_WRONG},
        {"withdraw without password outside a bank login", [ps] { ps->SendWithdrawWealth("", 10, 0); },
         PS::EVENT_WITHDRAW_WEALTH, UD::WITHDRAW_WEALTH_ERR_PASSWORD_WRONG},
        {"withdraw more than banked", [ps] { ps->SendWithdrawWealth("888888", 100001, 0); },
         PS::EVENT_WITHDRAW_WEALTH, UD::WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH},
        {"withdraw a negative amount", [ps] { ps->SendWithdrawWealth("888888", -5, 0); }, PS::EVENT_WITHDRAW_WEALTH,
         UD::WITHDRAW_WEALTH_ERR_FAILED},
        {"bank login with a wrong password", [ps] { ps->SendLoginBank("000000", 0); }, PS::EVENT_LOGIN_BANK,
         UD::LOGIN_BANK_ERR_PASSWORD_WRONG},
        {"bank login by SMS", [ps] { ps->SendLoginBank("888888", 1); }, PS::EVENT_LOGIN_BANK,
         UD::LOGIN_BANK_ERR_FAILED},
        {"bank password change with a wrong old one", [ps] { ps->SendModifyBankPass("000000", "111111"); },
         PS::EVENT_MODIFY_BANK_PASS, UD::MODIFY_BANK_PWD_ERR_INCORRECT},
        {"bank password change to nothing", [ps] { ps->SendModifyBankPass("888888", ""); },
         PS::EVENT_MODIFY_BANK_PASS, UD::MODIFY_BANK_PWD_ERR_FAILED},
    };
    for (const auto& c : cases) {
        c.send();
        settle();
        EXPECT_EQ(lastCode(c.event), c.code) << c.what;
        // The balances are checked after each row, so a refusal that still moved money is reported
        // under its own description.
        EXPECT_EQ(native::theMyself->GetWealth(), 50000) << c.what;
        EXPECT_EQ(bank(), 100000) << c.what;
    }
    // Covers the whole table: not one of the refused requests may announce a change.
    EXPECT_TRUE(updates.empty());
}

TEST_F(BankTest, BankLoginCheckAndPasswordChange) {
    auto* ps = native::thePlazaSession;
    ps->SendCheckBankPassInit(10001);
    ps->SendLoginBank("888888", native::UserDefine::BANK_VERIFY_TYPE_PWD);
    settle();
    EXPECT_TRUE(native::argAt(*events.last(PS::EVENT_CHECK_BANK_PASS_INIT), 0).asBool());
    EXPECT_EQ(lastCode(PS::EVENT_LOGIN_BANK), UD::LOGIN_BANK_ERR_SUCCESS);
    // A successful bank login also carries the bank balance, as its second argument.
    EXPECT_EQ(native::argAt(*events.last(PS::EVENT_LOGIN_BANK), 1).asInt(), 100000);

    // Inside a bank login an empty remembered password withdraws.
    ps->SendWithdrawWealth("", 1000, 0);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_WITHDRAW_WEALTH), UD::WITHDRAW_WEALTH_ERR_SUCCESS);

    ps->SendModifyBankPass("888888", "246810");
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_BANK_PASS), UD::MODIFY_BANK_PWD_ERR_SUCCESS);
    // The old password must stop working at once, even though the account was already inside a
    // bank login. The new one is then tried to show that the change took effect.
    ps->SendLoginBank("888888", 0);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_LOGIN_BANK), UD::LOGIN_BANK_ERR_PASSWORD_WRONG);
    ps->SendLoginBank("246810", 0);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_LOGIN_BANK), UD::LOGIN_BANK_ERR_SUCCESS);
}

TEST_F(BankTest, AnAccountWithoutBankPasswordReportsItUninitialised) {
    native::theLocalWorld->setBankPassword(10001, "");
    auto* ps = native::thePlazaSession;
    ps->SendCheckBankPassInit(10001);
    // The password sent in these three requests was the right one until the line that cleared it.
    // Each must now answer that no password is set, not that it is wrong.
    ps->SendLoginBank("888888", 0);
    ps->SendWithdrawWealth("888888", 10, 0);
    ps->SendModifyBankPass("888888", "111111");
    // One settle() delivers all four answers. They can be told apart because each request has its
    // own event.
    settle();
    EXPECT_FALSE(native::argAt(*events.last(PS::EVENT_CHECK_BANK_PASS_INIT), 0).asBool(true));
    EXPECT_EQ(lastCode(PS::EVENT_LOGIN_BANK), UD::LOGIN_BANK_ERR_BANKPASS_UNINIT);
    EXPECT_EQ(lastCode(PS::EVENT_WITHDRAW_WEALTH), UD::WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT);
    EXPECT_EQ(lastCode(PS::EVENT_MODIFY_BANK_PASS), UD::MODIFY_BANK_PWD_ERR_UNINIT);
}

TEST_F(BankTest, AForcedCodeIsAnsweredAndMovesNothing) {
    // The last argument limits the forced code to one answer. This deposit would be valid
    // otherwise, so only the forced code can explain the refusal.
    native::theNativeControl->setAnswerCode("SendDepositWealth", UD::DEPOSIT_WEALTH_ERR_LOCKED, true);
    native::thePlazaSession->SendDepositWealth(100);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_DEPOSIT_WEALTH), UD::DEPOSIT_WEALTH_ERR_LOCKED);
    EXPECT_EQ(bank(), 100000);
    native::thePlazaSession->SendDepositWealth(100);
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_DEPOSIT_WEALTH), UD::DEPOSIT_WEALTH_ERR_SUCCESS);
    // The same deposit now goes through: 100000 + 100 = 100100.
    EXPECT_EQ(bank(), 100100);
    // The call log uses the name with its class in front, while setAnswerCode above takes the bare
    // name. Arguments are kept as text, so 100 is compared as a string.
    auto call = native::theNativeControl->lastCall("PlazaSession::SendDepositWealth");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, std::vector<std::string>{"100"});
}

}  // namespace

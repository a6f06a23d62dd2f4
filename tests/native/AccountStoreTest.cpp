/*
 * Checks which parts of the core's state survive a restart, and what happens to stored files that
 * can't be parsed. The tests change state through the global objects, call settle() so that queued
 * answers arrive, and then call start(), which stands for the app restarting. After start() they
 * go through the globals again instead of using pointers or references taken before it. Two files
 * under writable() carry the state: accounts.json for the client's saved accounts and
 * localworld/state.json for the server side's balances.
 */
#include "native/ConfigMgr.h"
#include "native/LocalWorld.h"
#include "native/NativeControl.h"

#include "LobbyTestBase.h"

#include <sys/stat.h>

namespace {

namespace GD = native::GlobalDef;

class AccountStoreTest : public nativetest::NativeTest {
protected:
    // Matches the fragment anywhere inside a line, so a secret buried in a longer message is found
    // too. An empty fragment matches the first line it meets, because find returns 0 for it.
    bool anyLogLineHas(const std::string& fragment) {
        for (const auto& line : engine::Log::recent())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Searches only the recorded arguments; the names of the operations are not looked at.
    bool anyOperationHas(const std::string& fragment) {
        for (const auto& call : native::theNativeControl->calls())
            for (const auto& a : call.args)
                if (a.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AccountStoreTest, ASavedAccountSurvivesARestartAndItsSecretsAreNeverLogged) {
    auto* pc = native::thePlazaController;
    // The controller gets this digest instead of the plain password, and the same digest is
    // expected back from the stored account.
    const std::string digest = pc->getUserPassword("tazu123");
    pc->setLoginType(GD::LOGIN_T_USER_NAME);
    pc->setUserName("tester");
    pc->setUserPwd(digest);
    pc->connectPlaza();
    settle();
    // Set before saveAccount(), because the stored record is expected to hold the bank password as
    // well.
    native::theMyself->SetBankPasswd("888888");
    pc->saveAccount();
    // Both bank calls take the password as an argument, which gives the operation log a chance to
    // record it. The scan below would then find it.
    native::thePlazaSession->SendLoginBank("888888", 0);
    native::thePlazaSession->SendWithdrawWealth("888888", 10, 0);
    settle();
    const std::string sessionKey = native::theMyself->GetSessionKey();
    const std::string token = native::thePlazaController->getAccessToken();
    // An empty token would match every line in the scans below and make them fail for the wrong
    // reason.
    ASSERT_FALSE(token.empty());

    for (const auto& secret : {digest, std::string("888888"), sessionKey, token}) {
        EXPECT_FALSE(anyLogLineHas(secret)) << "a log line holds a secret";
        EXPECT_FALSE(anyOperationHas(secret)) << "the operation log holds a secret";
    }

    struct stat st{};
    ASSERT_EQ(::stat((writable() + "accounts.json").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions; 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    start();  // the app restarts
    auto last = native::theConfigMgr->GetLastLoginAccount();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->userId, 10001);
    EXPECT_EQ(last->userName, "tester");
    EXPECT_EQ(last->userPasswd, digest);
    EXPECT_EQ(last->bankPasswd, "888888");
    EXPECT_EQ(last->loginType, GD::LOGIN_T_USER_NAME);
    EXPECT_EQ(last->accessToken, token);
    EXPECT_GT(last->tokenExpireTime, 0);
    // The explicit types show which overload is meant: the first lookup goes by id, the second by
    // name, and both have to find the record.
    EXPECT_TRUE(native::theConfigMgr->FindAccount(std::int64_t{10001}));
    EXPECT_TRUE(native::theConfigMgr->FindAccount(std::string("tester")));

    // The saved account logs in again by itself.
    nativetest::EventRecorder events;
    // Attached after start(), so it listens to the session of the restarted core.
    events.listen(*native::thePlazaSession, {native::PlazaSession::EventType::EVENT_LOGIN_SUCCESS});
    // No name, password or login type is set after the restart, so the id and bank password
    // checked below have to come from the stored record.
    native::thePlazaController->loginPlaza(false);
    settle();
    EXPECT_EQ(events.count(native::PlazaSession::EventType::EVENT_LOGIN_SUCCESS), 1);
    EXPECT_EQ(native::theMyself->GetId(), 10001);
    EXPECT_EQ(native::theMyself->GetBankPasswd(), "888888");
}

TEST_F(AccountStoreTest, TheServerSideRemembersBalancesAcrossARestartInOwnerOnlyState) {
    auto* pc = native::thePlazaController;
    pc->setLoginType(GD::LOGIN_T_GUEST);
    pc->setGuestSerialId("serial-keep");
    pc->connectPlaza();
    settle();
    auto id = native::theMyself->GetId();
    native::theLocalWorld->setBankPassword(id, "135790");
    native::thePlazaSession->SendDepositWealth(5000);
    settle();
    // LobbyLoginTest shows a new guest carrying 20000, so a deposit of 5000 leaves 15000 here and
    // puts 5000 in the bank.
    ASSERT_EQ(native::theMyself->GetWealth(), 15000);
    struct stat st{};
    ASSERT_EQ(::stat((writable() + "localworld/state.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    start();
    native::thePlazaController->setLoginType(GD::LOGIN_T_GUEST);
    // The serial is what ties the restarted client to its old account. With another one the login
    // would make a new user and the balances could not match.
    native::thePlazaController->setGuestSerialId("serial-keep");
    native::thePlazaController->connectPlaza();
    settle();
    EXPECT_EQ(native::theMyself->GetId(), id);
    EXPECT_EQ(native::theMyself->GetWealth(), 15000);
    EXPECT_EQ(native::theLocalWorld->account(id)->bank, 5000);
    EXPECT_FALSE(native::theMyself->IsFirstLogin());

    // An array that is never closed can't be parsed. The next start has to come up without the old
    // account and keep the file under a .bad name.
    ASSERT_TRUE(engine::FileUtils::instance().writeStringToFile("[broken", writable() + "localworld/state.json"));
    start();
    EXPECT_EQ(native::theLocalWorld->account(id), nullptr);
    EXPECT_TRUE(engine::FileUtils::instance().isFileExist(writable() + "localworld/state.json.bad"));
}

TEST_F(AccountStoreTest, SavesByIdKeepsTheMostRecentFirstAndRemoves) {
    auto& cfg = *native::theConfigMgr;
    native::AccountInfo a, b;
    a.userId = 1;
    a.userName = "a";
    a.loginType = GD::LOGIN_T_THIRD_PLATFORM;
    b.userId = 2;
    b.userName = "b";
    b.loginType = GD::LOGIN_T_GUEST;
    cfg.SaveAccount(a);
    cfg.SaveAccount(b);
    // Saving the same id again replaces the record and moves it to the front: the order goes from
    // 1, to 2 1, to 1 2, and the size stays at two.
    a.faceId = 9;
    cfg.SaveAccount(a);
    ASSERT_EQ(cfg.GetAccountList().size(), 2u);
    EXPECT_EQ(cfg.GetLastLoginAccount()->userId, 1);
    EXPECT_EQ(cfg.GetLastLoginAccount()->faceId, 9);
    EXPECT_EQ(cfg.GetLastLoginAccountByType(GD::LOGIN_T_GUEST)->userId, 2);
    // No account of this type was saved, so the result is empty and must not be dereferenced.
    EXPECT_FALSE(cfg.GetLastLoginAccountByType(GD::LOGIN_T_MOBILE));
    EXPECT_TRUE(cfg.RemoveAccount(1));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(cfg.RemoveAccount(1));
    start();
    // The removal has reached the file as well: after the restart only id 2 is left, and it has
    // become the last login.
    ASSERT_EQ(native::theConfigMgr->GetAccountList().size(), 1u);
    EXPECT_EQ(native::theConfigMgr->GetLastLoginAccount()->userId, 2);
}

TEST_F(AccountStoreTest, AnUnreadableAccountFileIsKeptAsideNotLost) {
    ASSERT_TRUE(engine::FileUtils::instance().writeStringToFile("{not json", writable() + "accounts.json"));
    start();
    EXPECT_TRUE(native::theConfigMgr->GetAccountList().empty());
    EXPECT_TRUE(engine::Log::contains("unreadable"));
    // The copy holds the original text unchanged, so whatever the user had stored can still be
    // recovered by hand.
    EXPECT_EQ(engine::FileUtils::instance().getStringFromFile(writable() + "accounts.json.bad"), "{not json");
}

TEST_F(AccountStoreTest, PerUserSwitchFollowsTheLoggedInUser) {
    auto& cfg = *native::theConfigMgr;
    cfg.WriteUserBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD, true);  // before any login: ignored
    EXPECT_FALSE(cfg.GetBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD));
    cfg.SetCurrentUserId(1);
    cfg.WriteUserBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD, true);
    EXPECT_TRUE(cfg.GetBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD));
    // User 2 never wrote the switch and reads false. Going back to user 1 must bring the true
    // value back, so changing users may neither share nor clear it.
    cfg.SetCurrentUserId(2);
    EXPECT_FALSE(cfg.GetBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD));
    cfg.SetCurrentUserId(1);
    EXPECT_TRUE(cfg.GetBoolConfig(native::CONFIG_BOOL_RECORD_BANK_PWD));
}

TEST_F(AccountStoreTest, PackagedConfigurationIsLoaded) {
    auto& cfg = *native::theConfigMgr;
    EXPECT_EQ(cfg.GetAppId(), 41002);
    EXPECT_EQ(cfg.GetAppName(), "tazu");
    EXPECT_EQ(cfg.GetUrl(native::CONFIG_URL_API_DOMAIN, true), "http://127.0.0.1:18080");
    // An id with no URL gives an empty string, not an error.
    EXPECT_EQ(cfg.GetUrl(99, true), "");
    EXPECT_EQ(cfg.GetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE), native::UI_BEHAVE_DEFAULT);
    EXPECT_TRUE(cfg.HasSwitchOption(256));
    EXPECT_FALSE(cfg.HasSwitchOption(2));
    // Zero has to read as off. A test of the form (flags & x) == x would report it as on.
    EXPECT_FALSE(cfg.HasSwitchOption(0));
}

}  // namespace

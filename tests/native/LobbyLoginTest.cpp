/*
 * Follows logins from the controller's setters through connectPlaza() to the events and the filled
 * user. A test chooses a login type, sets the credentials for it and connects; the answers wait
 * until settle(), which delivers login success first and the end of the plaza's initialisation
 * last. A successful login also saves an account record in theConfigMgr, while a refused one
 * delivers neither event and shows a message instead. Reconnecting and restarting use the same
 * queue, so both are tested with answers still waiting.
 */
#include "native/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/LocalWorld.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"

#include "NativeFixture.h"

namespace {

using native::PlazaSession;
namespace GD = native::GlobalDef;
using PS = PlazaSession::EventType;

class LobbyLoginTest : public nativetest::NativeTest {
protected:
    void SetUp() override {
        NativeTest::SetUp();
        events.listen(*native::thePlazaSession,
                      {PS::EVENT_LOGIN_SUCCESS, PS::EVENT_PLAZA_INIT_FINISHED, PS::EVENT_RECEIVE_GAME_TREE_BEFORE,
                       PS::EVENT_RECEIVE_GAME_TREE, PS::EVENT_PLAZA_SYS_MSGS, PS::EVENT_USER_MOBILE_LOGIN_TOKEN});
    }
    // Returns without calling settle(), so the answer is still queued. Tests use that gap to check
    // that nothing has arrived yet, or to restart the core before it does.
    void guestLogin(const std::string& serial = "serial-abc") {
        auto* pc = native::thePlazaController;
        pc->setLoginType(GD::LOGIN_T_GUEST);
        pc->setGuestSerialId(serial);
        pc->connectPlaza();
    }
    nativetest::EventRecorder events;
};

TEST_F(LobbyLoginTest, GuestLoginDeliversSuccessThenInitFinishedLaterWithTheUserFilled) {
    guestLogin();
    EXPECT_TRUE(events.seen.empty()) << "answers never arrive inside the calling operation";
    EXPECT_EQ(native::theMyself->GetId(), 0);
    settle();
    auto ids = events.ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), PS::EVENT_LOGIN_SUCCESS);
    EXPECT_EQ(ids.back(), PS::EVENT_PLAZA_INIT_FINISHED);
    EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 1);
    EXPECT_EQ(events.count(PS::EVENT_PLAZA_INIT_FINISHED), 1);
    // Compares the full sequence, so an extra event, a missing one or a swapped pair fails even
    // where the counts above still hold.
    EXPECT_EQ(ids, (std::vector<int>{PS::EVENT_LOGIN_SUCCESS, PS::EVENT_RECEIVE_GAME_TREE_BEFORE,
                                     PS::EVENT_RECEIVE_GAME_TREE, PS::EVENT_PLAZA_SYS_MSGS,
                                     PS::EVENT_PLAZA_INIT_FINISHED}));

    const auto& me = *native::theMyself;
    EXPECT_GT(me.GetId(), 0);
    EXPECT_EQ(me.GetUserType(), native::UserDefine::UT_GUEST);
    // A guest has no password of its own, and the user carries this fixed constant in its place.
    EXPECT_EQ(me.GetPasswd(), native::EMPTY_MD5_STRING);
    EXPECT_EQ(me.GetWealth(), 20000);
    EXPECT_FALSE(me.GetNickname().empty());
    EXPECT_EQ(me.GetSessionKey().size(), 32u);
    EXPECT_TRUE(me.IsFirstLogin());
    EXPECT_TRUE(native::thePlazaController->isPlazaInitFinished());
    // Each user gets a directory of its own named after the id, so id 7 would give users/7/ under
    // the writable path.
    EXPECT_EQ(native::theConfigMgr->GetCurrentUserDir(), writable() + "users/" + std::to_string(me.GetId()) + "/");
}

TEST_F(LobbyLoginTest, TheSameGuestSerialIsTheSameUserAndAnotherIsNot) {
    guestLogin("serial-one");
    settle();
    auto first = native::theMyself->GetId();
    // Logs in again on the same running core, with no restart between. The serial alone has to
    // lead back to the first account.
    guestLogin("serial-one");
    settle();
    EXPECT_EQ(native::theMyself->GetId(), first);
    EXPECT_FALSE(native::theMyself->IsFirstLogin());
    guestLogin("serial-two");
    settle();
    EXPECT_NE(native::theMyself->GetId(), first);
}

TEST_F(LobbyLoginTest, EveryLoginTypeLogsInWithGoodCredentials) {
    struct Case {
        const char* what;
        std::function<void(native::PlazaController&)> set;
        // The id the login has to end with; it tells the three accounts apart.
        std::int64_t userId;
    };
    const Case cases[] = {
        {"user name",
         [](native::PlazaController& pc) {
             pc.setLoginType(GD::LOGIN_T_USER_NAME);
             pc.setUserName("tester");
             pc.setUserPwd(pc.getUserPassword("tazu123"));
         },
         10001},
        {"mobile token",
         [](native::PlazaController& pc) {
             pc.setLoginType(GD::LOGIN_T_MOBILE);
             pc.setUserId(10002);
             pc.setAccessToken("tok-10002-local");
             pc.setLoginMobilephoneNum("13800000002");
         },
         10002},
        {"third platform",
         [](native::PlazaController& pc) {
             pc.setLoginType(GD::LOGIN_T_THIRD_PLATFORM);
             pc.setThirdPlatform(10003, "wx-local-0001", "wx-token-local-0001", false);
         },
         10003},
    };
    // The rows share one controller and nothing resets it, so credentials set by an earlier row
    // are still there. The login type has to decide which of them are used.
    for (const auto& c : cases) {
        // Cleared for each row, so that the count of one belongs to this login alone.
        events.seen.clear();
        c.set(*native::thePlazaController);
        native::thePlazaController->connectPlaza();
        settle();
        EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 1) << c.what;
        EXPECT_EQ(native::theMyself->GetId(), c.userId) << c.what;
        // The last account has to be the one just used: a login that didn't save its record would
        // leave the previous row's type here.
        EXPECT_EQ(native::thePlazaController->getLoginType(), native::theConfigMgr->GetLastLoginAccount()->loginType)
            << c.what;
    }
}

TEST_F(LobbyLoginTest, AGuestAfterAMobileLoginSavesNoneOfTheMobileCredentials) {
    auto* pc = native::thePlazaController;
    pc->setLoginType(GD::LOGIN_T_MOBILE);
    pc->setUserId(10002);
    pc->setAccessToken("tok-10002-local");
    pc->connectPlaza();
    settle();
    // The controller still holds the mobile token at this point, as guestLogin() sets only the
    // type and the serial. The save must therefore leave out what a guest login doesn't use.
    guestLogin("serial-after-mobile");
    settle();
    auto saved = native::theConfigMgr->GetLastLoginAccount();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->loginType, GD::LOGIN_T_GUEST);
    EXPECT_TRUE(saved->accessToken.empty());
    EXPECT_TRUE(saved->mobileNum.empty());
    // The mobile user's own record has to keep its token, so the guest's save may not overwrite or
    // clear it.
    EXPECT_EQ(native::theConfigMgr->FindAccount(std::int64_t{10002})->accessToken, "tok-10002-local");
}

TEST_F(LobbyLoginTest, RefusedLoginsDeliverNoSuccessAndTheCoreShowsWhy) {
    struct Case {
        const char* what;
        int type;
        std::string name, password;
        std::int64_t userId;
        std::string token;
    };
    const Case cases[] = {
        {"unknown user", GD::LOGIN_T_USER_NAME, "nobody", "x", 0, ""},
        {"wrong password", GD::LOGIN_T_USER_NAME, "tester", "wrong", 0, ""},
        {"locked account", GD::LOGIN_T_USER_NAME, "locked", "tazu123", 0, ""},
        {"stale mobile token", GD::LOGIN_T_MOBILE, "", "", 10002, "old-token"},
        {"empty guest serial", GD::LOGIN_T_GUEST, "", "", 0, ""},
    };
    for (const auto& c : cases) {
        // Remembered before the attempt, because messages pile up over the rows and each refusal
        // must add exactly one.
        auto shown = native::theNativeControl->coreMessages().size();
        auto* pc = native::thePlazaController;
        pc->setLoginType(c.type);
        // Each row sets all the credentials, used or not, so that nothing from the row before can
        // let a login through.
        pc->setUserName(c.name);
        pc->setUserPwd(pc->getUserPassword(c.password));
        pc->setUserId(c.userId);
        pc->setAccessToken(c.token);
        // Empty in each row, though only the guest row depends on it.
        pc->setGuestSerialId("");
        pc->connectPlaza();
        settle();
        EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 0) << c.what;
        EXPECT_EQ(events.count(PS::EVENT_PLAZA_INIT_FINISHED), 0) << c.what;
        EXPECT_EQ(native::theNativeControl->coreMessages().size(), shown + 1) << c.what;
        // A refused login must leave no user behind, so the id is still 0 after each row.
        EXPECT_EQ(native::theMyself->GetId(), 0) << c.what;
    }
}

TEST_F(LobbyLoginTest, ReconnectionDeliversInitFinishedAgainWithoutANewLogin) {
    guestLogin();
    settle();
    // Forgets the first login's events, so the counts below belong to the reconnection.
    events.seen.clear();
    native::theLocalWorld->reconnect();
    // The flag drops inside reconnect() itself, before any event, so code that asks in between
    // already sees the plaza as not ready.
    EXPECT_FALSE(native::thePlazaController->isPlazaInitFinished());
    EXPECT_NE(native::thePlazaController->getReconnectTimes(), -1);
    EXPECT_TRUE(events.seen.empty());
    settle();
    EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 0);
    EXPECT_EQ(events.count(PS::EVENT_PLAZA_INIT_FINISHED), 1);
    EXPECT_TRUE(native::thePlazaController->isPlazaInitFinished());
    // The value -1 means that no reconnection is under way; it is different during one and comes
    // back when initialisation finishes.
    EXPECT_EQ(native::thePlazaController->getReconnectTimes(), -1);
}

TEST_F(LobbyLoginTest, ForcedLoginCodeRefusesAndAnswersOfATornDownCoreAreDropped) {
    // Forces the refusal of a guest login that would otherwise succeed, so the missing success
    // event can only come from the code.
    native::theNativeControl->setAnswerCode("connectPlaza", native::LoginResult::LOGIN_ERR_FULL, true);
    guestLogin();
    settle();
    EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 0);
    guestLogin();  // the forced code was for one answer only
    settle();
    EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 1);

    guestLogin();
    // The queued answer belongs to the core that start() has just replaced. It has to be dropped:
    // delivering it would touch objects that are gone or log a user into the new core, and the id
    // of 0 rules out the second.
    start();  // the app restarts before the answer arrives
    EXPECT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(native::theMyself->GetId(), 0);
}

}  // namespace

namespace {

TEST_F(LobbyLoginTest, AccountNamesMatchWhateverTheCaseOfTheirLetters) {
    // All three spellings have to reach the same account. The password digest is the same each
    // time, so only the name's letters vary.
    for (const char* name : {"Tester", "TESTER", "tester"}) {
        events.seen.clear();
        auto* pc = native::thePlazaController;
        pc->setLoginType(GD::LOGIN_T_USER_NAME);
        pc->setUserName(name);
        pc->setUserPwd(pc->getUserPassword("tazu123"));
        // The controller gives back the digest just as it was set, without hashing it a second
        // time.
        EXPECT_EQ(pc->getUserPwd(), pc->getUserPassword("tazu123"));
        pc->connectPlaza();
        settle();
        EXPECT_EQ(events.count(PS::EVENT_LOGIN_SUCCESS), 1) << name;
        EXPECT_EQ(native::theMyself->GetId(), 10001) << name;
    }
}

}  // namespace

/*
 * These tests drive room entry, game download, private rooms and matches against the local world,
 * starting from a logged-in player. A request queues its work, so the usual pattern is to call,
 * check that nothing has happened yet, run settle() and then read the recorded events. The first
 * tests go through the room controller and the game runtime, while the match tests create a room
 * session themselves and take it through connect and login. Expected balances and ids come from
 * the world's starting data, so a change to that data changes these numbers.
 */
#include "native/GameAppRuntime.h"
#include "native/LocalWorld.h"
#include "native/NativeControl.h"
#include "native/ObjectMgr.h"
#include "native/RoomController.h"
#include "native/SessionMgr.h"

#include "LobbyTestBase.h"

namespace {

using PS = native::PlazaSession::EventType;
using PC = native::PlazaController::EventType;
using RT = native::GameAppRuntime::EventType;
using RS = native::RoomSession::EventType;
namespace MD = native::MatchDefine;

// Adds recorders for the runtime and the controller to the logged-in setup, so a test can count
// app starts, exits and scene switches without registering its own handlers.
class RoomEntryTest : public nativetest::LoggedInTest {
protected:
    void SetUp() override {
        // The base setup has to come first, because the recorders attach to the runtime and
        // controller of the running core.
        LoggedInTest::SetUp();
        runtimeEvents.listen(*native::theGameAppRuntime, {RT::EVENT_START_APP, RT::EVENT_EXIT_APP});
        controllerEvents.listen(*native::thePlazaController,
                                {PC::EVENT_SWITCH_HALL_SCENE, PC::EVENT_SWITCH_LOGIN_SCENE, PC::EVENT_ADD_QUICK_RECHARGE_LAYER,
                                 PC::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED});
    }
    // The registered handlers hold the recorder's address, so a recorder must not be moved or
    // destroyed while its source can still fire. As fixture members these two last until after
    // TearDown.
    nativetest::EventRecorder runtimeEvents, controllerEvents;
};

TEST_F(RoomEntryTest, EnteringARoomStartsTheGameModuleOnItsSessionAndExitReturnsToTheHall) {
    int entries = 0;
    std::shared_ptr<native::RoomSession> seen;
    // The callback fetches the session at the moment the module starts, which proves the session
    // is already in place by then.
    native::theGameAppRuntime->RegisterGameModule(301, [&] {
        ++entries;
        seen = native::theGameAppRuntime->GetRoomSession();
    });
    native::theRoomController->EnterRoom(native::theObjectMgr->GetRoom(3011));
    // EnterRoom only begins the entry; the module must not run inside the caller's own stack.
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(native::theGameAppRuntime->IsStarted());
    settle();
    EXPECT_EQ(entries, 1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetId(), 3011);
    EXPECT_TRUE(seen->IsLoggedIn());
    ASSERT_TRUE(seen->GetMyself());
    EXPECT_EQ(seen->GetMyself()->GetId(), 10001);
    EXPECT_TRUE(native::theGameAppRuntime->IsStarted());
    const auto* start = runtimeEvents.last(RT::EVENT_START_APP);
    ASSERT_TRUE(start);
    EXPECT_TRUE(native::argAt(*start, 0).asBool());
    EXPECT_EQ(native::argAt(*start, 1).asInt(), 3011);

    // Wealth is locked while the game runs.
    native::thePlazaSession->SendDepositWealth(10);
    // Listening after the request is early enough, since the answer is raised only when settle()
    // drains the queue.
    listenPlaza({PS::EVENT_DEPOSIT_WEALTH});
    settle();
    EXPECT_EQ(lastCode(PS::EVENT_DEPOSIT_WEALTH), native::UserDefine::DEPOSIT_WEALTH_ERR_LOCKED);

    // Exit clears the started state at once, but its event waits for the queue. Code that reacts
    // to the event therefore always finds the app already stopped.
    native::theGameAppRuntime->Exit();
    EXPECT_FALSE(native::theGameAppRuntime->IsStarted());
    EXPECT_EQ(runtimeEvents.count(RT::EVENT_EXIT_APP), 0);
    settle();
    EXPECT_EQ(runtimeEvents.count(RT::EVENT_EXIT_APP), 1);
    EXPECT_EQ(controllerEvents.count(PC::EVENT_SWITCH_HALL_SCENE), 1);
    // The test's shared pointer keeps the session alive, so it can still be asked after the
    // manager has let it go.
    EXPECT_TRUE(seen->IsClosed());
    EXPECT_EQ(native::theSessionMgr->GetRoomSession(3011), nullptr);
}

TEST_F(RoomEntryTest, ShortWealthAsksForARechargeAndFastStartPicksTheRichestAffordableRoom) {
    native::theRoomController->EnterRoom(native::theObjectMgr->GetRoom(3013));  // needs 100000, has 50000
    settle();
    // The event carries the room's full requirement of 100000, not the 50000 the player is short.
    EXPECT_EQ(native::argAt(*controllerEvents.last(PC::EVENT_ADD_QUICK_RECHARGE_LAYER), 0).asInt(), 100000);
    EXPECT_EQ(runtimeEvents.count(RT::EVENT_START_APP), 0);

    native::theRoomController->FastStartGame(native::theObjectMgr->GetGame(301)->GetGameTreeNode());
    settle();
    ASSERT_EQ(runtimeEvents.count(RT::EVENT_START_APP), 1);
    // With 50000 the player cannot afford room 3013, so the choice falls on 3012 and not on the
    // cheaper 3011.
    EXPECT_EQ(native::argAt(*runtimeEvents.last(RT::EVENT_START_APP), 1).asInt(), 3012);
}

TEST_F(RoomEntryTest, AGameNotInstalledFailsToStartAndItsDownloadReportsProgress) {
    native::theRoomController->EnterRoom(native::theObjectMgr->GetRoom(2421));
    settle();
    // A failed start raises the same event as a good one; only its first argument tells them
    // apart.
    ASSERT_EQ(runtimeEvents.count(RT::EVENT_START_APP), 1);
    // The default is true, so a missing or wrongly typed argument fails the test instead of
    // passing as false.
    EXPECT_FALSE(native::argAt(*runtimeEvents.last(RT::EVENT_START_APP), 0).asBool(true));

    auto app = native::thePlazaController->getGameAppInfo(242);
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->IsInstalled());
    native::thePlazaController->updateGameApp(app);
    std::vector<std::pair<int, int>> progress;
    // The handler is added after the update was requested and still sees the first step at 0
    // percent, because progress is raised from the queue.
    native::thePlazaController->RegisterScriptHandler(
        PC::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED,
        [&](const native::EventArgs& a) {
            auto info = native::argAt(a, 0).asObject<native::GameAppInfo>();
            progress.emplace_back(info->GetUpdateStatus(), info->GetUpdatePercent());
        },
        &progress);
    settle();
    // Status 1 is reported at 0 and 50 percent, then status 3 at 100, when the app counts as
    // installed.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 0}, {1, 50}, {3, 100}}));
    // The same info object obtained before the download reflects the result, so callers need not
    // fetch it again.
    EXPECT_TRUE(app->IsInstalled());
    EXPECT_EQ(native::thePlazaController->getGameAppInfo(99999), nullptr);
}

TEST_F(RoomEntryTest, PrivateRoomIsCreatedAndJoinedByItsCode) {
    listenPlaza({PS::EVENT_UPDATE_GAMEBOXINFO, PS::EVENT_USER_JOIN_BOX});
    native::thePlazaController->tryCreateGameBox(301, 8, 1, "{}", 0, 0);
    EXPECT_TRUE(events.seen.empty());
    settle();
    const auto* join = events.last(PS::EVENT_USER_JOIN_BOX);
    ASSERT_TRUE(join);
    std::int64_t code = native::argAt(*join, 0).asInt();
    EXPECT_GE(code, 100000);
    EXPECT_LE(code, 999999);
    EXPECT_EQ(native::argAt(*join, 1).asInt(), 3031);
    EXPECT_EQ(native::argAt(*join, 2).asInt(), 301);
    // The controller remembers the code as its current box, matching what the join event reported.
    EXPECT_EQ(native::thePlazaController->getBoxId(), code);
    auto box = native::theMyself->FindGameBoxInfo(code);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetGameId(), 301);
    EXPECT_EQ(box->GetSetupRound(), 8);
    EXPECT_EQ(native::theMyself->GetDiamond(), 19) << "a private room costs its creator a diamond";
    auto update = native::argAt(*events.last(PS::EVENT_UPDATE_GAMEBOXINFO), 0).asObject<native::GameBoxInfo>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->GetBoxCode(), code);

    // Another player joins the same room by its code.
    loginAs("mobileuser", "tazu123");
    // Forgets the creator's own join, which would otherwise satisfy the checks below.
    events.seen.clear();
    native::thePlazaController->tryEnterGameBox(code);
    settle();
    ASSERT_TRUE(events.last(PS::EVENT_USER_JOIN_BOX));
    EXPECT_EQ(native::argAt(*events.last(PS::EVENT_USER_JOIN_BOX), 0).asInt(), code);
    // The box lives in the local world and not in the login, so it outlasts the change of account
    // and now has two members.
    EXPECT_EQ(native::theLocalWorld->findBox(code)->members.size(), 2u);

    // The count is taken first, so the check can demand exactly one new message for the wrong
    // code.
    auto shown = native::theNativeControl->coreMessages().size();
    events.seen.clear();
    // Picks a code that is sure to differ from the real one: 123456, or 654321 if the real code
    // happens to be 123456.
    native::thePlazaController->tryEnterGameBox(code == 123456 ? 654321 : 123456);
    settle();
    EXPECT_FALSE(events.last(PS::EVENT_USER_JOIN_BOX));
    EXPECT_EQ(native::theNativeControl->coreMessages().size(), shown + 1);
}

TEST_F(RoomEntryTest, APlayerShortOfDiamondsIsOfferedARechargeInsteadOfARoom) {
    listenPlaza({PS::EVENT_USER_JOIN_BOX});
    nativetest::EventRecorder rc;
    rc.listen(*native::theRoomController, {native::RoomController::EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER});
    // Empties the balance directly on the world's account, so no purchase or earlier room is
    // needed to reach zero.
    native::theLocalWorld->account(10001)->diamond = 0;
    native::thePlazaController->tryCreateGameBox(301, 8, 1, "{}", 0, 0);
    settle();
    EXPECT_EQ(rc.count(native::RoomController::EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER), 1);
    EXPECT_FALSE(events.last(PS::EVENT_USER_JOIN_BOX));
    // A refused creation must leave no box behind; 0 means none.
    EXPECT_EQ(native::thePlazaController->getBoxId(), 0);
}

TEST_F(RoomEntryTest, SameSeedAndStartingWorldGiveTheSamePrivateRoomCode) {
    native::thePlazaController->tryCreateGameBox(301, 8, 1, "{}", 0, 0);
    settle();
    auto first = native::thePlazaController->getBoxId();
    // start() keeps the writable folder, so without this removal the second run would continue
    // from the world the first one saved.
    engine::FileUtils::instance().removeFile(writable() + "localworld/state.json");  // the same starting world
    start();
    // The restart replaces the whole core, so the player has to log in again before creating a
    // room.
    loginAs("tester", "tazu123");
    native::thePlazaController->tryCreateGameBox(301, 8, 1, "{}", 0, 0);
    settle();
    EXPECT_EQ(native::thePlazaController->getBoxId(), first);
}

TEST_F(RoomEntryTest, MatchSignUpOnARoomSessionChargesTheFeeAndIsRememberedAtTheNextLogin) {
    // Creating the session directly leaves the game runtime out, so each step of connecting and
    // logging in can be checked alone.
    auto session = native::theSessionMgr->CreateRoomSession(native::theObjectMgr->GetRoom(3021));
    ASSERT_TRUE(session);
    nativetest::EventRecorder room;
    room.listen(*session, {RS::EVENT_CONNECT_SUCCESS, RS::EVENT_LOGIN_SUCCESS, RS::EVENT_INFO_INIT_FINISHED,
                           RS::EVENT_SIGN_MATCH, RS::EVENT_MATCH_STATUS, RS::EVENT_USER_UPDATE, RS::EVENT_QUIT_MATCH,
                           RS::EVENT_LOGIN_ERROR});
    session->Connect(0);
    settle();
    // Connecting and logging in are separate steps, and the login is sent only after the
    // connection is confirmed.
    ASSERT_EQ(room.count(RS::EVENT_CONNECT_SUCCESS), 1);
    session->SendLogin(10001, "not-the-digest", "", "dev");
    settle();
    EXPECT_EQ(native::argAt(*room.last(RS::EVENT_LOGIN_ERROR), 0).asInt(), native::LoginResult::LOGIN_ERR_PASS_WRONG);
    // The session expects the form that getUserPassword makes from the plain password. The second
    // attempt works on the same connection, so a refused login does not close it.
    session->SendLogin(10001, native::thePlazaController->getUserPassword("tazu123"), "", "dev");
    settle();
    // This event has to come last, because it tells listeners that the room's data is complete and
    // may be read.
    EXPECT_EQ(room.ids().back(), RS::EVENT_INFO_INIT_FINISHED);
    EXPECT_GT(session->GetServerTime(), 0) << "countdowns need the server's time from the start";
    ASSERT_TRUE(session->GetGameRoom());
    ASSERT_TRUE(session->GetGameRoom()->GetMatch());
    EXPECT_TRUE(session->GetGameRoom()->GetMatch()->GetPrepareInstance());

    session->SendUserSignMatch();
    settle();
    EXPECT_EQ(native::argAt(*room.last(RS::EVENT_SIGN_MATCH), 0).asInt(), MD::SIGN_MATCH_ERR_SUCCESS);
    // The fee is 1000: the wealth of 50000 falls to 49000, and the quit below brings it back.
    EXPECT_EQ(native::theMyself->GetWealth(), 49000);
    EXPECT_TRUE(session->GetMyself()->HasMatchFlags(native::GameDefine::USER_MATCH_FLAG_MATCHER));
    EXPECT_EQ(session->GetMyself()->GetMatchInstIndex(), 0);
    EXPECT_EQ(room.count(RS::EVENT_MATCH_STATUS), 1);

    nativetest::EventRecorder plaza;
    plaza.listen(*native::thePlazaSession, {PS::EVENT_USER_MATCH_ROOM_SIGNED});
    // A second login as the same player makes the plaza report the matches still signed for, here
    // room 3021 alone.
    loginAs("tester", "tazu123");
    ASSERT_TRUE(plaza.last(PS::EVENT_USER_MATCH_ROOM_SIGNED));
    EXPECT_EQ(native::argAt(*plaza.last(PS::EVENT_USER_MATCH_ROOM_SIGNED), 0).asJson(), nlohmann::json({3021}));

    session->SendQuitMatch();
    settle();
    EXPECT_EQ(native::argAt(*room.last(RS::EVENT_QUIT_MATCH), 0).asInt(), MD::QUIT_MATCH_ERR_SUCCESS);
    EXPECT_EQ(native::theMyself->GetWealth(), 50000);
    // Only the first quit succeeds. A repeat is refused, so the fee cannot be returned twice.
    session->SendQuitMatch();
    settle();
    EXPECT_EQ(native::argAt(*room.last(RS::EVENT_QUIT_MATCH), 0).asInt(), MD::QUIT_MATCH_ERR_NOT_ALLOW);
}

TEST_F(RoomEntryTest, MatchScheduleReachesTheRoomSessionAndAKickAsksForTheLoginScene) {
    auto session = native::theSessionMgr->CreateRoomSession(native::theObjectMgr->GetRoom(3021));
    nativetest::EventRecorder room;
    room.listen(*session, {RS::EVENT_MATCH_STATUS, RS::EVENT_ROOM_MSG, RS::EVENT_MATCH_ENDED});
    session->Connect(0);
    // No settle() is needed between Connect and LoginAsMyself; the queue handles them in order.
    session->LoginAsMyself();
    settle();
    native::theLocalWorld->sendRoomMessage(3021, native::GameDefine::MSG_TYPE_MATCH, native::GameDefine::MSG_FLAG_SHOW_INFO,
                                           "比赛将在1分钟后开始");
    native::theLocalWorld->setMatchStage(3021, MD::MATCH_STATUS_STAGE_MATCHING, 0);
    native::theLocalWorld->endMatch(3021);
    // This also shows that the login itself raised none of the three recorded events, so the exact
    // list below holds only what the world sent.
    EXPECT_TRUE(room.seen.empty());
    settle();
    EXPECT_EQ(room.ids(), (std::vector<int>{RS::EVENT_ROOM_MSG, RS::EVENT_MATCH_STATUS, RS::EVENT_MATCH_ENDED}));
    auto inst = native::argAt(*room.last(RS::EVENT_MATCH_STATUS), 0).asObject<native::MatchInstance>();
    ASSERT_TRUE(inst);
    // The stage shares its number with other bits, so it must be masked before it is compared.
    EXPECT_EQ(inst->GetMatchStage() & MD::MATCH_STATUS_STAGE_MASK, MD::MATCH_STATUS_STAGE_MATCHING);

    native::theLocalWorld->kickToLogin();
    settle();
    EXPECT_EQ(controllerEvents.count(PC::EVENT_SWITCH_LOGIN_SCENE), 1);
    EXPECT_FALSE(native::thePlazaSession->IsConnected());
}

TEST_F(RoomEntryTest, AClosedSessionRaisesNothingMoreAndSitDownWithoutTableServiceIsRefused) {
    auto session = native::theSessionMgr->CreateRoomSession(native::theObjectMgr->GetRoom(3011));
    nativetest::EventRecorder room;
    room.listen(*session, {RS::EVENT_CONNECT_SUCCESS, RS::USER_SITDOWN});
    session->Connect(0);
    // Closing before the queue runs must also silence the connect that is still pending.
    session->Close();
    settle();
    EXPECT_TRUE(room.seen.empty());
    // A closed session can be connected again, and its registered handlers still work.
    session->Connect(0);
    settle();
    session->SendSitdown(native::GameTable::INVALID_CHAIR_ID, native::GameTable::INVALID_CHAIR_ID, "");
    settle();
    ASSERT_TRUE(room.last(RS::USER_SITDOWN));
    // Only a refusal is required here; the test does not fix which error code is given.
    EXPECT_NE(native::argAt(*room.last(RS::USER_SITDOWN), 0).asInt(), 0);
    EXPECT_EQ(native::theSessionMgr->CreateRoomSession(nullptr), nullptr);
}

}  // namespace

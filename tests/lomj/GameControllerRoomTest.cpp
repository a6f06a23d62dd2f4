// The room session's events and the private room, with the controller
// started on a running game's session.
#include "GameControllerFixture.h"
#include "RecordingGameHost.h"
#include "lomj/models/core/GameShare.h"
#include "lomj/models/core/MessageDefine.h"
#include "native/GameAppRuntime.h"
#include "native/GameRoom.h"
#include "lomj/utils/LocationModule.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomInfo.h"
#include "native/RoomSession.h"

namespace game_controller_test {
namespace {

using namespace GameEvents;
using E = native::GameFrame::EventType;
using R = native::RoomSession::EventType;

// Runs the controller against a running game's session. beforeInit puts the process globals, the
// room and the started runtime in place first, and the tests then drive the controller by firing
// session events through room() and frame events through event(), reading the outcome from the
// recorder, the runtime and the transport.
class RoomEventTest : public GameControllerTest {
protected:
    // beforeInit reads this to choose roomOption, so a derived fixture changes the kind of room by
    // overriding this one method and keeps the rest of the setup.
    virtual bool privateRoom() const { return false; }
    void beforeInit() override {
        native::theNativeControl = &control;
        native::thePlazaController = &plaza;
        GameHost::install(phone);
        auto info = std::make_shared<native::RoomInfo>();
        info->gameId = 301;
        session = std::make_shared<native::RoomSession>(info);
        auto room = std::make_shared<native::GameRoom>();
        room->roomOption = privateRoom() ? GameShare::ROOM_OPT_GAMEBOX_TABLE : 0u;
        session->setGameRoom(room);
        native::theGameAppRuntime = &runtime;
        // The module is registered under the same 301 that the room info carries, and its start
        // function does nothing: the runtime counts as started while the fixture itself brings up
        // the controller.
        runtime.RegisterGameModule(301, [] {});
        runtime.StartGame(session, false);
        // Runs anything the start has queued for the main thread now, so that it cannot land in
        // the middle of a test.
        engine::MainThreadQueue::instance().drain();
    }
    void TearDown() override {
        // The base fixture is torn down first, while the globals still point at live objects. They
        // hold plain pointers to members of this fixture, so they must be cleared before those
        // members are destroyed.
        GameControllerTest::TearDown();
        native::theGameAppRuntime = nullptr;
        native::thePlazaController = nullptr;
        native::theNativeControl = nullptr;
        GameHost::install(nullptr);
    }
    void room(int id, native::EventArgs args) { session->fireEvent(id, args); }

    native::NativeControl control;
    native::PlazaController plaza;
    std::shared_ptr<game_host_test::RecordingGameHost> phone = std::make_shared<game_host_test::RecordingGameHost>();
    native::GameAppRuntime runtime;
    std::shared_ptr<native::RoomSession> session;
};

// The first check reads the call already recorded during setup. The table then fixes how versions
// compare: part by part as numbers, with "3.2" equal to "3.2.0". As text, "3.10" would sort before
// "3.2" and wrongly send nothing.
TEST_F(RoomEventTest, TheStartSendsThePhonesPositionOnlyToAPlazaNewerThan320) {
    const auto sent = control.lastCall("RoomSession::SendUpdateGeolocation");
    ASSERT_TRUE(sent);  // the plaza's 3.3.0
    // Arguments are recorded as strings, so the expected numbers go through std::to_string too:
    // 30.5 becomes "30.500000".
    EXPECT_EQ(sent->args, (std::vector<std::string>{std::to_string(session->GetId()), std::to_string(30.5),
                                                    std::to_string(114.25)}));
    struct Case {
        const char* version;
        bool sends;
    };
    for (const Case& c : {Case{"3.2.0", false}, Case{"3.2", false}, Case{"3.1.9", false}, Case{"3.2.1", true},
                          Case{"3.10", true}}) {
        SCOPED_TRACE(c.version);
        plaza.setVersion(c.version);
        // Without this, lastCall would still find the send of the setup or of an earlier row, and
        // the rows that expect none would fail.
        control.clearCalls();
        EXPECT_EQ(LocationModule::sendLoaction(), c.sends);
        EXPECT_EQ(control.lastCall("RoomSession::SendUpdateGeolocation").has_value(), c.sends);
    }
}

// The flags are not a plain test of one bit: 1 is shown, but 3, which also has bit 1 set, is not,
// while 18 (16 + 2) is shown and 2 is paired here with an empty text.
TEST_F(RoomEventTest, OnlyPopUpAndInGameRoomMessagesAreShown) {
    struct Case {
        int flags;
        const char* text;
        bool shown;
    };
    for (const Case& c : {Case{18, "维护通知", true}, Case{1, "维护通知", true}, Case{3, "维护通知", false},
                          Case{4, "维护通知", false}, Case{0, "维护通知", false}, Case{2, "", false}}) {
        SCOPED_TRACE(c.flags);
        room(R::EVENT_ROOM_MSG, {7, c.flags, std::string(c.text)});
        auto box = messageBox(root.get());
        EXPECT_EQ(box != nullptr, c.shown);
        if (box) {
            EXPECT_EQ(box->getLocalZOrder(), 1000);
            // Closes the box so that the next row's lookup cannot find this one and take it for
            // its own.
            box->close(1);
        }
    }
    EXPECT_TRUE(runtime.IsStarted());  // the game stays
}

// The foreign table goes first, while the recorder has not yet heard the event, so a null result
// proves that nothing was posted. The own table must then arrive as the same object: comparing
// shared pointers compares addresses, not contents.
TEST_F(RoomEventTest, OnlyTheOwnTableIsUpdated) {
    auto other = std::make_shared<native::GameTable>();
    other->tableId = 8;
    room(R::EVENT_TABLE_UPDATE, {other});
    EXPECT_EQ(recorder->last(E_TABLE_UPDATE), nullptr);
    room(R::EVENT_TABLE_UPDATE, {transport->desk});
    ASSERT_NE(recorder->last(E_TABLE_UPDATE), nullptr);
    EXPECT_EQ(std::any_cast<std::shared_ptr<native::GameTable>>(*recorder->last(E_TABLE_UPDATE)), transport->desk);
}

// Code 0 is the success and posts exactly one event. Any failure path is shown with code 2: the
// event and the box come at once, but the game keeps running until the box is closed with 1, and
// only then is the transport detached and the runtime stopped.
TEST_F(RoomEventTest, ARefusedSitDownShowsItsTextAndLeavesOnOk) {
    room(R::USER_SITDOWN, {0});
    EXPECT_EQ(recorder->names(), std::vector<std::string>{E_SITDOWN_SUCCESS});
    room(R::USER_SITDOWN, {2});
    EXPECT_NE(recorder->last(E_SITDOWN_FAILED), nullptr);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), MessageDefine::handleMessageSitDown(2));
    EXPECT_TRUE(runtime.IsStarted());
    box->close(1);
    EXPECT_TRUE(transport->detached());
    EXPECT_FALSE(runtime.IsStarted());
}

TEST_F(RoomEventTest, ANormalRoomKeepsTheDefaultViewSettings) {
    EXPECT_FALSE(controller->getClient()->isInBoxRoom());
    EXPECT_EQ(tazu().gameInstance->isInBox, false);
    EXPECT_FALSE(GameDefine::gameConf().ShowOwner);
}

// Repeats the whole setup with the private table option set on the room.
class PrivateRoomEventTest : public RoomEventTest {
protected:
    bool privateRoom() const override { return true; }
};

TEST_F(PrivateRoomEventTest, APrivateRoomTurnsOnItsViewSettingsAndCachesTheFlagForTheRun) {
    EXPECT_EQ(tazu().gameInstance->isInBox, true);
    const auto& conf = GameDefine::gameConf();
    EXPECT_TRUE(conf.ShowOffline);
    EXPECT_TRUE(conf.ShowOwner);
    EXPECT_TRUE(conf.NewCardPos);
    EXPECT_FALSE(conf.MyFallCardsScale);
}

TEST_F(PrivateRoomEventTest, ADismissalAddsTheFinalResultBeforeItsEvent) {
    std::vector<std::string> hooksAtPost;
    // Copies the root's hooks at the moment the event is delivered. Looking at them after the call
    // would show that the hook ran, but not that it ran before the post.
    GameEventBus::addEvent(E_BOX_DISMISS, recorder.get(), [&](const std::any&) { hooksAtPost = root->hooks; });
    event(E::EVENT_GAME_DISMISS, {1});
    EXPECT_EQ(hooksAtPost, std::vector<std::string>{"box"});
    EXPECT_TRUE(controller->getClient()->_bBoxDismiss);
    EXPECT_EQ(std::any_cast<native::EventArg>(*recorder->last(E_BOX_DISMISS)).asString("none"), "");
    EXPECT_EQ(transport->safeStandUps, 0);

    room(R::EVENT_USER_DISMISSBOX, {3});
    EXPECT_EQ(std::any_cast<native::EventArg>(*recorder->last(E_BOX_DISMISS)).asInt(), 3);

    // Leaving the seat of a dismissed room goes straight out, without the text.
    transport->standUp();
    event(E::EVENT_USER_LEFT, {transport->me});
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(transport->detached());
}

// Here the hand has begun but no dismissal came, so losing the seat is only announced by
// E_USER_LEFT and the transport stays attached. After a dismissal, the same steps detach at once.
TEST_F(PrivateRoomEventTest, LosingTheSeatAfterTheFirstRoundWaitsForTheResult) {
    transport->round = 1;
    initComplete();  // the client reads the round
    transport->standUp();
    event(E::EVENT_USER_LEFT, {transport->me});
    EXPECT_FALSE(transport->detached());
    EXPECT_NE(recorder->last(E_USER_LEFT), nullptr);
}

// The own user has no seat when the frame is rebuilt, so the controller detaches and ends the game
// instead of posting a reset to the views.
TEST_F(PrivateRoomEventTest, ARebuiltFrameWithoutATableGoesBackToTheHall) {
    transport->standUp();
    event(E::EVENT_FRAME_REINIT);
    EXPECT_TRUE(transport->detached());
    EXPECT_FALSE(runtime.IsStarted());
    EXPECT_EQ(recorder->last(E_GAME_RESET), nullptr);
}

}  // namespace
}  // namespace game_controller_test

// The native frame's user, chat, kick, dismissal and vote events reach the
// controller's handlers, and through them the bus and the ways out.
#include <nlohmann/json.hpp>

#include "GameControllerFixture.h"
#include "RecordingGameHost.h"
#include "engine/AudioEngine.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/controller/GameEventPayloads.h"
#include "lomj/models/core/MessageDefine.h"

namespace game_controller_test {
namespace {

using namespace GameEvents;
using E = native::GameFrame::EventType;

// These tests run against a controller fresh from init, with no table scene delivered and no hand
// started, so what they see comes from the frame events alone.
class FrameEventTest : public GameControllerTest {
protected:
    // Returns the desk's own object, so comparing payloads with it checks identity, not equal
    // fields. After standUp, user(0) is still the own user, now without a chair.
    std::shared_ptr<native::RoomUser> user(int chair) const { return transport->desk->chairs[chair]; }
    // Shares chair 1 with a seated player on purpose of contrast: the state is what tells the two
    // apart. He is not put into the desk.
    std::shared_ptr<native::RoomUser> lookOn() const {
        auto u = std::make_shared<native::RoomUser>();
        u->chairId = 1;
        u->state = native::RoomUser::STATE_LOOKON;
        return u;
    }
    void chat(const std::string& text, int chair) {
        event(E::EVENT_USER_CHAT,
              {std::make_shared<native::GameFrame::ChatRecord>(native::GameFrame::ChatRecord{text, user(chair)})});
    }
};

TEST_F(FrameEventTest, UserEventsReachTheBusWithTheirPayloads) {
    struct Case {
        E type;
        const char* name;
        // True where the bus carries the bare chair number as an int; otherwise the payload is the
        // user object.
        bool chairPayload;
    };
    for (const Case& c : {Case{E::EVENT_USER_COME, E_USER_COME, false}, Case{E::EVENT_USER_READY, E_USER_READY, false},
                          Case{E::EVENT_USER_UPDATE, E_USER_UPDATE, false},
                          Case{E::EVENT_USER_LEFT, E_USER_LEFT, false},
                          Case{E::EVENT_USER_OFFLINE, E_USER_OFFLINE, true},
                          Case{E::EVENT_USER_RECONNECTED, E_USER_ONLINE, true}}) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the comparison below also proves that one native event gives
        // exactly one post.
        recorder->heard.clear();
        event(c.type, {user(2)});
        ASSERT_EQ(recorder->names(), std::vector<std::string>{c.name});
        if (c.chairPayload)
            EXPECT_EQ(std::any_cast<int>(recorder->heard[0].data), 2);
        else
            EXPECT_EQ(std::any_cast<std::shared_ptr<native::RoomUser>>(recorder->heard[0].data), user(2));
    }
    EXPECT_FALSE(transport->detached());  // another player left: the game stays
}

TEST_F(FrameEventTest, LookOnUsersAndEventsDuringARebuildAreIgnored) {
    event(E::EVENT_USER_COME, {lookOn()});
    event(E::EVENT_USER_LEFT, {lookOn()});
    EXPECT_TRUE(recorder->heard.empty());

    event(E::EVENT_FRAME_RESET);
    EXPECT_EQ(recorder->names(), std::vector<std::string>{E_FRAME_RESET});
    EXPECT_TRUE(controller->isDateInvalidate());
    // With the seat gone, the own user's "left" event would normally lead out of the game. Between
    // reset and reinit it must not, because the missing table may just be part of the rebuild.
    transport->standUp();
    event(E::EVENT_USER_COME, {user(1)});
    event(E::EVENT_USER_LEFT, {user(0)});
    event(E::EVENT_GAME_DISMISS, {1});
    EXPECT_EQ(recorder->names(), std::vector<std::string>{E_FRAME_RESET});
    EXPECT_FALSE(transport->detached());
    EXPECT_EQ(transport->safeStandUps, 0);
}

TEST_F(FrameEventTest, TheOwnArrivalAsksForTheTableStateAndTheOwnSitDownRestartsTheSceneTime) {
    // Drops whatever init sent, so the counts below belong to the arrivals.
    transport->clearSent();
    event(E::EVENT_USER_COME, {user(1)});
    EXPECT_TRUE(transport->sent().empty());
    event(E::EVENT_USER_COME, {user(0)});
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_TRUE(transport->sent()[0].init);

    // The clock moves from 1'000'000 to 1'000'040. Another user's sit-down leaves the scene time
    // at 40, and the own one starts it again at 0.
    engine::WallClock::instance().set(1'000'040);
    event(E::EVENT_USER_SIT, {user(1)});
    EXPECT_EQ(controller->getClient()->getSceneTime(), 40);
    event(E::EVENT_USER_SIT, {user(0)});
    EXPECT_EQ(controller->getClient()->getSceneTime(), 0);
}

TEST_F(FrameEventTest, ChatLinesAreShownAndVoiceLinesNeverAre) {
    chat("你今天手气不错啊", 3);
    const auto* line = recorder->last(E_GAME_USER_CHAT);
    ASSERT_NE(line, nullptr);
    const auto& payload = std::any_cast<const ChatLinePayload&>(*line);
    EXPECT_EQ(payload.text, "你今天手气不错啊");
    EXPECT_EQ(payload.chair, 3);
    EXPECT_EQ(payload.sender, user(3));

    recorder->heard.clear();
    // The "/voice" prefix is enough to hold a line back, with or without anything after it.
    chat("/voicelocal-voice://clip/9", 1);
    chat("/voice", 1);
    event(E::EVENT_USER_CHAT, {42});  // no record: dropped with a log line
    EXPECT_EQ(recorder->last(E_GAME_USER_CHAT), nullptr);
    EXPECT_TRUE(engine::Log::contains("chat event without a record"));
}

TEST_F(FrameEventTest, LosingTheSeatAfterAKickShowsTheKickTextAndLeavesOnOk) {
    // The kick by itself shows nothing. Its code is remembered until the "left" event arrives with
    // the table gone, and picks the text then.
    event(E::EVENT_KICKED_BY_SYSTEM, {1});
    EXPECT_EQ(messageBox(), nullptr);
    transport->standUp();
    event(E::EVENT_USER_LEFT, {user(0)});
    EXPECT_NE(recorder->last(E_USER_LEFT), nullptr);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), MessageDefine::handleMessageKickedBySystem(1));
    // The frame stays attached while the box is open; closing it is what detaches.
    EXPECT_FALSE(transport->detached());
    box->close(1);
    EXPECT_TRUE(transport->detached());
}

TEST_F(FrameEventTest, AnExitTextWithNoSceneToShowItOnLeavesAtOnce) {
    event(E::EVENT_KICKED_BY_SYSTEM, {1});
    transport->standUp();
    engine::Director::reset();  // no running scene
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The kick text has no scene to appear on, so no OK could ever come. Waiting for one would
    // leave the controller attached for good, hence the immediate exit.
    controller->handleUserLeft(user(0));
    EXPECT_TRUE(transport->detached());
}

TEST_F(FrameEventTest, LosingTheSeatWhileChangingTablesKeepsTheGame) {
    // The flag marks the lost seat as a step between tables. Once it is cleared below, the same
    // event with the same missing seat detaches.
    controller->getClient()->setIsChangeTable(true);
    transport->standUp();
    event(E::EVENT_USER_LEFT, {user(0)});
    EXPECT_FALSE(transport->detached());
    EXPECT_EQ(messageBox(), nullptr);

    controller->getClient()->setIsChangeTable(false);
    event(E::EVENT_USER_LEFT, {user(0)});  // no reason remembered: straight out
    EXPECT_TRUE(transport->detached());
}

TEST_F(FrameEventTest, ADismissalWhileSeatedStandsUpAndTheAnswerEndsTheGame) {
    // The own user is in the sitting state, so the controller asks to stand up first and stays
    // attached until the answer arrives.
    event(E::EVENT_GAME_DISMISS, {1});
    EXPECT_EQ(transport->safeStandUps, 1);
    EXPECT_EQ(messageBox(), nullptr);
    event(E::EVENT_SAFE_STAND_UP, {0});  // the server's answer ends the game without a message
    EXPECT_TRUE(transport->detached());
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(FrameEventTest, ADismissalWhileFreeShowsItsText) {
    // Just the state changes; the table is still there. So the state decides between standing up
    // and showing the text.
    transport->me->state = native::RoomUser::STATE_FREE;
    event(E::EVENT_GAME_DISMISS, {1});
    EXPECT_EQ(transport->safeStandUps, 0);
    auto box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "所有玩家都同意解散游戏，本桌游戏结束！");
    box->close(1);
    EXPECT_TRUE(transport->detached());
}

TEST_F(FrameEventTest, ADismissalRequestReadsTheVotesCastOnlyWhileTimeIsLeft) {
    auto* client = controller->getClient();
    // The arguments are the applicant, his text, the seconds left and one digit per chair. With 30
    // seconds left, "0110" gives chairs 0 and 3 the option 2, while chairs 1 and 2 stay unset.
    event(E::EVENT_STAND_UP_REQ, {user(1), std::string("解散吧"), 30, std::string("0110")});
    EXPECT_EQ(root->hooks, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(client->getBoxDismissApplicant(), user(1));
    EXPECT_EQ(client->getBoxDismissOpt(0), 2);
    EXPECT_EQ(client->getBoxDismissOpt(1), std::nullopt);
    EXPECT_EQ(client->getBoxDismissOpt(2), std::nullopt);
    EXPECT_EQ(client->getBoxDismissOpt(3), 2);
    const auto& req = std::any_cast<const StandUpReqPayload&>(*recorder->last(E_STAND_UP_REQ));
    EXPECT_EQ(req.user, user(1));
    EXPECT_EQ(req.msg, "解散吧");
    EXPECT_EQ(req.leftSecond, 30);
    EXPECT_EQ(req.ansRequest, "0110");

    // The answer comes first and the user second. It fills the entry of that user's chair, so
    // chair 2 goes from unset to 1.
    event(E::EVENT_STAND_UP_ANS, {1, user(2)});
    EXPECT_EQ(client->getBoxDismissOpt(2), 1);
    const auto& ans = std::any_cast<const StandUpAnsPayload&>(*recorder->last(E_STAND_UP_ANS));
    EXPECT_EQ(ans.answer, 1);
    EXPECT_EQ(ans.disagreeUser, user(2));

    // Read as before, "0000" would give all four chairs the option 2. With 0 seconds left the
    // digits are ignored and earlier entries are cleared, including the 1 of chair 2.
    event(E::EVENT_STAND_UP_REQ, {user(2), std::string(), 0, std::string("0000")});
    for (int c = 0; c < 4; ++c) EXPECT_EQ(client->getBoxDismissOpt(c), std::nullopt) << c;
}

TEST_F(FrameEventTest, ARebuiltFrameClosesTheClockAndAsksForTheTableOrResets) {
    event(E::EVENT_FRAME_RESET);
    transport->clearSent();
    event(E::EVENT_FRAME_REINIT);
    // The recorder was not cleared after the reset, so its post leads the list. The clock is
    // closed before the views hear of the rebuilt frame.
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{E_FRAME_RESET, E_TIMER_CLOSE, E_FRAME_REINIT}));
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_FALSE(controller->isDateInvalidate());

    transport->standUp();  // rebuilt without a table: the views reset unless a result shows
    recorder->heard.clear();
    event(E::EVENT_FRAME_REINIT);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{E_TIMER_CLOSE, E_FRAME_REINIT, E_GAME_RESET}));
    // A showing result holds back E_GAME_RESET, which would otherwise reset the views under it;
    // the other two posts still come.
    controller->getClient()->_onGameResult = true;
    recorder->heard.clear();
    event(E::EVENT_FRAME_REINIT);
    EXPECT_EQ(recorder->names(), (std::vector<std::string>{E_TIMER_CLOSE, E_FRAME_REINIT}));
}

TEST_F(FrameEventTest, BackInFrontTheMusicReturnsOnlyWhenTheHallHasItOn) {
    auto hall = std::make_shared<game_host_test::RecordingGameHost>();
    hall->music = false;
    GameHost::install(hall);
    auto& audio = *engine::AudioEngine::getInstance();
    // Starts from silence, so music playing later can only come from the return to the foreground.
    audio.stopBackgroundMusic();
    controller->onAppDidEnterBackground();
    controller->onAppWillEnterForeground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    GameAudio::getInstance()->setMusicOn(true);  // switched on in the settings
    controller->onAppWillEnterForeground();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The installed host is global and TearDown does not remove it, so it must be taken out here
    // or later tests would find it.
    GameHost::install(nullptr);
}

TEST_F(FrameEventTest, EventsWithoutAnAdaptationPostNothing) {
    // All types get the same arguments, a user and a number. Neither a bus post nor a detach may
    // follow.
    for (E type : {E::EVENT_USER_LOOKON, E::EVENT_USER_PLAY, E::EVENT_PLAYER_CALL, E::EVENT_KICKED_BY_MASTER,
                   E::EVENT_KICKED_BY_USER, E::EVENT_SYS_MSG, E::EVENT_COMPLAIN})
        event(type, {user(1), 2});
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_FALSE(transport->detached());
}

}  // namespace
}  // namespace game_controller_test

// Chat lines from other players: emoji, phrases, and voice messages that
// are queued and played one after another through the voice plug-in.
#include <nlohmann/json.hpp>

#include "GameControllerFixture.h"
#include "engine/EventDispatcher.h"
#include "lomj/controller/GameEventPayloads.h"
#include "engine/AudioEngine.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/utils/VoiceModule.h"
#include "lomj/views/chat/ChatConfig.h"
#include "native/RoomUser.h"
#include "native/VoicePlugin.h"

namespace game_controller_test {
namespace {

using ChatConfig::ChatLine;
using Kind = ChatLine::Kind;

TEST(ChatLines, EmojiOnlyForExistingNumbersPhrasesByListVoiceAlways) {
    struct Case {
        std::string line;
        Kind kind;
        int emoji = 0, phrase = 0;
        bool dialect = false;
    };
    // An emoji line needs a whole number from 1 to 30 after the prefix, so 3x and a relative path
    // fall back to text and cannot end up in a frame file name. A voice line needs nothing but its
    // prefix; whether its address can be played is decided later by the voice module. Phrases must
    // match a list entry and are numbered from 1, which leaves 0 to mean no phrase.
    const std::vector<Case> cases = {
        {"/emoji1", Kind::Emoji, 1},
        {"/emoji30", Kind::Emoji, 30},
        {"/emoji0", Kind::Text},
        {"/emoji31", Kind::Text},
        {"/emoji-3", Kind::Text},
        {"/emoji3x", Kind::Text},
        {"/emoji../../x", Kind::Text},
        {"/emoji", Kind::Text},
        {"倒霉啊，打啥摸啥", Kind::Phrase, 0, 2, false},
        {"搞么事哎，来打麻将", Kind::Phrase, 0, 7, true},
        {"/voice", Kind::Voice},
        {"/voicexyz", Kind::Voice},
        {"hello", Kind::Text},
    };
    for (const auto& c : cases) {
        const ChatLine got = ChatConfig::classify(c.line);
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.emojiId, c.emoji) << c.line;
        EXPECT_EQ(got.phraseIndex, c.phrase) << c.line;
        EXPECT_EQ(got.dialect, c.dialect) << c.line;
    }
    EXPECT_EQ(ChatConfig::getEmojiFrameName(7), "lomj/images/emoji/face_7.png");
}

TEST(ChatLines, AnimatedEmojiCommandsOnlyForTheirIds) {
    EXPECT_EQ(ChatConfig::EmojiStr().size(), 13u);
    EXPECT_EQ(ChatConfig::getEmojiCmd(3009), "/xz");
    // An id without a command gives an empty optional rather than an empty string, both inside the
    // range and past its end.
    EXPECT_EQ(ChatConfig::getEmojiCmd(3007), std::nullopt);  // a gap in the set
    EXPECT_EQ(ChatConfig::getEmojiCmd(3018), std::nullopt);
}

TEST(ChatLines, OfferedPhrasesFollowTheDialectSwitch) {
    // The offered list is shared static state. It is empty until a dialect choice fills it, and
    // the reset at the end keeps that choice from leaking into other tests.
    ChatConfig::resetCommonStr();
    EXPECT_TRUE(ChatConfig::CommonStr().empty());
    ChatConfig::useLocalPhrases(true);
    EXPECT_EQ(ChatConfig::CommonStr().size(), 7u);
    ChatConfig::useLocalPhrases(false);
    EXPECT_EQ(ChatConfig::CommonStr(), ChatConfig::CommonStr_normal());
    ChatConfig::resetCommonStr();
}

// Connects the shared voice module to a fresh plug-in for each test. Start and end results arrive
// through the main thread queue, so a drain stands for time passing.
class VoiceTest : public GameControllerTest {
protected:
    void SetUp() override {
        GameControllerTest::SetUp();
        voice = VoiceModule::getInstance();
        voice->initModule(plugin);
        engine::MainThreadQueue::instance().drain();  // the plug-in's start result
        // Drops the events recorded during start-up, so the tests see just their own.
        recorder->heard.clear();
    }
    std::shared_ptr<native::RoomUser> user(int chair) {
        auto u = std::make_shared<native::RoomUser>();
        u->chairId = chair;
        return u;
    }
    // Lists the chairs in the order their clips started. The event data must hold a JSON object,
    // or the cast throws.
    std::vector<int> startedChairs() const {
        std::vector<int> out;
        for (const auto& h : recorder->heard)
            if (h.name == GameEvents::E_START_PLAY_VOICE) out.push_back(std::any_cast<nlohmann::json>(h.data)["chairId"]);
        return out;
    }
    std::shared_ptr<native::VoicePlugin> plugin = std::make_shared<native::VoicePlugin>();
    std::shared_ptr<VoiceModule> voice;
};

TEST_F(VoiceTest, VoiceLinesPlayInArrivalOrderAndAreNeverShown) {
    controller->handleUserCht("/voicelocal-voice://clip/1", user(1));
    controller->handleUserCht("/voicelocal-voice://clip/2", user(2));
    controller->handleUserCht("/voicelocal-voice://clip/3", user(3));
    EXPECT_EQ(recorder->last(GameEvents::E_GAME_USER_CHAT), nullptr);
    // The first clip starts at once and the other two wait. A drain then ends the running clip and
    // starts the next, so three drains empty the queue.
    EXPECT_EQ(startedChairs(), std::vector<int>{1});
    EXPECT_EQ(voice->queued(), 2u);
    engine::MainThreadQueue::instance().drain();  // clip 1 played
    engine::MainThreadQueue::instance().drain();  // clip 2 played
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(startedChairs(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_NE(recorder->last(GameEvents::E_STOP_PLAY_VOICE), nullptr);

    controller->handleUserCht("hello", user(2));
    const auto* line = recorder->last(GameEvents::E_GAME_USER_CHAT);
    ASSERT_NE(line, nullptr);
    const auto& payload = std::any_cast<const ChatLinePayload&>(*line);
    EXPECT_EQ(payload.text, "hello");
    EXPECT_EQ(payload.chair, 2);
}

TEST_F(VoiceTest, OnlyAddressesOnTheVoiceHostArePlayedAndTheQueueIsBounded) {
    // These are an empty address, a foreign host, a missing clip name, a space and a parent path.
    // They still return true, which keeps them from appearing as chat text.
    for (const char* bad : {"", "http://elsewhere/clip", "local-voice://clip/", "local-voice://clip/a b",
                                   "local-voice://clip/../x"})
        EXPECT_TRUE(voice->handleChatMsg(1, std::string("/voice") + bad)) << bad;  // handled, never shown
    EXPECT_TRUE(startedChairs().empty());
    EXPECT_EQ(voice->queued(), 0u);

    // Of the kMaxQueued + 5 messages, one plays, kMaxQueued wait and the last 4 are dropped with a
    // log line.
    for (std::size_t i = 0; i < VoiceModule::kMaxQueued + 5; ++i)
        voice->handleChatMsg(1, "/voicelocal-voice://clip/" + std::to_string(i));
    EXPECT_EQ(voice->queued(), VoiceModule::kMaxQueued);  // one plays, the rest wait up to the bound
    EXPECT_TRUE(engine::Log::contains("queue full"));
}

TEST_F(VoiceTest, AClipPausesTheMusicWhichComesBackAfterItOnlyWhenMusicIsOn) {
    auto& engineAudio = *engine::AudioEngine::getInstance();
    auto audio = GameAudio::getInstance();
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        // Music is switched on first in both passes so that it really starts, and the switch under
        // test is applied afterwards. When the clip ends, the module has to follow the current
        // setting, not what was playing before.
        audio->setMusicOn(true);
        audio->playMusic(GameAudio::Sound::BG, true);
        audio->setMusicOn(musicOn);
        voice->handleChatMsg(1, "/voicelocal-voice://clip/1");
        EXPECT_FALSE(engineAudio.isBackgroundMusicPlaying());
        engine::MainThreadQueue::instance().drain();  // the clip ends
        EXPECT_FALSE(voice->isPlaying());
        EXPECT_EQ(engineAudio.isBackgroundMusicPlaying(), musicOn);
    }
}

TEST_F(VoiceTest, AnUploadPostsTheChatLineToSend) {
    std::vector<nlohmann::json> results;
    auto listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        VoiceModule::Event, [&](engine::EventCustom* e) { results.push_back(std::any_cast<nlohmann::json>(e->getUserData())); });
    voice->startVoice();
    voice->stopVoice();
    // The upload result is posted to the queue, so nothing reaches the listener before this drain.
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["resultId"], VoiceModule::kVoiceUploadSuccess);
    // The posted line has the same /voice prefix that incoming lines are recognised by, so it can
    // be sent as ordinary chat.
    EXPECT_EQ(results[0]["chat_msg"], "/voice" + plugin->getVoiceUrl());
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

}  // namespace
}  // namespace game_controller_test

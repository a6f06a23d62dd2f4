// The game's spoken tiles, claims and phrases, and the effect player's
// overlap rule and switches.
#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/views/chat/ChatConfig.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/PlazaSession.h"
#include "native/RoomUser.h"
#include "PacketTiles.h"
#include "RecordingGameHost.h"

namespace {

using lomj::GameAudio;
using packet_tiles::tile;

// Collects the paths of the recorded playEffect calls in order, which is how the tests see which
// sound GameAudio chose. They drive a GameAudio object owned by the fixture, while the audio
// engine, the phrase list, the installed hall host and the stored dialect key are shared by the
// process. The tests cover the choice of voice file, the overlap rule, the exchange of switches
// and volumes with the hall, and the gender sent to the profile.
std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& c : engine::AudioEngine::getInstance()->callsOf("playEffect")) out.push_back(c.path);
    return out;
}

class GameAudioTest : public ::testing::Test {
protected:
    // The engine is shared, so effects still playing or calls recorded earlier would upset
    // countPlaying() and played().
    void SetUp() override { engine::AudioEngine::getInstance()->stopAllEffects(); engine::AudioEngine::getInstance()->clearCalls(); }
    // Undoes the two global changes a test may make: the phrase list filled by the dialect switch
    // and the installed hall.
    void TearDown() override {
        lomj::ChatConfig::resetCommonStr();
        lomj::GameHost::install(nullptr);
    }
    GameAudio audio;
};

TEST_F(GameAudioTest, VoicesFollowGenderDialectAndTile) {
    struct Case {
        std::uint8_t tile;
        int gender;
        bool dialect;
        std::string path;
    };
    // The number is a suit digit followed by the rank: 1w gives 11, 5d gives 25, 9b gives 39 and
    // 7z gives 47. Gender 1 is the man's voice, while 2 and 0 both give the woman's. Dialect
    // changes the folder and puts an f before the prefix.
    for (const Case& c : {Case{tile("1w"), 1, false, "lomj/sound/mandarin/man/m_11.mp3"},
                          Case{tile("9b"), 2, false, "lomj/sound/mandarin/woman/w_39.mp3"},
                          Case{tile("5d"), 0, true, "lomj/sound/localism/woman/fw_25.mp3"},
                          Case{tile("7z"), 1, true, "lomj/sound/localism/man/fm_47.mp3"}})
        EXPECT_EQ(GameAudio::cardVoicePath(c.tile, c.gender, c.dialect), c.path);

    audio.setIsLocalLangugage(true);
    EXPECT_EQ(lomj::ChatConfig::CommonStr().size(), 7u);
    // This call has no language argument, so it follows the switch set above and takes the dialect
    // file.
    audio.playEffectWithGender(GameAudio::Sound::Peng, 2);
    audio.playChatEffect(1, false, 3);  // the phrase's own language, not the switch
    EXPECT_EQ(played(), (std::vector<std::string>{"lomj/sound/localism/woman/fw_peng.mp3",
                                                  "lomj/sound/mandarin/man/m_chat_3.mp3"}));
}

TEST_F(GameAudioTest, TheSameEffectStopsItsPreviousPlayUnlessOverlappingAndNothingPlaysWhenOff) {
    auto& engineAudio = *engine::AudioEngine::getInstance();
    audio.playEffect(GameAudio::Sound::CardOut);
    // The second play stops the first, so one is left playing; the third asks for overlap and
    // makes two.
    audio.playEffect(GameAudio::Sound::CardOut);
    EXPECT_EQ(engineAudio.countPlaying(GameAudio::Sound::CardOut), 1);
    audio.playEffect(GameAudio::Sound::CardOut, true);
    EXPECT_EQ(engineAudio.countPlaying(GameAudio::Sound::CardOut), 2);

    // Forgets the plays above, so played() covers the three calls made with effects off.
    engineAudio.clearCalls();
    audio.setEffectOn(false);
    audio.playEffectWithCard(tile("1w"), 1);
    audio.playEffectWithGender(GameAudio::Sound::Hu, 1);
    audio.playChatEffect(1, false, 1);
    EXPECT_TRUE(played().empty());
}

TEST_F(GameAudioTest, TheSwitchesAreTheHallsAndTheDialectIsTheGamesOwn) {
    auto hall = std::make_shared<game_host_test::RecordingGameHost>();
    hall->music = false;
    lomj::GameHost::install(hall);
    // Stored before start(), which reads the dialect from here and the music and effect switches
    // from the hall.
    engine::UserDefault::getInstance()->setBoolForKey("local_language", true);
    auto& engineAudio = *engine::AudioEngine::getInstance();
    engineAudio.playBackgroundMusic("sound/bgm.mp3", true);  // the hall's music still on

    // Besides reading the switches, start() stops the hall's music that is already playing,
    // because the hall says music is off.
    audio.start();
    EXPECT_FALSE(audio.getMusicOn());
    EXPECT_TRUE(audio.getEffectOn());
    EXPECT_TRUE(audio.getIsLocalLanguage());
    EXPECT_EQ(lomj::ChatConfig::CommonStr().size(), 7u);
    EXPECT_FALSE(engineAudio.isBackgroundMusicPlaying());
    // With music off, neither a new play nor a resume may bring it back.
    audio.playMusic(GameAudio::Sound::BG, true);
    audio.resumeMusic();
    EXPECT_FALSE(engineAudio.isBackgroundMusicPlaying());

    // Changed in the game's settings: the hall sees it.
    audio.setMusicOn(true);
    audio.setEffectOn(false);
    audio.setIsLocalLangugage(false);
    // Music and effects go back to the hall, the dialect to the stored key.
    audio.saveOptions();
    EXPECT_TRUE(hall->music);
    EXPECT_FALSE(hall->effects);
    // The fallback is true, so a false answer can come from nothing but the saved value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("local_language", true));

    // Volumes reach the hall without another saveOptions().
    audio.setMusicVolume(40);
    audio.setEffectVolume(70);
    EXPECT_EQ(hall->musicVolume, 40);
    EXPECT_EQ(hall->effectVolume, 70);
    // The engine counts from 0 to 1 and the game in percent, so 0.25 reads back as 25.
    engineAudio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.getEffectVolume(), 25);
    engine::UserDefault::getInstance()->setBoolForKey("local_language", false);
}

TEST_F(GameAudioTest, TheVoiceGenderIsThePlayersAndIsSentAsHisProfileGender) {
    native::NativeControl control;
    native::PlazaSession plaza;
    // Both globals point at locals of this test, which is why they are set to null again before it
    // ends.
    native::theNativeControl = &control;
    native::thePlazaSession = &plaza;
    auto me = std::make_shared<native::RoomUser>();
    me->gender = 2;
    audio.initGender(me);
    EXPECT_EQ(audio.getGender(), 2);
    audio.setGender(1);
    audio.saveGender();
    const auto call = control.lastCall("PlazaSession::SendModifyProfile");
    ASSERT_TRUE(call);
    // The value after the equals sign is the gender just set, 1, not the 2 first read from the
    // user.
    EXPECT_EQ(call->args, std::vector<std::string>{"5=1"});
    native::thePlazaSession = nullptr;
    native::theNativeControl = nullptr;
}

}  // namespace

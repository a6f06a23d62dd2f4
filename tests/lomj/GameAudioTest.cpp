// The game's spoken tiles, claims and phrases, and the effect player's
// overlap rule and switches.
#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "lomj/utils/GameAudio.h"
#include "lomj/views/chat/ChatConfig.h"
#include "PacketTiles.h"

namespace {

using lomj::GameAudio;
using packet_tiles::tile;

std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& c : engine::AudioEngine::getInstance()->callsOf("playEffect")) out.push_back(c.path);
    return out;
}

class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioEngine::getInstance()->stopAllEffects(); engine::AudioEngine::getInstance()->clearCalls(); }
    void TearDown() override { lomj::ChatConfig::resetCommonStr(); }
    GameAudio audio;
};

TEST_F(GameAudioTest, VoicesFollowGenderDialectAndTile) {
    struct Case {
        std::uint8_t tile;
        int gender;
        bool dialect;
        std::string path;
    };
    for (const Case& c : {Case{tile("1w"), 1, false, "lomj/sound/mandarin/man/m_11.mp3"},
                          Case{tile("9b"), 2, false, "lomj/sound/mandarin/woman/w_39.mp3"},
                          Case{tile("5d"), 0, true, "lomj/sound/localism/woman/fw_25.mp3"},
                          Case{tile("7z"), 1, true, "lomj/sound/localism/man/fm_47.mp3"}})
        EXPECT_EQ(GameAudio::cardVoicePath(c.tile, c.gender, c.dialect), c.path);

    audio.setIsLocalLangugage(true);
    EXPECT_EQ(lomj::ChatConfig::CommonStr().size(), 7u);
    audio.playEffectWithGender(GameAudio::Sound::Peng, 2);
    audio.playChatEffect(1, false, 3);  // the phrase's own language, not the switch
    EXPECT_EQ(played(), (std::vector<std::string>{"lomj/sound/localism/woman/fw_peng.mp3",
                                                  "lomj/sound/mandarin/man/m_chat_3.mp3"}));
}

TEST_F(GameAudioTest, TheSameEffectStopsItsPreviousPlayUnlessOverlappingAndNothingPlaysWhenOff) {
    auto& engineAudio = *engine::AudioEngine::getInstance();
    audio.playEffect(GameAudio::Sound::CardOut);
    audio.playEffect(GameAudio::Sound::CardOut);
    EXPECT_EQ(engineAudio.countPlaying(GameAudio::Sound::CardOut), 1);
    audio.playEffect(GameAudio::Sound::CardOut, true);
    EXPECT_EQ(engineAudio.countPlaying(GameAudio::Sound::CardOut), 2);

    engineAudio.clearCalls();
    audio.setEffectOn(false);
    audio.playEffectWithCard(tile("1w"), 1);
    audio.playEffectWithGender(GameAudio::Sound::Hu, 1);
    audio.playChatEffect(1, false, 1);
    EXPECT_TRUE(played().empty());
}

}  // namespace

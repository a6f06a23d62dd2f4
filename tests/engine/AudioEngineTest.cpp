/*
 * Exercises the audio engine through its visible state and its record of calls, which callsOf
 * filters by name. Music is a single channel where a new piece takes the place of the old one,
 * while effects are separate instances addressed by id. The engine is a shared instance, so the
 * fixture resets it around each test to keep music, effects, volumes and recorded calls from
 * carrying over.
 */
#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::reset(); }
    void TearDown() override { AudioEngine::reset(); }
    // Fetched when the fixture is constructed, before SetUp resets the engine, so the tests count
    // on reset clearing this instance in place and leaving the pointer valid.
    AudioEngine* audio_ = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, TheMusicChannelHoldsOnePieceThatPausesAndResumes) {
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic("sound/bgm.mp3", true);
    // Starting a second piece replaces the first without an explicit stop.
    audio_->playBackgroundMusic("lomj/sound/bg.mp3", true);
    EXPECT_EQ(audio_->currentMusic(), "lomj/sound/bg.mp3");
    EXPECT_TRUE(audio_->isMusicLooping());

    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio_->isMusicPaused());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(audio_->currentMusic(), "");
    // Pausing silence leaves nothing paused to resume.
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isMusicPaused());

    // Resuming is not recorded as another play, hence two entries for the two pieces. The first
    // recorded stop names the second piece, so the replacement above left no stop entry for the
    // first.
    auto plays = audio_->callsOf("playMusic");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "sound/bgm.mp3");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(audio_->callsOf("stopMusic").at(0).path, "lomj/sound/bg.mp3");
}

TEST_F(AudioEngineTest, EffectsHaveTheirOwnIdsUntilStopped) {
    unsigned click1 = audio_->playEffect("sound/click.mp3");
    unsigned click2 = audio_->playEffect("sound/click.mp3");
    unsigned wheel = audio_->playEffect("sound/lottery.mp3", true);
    // 0 is not given to an effect that started, so callers can keep it to mean none.
    EXPECT_NE(click1, 0u);
    EXPECT_NE(click1, click2);
    EXPECT_EQ(audio_->countPlaying("sound/click.mp3"), 2);
    EXPECT_TRUE(audio_->playingEffects().at(wheel).loop);

    audio_->stopEffect(click1);
    // Neither of these calls may disturb the second click, which is still counted below although
    // it plays the same file.
    audio_->stopEffect(click1);  // twice is harmless
    audio_->stopEffect(999);     // unknown id is harmless
    EXPECT_FALSE(audio_->isEffectPlaying(click1));
    EXPECT_EQ(audio_->countPlaying("sound/click.mp3"), 1);

    audio_->pauseAllEffects();
    // A paused effect stays in playingEffects, and the flag belongs to each effect, so one can be
    // resumed by id after all were paused.
    EXPECT_TRUE(audio_->playingEffects().at(wheel).paused);
    audio_->resumeEffect(wheel);
    EXPECT_FALSE(audio_->playingEffects().at(wheel).paused);

    audio_->stopAllEffects();
    EXPECT_TRUE(audio_->playingEffects().empty());
    // Ids are not reused after a stop.
    unsigned next = audio_->playEffect("sound/click.mp3");
    // Ids keep growing even when nothing is playing, so an old id kept by a caller cannot stop a
    // newer effect.
    EXPECT_GT(next, wheel);
    EXPECT_EQ(audio_->callsOf("stopEffect").size(), 3u);
    // The record holds the file's path, although stopEffect was given just an id.
    EXPECT_EQ(audio_->callsOf("stopEffect")[0].path, "sound/click.mp3");
}

TEST_F(AudioEngineTest, VolumesStayBetweenZeroAndOneAndPreloadsAreRemembered) {
    struct Case {
        float given, kept;
    };
    // Values outside the range go to the nearer end. NaN compares false with everything, so an
    // ordinary clamp can let it through; here it has to become 0.
    const Case cases[] = {{0.5f, 0.5f}, {0.9f, 0.9f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        audio_->setBackgroundMusicVolume(c.given);
        audio_->setEffectsVolume(c.given);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio_->getEffectsVolume(), c.kept);
    }
    audio_->preloadBackgroundMusic("sound/bgm.mp3");
    audio_->preloadEffect("sound/click.mp3");
    EXPECT_TRUE(audio_->isPreloaded("sound/bgm.mp3"));
    audio_->unloadEffect("sound/click.mp3");
    EXPECT_FALSE(audio_->isPreloaded("sound/click.mp3"));

    AudioEngine::reset();
    // The last row above left the volume at 0, so a value of 1 can only come from the reset.
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    EXPECT_TRUE(audio_->calls().empty());
}

}  // namespace

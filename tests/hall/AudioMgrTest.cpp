#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "hall/mgrs/AudioMgr.h"

using hall::AudioMgr;

namespace {

class AudioMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("tazu-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        engine::FileUtils::reset();
        engine::FileUtils::instance().setWritablePath(dir_.string());
        engine::UserDefault::reset();
        engine::AudioEngine::reset();
    }
    void TearDown() override {
        engine::UserDefault::reset();
        engine::AudioEngine::reset();
        std::filesystem::remove_all(dir_);
    }
    // A new run of the app: the store is read again from its file.
    static void restart() {
        engine::UserDefault::reset();
        engine::AudioEngine::reset();
    }
    static engine::AudioEngine& engineAudio() { return *engine::AudioEngine::getInstance(); }

    std::filesystem::path dir_;
};

TEST_F(AudioMgrTest, FirstRunDefaultsPreloadAndVolumes) {
    AudioMgr mgr;
    mgr.init();
    EXPECT_TRUE(mgr.getBGMSwitch());
    EXPECT_TRUE(mgr.getEffectSwitch());
    EXPECT_FLOAT_EQ(engineAudio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engineAudio().getEffectsVolume(), 0.9f);
    for (const char* s : {AudioMgr::Sound::BGM, AudioMgr::Sound::CLICK, AudioMgr::Sound::LOTTERY, AudioMgr::Sound::REWARDS})
        EXPECT_TRUE(engineAudio().isPreloaded(s)) << s;
}

TEST_F(AudioMgrTest, SwitchesAndVolumesSurviveARestart) {
    {
        AudioMgr mgr;
        mgr.init();
        mgr.setBGMSwitch(false);
        mgr.setEffectSwitch(false);
        mgr.setBGMVolume(30);
        mgr.setEffectVolume(70);
    }
    restart();
    AudioMgr mgr;
    mgr.init();
    EXPECT_FALSE(mgr.getBGMSwitch());
    EXPECT_FALSE(mgr.getEffectSwitch());
    EXPECT_FLOAT_EQ(engineAudio().getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(engineAudio().getEffectsVolume(), 0.7f);
    // The switches read at start-up govern playing.
    mgr.playBGM();
    mgr.playClick();
    EXPECT_FALSE(engineAudio().isBackgroundMusicPlaying());
    EXPECT_EQ(engineAudio().countPlaying(AudioMgr::Sound::CLICK), 0);
}

TEST_F(AudioMgrTest, MusicOffMarksRequestAndPlaysLaterWithoutRestarting) {
    AudioMgr mgr;
    mgr.init();
    mgr.setBGMSwitch(false);
    mgr.playBGM();
    EXPECT_FALSE(engineAudio().isBackgroundMusicPlaying());
    EXPECT_FALSE(mgr.isBGMStarted());
    mgr.setBGMSwitch(true);
    EXPECT_TRUE(mgr.isBGMStarted());
    EXPECT_FALSE(engineAudio().isBackgroundMusicPlaying());  // the switch starts nothing
    mgr.playBGM();
    ASSERT_TRUE(engineAudio().isBackgroundMusicPlaying());
    EXPECT_TRUE(engineAudio().isMusicLooping());
    engineAudio().clearCalls();
    mgr.playBGM();
    EXPECT_TRUE(engineAudio().calls().empty());  // already playing: not restarted
    mgr.setBGMSwitch(false);
    mgr.stopBGM();  // stops whatever the switch
    EXPECT_FALSE(engineAudio().isBackgroundMusicPlaying());
}

TEST_F(AudioMgrTest, LoopingEffectIsRememberedAndObeysEffectsSwitch) {
    AudioMgr mgr;
    mgr.init();
    mgr.setEffectSwitch(false);
    mgr.playMusic(AudioMgr::Sound::LOTTERY, true);
    mgr.stopMusic(AudioMgr::Sound::LOTTERY);
    EXPECT_EQ(engineAudio().countPlaying(AudioMgr::Sound::LOTTERY), 0);

    mgr.setEffectSwitch(true);
    mgr.playMusic(AudioMgr::Sound::LOTTERY, true);
    EXPECT_EQ(engineAudio().countPlaying(AudioMgr::Sound::LOTTERY), 1);
    mgr.playMusic(AudioMgr::Sound::LOTTERY, true);  // the later loop replaces the remembered id
    mgr.stopMusic(AudioMgr::Sound::LOTTERY);
    EXPECT_EQ(engineAudio().countPlaying(AudioMgr::Sound::LOTTERY), 1);
}

TEST_F(AudioMgrTest, GameExitResetsVolumesBySwitch) {
    struct Case {
        bool music, effects;
        float musicVolume, effectsVolume;
    };
    for (const Case& c : {Case{true, false, 1.0f, 0.0f}, Case{false, true, 0.0f, 1.0f}}) {
        AudioMgr mgr;
        mgr.init();
        mgr.setBGMSwitch(c.music);
        mgr.setEffectSwitch(c.effects);
        mgr.setBGMVolume(30);  // what a game might leave behind
        mgr.setEffectVolume(30);
        mgr.playMusic(AudioMgr::Sound::REWARDS, false);
        engineAudio().unloadEffect(AudioMgr::Sound::CLICK);
        mgr.resetAfterGameExit();
        EXPECT_FLOAT_EQ(engineAudio().getBackgroundMusicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(engineAudio().getEffectsVolume(), c.effectsVolume);
        EXPECT_EQ(engineAudio().countPlaying(AudioMgr::Sound::REWARDS), 0);
        EXPECT_TRUE(engineAudio().isPreloaded(AudioMgr::Sound::CLICK));
        EXPECT_EQ(mgr.getBGMSwitch(), c.music);
        EXPECT_EQ(mgr.getEffectSwitch(), c.effects);
    }
}

}  // namespace

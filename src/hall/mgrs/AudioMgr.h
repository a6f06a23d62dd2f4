#pragma once
// The hall's audio: the player's music and effects switches and volumes live
// in the key-value settings store and are applied to the engine's audio; the
// hall's own sounds (looping music, button click, lottery loop, reward
// fanfare) are played here so every screen obeys the same switches. The game
// module shares the switches and volumes.
#include <map>
#include <optional>
#include <string>

#include "hall/mgrs/HallEventAdapters.h"

namespace hall {

class AudioMgr : public HallEventAdapters::Audio {
public:
    struct Sound {
        static constexpr const char* BGM = "sound/bgm.mp3";
        static constexpr const char* CLICK = "sound/click.mp3";
        static constexpr const char* LOTTERY = "sound/lottery.mp3";
        static constexpr const char* REWARDS = "sound/rewards.mp3";
    };

    // Reads the settings not read yet, preloads the hall's sounds and applies
    // both volumes to the engine.
    void init();
    void preloadAudio() override;

    void playEffect(const std::string& path);
    void playClick();
    // Starts the looping hall music when music is on and nothing plays; the
    // request is remembered either way.
    void playBGM() override;
    void stopBGM() override;
    void stopAllEffects() override;
    // Effects despite the names: a looping effect is remembered by path so it
    // can be stopped; both obey the effects switch.
    void playMusic(const std::string& path, bool loop = false);
    void stopMusic(const std::string& path);

    void setBGMSwitch(bool on) override;
    bool getBGMSwitch() override;
    void setEffectSwitch(bool on) override;
    bool getEffectSwitch() override;
    void setBGMVolume(int percent) override;
    void setEffectVolume(int percent) override;
    bool isBGMStarted() override;

    // The reset run when a game module ends: effects stopped, sounds
    // preloaded again, each volume back to 100 or 0 by its stored switch.
    void resetAfterGameExit();

private:
    bool hasBGM() const { return hasBGM_.value_or(true); }
    bool hasEffect() const { return hasEffect_.value_or(true); }

    std::optional<bool> hasBGM_;
    std::optional<bool> hasEffect_;
    std::optional<int> vBGM_;
    std::optional<int> vEffect_;
    bool isBGMPlayed_ = false;
    std::map<std::string, unsigned> id_;
};

}  // namespace hall

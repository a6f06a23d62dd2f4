/*
 * Plays the hall's sounds through the engine and keeps the music and effects settings in the
 * key-value store. Play requests consult switches cached in memory, which init fills from the
 * store and the switch setters refresh; until then an unread switch counts as on. The switch
 * getters read the store instead, so they see values written by other code. Volumes are stored as
 * percentages and handed to the engine as fractions.
 */
#include "hall/mgrs/AudioMgr.h"

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "hall/config/UserDefaultKeys.h"

namespace hall {

namespace {
engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
// A stored 50 becomes 0.5. Nothing is clamped here, so 150 would reach the engine as 1.5.
float fraction(int percent) { return static_cast<float>(percent) / 100.0f; }
}  // namespace

void AudioMgr::init() {
    // Tests whether the optional holds a value, not whether the switch is on: a cached false is
    // kept, and so is a value set before init ran.
    if (!hasBGM_) hasBGM_ = store().getBoolForKey(UserDefaultKeys::SOUND_BG_SWITCH, UserDefaultKeys::DEFAULT_SOUND_BG_SWITCH);
    if (!hasEffect_) hasEffect_ = store().getBoolForKey(UserDefaultKeys::SOUND_EF_SWITCH, UserDefaultKeys::DEFAULT_SOUND_EF_SWITCH);
    if (!vBGM_) vBGM_ = store().getIntegerForKey(UserDefaultKeys::SOUND_BG, UserDefaultKeys::DEFAULT_SOUND_BG);
    if (!vEffect_) vEffect_ = store().getIntegerForKey(UserDefaultKeys::SOUND_EF, UserDefaultKeys::DEFAULT_SOUND_EF);
    preloadAudio();
    audio().setBackgroundMusicVolume(fraction(*vBGM_));
    audio().setEffectsVolume(fraction(*vEffect_));
}

void AudioMgr::preloadAudio() {
    audio().preloadBackgroundMusic(Sound::BGM);
    audio().preloadEffect(Sound::CLICK);
    audio().preloadEffect(Sound::LOTTERY);
    audio().preloadEffect(Sound::REWARDS);
}

void AudioMgr::playEffect(const std::string& path) {
    if (hasEffect()) audio().playEffect(path, false);
}

void AudioMgr::playClick() { playEffect(Sound::CLICK); }

void AudioMgr::playBGM() {
    if (hasBGM() && !audio().isBackgroundMusicPlaying()) audio().playBackgroundMusic(Sound::BGM, true);
    // Set even with music off, so isBGMStarted turns true once the switch is on again. stopBGM
    // leaves it set, which lets a later return to the foreground resume the music.
    isBGMPlayed_ = true;
}

void AudioMgr::stopBGM() { audio().stopBackgroundMusic(); }

void AudioMgr::stopAllEffects() { audio().stopAllEffects(); }

void AudioMgr::playMusic(const std::string& path, bool loop) {
    if (!hasEffect()) return;
    // An empty path takes the one-shot branch, so id_ gets no entry under an empty key.
    if (loop && !path.empty()) {
        id_[path] = audio().playEffect(path, true);
    } else {
        audio().playEffect(path, false);
    }
}

void AudioMgr::stopMusic(const std::string& path) {
    if (!hasEffect()) return;
    auto it = id_.find(path);
    if (it != id_.end()) audio().stopEffect(it->second);
}

void AudioMgr::setBGMSwitch(bool on) {
    store().setBoolForKey(UserDefaultKeys::SOUND_BG_SWITCH, on);
    store().flush();
    hasBGM_ = on;
}

bool AudioMgr::getBGMSwitch() {
    return store().getBoolForKey(UserDefaultKeys::SOUND_BG_SWITCH, UserDefaultKeys::DEFAULT_SOUND_BG_SWITCH);
}

void AudioMgr::setEffectSwitch(bool on) {
    store().setBoolForKey(UserDefaultKeys::SOUND_EF_SWITCH, on);
    store().flush();
    hasEffect_ = on;
}

bool AudioMgr::getEffectSwitch() {
    return store().getBoolForKey(UserDefaultKeys::SOUND_EF_SWITCH, UserDefaultKeys::DEFAULT_SOUND_EF_SWITCH);
}

void AudioMgr::setBGMVolume(int percent) {
    store().setIntegerForKey(UserDefaultKeys::SOUND_BG, percent);
    store().flush();
    audio().setBackgroundMusicVolume(fraction(percent));
}

void AudioMgr::setEffectVolume(int percent) {
    store().setIntegerForKey(UserDefaultKeys::SOUND_EF, percent);
    store().flush();
    audio().setEffectsVolume(fraction(percent));
}

bool AudioMgr::isBGMStarted() { return hasBGM() && isBGMPlayed_; }

void AudioMgr::resetAfterGameExit() {
    stopAllEffects();
    preloadAudio();
    // Writing back the value just read is not idle: the getter reads the store, while the setter
    // also refreshes the cached switch that the play methods consult.
    const bool music = getBGMSwitch();
    setBGMSwitch(music);
    setBGMVolume(music ? 100 : 0);
    const bool effects = getEffectSwitch();
    setEffectSwitch(effects);
    setEffectVolume(effects ? 100 : 0);
}

}  // namespace hall

/*
 * Plays music and effects through the audio engine, subject to two switches kept here as copies of
 * the GameHost settings. loadOptions refreshes the copies and saveOptions writes them back, along
 * with the language flag in the user defaults. Starting or resuming sound checks the switches,
 * while pausing and stopping work regardless.
 */
#include "lomj/utils/AudioModule.h"

#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "lomj/common/GameHost.h"
#include "lomj/models/core/GameDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaSession.h"
#include "native/PropertyData.h"
#include "native/RoomUser.h"

namespace lomj {

namespace {
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
}  // namespace

AudioModule::AudioModule()
    : _music_on(GameHost::instance().getBGMSwitch()), _effect_on(GameHost::instance().getEffectSwitch()) {}

// The options are read first so that the music test uses the current switch. Clearing the map
// forgets the old effect ids without stopping those effects.
void AudioModule::start() {
    loadOptions();
    if (!_music_on) stopMusic();
    _audioIdMap.clear();
}

void AudioModule::loadOptions() {
    _music_on = GameHost::instance().getBGMSwitch();
    _effect_on = GameHost::instance().getEffectSwitch();
    setIsLocalLangugage(engine::UserDefault::getInstance()->getBoolForKey("local_language", false));
}

void AudioModule::saveOptions() {
    GameHost::instance().setBGMSwitch(_music_on);
    GameHost::instance().setEffectSwitch(_effect_on);
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey("local_language", _local_language);
    store->flush();
}

void AudioModule::initGender(const std::shared_ptr<native::RoomUser>& user) {
    // A null user leaves the gender as it was.
    if (user) _gender = user->GetGender();
}

void AudioModule::saveGender() const {
    // Without a session nothing is sent, and the gender stays local.
    if (!native::thePlazaSession) return;
    native::PropertyData data;
    data.SetPropertyUint32(GameDefine::USER_ATTR_GENDER, static_cast<std::uint32_t>(_gender));
    native::thePlazaSession->SendModifyProfile(data);
}

void AudioModule::setMusicVolume(int v) { GameHost::instance().setBGMVolume(v); }
void AudioModule::setEffectVolume(int v) { GameHost::instance().setEffectVolume(v); }
int AudioModule::getMusicVolume() const {
    // Rounding keeps a product such as 28.9999 at 29, where a plain cast would give 28.
    return static_cast<int>(std::lround(audio().getBackgroundMusicVolume() * 100));
}
int AudioModule::getEffectVolume() const { return static_cast<int>(std::lround(audio().getEffectsVolume() * 100)); }

void AudioModule::playEffect(const std::string& path, bool overlap) {
    if (!_effect_on) return;
    if (!path.empty()) {
        auto it = _audioIdMap.find(path);
        // Only a repeat of the same path is cut off; different effects still mix.
        if (it != _audioIdMap.end() && !overlap) audio().stopEffect(it->second);
    }
    // The map keeps just the latest id of a path, so earlier overlapping plays can only be stopped
    // by stopAllEffects.
    _audioIdMap[path] = audio().playEffect(path, false);
}

void AudioModule::playMusic(const std::string& path, bool loop) {
    // A request made while music is off is dropped, not remembered, so it must be made again after
    // switching on.
    if (_music_on) audio().playBackgroundMusic(path, loop);
}

void AudioModule::pauseMusic() { audio().pauseBackgroundMusic(); }

void AudioModule::resumeMusic() {
    if (_music_on) audio().resumeBackgroundMusic();
}

void AudioModule::stopMusic() { audio().stopBackgroundMusic(); }
void AudioModule::stopAllEffects() { audio().stopAllEffects(); }

}  // namespace lomj

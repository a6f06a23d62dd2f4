#include "lomj/utils/AudioModule.h"

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"

namespace lomj {

namespace {
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
}  // namespace

void AudioModule::start() {
    loadOptions();
    if (!_music_on) stopMusic();
    _audioIdMap.clear();
}

void AudioModule::loadOptions() {
    setIsLocalLangugage(engine::UserDefault::getInstance()->getBoolForKey("local_language", false));
}

void AudioModule::saveOptions() {
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey("local_language", _local_language);
    store->flush();
}

void AudioModule::playEffect(const std::string& path, bool overlap) {
    if (!_effect_on) return;
    if (!path.empty()) {
        auto it = _audioIdMap.find(path);
        if (it != _audioIdMap.end() && !overlap) audio().stopEffect(it->second);
    }
    _audioIdMap[path] = audio().playEffect(path, false);
}

void AudioModule::playMusic(const std::string& path, bool loop) {
    if (_music_on) audio().playBackgroundMusic(path, loop);
}

void AudioModule::pauseMusic() { audio().pauseBackgroundMusic(); }

void AudioModule::resumeMusic() {
    if (_music_on) audio().resumeBackgroundMusic();
}

void AudioModule::stopMusic() { audio().stopBackgroundMusic(); }
void AudioModule::stopAllEffects() { audio().stopAllEffects(); }

}  // namespace lomj

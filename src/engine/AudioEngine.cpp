/*
 * Models playback as plain state plus a log of calls. Nearly all state changes go through methods
 * that also call record, so the log keeps their order, including calls that had no effect. Music
 * is a single path with its flags, while effects live in a map under ids counted up from 1.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// The instance is created on first use, by getInstance or by reset, whichever comes first.
std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> audio;
    return audio;
}

float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // NaN and negatives
    return std::min(v, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    auto& audio = slot();
    // The constructor is private, so std::make_unique could not reach it.
    if (!audio) audio.reset(new AudioEngine());
    return audio.get();
}

void AudioEngine::reset() {
    auto& audio = slot();
    // Assigning a fresh engine also sets the id counter back, so effect ids start from 1 again.
    if (audio)
        *audio = AudioEngine();  // in place: callers may hold the pointer
    else
        audio.reset(new AudioEngine());
}

void AudioEngine::record(std::string op, std::string path, bool loop, unsigned id) {
    calls_.push_back({std::move(op), std::move(path), loop, id});
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    preloaded_.insert(path);
    record("preloadMusic", path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playMusic", path, loop);
    music_ = path;
    musicLoop_ = loop;
    musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // The path is recorded and its preload mark erased before music_ is cleared, since both steps
    // read it.
    record("stopMusic", music_);
    if (releaseData) preloaded_.erase(music_);
    music_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic", music_);
    // On an empty channel the call is logged but no pause is set.
    if (!music_.empty()) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic", music_);
    musicPaused_ = false;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    record("setMusicVolume");
}

void AudioEngine::preloadEffect(const std::string& path) {
    preloaded_.insert(path);
    record("preloadEffect", path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    preloaded_.erase(path);
    record("unloadEffect", path);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned id = nextId_++;
    effects_[id] = {path, loop, false};
    record("playEffect", path, loop, id);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // An unknown id is still logged, with an empty path. The path of a known one is read before
    // the erase invalidates the iterator.
    auto it = effects_.find(id);
    record("stopEffect", it == effects_.end() ? std::string() : it->second.path, false, id);
    if (it != effects_.end()) effects_.erase(it);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", {}, false, id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", {}, false, id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

// Marks the effects present now; one started later begins unpaused.
void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, e] : effects_) e.paused = true;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : effects_) e.paused = false;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume");
}

// Paused effects count too, and the same file started twice counts as two.
int AudioEngine::countPlaying(const std::string& path) const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                          [&](const auto& e) { return e.second.path == path; }));
}

// Returns copies, so the result survives clearCalls and later recording.
std::vector<AudioEngine::Call> AudioEngine::callsOf(const std::string& op) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

}  // namespace engine

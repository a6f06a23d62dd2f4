#pragma once
// Audio without sound: one music channel (one piece at a time) and any
// number of effects, with volumes from 0 to 1. Nothing is decoded or played;
// every call is recorded and the state (what plays, paused, volumes) is kept
// so tests and the console driver can ask what the player would hear.
// A one-shot effect counts as playing until it is stopped.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    struct Call {
        std::string op;    // "playMusic", "stopMusic", "playEffect", "stopEffect", ...
        std::string path;  // file path, where the call has one
        bool loop = false;
        unsigned id = 0;   // effect id, where the call has one
    };
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    static AudioEngine* getInstance();
    // Silence, full volumes, nothing preloaded, no calls recorded.
    static void reset();

    // --- music channel -------------------------------------------------
    void preloadBackgroundMusic(const std::string& path);
    // Replaces whatever music plays.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a piece is on the channel and not paused.
    bool isBackgroundMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);
    // The piece on the channel ("" when none), whether it loops.
    const std::string& currentMusic() const { return music_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }

    // --- effects -------------------------------------------------------
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // Starts an effect; ids are never 0 and never reused within a run.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Effects started and not stopped, by id.
    const std::map<unsigned, Effect>& playingEffects() const { return effects_; }
    bool isEffectPlaying(unsigned id) const { return effects_.count(id) != 0; }
    // Number of started, unstopped effects of one file.
    int countPlaying(const std::string& path) const;
    bool isPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }

    // --- recording -----------------------------------------------------
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsOf(const std::string& op) const;
    void clearCalls() { calls_.clear(); }

private:
    AudioEngine() = default;
    void record(std::string op, std::string path = {}, bool loop = false, unsigned id = 0);

    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::map<unsigned, Effect> effects_;
    std::set<std::string> preloaded_;
    std::vector<Call> calls_;
};

}  // namespace engine

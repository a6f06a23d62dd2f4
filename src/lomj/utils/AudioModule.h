#pragma once
// The game's sound switches and effect player. The music and effect
// switches and the volumes are the hall's, reached through the game host
// (read at start, written back by saveOptions); the dialect switch is the
// game's own, stored as "local_language".
#include <map>
#include <memory>
#include <string>

namespace native {
class RoomUser;
}

namespace lomj {

class AudioModule {
public:
    // The switches start as the hall's, so a sound played before start()
    // already obeys them.
    AudioModule();
    virtual ~AudioModule() = default;

    void start();
    void loadOptions();
    void saveOptions();

    // The voice gender: the player's own at start, changed in the settings
    // and sent to the server as his profile gender.
    void initGender(const std::shared_ptr<native::RoomUser>& user);
    void setGender(int g) { _gender = g; }
    int getGender() const { return _gender; }
    void saveGender() const;

    // Stops the effect started earlier from the same path unless `overlap`.
    void playEffect(const std::string& path, bool overlap = false);
    void playMusic(const std::string& path, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void stopAllEffects();

    void setMusicOn(bool on) { _music_on = on; }
    bool getMusicOn() const { return _music_on; }
    void setEffectOn(bool on) { _effect_on = on; }
    bool getEffectOn() const { return _effect_on; }
    // 0 to 100, stored and applied by the hall; read back from the engine.
    void setMusicVolume(int v);
    void setEffectVolume(int v);
    int getMusicVolume() const;
    int getEffectVolume() const;
    virtual void setIsLocalLangugage(bool on) { _local_language = on; }
    bool getIsLocalLanguage() const { return _local_language; }

protected:
    bool _music_on = true;
    bool _effect_on = true;
    bool _local_language = false;
    int _gender = 0;
    std::map<std::string, unsigned> _audioIdMap;
};

}  // namespace lomj

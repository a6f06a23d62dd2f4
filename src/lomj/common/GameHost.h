#pragma once
// What the game needs of the hall it runs in, beyond the native core: the
// hall's music and effect switches and volumes (shared, so a change made in
// the game holds in the hall and the other way round) and the phone's
// position. The game links below the hall, so the app installs an adapter
// over the hall's audio manager and phone bridge. Until it does, a stand-in
// keeps the switches in memory (on), applies volumes to the engine, and
// knows no position (0, 0).
#include <memory>

namespace lomj {

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual bool getBGMSwitch() = 0;
    virtual void setBGMSwitch(bool on) = 0;
    virtual bool getEffectSwitch() = 0;
    virtual void setEffectSwitch(bool on) = 0;
    // 0 to 100; the host stores and applies them.
    virtual void setBGMVolume(int percent) = 0;
    virtual void setEffectVolume(int percent) = 0;
    // Degrees; 0 when the phone has no position.
    virtual double getLatitude() = 0;
    virtual double getLongitude() = 0;

    // The installed host, or the stand-in.
    static GameHost& instance();
    // Null puts the stand-in back (with its switches on again).
    static void install(std::shared_ptr<GameHost> host);
};

}  // namespace lomj

#pragma once
// A game host that plays the hall's side: its switches, the volumes it was
// given and a fixed phone position.
#include "lomj/common/GameHost.h"

namespace game_host_test {

class RecordingGameHost : public lomj::GameHost {
public:
    bool getBGMSwitch() override { return music; }
    void setBGMSwitch(bool on) override { music = on; }
    bool getEffectSwitch() override { return effects; }
    void setEffectSwitch(bool on) override { effects = on; }
    void setBGMVolume(int percent) override { musicVolume = percent; }
    void setEffectVolume(int percent) override { effectVolume = percent; }
    double getLatitude() override { return latitude; }
    double getLongitude() override { return longitude; }

    bool music = true;
    bool effects = true;
    int musicVolume = -1;
    int effectVolume = -1;
    double latitude = 30.5;
    double longitude = 114.25;
};

}  // namespace game_host_test

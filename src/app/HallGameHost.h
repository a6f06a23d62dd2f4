#pragma once
// The game's view of the hall it runs in: the hall's shared music and
// effect switches and volumes, and the phone's position from the phone
// bridge. Installed at start-up; each call reads the hall's objects of the
// moment, so a hall rebuilt by a new start is the one the game sees.
#include "lomj/common/GameHost.h"

namespace app {

class HallGameHost : public lomj::GameHost {
public:
    bool getBGMSwitch() override;
    void setBGMSwitch(bool on) override;
    bool getEffectSwitch() override;
    void setEffectSwitch(bool on) override;
    void setBGMVolume(int percent) override;
    void setEffectVolume(int percent) override;
    double getLatitude() override;
    double getLongitude() override;
};

}  // namespace app

/*
 * Keeps one process-wide host slot that instance() reads and install() replaces. An empty slot is
 * filled with a StandInHost on the next instance() call, so callers always get a usable object.
 */
#include "lomj/common/GameHost.h"

#include <algorithm>

#include "engine/AudioEngine.h"

namespace lomj {
namespace {

// Used while no app adapter is installed (tools, tests of the game alone).
class StandInHost : public GameHost {
public:
    bool getBGMSwitch() override { return music_; }
    void setBGMSwitch(bool on) override { music_ = on; }
    bool getEffectSwitch() override { return effects_; }
    void setEffectSwitch(bool on) override { effects_ = on; }
    void setBGMVolume(int percent) override {
        // Percent becomes the engine's 0 to 1 scale after clamping: 50 gives 0.5, 150 gives 1.0.
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(std::clamp(percent, 0, 100) / 100.0f);
    }
    void setEffectVolume(int percent) override {
        engine::AudioEngine::getInstance()->setEffectsVolume(std::clamp(percent, 0, 100) / 100.0f);
    }
    double getLatitude() override { return 0; }
    double getLongitude() override { return 0; }

private:
    bool music_ = true;
    bool effects_ = true;
};

std::shared_ptr<GameHost>& installed() {
    static std::shared_ptr<GameHost> host;
    return host;
}

}  // namespace

// The slot owns the host, so a reference kept across install() may dangle; ask again instead.
GameHost& GameHost::instance() {
    auto& host = installed();
    if (!host) host = std::make_shared<StandInHost>();
    return *host;
}

void GameHost::install(std::shared_ptr<GameHost> host) { installed() = std::move(host); }

}  // namespace lomj

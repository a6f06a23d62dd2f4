#pragma once
// The lobby after login: the player's name and wealth. Each time it is
// shown it starts the daily pop-up chain and the store-rating check.
#include <memory>

#include "engine/Scene.h"

namespace engine {
class Text;
}

namespace hall {

class HallScene : public engine::Scene {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.HallScene";

    static std::shared_ptr<HallScene> create();
    static void registerScreen();

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void build();
    void showPlayer();

    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> wealth_;
};

}  // namespace hall

#include "hall/ui/LoadingScene.h"

#include "hall/ScreenRegistry.h"

namespace hall {

std::shared_ptr<LoadingScene> LoadingScene::create() { return std::make_shared<LoadingScene>(); }

void LoadingScene::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

}  // namespace hall

#pragma once
// An empty scene: kept so that its module path names a scene, though the
// hall never shows it.
#include <memory>

#include "engine/Scene.h"

namespace hall {

class LoadingScene : public engine::Scene {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.LoadingScene";

    static std::shared_ptr<LoadingScene> create();
    static void registerScreen();
    std::string getKind() const override { return "LoadingScene"; }
};

}  // namespace hall

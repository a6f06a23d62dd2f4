/*
 * Gives each new scene the director's window size, read once at construction.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() {
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine

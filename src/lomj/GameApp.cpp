/*
 * Starts a run of the game: main sets the search paths and frame rate, lets go of the previous
 * run's object, builds a new one and has it show the scene. The constructor clears caches and
 * module state, so this happens before the scene layer is built.
 */
#include "lomj/GameApp.h"

#include <exception>

#include "engine/AnimationCache.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TransitionScene.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/views/chat/ChatConfig.h"

namespace lomj {
namespace {
// A function-local static is built on first use, so a factory can be registered during static
// initialisation in whatever order.
GameApp::SceneFactory& sceneFactory() {
    static GameApp::SceneFactory f;
    return f;
}
}  // namespace

Tazu& tazu() {
    static Tazu t;
    return t;
}

void GameApp::setSceneFactory(SceneFactory factory) { sceneFactory() = std::move(factory); }

GameApp::GameApp() {
    clearCache();
    clearLoadedModules();
}

void GameApp::clearCache() {
    engine::ArmatureDataManager::getInstance().removeArmatureFileInfo("lomj/animation/lodingMatchTable.json");
    engine::AnimationCache::destroyInstance();
    // Frames go before textures, because a texture still held by a frame would count as used.
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void GameApp::clearLoadedModules() {
    GameLogic::resetInstance();
    GameDefine::resetGameConf();
    ChatConfig::resetCommonStr();
}

void GameApp::showScene() {
    auto scene = engine::Scene::create();
    // A missing factory and one that returns null both lead to the empty layer.
    std::shared_ptr<engine::Node> layer = sceneFactory() ? sceneFactory()() : nullptr;
    if (!layer) layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Director::getInstance()->replaceScene(engine::TransitionMoveInB::create(0.3, scene));
}

void main() {
    auto& files = engine::FileUtils::instance();
    files.setPopupNotify(false);
    std::string writable = files.getWritablePath();
    // "/data/app" becomes "/data/app/", so the folder name below joins correctly; an empty path
    // stays empty.
    if (!writable.empty() && writable.back() != '/') writable += '/';
    files.addSearchPath(writable + "lomj-script/src/");
    files.addSearchPath(writable + "lomj-script/res/");
    files.addSearchPath("lomj-script/src/");
    files.addSearchPath("lomj-script/res/");
    try {
        engine::Director::getInstance()->setAnimationInterval(1.0 / 30.0);
        // If the constructor throws, the slot stays empty and does not point to the old run.
        tazu().gameInstance.reset();
        auto app = std::make_shared<GameApp>();
        // The slot is filled before showScene so that the factory's code can find the new object.
        tazu().gameInstance = app;
        app->showScene();
    } catch (const std::exception& e) {
        engine::Log::line(std::string("game start failed: ") + e.what());
    }
}

}  // namespace lomj

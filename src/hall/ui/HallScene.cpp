#include "hall/ui/HallScene.h"

#include "engine/Director.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"

#include <string>

namespace hall {

std::shared_ptr<HallScene> HallScene::create() {
    auto scene = std::make_shared<HallScene>();
    scene->setName("HallScene");
    scene->build();
    return scene;
}

void HallScene::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

void HallScene::build() {
    const auto size = engine::Director::getInstance()->getVisibleSize();
    name_ = engine::Text::create("", "", 32);
    name_->setName("Text_NickName");
    name_->setPosition(200, size.height - 60);
    addChild(name_);
    wealth_ = engine::Text::create("", "", 32);
    wealth_->setName("Text_Wealth");
    wealth_->setPosition(500, size.height - 60);
    addChild(wealth_);
}

void HallScene::showPlayer() {
    if (!native::theMyself) return;
    name_->setString(native::theMyself->GetNickname());
    wealth_->setString(std::to_string(native::theMyself->GetWealth()));
}

void HallScene::onEnter() {
    engine::Scene::onEnter();
    showPlayer();
    if (theHallEventMgr)
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_UPDATE, getLifetimeToken(),
                                           [this](const HubArgs&) { showPlayer(); });
}

void HallScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    if (!theHallEventMgr) return;
    if (!theConfigMgr || !theConfigMgr->IsOnlyGame()) theHallEventMgr->PopUpEvent();
    theHallEventMgr->checkStoreRating();
}

void HallScene::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    engine::Scene::onExit();
}

}  // namespace hall

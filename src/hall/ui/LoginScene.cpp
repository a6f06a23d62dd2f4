#include "hall/ui/LoginScene.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Platform.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/ConfigMgr.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"

namespace hall {

std::shared_ptr<LoginScene> LoginScene::create(bool switchAccount) {
    auto scene = std::make_shared<LoginScene>();
    scene->switchAccount_ = switchAccount;
    scene->setName("LoginScene");
    scene->build();
    return scene;
}

void LoginScene::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        return create(!args.empty() && args[0].toBool(false));
    });
}

void LoginScene::build() {
    const auto size = engine::Director::getInstance()->getVisibleSize();
    auto title = engine::Text::create("Tazu", "", 48);
    title->setName("Text_Title");
    title->setPosition(size.width / 2, size.height * 0.7f);
    addChild(title);

    auto guest = engine::Button::create();
    guest->setName("Button_Guest");
    guest->setTitleText("Guest login");
    guest->setContentSize({240, 80});
    guest->setAnchorPoint({0.5f, 0.5f});
    guest->setPosition(size.width / 2, size.height * 0.35f);
    guest->addClickEventListener([this](engine::Widget*) { loginAsGuest(); });
    addChild(guest);
}

void LoginScene::onEnter() {
    engine::Scene::onEnter();
    if (theHallEventMgr)
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_SUCCESS, getLifetimeToken(),
                                           [this](const HubArgs&) { onLoginSuccess(); });
}

void LoginScene::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    engine::Scene::onExit();
}

void LoginScene::loginAsGuest() {
    auto* controller = native::thePlazaController;
    if (!controller) return;
    auto* store = engine::UserDefault::getInstance();
    std::string serial = store->getStringForKey(UserDefaultKeys::GUEST_SERIAL, "");
    if (serial.empty()) {
        serial = controller->getSerialId(engine::Platform::instance().getDeviceId());
        store->setStringForKey(UserDefaultKeys::GUEST_SERIAL, serial);
        store->flush();
    }
    controller->setLoginType(native::GlobalDef::LOGIN_T_GUEST);
    controller->setGuestSerialId(serial);
    controller->connectPlaza();
}

void LoginScene::onLoginSuccess() {
    int behave = native::UI_BEHAVE_DEFAULT;
    if (native::theConfigMgr)
        behave = static_cast<int>(native::theConfigMgr->GetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE));
    bool gameBox = behave == native::UI_BEHAVE_GAMEBOX;
    if (behave == native::UI_BEHAVE_SCRIPT && theConfigMgr) gameBox = theConfigMgr->_lastHallScene == GAME_BOX_HALL_SCENE;
    auto& registry = ScreenRegistry::instance();
    auto next = gameBox ? registry.create(HallEventAdapters::kGameBoxHallScene) : nullptr;
    if (!next) next = registry.create(HallEventAdapters::kHallScene);
    if (auto scene = std::dynamic_pointer_cast<engine::Scene>(next)) engine::Director::getInstance()->replaceScene(scene);
}

}  // namespace hall

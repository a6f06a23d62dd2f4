#include "hall/ui/LoginScene.h"

#include <cmath>
#include <cstdlib>
#include <cctype>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Timeline.h"
#include "engine/UserDefault.h"
#include "engine/WallClock.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/config/UserDefaultKeys.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/core/TazuClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventAdapters.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/ModalListeners.h"
#include "hall/ui/ToastLayer.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using GD = ServiceString::GlobalDef;

LoginScene::ProcessExit& processExit() {
    static LoginScene::ProcessExit exit = [](int code) { std::exit(code); };
    return exit;
}

bool boolConfig(int id) { return theConfigMgr && theConfigMgr->GetBoolConfig(id); }
bool switchOption(std::uint64_t bit) { return theConfigMgr && theConfigMgr->HasSwitchOption(bit); }
bool onWindows() { return engine::Platform::instance().isWindows(); }
bool fileExists(const std::string& path) { return engine::FileUtils::instance().isFileExist(path); }

template <class T>
std::shared_ptr<T> seek(const std::shared_ptr<engine::Node>& root, const std::string& name) {
    return std::dynamic_pointer_cast<T>(GameClientLibUtil::seekChildByName(root, name));
}

void playClick() {
    if (theAudioMgr) theAudioMgr->playClick();
}

// The plug-in's own login screen may never answer: the wait can be cancelled
// and ends by itself after a while.
void showPluginWait() { native::WaitingLayer::show(true, true, LoginScene::kPluginLoginWaitSeconds, {}); }

}  // namespace

std::shared_ptr<LoginScene> LoginScene::create(bool switchAccount) {
    auto scene = std::make_shared<LoginScene>();
    scene->_isSwithAccount = switchAccount;
    scene->setName("LoginScene");
    scene->loadUI();
    return scene;
}

void LoginScene::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        return create(!args.empty() && args[0].toBool(false));
    });
}

void LoginScene::setProcessExit(ProcessExit exit) {
    processExit() = exit ? std::move(exit) : [](int code) { std::exit(code); };
}

std::shared_ptr<native::UserPlugin> LoginScene::userPlugin() {
    auto* agent = native::AgentManager::getInstance();
    return agent ? agent->getUserPlugin() : nullptr;
}

void LoginScene::useImageIfExists(engine::Button* button, const std::string& path) {
    if (!button || !fileExists(path)) return;
    button->loadTextureNormal(path);
    button->ignoreContentAdaptWithSize(true);
}

// --- construction -------------------------------------------------------------

void LoginScene::loadUI() {
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("LoginScene: layout " + std::string(kLayout) + " missing; the scene stays empty");
        root_ = engine::Node::create();
    }
    root_->setContentSize(getContentSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    loadBackground();
    bindButtons();
    showSuspendImg();
    showVersions();
    if (auto service = seek<engine::Button>(root_, "service_btn")) {
        service->setVisible(!switchOption(HallConstants::SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE));
        std::weak_ptr<LoginScene> weak = std::static_pointer_cast<LoginScene>(shared_from_this());
        service->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->onServiceBtnClicked();
        });
    }
    bindAgreementBar();

    auto [touch, keys] = ModalListeners::attach(
        this, [](engine::Touch*, engine::Event*) {},
        [this](engine::Event* event) { onKeyBack(event); });
    touch_ = touch;
    keys_ = keys;
}

void LoginScene::loadBackground() {
    auto animated = GameClientLibUtil::seekChildByName(root_, "bg_ani");
    auto still = seek<engine::ImageView>(root_, "bg_img");
    if (boolConfig(native::CONFIG_BOOL_SHOW_ANIMATION) && animated) {
        if (auto timeline = std::dynamic_pointer_cast<engine::Timeline>(animated->getActionByTag(animated->getTag()))) {
            timeline->setTimeSpeed(0.5f);
            timeline->gotoFrameAndPlay(0, true);
        }
        return;
    }
    if (animated) animated->setVisible(false);
    if (still) {
        still->setVisible(true);
        if (fileExists(kBackground)) still->loadTexture(kBackground);
    }
}

void LoginScene::bindButtons() {
    std::weak_ptr<LoginScene> weak = std::static_pointer_cast<LoginScene>(shared_from_this());
    auto bind = [&](const char* name, const char* image, void (LoginScene::*handler)()) {
        auto button = seek<engine::Button>(root_, name);
        if (!button) {
            engine::Log::line(std::string("LoginScene: layout has no ") + name);
            return button;
        }
        button->setVisible(false);
        button->addTouchEventListener([weak, handler](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) ((*self).*handler)();
        });
        if (image) useImageIfExists(button.get(), image);
        return button;
    };
    _accountLoginBtn = bind("account_login_btn", kAccountImage, &LoginScene::onAccountLoginBtnClick);
    _guestLoginBtn = bind("guest_login_btn", kGuestImage, &LoginScene::onGuestLoginBtnClick);
    _3rdLoginBtn = bind("3rd_login_btn", nullptr, &LoginScene::on3rdLoginBtnClick);
}

void LoginScene::showSuspendImg() {
    if (!_3rdLoginBtn || switchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE) ||
        !switchOption(HallConstants::SWITCH_OPT_3RD_LOGIN_PRESENT))
        return;
    auto badge = engine::Sprite::create(kPresentImage);
    badge->setName("register_present_img");
    const auto size = _3rdLoginBtn->getContentSize();
    badge->setPosition(size.width, size.height);
    _3rdLoginBtn->addChild(badge);
    // Five wobbles, then a pause, for ever.
    std::vector<std::shared_ptr<engine::FiniteTimeAction>> steps;
    for (int i = 0; i < 5; ++i) {
        steps.push_back(engine::RotateTo::create(0.3, 10));
        steps.push_back(engine::RotateTo::create(0.3, 0));
    }
    steps.push_back(engine::DelayTime::create(2));
    badge->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

void LoginScene::showVersions() {
    if (auto app = seek<engine::Text>(root_, "app_version_text")) {
        std::string version = native::theAppDelegateBase ? native::theAppDelegateBase->getVersion() : "";
        app->setString(onWindows() ? kWindowsAppVersion : "App v" + version);
    }
    if (auto res = seek<engine::Text>(root_, "res_version_text")) {
        std::string version;
        if (native::thePlazaController)
            if (auto info = native::thePlazaController->getPlazaAppInfo()) version = info->GetAppVersion();
        res->setString("Res v" + version);
    }
}

void LoginScene::bindAgreementBar() {
    auto bar = GameClientLibUtil::seekChildByName(root_, "bottom_bg");
    _checkAgreement = GameClientLibUtil::seekChildByName(root_, "check_img");
    if (_checkAgreement)
        _checkAgreement->setVisible(
            engine::UserDefault::getInstance()->getBoolForKey(UserDefaultKeys::IS_AGREED, false));
    if (!bar) return;
    if (switchOption(HallConstants::SWITCH_OPT_CHANNEL_HIDE)) bar->setVisible(false);
    std::weak_ptr<LoginScene> weak = std::static_pointer_cast<LoginScene>(shared_from_this());
    auto onTap = [&](const char* name, void (LoginScene::*handler)()) {
        auto widget = seek<engine::Widget>(bar, name);
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addClickEventListener([weak, handler](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*handler)();
        });
    };
    onTap("tip_2", &LoginScene::showUserAgreement);
    onTap("tip_1", &LoginScene::onAgreedLabelClicked);
    onTap("check_img", &LoginScene::onAgreedLabelClicked);
}

// --- lifecycle ----------------------------------------------------------------

void LoginScene::onEnter() {
    engine::Scene::onEnter();
    if (!theHallEventMgr) return;
    auto owner = getLifetimeToken();
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_SUCCESS, owner,
                                       [this](const HubArgs&) { onLoginSuccess(); });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_GUEST_REGISTER, owner, [this](const HubArgs& args) {
        onGuestRegistCallback(!args.empty() && args[0].toBool(false), args.size() > 1 ? args[1].toJson() : nullptr);
    });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_AGREED_AGREEMENT, owner,
                                       [this](const HubArgs&) { onUserAgreedAgreement(); });
}

void LoginScene::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    engine::Scene::onExit();
}

void LoginScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    _isChannelLogin = false;
    _has3rdLogin = false;
    if (runDesktopEdition()) return;
    if (!readLoginPlugin()) return;
    reformatLoginBtn(loginButtonCount());
    if (_isSwithAccount) return;
    if (!boolConfig(native::CONFIG_BOOL_SHOW_LOGIN) && !autoLogin()) return;
    if (native::thePlazaController) native::thePlazaController->setUserInfoForPlugin();
}

// The Jiv desktop edition logs in only with the user the desktop lobby handed
// over. True when the entry ends here.
bool LoginScene::runDesktopEdition() {
    if (!onWindows() || !theConfigMgr || !theConfigMgr->isJivClient()) return false;
    auto* controller = native::thePlazaController;
    if (controller && controller->getUserId() > 0) {
        native::WaitingLayer::show(true, true, 0, {});
        if (native::theAppDelegateBase) native::theAppDelegateBase->login();
        controller->connectPlaza();
    } else {
        native::MessageBoxLayer::show(ClientString::STRING_START_FROM_PLAZA, HallConstants::MSGBOX_TYPE_OK,
                                      [](native::MessageBoxLayer*) { processExit()(0); });
    }
    return true;
}

// Reads what the login plug-in offers. False when the channel login takes
// over (the entry then ends).
bool LoginScene::readLoginPlugin() {
    if (onWindows()) return true;
    auto plugin = userPlugin();
    if (!plugin) return true;
    if (engine::Platform::instance().isAndroid() && native::Capabilities::has("isFunctionSupported") &&
        !plugin->isFunctionSupported("isThirdLogin")) {
        _isChannelLogin = true;
        centerLoginBtn();
        return false;
    }
    _has3rdLogin = plugin->callBoolFuncWithParam("isThirdLogin", nullptr);
    std::string image = "plugins/" + plugin->getPluginName() + "/user_btn.png";
    useImageIfExists(_3rdLoginBtn.get(), image);
    return true;
}

int LoginScene::loginButtonCount() const {
    int n = 0;
    if (boolConfig(native::CONFIG_BOOL_SHOW_LOGIN_BTN)) ++n;
    if (_has3rdLogin && boolConfig(native::CONFIG_BOOL_SHOW_WECHAT)) ++n;
    if (boolConfig(native::CONFIG_BOOL_SHOW_GUEST) && !boolConfig(native::CONFIG_BOOL_GOVEXAMINE)) ++n;
    return n;
}

bool LoginScene::accountButtonHasPage() const {
    return !(switchOption(HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE) &&
             switchOption(HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE));
}

void LoginScene::reformatLoginBtn(int n) {
    if (n <= 0) {
        if (_accountLoginBtn) _accountLoginBtn->setVisible(true);
        return;
    }
    const float y = _accountLoginBtn ? _accountLoginBtn->getPositionY() : 0;
    const float step = std::floor(getContentSize().width / (2.0f * n));
    int column = 0;
    // Each counted button takes the next column; one counted but not shown
    // leaves its column empty.
    auto place = [&](const std::shared_ptr<engine::Button>& button, bool counts, bool shows) {
        if (!counts || column >= n) {
            if (button) button->setVisible(false);
            return;
        }
        ++column;
        if (!button) return;
        button->setVisible(shows);
        if (shows) button->setPosition((2 * column - 1) * step, y);
    };
    const bool guest = boolConfig(native::CONFIG_BOOL_SHOW_GUEST) && !boolConfig(native::CONFIG_BOOL_GOVEXAMINE);
    const bool account = boolConfig(native::CONFIG_BOOL_SHOW_LOGIN_BTN);
    const bool third = _has3rdLogin && boolConfig(native::CONFIG_BOOL_SHOW_WECHAT);
    place(_guestLoginBtn, guest, guest);
    place(_accountLoginBtn, account, account && accountButtonHasPage());
    place(_3rdLoginBtn, third, third && !onWindows() && userPlugin());
}

void LoginScene::centerLoginBtn() {
    if (_accountLoginBtn) {
        _accountLoginBtn->setVisible(true);
        _accountLoginBtn->setPositionX(std::floor(getContentSize().width / 2));
    }
    if (_guestLoginBtn) _guestLoginBtn->setVisible(false);
}

// --- automatic login ---------------------------------------------------------------

// True when the entry goes on to hand the account to the plug-in.
bool LoginScene::autoLogin() {
    if (!checkUserAgreed()) return false;
    auto* config = native::theConfigMgr;
    auto last = config ? config->GetLastLoginAccount() : std::nullopt;
    if (_has3rdLogin && last && last->loginType == GD::LOGIN_T_THIRD_PLATFORM && !last->accessToken.empty()) {
        on3rdLoginBtnClick();
        return false;
    }
    if (autoLoginWithMobileToken()) return false;
    if (config && !config->GetAccountList().empty()) switchToHallScene();
    return true;
}

// The last login was by mobile token and that token is still the one saved
// for the last mobile number: log in with it.
bool LoginScene::autoLoginWithMobileToken() {
    auto* config = native::theConfigMgr;
    auto* controller = native::thePlazaController;
    auto last = config ? config->GetLastLoginAccount() : std::nullopt;
    if (!controller || !last || last->loginType != GD::LOGIN_T_MOBILE || last->accessToken.empty()) return false;
    auto* store = engine::UserDefault::getInstance();
    if (store->getIntegerForKey(UserDefaultKeys::MOBILE_COUNT, 0) <= 0) return false;
    const std::string slot = std::to_string(store->getIntegerForKey(UserDefaultKeys::LAST_MOBILE_LOGIN, 1));
    const std::string number = store->getStringForKey((UserDefaultKeys::MOBILE_PREFIX + slot).c_str(), "");
    if (number.empty()) return false;
    const std::string token = store->getStringForKey((UserDefaultKeys::MOBILE_TOKEN_PREFIX + slot).c_str(), "");
    if (token != last->accessToken) return false;
    controller->setLoginType(GD::LOGIN_T_MOBILE);
    controller->setUserId(last->userId);
    controller->setAccessToken(last->accessToken);
    controller->setLoginMobilephoneNum(number);
    switchToHallScene();
    return true;
}

// Logs in with the saved account (the lobby picks it); the scene changes only
// on the login's success.
void LoginScene::switchToHallScene() {
    if (native::thePlazaController) native::thePlazaController->loginPlaza(false);
}

// --- agreement -------------------------------------------------------------------

bool LoginScene::isAgreementTicked() const { return _checkAgreement && _checkAgreement->isVisible(); }

bool LoginScene::checkUserAgreed() {
    auto* store = engine::UserDefault::getInstance();
    if (!switchOption(HallConstants::SWITCH_OPT_CHANNEL_HIDE) && !isAgreementTicked()) {
        ToastLayer::show(std::string(ClientString::STRING_MUST_CHECK_AGREEMENT_FIST));
        showUserAgreement();
        store->setBoolForKey(UserDefaultKeys::IS_AGREED, false);
        store->flush();
        return false;
    }
    store->setBoolForKey(UserDefaultKeys::IS_AGREED, true);
    store->flush();
    return true;
}

void LoginScene::onAgreedLabelClicked() {
    if (_checkAgreement) _checkAgreement->setVisible(!_checkAgreement->isVisible());
}

void LoginScene::onUserAgreedAgreement() {
    if (_checkAgreement) _checkAgreement->setVisible(true);
}

void LoginScene::showUserAgreement() {
    auto running = engine::Director::getInstance()->getRunningScene();
    auto dialog = ScreenRegistry::instance().create(kAgreementLayer);
    if (dialog) (running ? running.get() : static_cast<engine::Node*>(this))->addChild(dialog);
}

// --- guest ---------------------------------------------------------------------------

void LoginScene::onGuestLoginBtnClick() {
    if (!checkUserAgreed()) return;
    playClick();
    logEvent(ANALYTICS_EVENT_ID_GUEST_LOGIN_BTN_CLICKED);
    const std::string serial = engine::UserDefault::getInstance()->getStringForKey(HallConstants::KEY_GUEST_SERIAL, "");
    if (serial.empty() && !switchOption(HallConstants::SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE)) {
        std::weak_ptr<LoginScene> weak = std::static_pointer_cast<LoginScene>(shared_from_this());
        native::MessageBoxLayer::show(ClientString::STRING_FIRST_GUEST_LOGIN_TIP, HallConstants::MSGBOX_TYPE_OK,
                                      [weak, serial](native::MessageBoxLayer* box) {
                                          auto self = weak.lock();
                                          if (self && box->getResult() == HallConstants::MSGBOX_RESULT_OK)
                                              self->guestLogin(serial);
                                      });
        return;
    }
    guestLogin(serial);
}

void LoginScene::guestLogin(const std::string& serial) {
    if (!serial.empty()) {
        if (theTazuClientLogic) theTazuClientLogic->guestLoginPlaza(serial, true);
        return;
    }
    if (theHallDataMgr && theHallDataMgr->accountList.is_array() && !theHallDataMgr->accountList.empty()) {
        guestChoiceLogin();
        return;
    }
    registerDevice();
}

void LoginScene::registerDevice() {
    native::WaitingLayer::show(true);
    if (!theTazuApiRequest) {
        engine::Log::line("LoginScene: no web API; the device cannot be registered");
        native::WaitingLayer::show(false);
        ToastLayer::show(std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED));
        return;
    }
    theTazuApiRequest->requestGuestRegister(guestClientKey());
}

// The device's ids, comma separated: the device id, the serial derived from
// the MAC address when it differs, and on one Android build two more serials.
std::string LoginScene::guestClientKey() const {
    auto* controller = native::thePlazaController;
    const std::string device = native::theAppDelegateBase ? native::theAppDelegateBase->getDeviceId() : "";
    const std::string mac = theTazuAppHelper ? theTazuAppHelper->getMacAddress() : "";
    const std::string serial = controller ? controller->getSerialId(mac) : "";
    std::string key = device;
    if (serial != device) key += "," + serial;
    if (engine::Platform::instance().isAndroid() && theConfigMgr && theConfigMgr->GetAppId() == kMultiSerialAppId &&
        controller) {
        std::string upper = mac;
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string mac2 = theTazuAppHelper ? theTazuAppHelper->getMacAddress2() : "";
        key += "," + controller->getSerialId(upper) + "," + controller->getSerialId(mac2);
    }
    return key;
}

void LoginScene::onGuestRegistCallback(bool success, const nlohmann::json& answer) {
    native::WaitingLayer::show(false);
    const bool isRecord = answer.is_object();
    if (success && TazuApiRequest::isSuccess(answer)) {
        auto accounts = answer.find("UserInfos");
        if (accounts != answer.end() && accounts->is_array() && !accounts->empty()) {
            if (theHallDataMgr) theHallDataMgr->accountList = *accounts;
            guestChoiceLogin();
            return;
        }
        if (answer.contains("UserId") && !answer["UserId"].is_null()) {
            const std::string device = native::theAppDelegateBase ? native::theAppDelegateBase->getDeviceId() : "";
            if (theTazuClientLogic) theTazuClientLogic->guestLoginPlaza(device, false);
            return;
        }
        ToastLayer::show(std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED));
        return;
    }
    std::string message;
    if (isRecord) {
        auto it = answer.find("Message");
        if (it != answer.end() && it->is_string()) message = it->get<std::string>();
    }
    ToastLayer::show(message.empty() ? std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED) : message);
}

void LoginScene::guestChoiceLogin() {
    if (!theHallDataMgr || !theHallDataMgr->accountList.is_array()) return;
    const auto& accounts = theHallDataMgr->accountList;
    if (accounts.size() > 1) {
        addScreen(kAccountListLayer);
        return;
    }
    if (accounts.size() == 1) {
        const auto& first = accounts[0];
        std::string serial;
        if (first.is_object()) {
            auto it = first.find("SerialId");
            if (it != first.end() && it->is_string()) serial = it->get<std::string>();
        }
        if (serial.empty()) {
            engine::Log::line("LoginScene: the only guest account has no serial");
            ToastLayer::show(std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED));
            return;
        }
        if (theTazuClientLogic) theTazuClientLogic->guestLoginPlaza(serial, false);
    }
}

// --- account and outside platform ---------------------------------------------------

void LoginScene::onAccountLoginBtnClick() {
    if (!checkUserAgreed()) return;
    playClick();
    logEvent(ANALYTICS_EVENT_ID_ACCOUNT_LOGIN_BTN_CLICKED);
    if (!onWindows() && _isChannelLogin && userPlugin()) {
        loginWithPlugin();
        return;
    }
    if (onWindows() && theConfigMgr && theConfigMgr->isVelkClient()) {
        if (native::theAppDelegateBase) native::theAppDelegateBase->openWebDlg("", native::WUIWEBDLG_TYPE_LOGIN);
        return;
    }
    addScreen(kLoginLayer);
}

void LoginScene::on3rdLoginBtnClick() {
    if (!checkUserAgreed()) return;
    playClick();
    logEvent(ANALYTICS_EVENT_ID_WECHAT_LOGIN_BTN_CLICKED);
    auto* controller = native::thePlazaController;
    if (onWindows() || !userPlugin() || !controller) return;
    controller->setLoginType(GD::LOGIN_T_THIRD_PLATFORM);
    auto saved = native::theConfigMgr ? native::theConfigMgr->GetLastLoginAccountByType(GD::LOGIN_T_THIRD_PLATFORM)
                                      : std::nullopt;
    if (saved) {
        // The token holds up to and including its expiry second.
        const long long expiry = std::atoll(controller->formatTimeToString(saved->tokenExpireTime).c_str());
        if (expiry >= engine::WallClock::instance().nowSeconds()) {
            controller->setThirdPlatform(saved->userId, saved->thirdPlatformId, saved->accessToken,
                                         !saved->bankPasswd.empty());
            controller->connectPlaza();
            return;
        }
    }
    loginWithPlugin();
}

void LoginScene::loginWithPlugin() {
    auto plugin = userPlugin();
    if (!plugin) return;
    if (plugin->isLoggedIn()) {
        if (native::theAppDelegateBase) native::theAppDelegateBase->thirdPlatformLogin();
        return;
    }
    showPluginWait();
    plugin->login();
}

// --- service, back key, after login ---------------------------------------------------

void LoginScene::onServiceBtnClicked() {
    logEvent(ANALYTICS_EVENT_ID_SERVICE);
    playClick();
    if (!onWindows()) {
        auto* agent = native::AgentManager::getInstance();
        if (auto service = agent ? agent->getServicePlugin() : nullptr) service->start();
        return;
    }
    if (native::theAppDelegateBase && theConfigMgr)
        native::theAppDelegateBase->openWebDlg(theConfigMgr->GetUrl(native::CONFIG_URL_CUSTOMER_SERVICE, true),
                                               native::WUIWEBDLG_TYPE_NONE);
}

void LoginScene::onKeyBack(engine::Event* event) {
    playClick();
    if (event) event->stopPropagation();
    auto& platform = engine::Platform::instance();
    if (platform.isAndroid() || platform.isWindows()) logEvent(ANALYTICS_EVENT_ID_CLOSE);
    if (native::theAppDelegateBase) native::theAppDelegateBase->tryClose();
}

void LoginScene::onLoginSuccess() {
    if (!theConfigMgr) return;
    const auto behave = theConfigMgr->GetUInt32Config(native::CONFIG_UINT32_UI_BEHAVE);
    bool gameBox = false;
    if (behave == native::UI_BEHAVE_GAMEBOX) gameBox = true;
    else if (behave == native::UI_BEHAVE_SCRIPT) gameBox = theConfigMgr->_lastHallScene == GAME_BOX_HALL_SCENE;
    else if (behave != native::UI_BEHAVE_DEFAULT) return;  // unknown behaviour: the player stays here
    auto& registry = ScreenRegistry::instance();
    // Until the private-room hall has a screen, the hall scene stands in.
    auto next = gameBox && registry.has(HallEventAdapters::kGameBoxHallScene)
                    ? registry.create(HallEventAdapters::kGameBoxHallScene)
                    : registry.create(HallEventAdapters::kHallScene);
    if (auto scene = std::dynamic_pointer_cast<engine::Scene>(next)) engine::Director::getInstance()->replaceScene(scene);
}

void LoginScene::logEvent(const char* id) const {
    if (native::theAnalyticsMgr) native::theAnalyticsMgr->LogEvent(id, kPageLabel, 0);
}

void LoginScene::addScreen(const char* modulePath, const HubArgs& args) {
    if (auto screen = ScreenRegistry::instance().create(modulePath, args)) addChild(screen);
}

}  // namespace hall

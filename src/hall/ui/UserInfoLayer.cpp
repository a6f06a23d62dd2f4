#include "hall/ui/UserInfoLayer.h"

#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UserFaceLayer.h"
#include "hall/ui/WebViewLayer.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/PropertyData.h"
#include "native/UserPlugin.h"

namespace hall {

namespace {

using UD = ServiceString::UserDefine;

constexpr const char* kRenameLayer = "hall.uibehave_3.ui.RenameLayer";
constexpr const char* kBindMobileLayer = "hall.uibehave_3.ui.BindMobileLayer";
constexpr const char* kUpGradeAccountLayer = "hall.uibehave_3.ui.UpGradeAccountLayer";
constexpr const char* kModifyPwdLayer = "hall.uibehave_3.ui.ModifyPwdLayer";
constexpr const char* kRechargeScene = "hall.uibehave_3.ui.RechargeScene";
constexpr const char* kExchangeLayer = "hall.uibehave_3.ui.ExchangeLayer";

void playClick() {
    if (theAudioMgr) theAudioMgr->playClick();
}

bool switchOn(unsigned bit) { return theConfigMgr && theConfigMgr->HasSwitchOption(bit); }

std::string jsonText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return {};
}

}  // namespace

std::shared_ptr<UserInfoLayer> UserInfoLayer::create() { return DialogBase::create<UserInfoLayer>(std::nullopt); }

void UserInfoLayer::registerScreen() {
    // The plug-in bar's package button opens it on its package tab (first
    // argument true or "showPackagePage").
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto layer = create();
        if (args[0].toBool() || args[0].toString() == "showPackagePage") layer->showPackagePage();
        return layer;
    });
}

std::shared_ptr<engine::Node> UserInfoLayer::openScreen(const std::string& modulePath, const HubArgs& args,
                                                        engine::Node* parent) {
    auto screen = ScreenRegistry::instance().create(modulePath, args);
    if (!screen) return nullptr;
    if (!parent) {
        auto scene = engine::Director::getInstance()->getRunningScene();
        parent = scene.get();
    }
    if (parent) parent->addChild(screen);
    return screen;
}

void UserInfoLayer::logEvent(const char* eventId) {
    if (native::theAnalyticsMgr) native::theAnalyticsMgr->LogEvent(eventId, kPageLabel, 0);
}

bool UserInfoLayer::isWeChatLogin() {
    if (engine::Platform::instance().isWindows() || !native::theAgentManager || !native::thePlazaController) return false;
    auto plugin = native::theAgentManager->getUserPlugin();
    return plugin && plugin->getPluginName() == "Weixin" &&
           native::thePlazaController->getLoginType() == ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM;
}

bool UserInfoLayer::isGuest() { return native::theMyself && native::theMyself->GetUserType() == UD::UT_GUEST; }

// --- building ----------------------------------------------------------------

void UserInfoLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("UserInfoLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_panel");
    auto profile = GameClientLibUtil::seekChildByName(root_, "userinfo_panel");
    auto packet = GameClientLibUtil::seekChildByName(root_, "packet_panel");
    if (profile) profile->setVisible(true);
    if (packet) {
        if (profile) packet->setPosition(profile->getPosition());
        packet->setVisible(false);
    }
    package_.bind(packet);
    male_ = std::dynamic_pointer_cast<engine::CheckBox>(GameClientLibUtil::seekChildByName(root_, "male_checkbox"));
    female_ = std::dynamic_pointer_cast<engine::CheckBox>(GameClientLibUtil::seekChildByName(root_, "female_checkbox"));
    bindButtons();
    setGenderBoxes(native::theMyself ? native::theMyself->GetGenderType() : UD::GENDER_UNKNOWN);
    updateAccountButton();
    applyVisibility();
    showTab(false);
}

void UserInfoLayer::bindButtons() {
    std::weak_ptr<UserInfoLayer> weak = std::static_pointer_cast<UserInfoLayer>(shared_from_this());
    auto bind = [&](const char* name, std::function<void(UserInfoLayer&)> fn) {
        auto widget = std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, name));
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) fn(*self);
        });
    };
    bind("close_btn", [](UserInfoLayer& self) { self.closeDialog(); });
    bind("user_center_label", [](UserInfoLayer& self) { self.showTab(false); });
    bind("packet_label", [](UserInfoLayer& self) { self.showTab(true); });
    bind("head_img", [](UserInfoLayer& self) { self.onHead(); });
    bind("rename_btn", [](UserInfoLayer& self) { self.onRename(); });
    bind("copy_id_btn", [](UserInfoLayer& self) { self.onCopyId(); });
    bind("bind_mobile_btn", [](UserInfoLayer& self) { self.onBindMobile(); });
    bind("update_account_btn", [](UserInfoLayer& self) { self.onAccountButton(); });
    bind("anti_addiction_btn", [](UserInfoLayer& self) { self.onAntiAddiction(); });
    bind("add_wealth_btn", [](UserInfoLayer& self) { self.onRecharge(false); });
    bind("add_diamond_btn", [](UserInfoLayer& self) { self.onRecharge(true); });
    bind("add_ticket_btn", [](UserInfoLayer& self) { self.onTicket(); });
    bind("male_checkbox", [](UserInfoLayer& self) { self.onGender(UD::GENDER_MALE); });
    bind("female_checkbox", [](UserInfoLayer& self) { self.onGender(UD::GENDER_FEMALE); });
}

// The box of the current gender is selected and untappable, the other one
// tappable; an unset gender counts as male.
void UserInfoLayer::setGenderBoxes(int gender) {
    const bool female = gender == UD::GENDER_FEMALE;
    if (male_) {
        male_->setSelected(!female);
        male_->setTouchEnabled(female);
    }
    if (female_) {
        female_->setSelected(female);
        female_->setTouchEnabled(!female);
    }
}

void UserInfoLayer::updateAccountButton() {
    auto button = GameClientLibUtil::seekChildByName(root_, "update_account_btn");
    if (!button) return;
    const bool guest = isGuest();
    if (auto label = std::dynamic_pointer_cast<engine::ImageView>(GameClientLibUtil::seekChildByName(button, "label_img"))) {
        label->loadTexture(guest ? kGuestCaption : kAccountCaption);
        label->ignoreContentAdaptWithSize(true);
    }
    const bool jivHides = !guest && theConfigMgr && theConfigMgr->isJivClient();
    button->setVisible(!jivHides && !switchOn(HallConstants::SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE));
}

void UserInfoLayer::applyVisibility() {
    auto node = [this](const char* name) { return GameClientLibUtil::seekChildByName(root_, name); };
    auto widget = [this](const char* name) {
        return std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, name));
    };
    const bool recharge = theConfigMgr && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE);
    for (const char* name : {"add_wealth_btn", "add_diamond_btn", "add_ticket_btn"})
        if (auto n = node(name)) n->setVisible(recharge);
    if (auto n = node("diamond_bg")) n->setVisible(!switchOn(HallConstants::SWITCH_OPT_DIAMOND_HIDE));
    if (auto n = node("ticket_bg")) n->setVisible(!switchOn(HallConstants::SWITCH_OPT_TICKET_HIDE));

    auto anti = widget("anti_addiction_btn");
    auto bind = node("bind_mobile_btn");
    if (anti) {
        anti->setEnabled(native::theMyself && native::theMyself->GetGuardianType() == UD::GUARDIAN_TYPE_NOT_AUTHORIZED);
        if (switchOn(HallConstants::SWITCH_OPT_ANTI_ADDITION_HIDE)) {
            anti->setVisible(false);
            if (bind) bind->setPosition(anti->getPosition());
        }
    }
    const bool phoneHidden = switchOn(HallConstants::SWITCH_OPT_BIND_PHONE_HIDE);
    if (bind) bind->setVisible(!phoneHidden);
    if (auto n = node("phone_bg")) n->setVisible(!phoneHidden);

    const bool wechat = isWeChatLogin();
    if (auto rename = widget("rename_btn")) {
        rename->setVisible(!switchOn(HallConstants::SWITCH_OPT_RENAMW_HIDE));
        rename->setEnabled(!wechat);
    }
    if (auto n = node("setting_icon")) n->setVisible(!wechat);
    if (auto head = widget("head_img")) head->setTouchEnabled(!wechat);
    if (auto n = node("new_img")) n->setVisible(native::theMyself && native::theMyself->IsFirstLogin());
}

void UserInfoLayer::setPhoneText(const std::string& text) {
    if (auto phone = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(root_, "phone_text")))
        phone->setString(text);
}

void UserInfoLayer::fillProfile() {
    if (!root_ || !native::theMyself) return;
    const auto& me = *native::theMyself;
    auto setText = [this](const char* name, const std::string& text) {
        if (auto t = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(root_, name))) t->setString(text);
    };
    setText("id_text", std::to_string(me.GetId()));
    const auto& stored = theHallDataMgr ? theHallDataMgr->mobilePhone : std::optional<std::string>();
    if (!me.IsBindMobile()) setPhoneText(ClientString::STRING_UNBOUND);
    else setPhoneText(stored ? *stored : std::string(ClientString::STRING_BINDED));
    setText("wealth_text", std::to_string(me.GetWealth()));
    setText("diamond_text", std::to_string(me.GetDiamond()));
    setText("ticket_text", std::to_string(me.GetAwardTicket()));
    setText("name_text", me.GetNickname());
    loadHead();
}

void UserInfoLayer::loadHead() {
    auto head = std::dynamic_pointer_cast<engine::ImageView>(GameClientLibUtil::seekChildByName(root_, "head_img"));
    if (!head || !native::theMyself || !native::theAppDelegateBase) return;
    std::string path = native::theAppDelegateBase->loadFace(native::theMyself->GetCustomFace(), native::theMyself->GetFaceId());
    if (!engine::FileUtils::isSafeRelativePath(path)) {
        engine::Log::line("UserInfoLayer: head image path refused");
        return;
    }
    head->loadTexture(path);
}

void UserInfoLayer::showTab(bool package) {
    playClick();
    packageShown_ = package;
    auto show = [this](const char* name, bool on) {
        if (auto n = GameClientLibUtil::seekChildByName(root_, name)) n->setVisible(on);
    };
    show("user_center_page_btn", !package);
    show("packet_btn", package);
    show("userinfo_panel", !package);
    show("packet_panel", package);
    if (package) package_.fill();
    else fillProfile();
}

void UserInfoLayer::showPackagePage() { showTab(true); }

// --- life ----------------------------------------------------------------------

void UserInfoLayer::subscribe() {
    if (!theHallEventMgr) return;
    auto owner = getLifetimeToken();
    auto on = [&](HallEventId id, std::function<void(UserInfoLayer&, const HubArgs&)> fn) {
        theHallEventMgr->registerUiHandler(id, owner, [this, fn](const HubArgs& args) { fn(*this, args); });
    };
    on(HallEventType::EVENT_USER_UPDATE, [](UserInfoLayer& self, const HubArgs&) {
        self.fillProfile();
        self.updateAccountButton();
    });
    on(HallEventType::EVENT_BINDED_MOBILE, [](UserInfoLayer& self, const HubArgs&) {
        if (theHallDataMgr && theHallDataMgr->mobilePhone) self.setPhoneText(*theHallDataMgr->mobilePhone);
    });
    on(HallEventType::EVENT_GET_BIND_MOBILE, [](UserInfoLayer& self, const HubArgs& args) { self.onGetBindMobile(args); });
    on(HallEventType::EVENT_CUSTOM_FACE_DOWNLOADED,
       [](UserInfoLayer& self, const HubArgs& args) { self.onFaceDownloaded(args); });
    on(HallEventType::EVENT_PRIZE_LIST, [](UserInfoLayer& self, const HubArgs& args) { self.package_.onPrizeList(args, false); });
    on(HallEventType::EVENT_PRIZE_LIST_NEXT_LIST,
       [](UserInfoLayer& self, const HubArgs& args) { self.package_.onPrizeList(args, true); });
    on(HallEventType::EVENT_PRIZE_DETAIL, [](UserInfoLayer& self, const HubArgs& args) { self.package_.onPrizeDetail(args); });
    on(HallEventType::EVENT_PRIZE_ECHANGE, [](UserInfoLayer& self, const HubArgs& args) { self.package_.onClaimAnswer(args); });
    on(HallEventType::EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED,
       [](UserInfoLayer& self, const HubArgs&) { self.package_.onClaimClicked(); });
}

void UserInfoLayer::unsubscribe() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
}

void UserInfoLayer::onEnter() {
    DialogBase::onEnter();
    exited_ = false;
    subscribe();
    std::weak_ptr<UserInfoLayer> weak = std::static_pointer_cast<UserInfoLayer>(shared_from_this());
    showEnterAnimation(panel_.get(), [weak] {
        if (auto self = weak.lock()) self->afterPopIn();
    });
}

void UserInfoLayer::afterPopIn() {
    if (!native::theMyself || !native::theMyself->IsBindMobile() || !theHallDataMgr) return;
    if (!theHallDataMgr->mobilePhone) {
        if (theTazuApiRequest) theTazuApiRequest->requestGetBindMobile();
    } else {
        setPhoneText(*theHallDataMgr->mobilePhone);
    }
}

// Leaving by any road: the switched gender goes to the lobby once, with the
// final choice held by the user record.
void UserInfoLayer::onExit() {
    DialogBase::onExit();
    unsubscribe();
    package_.onOwnerExit();
    if (exited_) return;
    exited_ = true;
    if (!changedGender_ || !native::theMyself || !native::thePlazaSession) return;
    native::PropertyData data;
    data.SetPropertyUint32(ServiceString::UserAttr::USER_ATTR_GENDER,
                           static_cast<std::uint32_t>(native::theMyself->GetGenderType()));
    native::thePlazaSession->SendModifyProfile(data);
    changedGender_ = false;
}

void UserInfoLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !panel_) return;
    if (!panel_->getWorldBoundingBox().containsPoint(touch->getLocation())) closeDialog();
}

void UserInfoLayer::onClose() { closeDialog(); }

void UserInfoLayer::closeDialog() {
    if (closing_) return;
    closing_ = true;
    playClick();
    unsubscribe();
    runCloseAnimationAndRemove(panel_.get());
}

void UserInfoLayer::removeNow() {
    closing_ = true;
    auto self = shared_from_this();  // kept through the removal
    removeFromParent();
}

// --- hub answers -------------------------------------------------------------------

void UserInfoLayer::onGetBindMobile(const HubArgs& args) {
    TazuApiRequest::Answer answer;
    if (args[1].kind() == HubArg::Kind::Json) answer = args[1].toJson();
    if (!args[0].toBool() || !TazuApiRequest::isSuccess(answer)) return;
    std::string number = jsonText(answer->value("MobileNum", nlohmann::json()));
    if (number.empty()) return;
    if (theHallDataMgr) theHallDataMgr->mobilePhone = number;
    setPhoneText(number);
}

void UserInfoLayer::onFaceDownloaded(const HubArgs& args) {
    if (!native::theMyself || args[0].toString() != native::theMyself->GetCustomFace()) return;
    loadHead();
}

// --- buttons ---------------------------------------------------------------------

void UserInfoLayer::onGender(int gender) {
    playClick();
    if (!native::theMyself) return;
    if (native::theMyself->GetGenderType() == gender) {
        setGenderBoxes(gender);  // the tap toggled the box; the record's gender stands
        return;
    }
    setGenderBoxes(gender);
    native::theMyself->SetGender(gender);
    changedGender_ = true;
}

void UserInfoLayer::onHead() {
    playClick();
    addChild(UserFaceLayer::create());
}

void UserInfoLayer::onRename() {
    playClick();
    logEvent(ANALYTICS_EVENT_ID_RENAME_BTN_CLICKED);
    openScreen(kRenameLayer, {}, nullptr);
}

void UserInfoLayer::onCopyId() {
    playClick();
    logEvent(ANALYTICS_EVENT_ID_COPY_ID);
    if (native::theAppDelegateBase && native::theMyself)
        native::theAppDelegateBase->copyToClipboard(std::to_string(native::theMyself->GetId()));
    ToastLayer::show(std::string(ClientString::STRING_COPY_RIGHT));
}

void UserInfoLayer::onBindMobile() {
    logEvent(ANALYTICS_EVENT_ID_BIND_MOBILE);
    playClick();
    if (native::theMyself && native::theMyself->IsBindMobile()) ToastLayer::show(std::string(ClientString::STRING_BINDED_MOBILE));
    else openScreen(kBindMobileLayer, {}, this);
}

void UserInfoLayer::onAccountButton() {
    const bool guest = isGuest();
    logEvent(guest ? ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT : ANALYTICS_EVENT_ID_MODIFY_PWD);
    playClick();
    openScreen(guest ? kUpGradeAccountLayer : kModifyPwdLayer, {}, this);
}

void UserInfoLayer::onAntiAddiction() {
    playClick();
    logEvent(ANALYTICS_EVENT_ID_ANTI_ADDICTION);
    std::string host = theConfigMgr ? theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN) : std::string();
    std::string url = host + kIdentityPage;
    if (engine::Platform::instance().isWindows()) {
        if (native::theAppDelegateBase)
            native::theAppDelegateBase->openWebDlg(native::theAppDelegateBase->replaceUrl(url), native::WUIWEBDLG_TYPE_NONE);
    } else {
        WebViewLayer::open(url, this);
    }
}

void UserInfoLayer::onRecharge(bool diamond) {
    logEvent(ANALYTICS_EVENT_ID_RECHARGE);
    playClick();
    openScreen(kRechargeScene, {diamond ? "showDiamondPanel" : "showWealthPanel"}, nullptr);
    removeNow();
}

void UserInfoLayer::onTicket() {
    logEvent(ANALYTICS_EVENT_ID_EXCHANGE);
    playClick();
    openScreen(kExchangeLayer, {"showWithAward"}, nullptr);
    removeNow();
}

}  // namespace hall

#include "hall/ui/UpGradeAccountLayer.h"

#include <cstdio>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/EditDialogSupport.h"
#include "hall/ui/ReceiveRewardsLayer.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UpGradeAccountVerifyLayer.h"
#include "hall/ui/WebViewLayer.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

void logEvent(const char* id) {
    if (native::theAnalyticsMgr) native::theAnalyticsMgr->LogEvent(id, UpGradeAccountLayer::kPageLabel, 0);
}

void playClick() {
    if (theAudioMgr) theAudioMgr->playClick();
}

std::string textField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<UpGradeAccountLayer> UpGradeAccountLayer::create() {
    return DialogBase::create<UpGradeAccountLayer>(std::nullopt);
}

void UpGradeAccountLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

std::optional<std::string> UpGradeAccountLayer::checkMobile(const std::string& number) {
    if (number.empty()) return ClientString::STRING_USER_INFO_PHONE_EMPTY;
    if (engine::EditBox::characterCount(number) != kMobileLength) return ClientString::STRING_WRONG_MOBILE_NUMBER;
    for (unsigned char c : number)
        if (c < '0' || c > '9') return ClientString::STRING_MOBILE_NUMBER_MUST_INT;
    return std::nullopt;
}

bool UpGradeAccountLayer::isPasswordText(const std::string& text) {
    for (unsigned char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

nlohmann::json UpGradeAccountLayer::giftRewards(const nlohmann::json& gifts) {
    nlohmann::json list = nlohmann::json::array();
    if (!gifts.is_array()) return list;
    for (const auto& entry : gifts) {
        if (!entry.is_object()) {
            engine::Log::line("UpGradeAccountLayer: a gift entry that is not a record is skipped");
            continue;
        }
        const int type = entry.value("ItemType", -1);
        const nlohmann::json count = entry.contains("ItemCount") ? entry["ItemCount"] : nlohmann::json(0);
        std::string image, name;
        if (type == 0 || type == 2 || type == 11) {
            const int itemId = type == 2 ? entry.value("itemId", 0) : 0;
            std::tie(image, name) = GameClientLibUtil::getRewardIconPathAndName(type, itemId, std::nullopt);
        } else {
            image = textField(entry, "iconPath");
            if (!image.empty() && !engine::FileUtils::isSafeRelativePath(image)) {
                engine::Log::line("UpGradeAccountLayer: gift icon path refused, the default icon shows");
                image.clear();
            }
            if (image.empty()) image = GameClientLibUtil::kDefaultIcon;
            name = textField(entry, "ItemName");
            if (name.empty()) name = ClientString::STRING_SCORE_TYPE_REWARD;
        }
        GameClientLibUtil::rewardConfig(list, count, image, name, false);
    }
    return list;
}

void UpGradeAccountLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("UpGradeAccountLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_img");

    std::weak_ptr<UpGradeAccountLayer> weak = std::static_pointer_cast<UpGradeAccountLayer>(shared_from_this());
    auto bind = [&](const char* name, void (UpGradeAccountLayer::*fn)()) {
        auto widget = std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, name));
        if (!widget) {
            engine::Log::line(std::string("UpGradeAccountLayer: no widget ") + name);
            return widget;
        }
        widget->setTouchEnabled(true);
        widget->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
        return widget;
    };
    bind("close_btn", &UpGradeAccountLayer::onClose);
    bind("save_btn", &UpGradeAccountLayer::onSaveBtnClick);
    bind("agreement_label", &UpGradeAccountLayer::onAgreementClick);
    bind("has_account_label", &UpGradeAccountLayer::onHasAccountClick);
    getVerifyBtn_ = std::dynamic_pointer_cast<engine::Button>(bind("obtain_btn", &UpGradeAccountLayer::onGetVerifyBtnClick));
    regetVerifyBtn_ =
        std::dynamic_pointer_cast<engine::Button>(bind("reobtain_btn", &UpGradeAccountLayer::onGetVerifyBtnClick));
    if (getVerifyBtn_) getVerifyBtn_->setVisible(true);
    if (regetVerifyBtn_) {
        regetVerifyBtn_->setVisible(false);
        regetVerifyBtn_->setTitleText("");
        regetCaption_ = regetVerifyBtn_->getChildByName("label_img");
    }

    using Mode = engine::EditBox::InputMode;
    using Flag = engine::EditBox::InputFlag;
    mobile_ = EditDialogSupport::makeInput(root_, "mobile_num_textfield", kMobileLength, Mode::PhoneNumber);
    verify_ = EditDialogSupport::makeInput(root_, "verify_code_textfield", kCodeMaxLength, Mode::SingleLine);
    pwd_ = EditDialogSupport::makeInput(root_, "pwd_textfield", kPwdMaxLength, Mode::SingleLine, Flag::Password);
    auto keepTouchOpen = [](engine::Node& self) { static_cast<UpGradeAccountLayer&>(self)._bEditClose = false; };
    EditDialogSupport::bindLift(mobile_, weak, root_.get(), 0, keepTouchOpen);
    EditDialogSupport::bindLift(verify_, weak, root_.get(), kLift, keepTouchOpen);
    EditDialogSupport::bindLift(pwd_, weak, root_.get(), kLift, keepTouchOpen);
}

std::string UpGradeAccountLayer::text(const std::shared_ptr<engine::EditBox>& box) const {
    return box ? box->getText() : std::string();
}

void UpGradeAccountLayer::onEnter() {
    DialogBase::onEnter();
    showEnterAnimation(root_.get());
}

void UpGradeAccountLayer::onExit() {
    stopTimer();
    // The busy overlay is this dialog's while its request runs.
    if (waiting_) {
        waiting_ = false;
        native::WaitingLayer::show(false);
    }
    DialogBase::onExit();
}

// --- get code and the re-send countdown ------------------------------------

void UpGradeAccountLayer::onGetVerifyBtnClick() {
    if (auto problem = checkMobile(text(mobile_))) {
        ToastLayer::show(*problem);
        return;
    }
    auto captcha = UpGradeAccountVerifyLayer::create();
    captcha->setTelNum(text(mobile_));
    addChild(captcha);
}

void UpGradeAccountLayer::startTimer() {
    if (!regetVerifyBtn_) return;
    stopTimer();
    if (regetCaption_) regetCaption_->setVisible(false);
    regetVerifyBtn_->setEnabled(false);
    regetVerifyBtn_->setVisible(true);
    if (getVerifyBtn_) getVerifyBtn_->setVisible(false);
    regetVerifyBtn_->setTag(kResendSeconds);
    regetVerifyBtn_->setTitleText(std::to_string(kResendSeconds));
    std::weak_ptr<UpGradeAccountLayer> weak = std::static_pointer_cast<UpGradeAccountLayer>(shared_from_this());
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [weak](float) {
            if (auto self = weak.lock()) self->onTick();
        },
        this, 1.0, false, kTimerKey, getLifetimeToken());
    timerRunning_ = true;
}

void UpGradeAccountLayer::onTick() {
    if (!regetVerifyBtn_) return stopTimer();
    const int left = regetVerifyBtn_->getTag() - 1;
    if (left >= 0) {
        regetVerifyBtn_->setTag(left);
        regetVerifyBtn_->setTitleText(std::to_string(left));
        return;
    }
    if (regetCaption_) regetCaption_->setVisible(true);
    regetVerifyBtn_->setEnabled(true);
    regetVerifyBtn_->setTitleText("");
    stopTimer();
}

void UpGradeAccountLayer::stopTimer() {
    if (!timerRunning_) return;
    timerRunning_ = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
}

bool UpGradeAccountLayer::isTimerRunning() const { return timerRunning_; }

// --- saving ------------------------------------------------------------------

void UpGradeAccountLayer::onSaveBtnClick() {
    logEvent(ANALYTICS_EVENT_ID_UPGRADE_ACCOUNT);
    if (waiting_) return;  // one upgrade request at a time
    const std::string number = text(mobile_);
    const std::string code = text(verify_);
    const std::string password = text(pwd_);
    if (number.empty() || code.empty() || password.empty()) {
        ToastLayer::show(std::string(ClientString::STRING_ENTER_REGISTER_INFO));
        return;
    }
    if (auto problem = checkMobile(number)) {
        ToastLayer::show(*problem);
        return;
    }
    if (!isPasswordText(password)) {
        ToastLayer::show(std::string(ClientString::STRING_WRONG_PWD_CHAR));
        return;
    }
    if (!native::thePlazaController || !theTazuApiRequest) {
        engine::Log::line("UpGradeAccountLayer: no lobby controller or web API, nothing sent");
        return;
    }
    pwdString = native::thePlazaController->getUserPassword(password);
    waiting_ = true;
    native::WaitingLayer::show(true);
    std::weak_ptr<UpGradeAccountLayer> weak = std::static_pointer_cast<UpGradeAccountLayer>(shared_from_this());
    theTazuApiRequest->requestGuestNormal(number, pwdString, code,
                                          [weak](bool ok, const TazuApiRequest::Answer& answer) {
                                              if (auto self = weak.lock()) self->onRegisterInfoCallback(ok, answer);
                                          });
}

void UpGradeAccountLayer::onRegisterInfoCallback(bool ok, const std::optional<nlohmann::json>& answer) {
    waiting_ = false;
    native::WaitingLayer::show(false);
    if (!ok || !TazuApiRequest::isSuccess(answer)) {
        const std::string message = answer && answer->is_object() ? textField(*answer, "Message") : std::string();
        ToastLayer::show(message.empty() ? std::string(ClientString::STRING_FAILED_TO_GET_DATA) : message);
        return;
    }
    auto keep = shared_from_this();
    if (native::theMyself && native::thePlazaController) {
        auto* me = native::theMyself;
        me->SetPasswd(native::thePlazaController->getUserPassword(text(pwd_)));
        me->SetUserType(ServiceString::UserDefine::UT_NORMAL);
        if (theConfigMgr) me->SetBankPasswd(theConfigMgr->getDefaultBankPassword());
        else engine::Log::line("UpGradeAccountLayer: no configuration, the default bank password is not set");
        if (native::theConfigMgr) {
            if (auto account = native::theConfigMgr->FindAccount(me->GetId())) {
                account->faceId = me->GetFaceId();
                account->userId = me->GetId();
                account->userName = me->GetAccount();
                account->userPasswd = me->GetPasswd();
                account->customFaceId = me->GetCustomFace();
                native::theConfigMgr->SaveAccount(*account);
            }
        }
    }
    ToastLayer::show(std::string(ClientString::STRING_UPGRADE_ACCOUNT_SUCCESS));
    if (theHallDataMgr) theHallDataMgr->mobilePhone = text(mobile_);
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINDED_MOBILE, HubArgs{});
    auto gifts = answer->find("GiftPkgItems");
    if (gifts != answer->end() && gifts->is_array() && !gifts->empty()) {
        auto scene = engine::Director::getInstance()->getRunningScene();
        if (scene) scene->addChild(ReceiveRewardsLayer::create(giftRewards(*gifts)));
    }
    stopTimer();
    removeFromParent();
}

// --- links and closing ---------------------------------------------------------

void UpGradeAccountLayer::onAgreementClick() {
    playClick();
    std::string base = theConfigMgr ? theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN) : std::string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    WebViewLayer::open(base + kAgreementPath, this);
}

void UpGradeAccountLayer::onHasAccountClick() {
    logEvent(ANALYTICS_EVENT_ID_SWITCH_ACCOUNT);
    playClick();
    if (native::theAppDelegateBase) native::theAppDelegateBase->logout();
    auto keep = shared_from_this();
    auto login = std::dynamic_pointer_cast<engine::Scene>(ScreenRegistry::instance().create(kLoginScene, HubArgs{true}));
    if (login) engine::Director::getInstance()->replaceScene(login);
    else engine::Log::line("UpGradeAccountLayer: no login scene to switch to");
    stopTimer();
    removeFromParent();
}

void UpGradeAccountLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (EditDialogSupport::closesOnTouch(_bEditClose, panel_.get(), touch)) onClose();
}

void UpGradeAccountLayer::onClose() {
    if (closing_) return;
    closing_ = true;
    stopTimer();
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

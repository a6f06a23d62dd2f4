#include "hall/ui/LoginLayer.h"

#include <cctype>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/core/AppShare.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/LoginMobileSlots.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/WebViewLayer.h"
#include "native/AccountInfo.h"
#include "native/AppDelegateBase.h"
#include "native/ConfigMgr.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

template <class T>
std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& root, const std::string& name) {
    return root ? std::dynamic_pointer_cast<T>(GameClientLibUtil::seekChildByName(root, name)) : nullptr;
}

bool hasSwitch(unsigned bit) { return native::theConfigMgr && native::theConfigMgr->HasSwitchOption(bit); }

void toast(const std::string& text) { ToastLayer::show(text); }

std::int64_t telOf(const std::string& number) {
    std::int64_t tel = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return 0;
        tel = tel * 10 + (c - '0');
    }
    return tel;
}

void showBusy() {
    native::WaitingLayer::show(true, true, 0, [](native::WaitingLayer*) {});
}

}  // namespace

std::shared_ptr<LoginLayer> LoginLayer::create() { return DialogBase::create<LoginLayer>(std::nullopt); }

void LoginLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath,
                                   [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

std::weak_ptr<LoginLayer> LoginLayer::weakSelf() {
    return std::static_pointer_cast<LoginLayer>(shared_from_this());
}

// --- construction ------------------------------------------------------------

void LoginLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("LoginLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    auto weak = weakSelf();
    auto bind = [weak](const std::shared_ptr<engine::Widget>& widget, void (LoginLayer::*fn)()) {
        if (!widget) return;
        widget->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    bg_ = find<engine::Node>(root_, "bg_img");
    title_ = find<engine::Node>(root_, "title");
    bind(find<engine::Button>(root_, "cacel_btn"), &LoginLayer::onClose);

    buildTabs();
    accountLoginPage_ = find<engine::Node>(root_, "account_login_panel");
    mobileLoginPage_ = find<engine::Node>(root_, "mobile_login_panel");
    mobileVerifyPage_ = find<engine::Node>(root_, "mobile_login_verify_panel");
    if (mobileVerifyPage_) mobileVerifyPage_->setVisible(false);
    buildAccountPage();
    buildMobilePage();
    buildCodePage();
    bind(find<engine::Button>(root_, "login_btn"), &LoginLayer::onLoginBtnClick);
    choosePage();
}

void LoginLayer::buildTabs() {
    auto left = find<engine::Button>(root_, "left_login_btn");
    auto right = find<engine::Button>(root_, "right_login_btn");
    const bool mobileLeft = hasSwitch(HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT);
    accountTab_ = mobileLeft ? right : left;
    mobileTab_ = mobileLeft ? left : right;
    if (accountTab_) accountTabText_ = find<engine::ImageView>(accountTab_, "btn_text");
    if (mobileTab_) mobileTabText_ = find<engine::ImageView>(mobileTab_, "btn_text");
    setTabLabels(kAccountTextOff, kMobileTextOff);
    auto weak = weakSelf();
    if (accountTab_)
        accountTab_->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->accountLoginPageClick();
        });
    if (mobileTab_)
        mobileTab_->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->mobileLoginPageClick();
        });
}

void LoginLayer::buildAccountPage() {
    if (!accountLoginPage_) return;
    auto weak = weakSelf();
    if (auto more = find<engine::Button>(accountLoginPage_, "more_btn"))
        more->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->toggleAccountList();
        });
    accountScrollView_ = find<engine::ScrollView>(accountLoginPage_, "account_scrollView");
    if (accountScrollView_) accountScrollView_->setVisible(false);
    exampleItem_ = find<engine::Node>(accountLoginPage_, "saved_account_bg");
    if (exampleItem_) exampleItem_->removeFromParent();

    accEditBox_ = makeEditBox("account_textfield", kNameMaxLength, engine::EditBox::InputMode::SingleLine,
                              engine::EditBox::InputFlag::InitialCapsWord, kNameLift);
    if (accEditBox_)
        accEditBox_->setEventHandler([weak](engine::EditBox::Event e, engine::EditBox*) {
            if (auto self = weak.lock()) self->onNameEditEvent(e);
        });
    pwdEditBox_ = makeEditBox("pwd_textfield", kPwdMaxLength, engine::EditBox::InputMode::SingleLine,
                              engine::EditBox::InputFlag::Password, kPwdLift);
    if (auto forget = find<engine::Button>(accountLoginPage_, "forget_pass_btn"))
        forget->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->onForgetPassBtnClick();
        });
    updateAccountList();
}

void LoginLayer::buildMobilePage() {
    if (!mobileLoginPage_) return;
    auto weak = weakSelf();
    if (auto more = find<engine::Button>(mobileLoginPage_, "more_mobile_btn"))
        more->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->toggleMobileList();
        });
    mobileScrollView_ = find<engine::ScrollView>(mobileLoginPage_, "mobile_scrollView");
    if (mobileScrollView_) mobileScrollView_->setVisible(false);
    if (auto templ = find<engine::Node>(mobileLoginPage_, "saved_account_bg")) exampleMobileItem_ = templ->clone();
    mobileEditBox_ = makeEditBox("mobile_textfield", kMobileMaxLength, engine::EditBox::InputMode::PhoneNumber,
                                 engine::EditBox::InputFlag::None, 0);
    if (mobileEditBox_)
        mobileEditBox_->setEventHandler([weak](engine::EditBox::Event e, engine::EditBox*) {
            if (auto self = weak.lock()) self->onMobileEditEvent(e);
        });
}

void LoginLayer::buildCodePage() {
    if (!mobileVerifyPage_) return;
    auto weak = weakSelf();
    verifyEditBox_ = makeEditBox("sms_verify_textfield", kSmsCodeMaxLength, engine::EditBox::InputMode::Numeric,
                                 engine::EditBox::InputFlag::None, kSmsCodeLift);
    mobileNumLabel_ = find<engine::Text>(mobileVerifyPage_, "mobile_num");
    getVerifyCodeBtn_ = find<engine::Button>(mobileVerifyPage_, "get_sms_verify_code_btn");
    if (getVerifyCodeBtn_) {
        getVerifyCodeBtn_->setEnabled(true);
        regetVerifyCodeNum_ = find<engine::Text>(getVerifyCodeBtn_, "num");
        getVerifyCodeBtn_->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->getSmsVerifyCodeBtnClick();
        });
    }
    if (regetVerifyCodeNum_) regetVerifyCodeNum_->setVisible(false);
}

void LoginLayer::choosePage() {
    const bool accountHidden = hasSwitch(HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE);
    const bool mobileHidden = hasSwitch(HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE);
    if (accountHidden && mobileHidden) {
        // Neither way of logging in is offered: nothing to show.
        closing_ = true;
        engine::Log::line("LoginLayer: account and mobile login are both switched off; the dialog closes");
        std::weak_ptr<LoginLayer> weak = weakSelf();
        // The opener adds the dialog after creating it; leave once it is placed.
        scheduleOnce(
            [weak](float) {
                if (auto self = weak.lock()) self->removeFromParent();
            },
            0, "LoginLayer.closeAtOnce");
        return;
    }
    const bool oneHidden = accountHidden || mobileHidden;
    for (const auto& tab : {std::static_pointer_cast<engine::Node>(accountTab_), std::static_pointer_cast<engine::Node>(mobileTab_),
                            find<engine::Node>(root_, "left_ornament"), find<engine::Node>(root_, "right_ornament")})
        if (tab) tab->setVisible(!oneHidden);
    if (title_) title_->setPosition(321.65f, oneHidden ? 357.41f : 437.41f);
    if (oneHidden) {
        if (accountHidden) mobileLoginPageClick();
        else accountLoginPageClick();
    } else if (hasSwitch(HallConstants::SWITCH_OPT_MOBILE_LOGIN_LEFT)) {
        mobileLoginPageClick();
    } else {
        accountLoginPageClick();
    }
}

std::shared_ptr<engine::EditBox> LoginLayer::makeEditBox(const std::string& fieldName, int maxLength,
                                                         engine::EditBox::InputMode mode,
                                                         engine::EditBox::InputFlag flag, float lift) {
    auto field = find<engine::TextField>(root_, fieldName);
    if (!field) {
        engine::Log::line("LoginLayer: no field '" + fieldName + "' in the layout");
        return nullptr;
    }
    auto box = engine::EditBox::createInPlaceOf(field);
    if (!box) return nullptr;
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    box->setInputFlag(flag);
    box->setReturnType(engine::EditBox::KeyboardReturnType::Done);
    if (lift > 0) {
        auto weak = weakSelf();
        // Fields with their own handler (the name) replace this one and lift there.
        box->setEventHandler([weak, lift](engine::EditBox::Event e, engine::EditBox*) {
            auto self = weak.lock();
            if (!self) return;
            if (e == engine::EditBox::Event::Began) self->liftFor(lift, true);
            if (e == engine::EditBox::Event::Ended) self->liftFor(lift, false);
        });
    }
    return box;
}

void LoginLayer::liftFor(float lift, bool up) {
    const auto platform = engine::Platform::instance().getTargetPlatform();
    const bool ios = platform == engine::TargetPlatform::IPhone || platform == engine::TargetPlatform::IPad;
    if (!root_ || !ios) return;
    if (up && lifted_ == 0) {
        lifted_ = lift;
        root_->runAction(engine::MoveBy::create(0.1, {0, lift}));
    } else if (!up && lifted_ != 0) {
        root_->runAction(engine::MoveBy::create(0.1, {0, -lifted_}));
        lifted_ = 0;
    }
}

// --- enter and exit ------------------------------------------------------------

void LoginLayer::onEnter() {
    DialogBase::onEnter();
    if (closing_) return;
    if (theHallEventMgr) {
        auto weak = weakSelf();
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_PLAZA_INIT_FINISHED, getLifetimeToken(), [weak](const HubArgs&) {
            if (auto self = weak.lock()) self->onPlazaInitFinished();
        });
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_CHECK_SMS_VERIFY_CODE, getLifetimeToken(),
                                           [weak](const HubArgs& args) {
                                               auto self = weak.lock();
                                               if (!self) return;
                                               self->onCheckSmsVerifyCodeCallback(!args.empty() && args[0].toBool(),
                                                                                  args.size() > 1 ? args[1].toJson() : nullptr);
                                           });
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_GET_USERIDS_WITH_TOKEN, getLifetimeToken(),
                                           [weak](const HubArgs& args) {
                                               auto self = weak.lock();
                                               if (!self) return;
                                               self->onGetUserIdsCallback(!args.empty() && args[0].toBool(),
                                                                          args.size() > 1 ? args[1].toJson() : nullptr);
                                           });
    }
    std::optional<native::AccountInfo> last;
    if (native::theConfigMgr) last = native::theConfigMgr->GetLastLoginAccount();
    updateAccountChange(last);
    if (LoginMobileSlots::count() > 0) {
        const int slot = LoginMobileSlots::lastSlot();
        const std::string number = LoginMobileSlots::number(slot);
        if (!number.empty()) {
            if (mobileEditBox_) mobileEditBox_->setText(number);
            mobileToken_ = LoginMobileSlots::token(slot);
        }
    }
    showEnterAnimation(root_.get());
}

void LoginLayer::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    stopTimer();
    exampleItem_.reset();
    exampleMobileItem_.reset();
    DialogBase::onExit();
}

// --- pages -----------------------------------------------------------------------

LoginLayer::Page LoginLayer::currentPage() const {
    if (mobileVerifyPage_ && mobileVerifyPage_->isVisible()) return Page::Code;
    if (mobileLoginPage_ && mobileLoginPage_->isVisible()) return Page::Mobile;
    if (accountLoginPage_ && accountLoginPage_->isVisible()) return Page::Account;
    return Page::None;
}

void LoginLayer::showPage(Page page) {
    if (accountLoginPage_) accountLoginPage_->setVisible(page == Page::Account);
    if (mobileLoginPage_) mobileLoginPage_->setVisible(page == Page::Mobile);
    if (mobileVerifyPage_) mobileVerifyPage_->setVisible(page == Page::Code);
}

void LoginLayer::setTabLabels(const char* account, const char* mobile) {
    if (accountTabText_) accountTabText_->loadTexture(account);
    if (mobileTabText_) mobileTabText_->loadTexture(mobile);
}

void LoginLayer::accountLoginPageClick() {
    if (hasSwitch(HallConstants::SWITCH_OPT_ACCOUNT_LOGIN_HIDE)) {
        onClose();
        return;
    }
    if (accountTab_) accountTab_->setEnabled(false);
    if (mobileTab_) mobileTab_->setEnabled(true);
    showPage(Page::Account);
    if (mobileScrollView_) mobileScrollView_->setVisible(false);
    setTabLabels(kAccountTextOff, kMobileTextOff);
}

void LoginLayer::mobileLoginPageClick() {
    if (hasSwitch(HallConstants::SWITCH_OPT_MOBILE_LOGIN_HIDE)) {
        onClose();
        return;
    }
    if (mobileTab_) mobileTab_->setEnabled(false);
    if (accountTab_) accountTab_->setEnabled(true);
    showPage(Page::Mobile);
    if (accountScrollView_) accountScrollView_->setVisible(false);
    setTabLabels(kAccountTextOn, kMobileTextOn);
}

void LoginLayer::onLoginBtnClick() {
    switch (currentPage()) {
    case Page::Account: accountLogin(); break;
    case Page::Mobile: {
        mobileNum_ = mobileEditBox_ ? mobileEditBox_->getText() : std::string();
        if (!checkMobileNumber(mobileNum_)) return;
        if (mobileToken_.empty()) {
            showPage(Page::Code);
            if (mobileNumLabel_)
                mobileNumLabel_->setString(
                    ClientString::fill(ClientString::STRING_LOGIN_MOBILE_VERIFY_TIP, {{"mobileNum", mobileNum_}}));
        } else {
            mobileAutoLogin();
        }
        break;
    }
    case Page::Code: mobileLogin(); break;
    case Page::None: break;
    }
}

// --- account page ------------------------------------------------------------------

void LoginLayer::setUserPwd(const std::string& digest) {
    if (!pwdEditBox_) return;
    if (digest.empty()) {
        pwdEditBox_->setText("");
        return;
    }
    pwdString_ = digest;
    pwdEditBox_->setText(kPwdPlaceholder);
}

std::string LoginLayer::getUserPwd() {
    const std::string typed = pwdEditBox_ ? pwdEditBox_->getText() : std::string();
    if (typed != kPwdPlaceholder && native::thePlazaController) pwdString_ = native::thePlazaController->getUserPassword(typed);
    return pwdString_;
}

void LoginLayer::updateAccountChange(const std::optional<native::AccountInfo>& account) {
    if (account) {
        if (accEditBox_) accEditBox_->setText(account->userName);
        setUserPwd(account->userPasswd);
    } else {
        if (accEditBox_) accEditBox_->setText("");
        if (pwdEditBox_) pwdEditBox_->setText("");
    }
}

void LoginLayer::onNameEditEvent(engine::EditBox::Event event) {
    if (event == engine::EditBox::Event::Began) {
        if (accountScrollView_) accountScrollView_->setVisible(false);
        if (pwdEditBox_) pwdEditBox_->setText("");
        // A digest held for the name shown never follows into another name's login.
        pwdString_.clear();
        liftFor(kNameLift, true);
    } else if (event == engine::EditBox::Event::Ended) {
        liftFor(kNameLift, false);
    } else if (event == engine::EditBox::Event::Returned) {
        editBoxReturn();
    }
}

void LoginLayer::editBoxReturn() {
    const std::string name = accEditBox_ ? accEditBox_->getText() : std::string();
    std::optional<native::AccountInfo> saved;
    if (native::theConfigMgr && !name.empty()) saved = native::theConfigMgr->FindAccount(name);
    if (saved) setUserPwd(saved->userPasswd);
    else if (pwdEditBox_) pwdEditBox_->setText("");
}

std::shared_ptr<engine::Node> LoginLayer::makeRow(const std::shared_ptr<engine::Node>& templ, const std::string& text) {
    auto row = templ->clone();
    row->setVisible(true);
    if (auto label = find<engine::Text>(row, "name_label")) label->setString(text);
    return row;
}

void LoginLayer::fillList(engine::ScrollView* view, const std::shared_ptr<engine::Node>& templ) {
    GameClientLibUtil::alignItemsWithAverage(view, templ.get(), "Horizontally", 1, 2.0f, 1.0f);
}

void LoginLayer::updateAccountList() {
    if (!accountScrollView_ || !exampleItem_) return;
    accountScrollView_->removeAllChildren();
    if (!native::theConfigMgr) return;
    const std::string shown = accEditBox_ ? accEditBox_->getText() : std::string();
    auto weak = weakSelf();
    for (const auto& account : native::theConfigMgr->GetAccountList()) {
        if (account.userPasswd.empty() || account.userName == shown) continue;
        auto row = makeRow(exampleItem_, account.userName);
        if (auto head = find<engine::ImageView>(row, "account_head_img"); head && native::theAppDelegateBase)
            head->loadTexture(native::theAppDelegateBase->loadFace(account.customFaceId, account.faceId));
        const std::string name = account.userName;
        if (auto widget = std::dynamic_pointer_cast<engine::Widget>(row)) {
            widget->setTouchEnabled(true);
            widget->addClickEventListener([weak, name](engine::Widget*) {
                auto self = weak.lock();
                if (!self || !native::theConfigMgr) return;
                auto saved = native::theConfigMgr->FindAccount(name);
                if (!saved) return;
                self->updateAccountChange(saved);
                if (self->accountScrollView_) self->accountScrollView_->setVisible(false);
            });
        }
        if (auto del = find<engine::Button>(row, "account_delete_btn"))
            del->addClickEventListener([weak, name](engine::Widget*) {
                auto self = weak.lock();
                if (!self || !native::theConfigMgr) return;
                if (auto saved = native::theConfigMgr->FindAccount(name)) native::theConfigMgr->RemoveAccount(saved->userId);
                self->updateAccountList();
            });
        accountScrollView_->addChild(row);
    }
    fillList(accountScrollView_.get(), exampleItem_);
}

void LoginLayer::toggleAccountList() {
    if (!accountScrollView_) return;
    if (accountScrollView_->isVisible()) {
        accountScrollView_->setVisible(false);
        return;
    }
    updateAccountList();
    accountScrollView_->setVisible(true);
}

void LoginLayer::accountLogin() {
    playClick();
    const std::string name = accEditBox_ ? accEditBox_->getText() : std::string();
    if (name.empty()) {
        toast(ClientString::STRING_USER_INFO_HELP_103);
        return;
    }
    if (!pwdEditBox_ || pwdEditBox_->getText().empty()) {
        toast(ClientString::STRING_USER_INFO_HELP_104);
        return;
    }
    auto* controller = native::thePlazaController;
    if (!controller) return;
    showBusy();
    controller->setUserName(name);
    controller->setUserPwd(getUserPwd());
    controller->setLoginType(native::GlobalDef::LOGIN_T_USER_NAME);
    if (native::theAppDelegateBase) native::theAppDelegateBase->login();
    controller->connectPlaza();
}

void LoginLayer::onForgetPassBtnClick() {
    playClick();
    WebViewLayer::open(AppShare::homePage() + kSecurityPath, this);
}

// --- mobile page ---------------------------------------------------------------------

bool LoginLayer::checkMobileNumber(const std::string& text) {
    if (text.empty()) {
        toast(ClientString::STRING_USER_INFO_PHONE_EMPTY);
        return false;
    }
    bool ok = text.size() == 11 && text[0] == '1';
    for (char c : text) ok = ok && c >= '0' && c <= '9';
    if (!ok) toast(ClientString::STRING_MOBILE_NUM_INVALID);
    return ok;
}

void LoginLayer::onMobileEditEvent(engine::EditBox::Event event) {
    if (event == engine::EditBox::Event::Began) {
        if (mobileEditBox_) mobileEditBox_->setText("");
        mobileToken_.clear();
        if (mobileScrollView_) mobileScrollView_->setVisible(false);
    } else if (event == engine::EditBox::Event::Returned) {
        mobileEditBoxReturn();
    }
}

void LoginLayer::mobileEditBoxReturn() {
    const std::string text = mobileEditBox_ ? mobileEditBox_->getText() : std::string();
    if (int slot = LoginMobileSlots::find(text)) mobileToken_ = LoginMobileSlots::token(slot);
}

void LoginLayer::updateMobileList() {
    if (!mobileScrollView_ || !exampleMobileItem_) return;
    mobileScrollView_->removeAllChildren();
    auto weak = weakSelf();
    for (const auto& slot : LoginMobileSlots::saved()) {
        auto row = makeRow(exampleMobileItem_, slot.number);
        const int index = slot.index;
        if (auto widget = std::dynamic_pointer_cast<engine::Widget>(row)) {
            widget->setTouchEnabled(true);
            widget->addClickEventListener([weak, index](engine::Widget*) {
                auto self = weak.lock();
                if (!self) return;
                if (self->mobileEditBox_) self->mobileEditBox_->setText(LoginMobileSlots::number(index));
                if (self->mobileScrollView_) self->mobileScrollView_->setVisible(false);
                self->mobileToken_ = LoginMobileSlots::token(index);
            });
        }
        if (auto del = find<engine::Button>(row, "account_delete_btn"))
            del->addClickEventListener([weak, index](engine::Widget*) {
                auto self = weak.lock();
                if (!self) return;
                LoginMobileSlots::clear(index);
                self->updateMobileList();
            });
        mobileScrollView_->addChild(row);
    }
    fillList(mobileScrollView_.get(), exampleMobileItem_);
}

void LoginLayer::toggleMobileList() {
    if (!mobileScrollView_) return;
    if (mobileScrollView_->isVisible()) {
        mobileScrollView_->setVisible(false);
        return;
    }
    updateMobileList();
    mobileScrollView_->setVisible(true);
}

void LoginLayer::mobileAutoLogin() {
    showBusy();
    if (theTazuApiRequest) theTazuApiRequest->requestGetUerIds(telOf(mobileNum_), mobileToken_);
}

// --- code page -------------------------------------------------------------------------

void LoginLayer::getSmsVerifyCodeBtnClick() {
    playClick();
    const std::string number = mobileEditBox_ ? mobileEditBox_->getText() : std::string();
    if (!checkMobileNumber(number)) {
        toast(ClientString::STRING_LOGIN_MOBILE_NUMBER_ERROR);
        return;
    }
    auto dialog = ScreenRegistry::instance().create(kLoginVerifyLayer, HubArgs{HubArg(telOf(number))});
    if (dialog) addChild(dialog);
}

void LoginLayer::startTimer() {
    countdown_ = kSmsCountdownSeconds;
    if (getVerifyCodeBtn_) getVerifyCodeBtn_->setEnabled(false);
    if (regetVerifyCodeNum_) {
        regetVerifyCodeNum_->setString(std::to_string(countdown_));
        regetVerifyCodeNum_->setVisible(true);
    }
    if (verifyEditBox_) verifyEditBox_->openKeyboard();
    counting_ = true;
    auto weak = weakSelf();
    schedule(
        [weak](float) {
            if (auto self = weak.lock()) self->countdownTick();
        },
        1.0, kCountdownKey);
}

void LoginLayer::countdownTick() {
    if (countdown_ <= 0) {
        stopTimer();
        if (regetVerifyCodeNum_) regetVerifyCodeNum_->setVisible(false);
        if (getVerifyCodeBtn_) getVerifyCodeBtn_->setEnabled(true);
        return;
    }
    --countdown_;
    if (regetVerifyCodeNum_) regetVerifyCodeNum_->setString(std::to_string(countdown_));
}

void LoginLayer::stopTimer() {
    if (!counting_) return;
    counting_ = false;
    unschedule(kCountdownKey);
}

bool LoginLayer::isCountingDown() const { return counting_; }

void LoginLayer::mobileLogin() {
    showBusy();
    const std::string code = verifyEditBox_ ? verifyEditBox_->getText() : std::string();
    if (theTazuApiRequest) theTazuApiRequest->requestSmsValidateCode(telOf(mobileNum_), code);
}

// --- answers ------------------------------------------------------------------------------

void LoginLayer::hideBusy() { native::WaitingLayer::show(false); }

void LoginLayer::onCheckSmsVerifyCodeCallback(bool ok, const nlohmann::json& answer) {
    hideBusy();
    stopTimer();
    if (regetVerifyCodeNum_) regetVerifyCodeNum_->setVisible(false);
    if (getVerifyCodeBtn_) getVerifyCodeBtn_->setEnabled(true);
    if (ok && TazuApiRequest::isSuccess(answer)) {
        const auto infos = answer.value("UserInfos", nlohmann::json());
        if (infos.is_array() && !infos.empty()) {
            const auto token = answer.contains("Token") && answer["Token"].is_string() ? answer["Token"].get<std::string>()
                                                                                      : std::string();
            if (theHallDataMgr) theHallDataMgr->accountList = infos;
            saveMobileLoginInfo(token);
            openAccountUserList(infos, token);
        } else {
            toast(ClientString::STRING_MOBILE_PHONE_NO_BIND);
        }
        return;
    }
    std::string message;
    if (answer.is_object() && answer.contains("Message") && answer["Message"].is_string())
        message = answer["Message"].get<std::string>();
    toast(message.empty() ? std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED) : message);
}

void LoginLayer::onGetUserIdsCallback(bool ok, const nlohmann::json& answer) {
    hideBusy();
    if (ok && TazuApiRequest::isSuccess(answer)) {
        const auto infos = answer.value("UserInfos", nlohmann::json());
        if (infos.is_array() && !infos.empty()) openAccountUserList(infos, mobileToken_);
        else toast(ClientString::STRING_MOBILE_PHONE_NO_BIND);
        return;
    }
    // Only a refusal by the server means the token is dead; a request that
    // never got an answer keeps the saved number and its token.
    const bool refused = ok && answer.is_object() && answer.contains("IsSuccess");
    if (!refused) {
        engine::Log::line("LoginLayer: token login got no answer; the saved number is kept");
        toast(ClientString::STRING_GET_ACCOUNT_LIST_FAILED);
        return;
    }
    deleteMobileLoginInfo();
    mobileToken_.clear();
    onLoginBtnClick();
}

void LoginLayer::openAccountUserList(const nlohmann::json& list, const std::string& token) {
    if (theHallDataMgr) theHallDataMgr->accountList = list;
    if (list.size() > 1) {
        auto choice = ScreenRegistry::instance().create(kAccountListLayer, HubArgs{HubArg(token), HubArg(mobileNum_)});
        if (choice) addChild(choice);
    } else if (list.size() == 1 && native::thePlazaController) {
        // One account: log in as it at once, as the account choice would.
        const auto& account = list[0];
        std::int64_t uid = 0;
        if (account.is_object() && account.contains("UserId") && account["UserId"].is_number_integer())
            uid = account["UserId"].get<std::int64_t>();
        auto* controller = native::thePlazaController;
        controller->setUserId(uid);
        controller->setAccessToken(token);
        controller->setLoginMobilephoneNum(mobileNum_);
        controller->setLoginType(native::GlobalDef::LOGIN_T_MOBILE);
        controller->connectPlaza();
    }
    setLatLooginMobileNumber();
}

void LoginLayer::onPlazaInitFinished() {
    hideBusy();
    if (closing_) return;
    closing_ = true;
    runCloseAnimationAndRemove(root_.get());
}

// --- saved numbers ---------------------------------------------------------------------------

void LoginLayer::saveMobileLoginInfo(const std::string& token) { LoginMobileSlots::save(mobileNum_, token); }

void LoginLayer::deleteMobileLoginInfo() { LoginMobileSlots::remove(mobileNum_); }

void LoginLayer::setLatLooginMobileNumber() { LoginMobileSlots::markLast(mobileNum_); }

// --- closing and touches ------------------------------------------------------------------------

void LoginLayer::onClose() {
    if (closing_) return;
    closing_ = true;
    playClick();
    stopTimer();
    runCloseAnimationAndRemove(root_.get());
}

void LoginLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !bg_) return;
    const auto at = touch->getLocation();
    if (!bg_->getWorldBoundingBox().containsPoint(at)) return;
    for (const auto& view : {accountScrollView_, mobileScrollView_}) {
        if (view && view->isVisibleInTree() && !view->getWorldBoundingBox().containsPoint(at)) {
            view->setVisible(false);
            return;
        }
    }
}

void LoginLayer::playClick() const {
    if (theAudioMgr) theAudioMgr->playClick();
}

}  // namespace hall

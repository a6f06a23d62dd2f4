/*
 * Runs a password change from typed input to stored digest. A save checks the three inputs, keeps
 * the new password in newPws_ and sends the request; the answer arrives later as a hall event,
 * handled only while the dialog is entered. newPws_ links the two halves: while it holds a value a
 * second save is refused, and on success the digest is made from it. Every answer clears it, so a
 * failed change can be tried again in the same dialog.
 */
#include "hall/ui/ModifyPwdLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/ServiceString.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/EditDialogSupport.h"
#include "hall/ui/ToastLayer.h"
#include "native/AnalyticsMgr.h"
#include "native/ConfigMgr.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/StrStrMap.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

using Codes = ServiceString::UserDefine;

// Tested byte by byte, so any byte outside ASCII fails, and with it any accented or multibyte
// character.
bool allowedPasswordChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void logEvent(const char* id) {
    if (native::theAnalyticsMgr) native::theAnalyticsMgr->LogEvent(id, ModifyPwdLayer::kPageLabel, 0);
}

}  // namespace

std::shared_ptr<ModifyPwdLayer> ModifyPwdLayer::create() { return DialogBase::create<ModifyPwdLayer>(std::nullopt); }

void ModifyPwdLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

// The first failing check decides the message. With old "abc123" and "abc_9" typed twice, the
// empty and same-password checks pass, then five characters fall short of six and the length
// message is returned. The old password is tested only for being empty, so one that breaks the
// length or character rules can still be replaced.
std::optional<std::string> ModifyPwdLayer::checkInputs(const std::string& oldPwd, const std::string& newPwd,
                                                       const std::string& again) {
    if (oldPwd.empty()) return ClientString::STRING_ENTER_OLD_PWD;
    if (newPwd.empty()) return ClientString::STRING_ENTER_NEW_PWD;
    if (again.empty()) return ClientString::STRING_ENTER_NEW_PWD_AGAIN;
    if (newPwd == oldPwd) return ClientString::STRING_NEW_OLD_PWD_MUST_NOT_SAME;
    const std::size_t length = engine::EditBox::characterCount(newPwd);
    if (length < kMinNewLength || length > kMaxLength) return ClientString::STRING_PWD_LENGTH_RANGE;
    for (unsigned char c : newPwd)
        if (!allowedPasswordChar(c)) return ClientString::STRING_WRONG_PWD_CHAR;
    if (again != newPwd) return ClientString::STRING_TWO_PWD_NOT_SAME;
    return std::nullopt;
}

void ModifyPwdLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    // Without a layout the buttons and inputs stay null, which is why later methods test them
    // before use.
    if (!root_) {
        engine::Log::line("ModifyPwdLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_img");

    // The callbacks hold the dialog weakly: it owns the nodes that own the callbacks, so a strong
    // pointer would form a cycle and keep it alive.
    std::weak_ptr<ModifyPwdLayer> weak = std::static_pointer_cast<ModifyPwdLayer>(shared_from_this());
    auto bind = [&](const char* name, void (ModifyPwdLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) {
            engine::Log::line(std::string("ModifyPwdLayer: no button ") + name);
            return button;
        }
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
        return button;
    };
    bind("close_btn", &ModifyPwdLayer::onClose);
    saveBtn_ = bind("save_btn", &ModifyPwdLayer::onSaveBtnClick);

    using Mode = engine::EditBox::InputMode;
    using Flag = engine::EditBox::InputFlag;
    oldPwd_ = EditDialogSupport::makeInput(root_, "old_pwd_textfield", kMaxLength, Mode::SingleLine, Flag::Password);
    newPwd_ = EditDialogSupport::makeInput(root_, "new_pwd_textfield", kMaxLength, Mode::SingleLine, Flag::Password);
    again_ = EditDialogSupport::makeInput(root_, "reinput_pwd_textfield", kMaxLength, Mode::SingleLine, Flag::Password);
    // Shared by the three inputs; it clears _bEditClose, the flag onTouchEnded() hands to
    // closesOnTouch().
    auto keepTouchOpen = [](engine::Node& self) { static_cast<ModifyPwdLayer&>(self)._bEditClose = false; };
    EditDialogSupport::bindLift(oldPwd_, weak, root_.get(), 0, keepTouchOpen);
    EditDialogSupport::bindLift(newPwd_, weak, root_.get(), kNewLift, keepTouchOpen);
    EditDialogSupport::bindLift(again_, weak, root_.get(), kAgainLift, keepTouchOpen);
}

void ModifyPwdLayer::onEnter() {
    DialogBase::onEnter();
    if (theHallEventMgr) {
        std::weak_ptr<ModifyPwdLayer> weak = std::static_pointer_cast<ModifyPwdLayer>(shared_from_this());
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_MODIFY_PASSWORD, getLifetimeToken(),
                                           [weak](const HubArgs& args) {
                                               if (auto self = weak.lock()) self->onModifyPassword(args);
                                           });
    }
    showEnterAnimation(root_.get());
}

void ModifyPwdLayer::onExit() {
    // Undoes the registration made in onEnter(), using the same lifetime token.
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    DialogBase::onExit();
}

void ModifyPwdLayer::onSaveBtnClick() {
    logEvent(ANALYTICS_EVENT_ID_MODIFY_PWD);
    // Tag 1 records that save was pressed, and onClose() then logs no cancel event. It is set
    // before the checks, so a rejected attempt counts too.
    if (saveBtn_) saveBtn_->setTag(1);
    if (isWaiting()) return;  // one change at a time
    const std::string oldPwd = oldPwd_ ? oldPwd_->getText() : std::string();
    const std::string newPwd = newPwd_ ? newPwd_->getText() : std::string();
    const std::string again = again_ ? again_->getText() : std::string();
    if (auto problem = checkInputs(oldPwd, newPwd, again)) {
        ToastLayer::show(*problem);
        return;
    }
    if (!native::thePlazaSession) {
        engine::Log::line("ModifyPwdLayer: no lobby session, nothing sent");
        return;
    }
    setKeyboardEnabled(false);
    native::WaitingLayer::show(true);
    // Stored before the send, so the password is already there when the answer comes. From here
    // isWaiting() is true until onModifyPassword() resets it.
    newPws_ = newPwd;
    native::thePlazaSession->SendModifyPassword(oldPwd, newPwd);
}

void ModifyPwdLayer::onModifyPassword(const HubArgs& args) {
    const int code = static_cast<int>(args[0].toInt(Codes::MODIFY_PWD_ERR_FAILED));
    native::WaitingLayer::show(false);
    if (native::theAnalyticsMgr) {
        native::StrStrMap details;
        details.insert(native::StrStrMap::StrStrMapValue("result", std::to_string(code)));
        native::theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_MODIFY_PWD, details, kPageLabel, 0);
    }
    setKeyboardEnabled(true);
    // removeFromParent() may drop the last other owner, and newPws_ is still used after it, so
    // this reference keeps the dialog alive to the end of the method.
    auto keep = shared_from_this();
    // newPws_ is required as well as the success code: an answer to a change this dialog did not
    // send leaves the stored digest alone and the dialog open, though the toast still shows.
    if (code == Codes::MODIFY_PWD_ERR_SUCCESS && newPws_ && native::thePlazaController && native::theMyself) {
        const std::string digest = native::thePlazaController->getUserPassword(*newPws_);
        native::theMyself->SetPasswd(digest);
        if (native::theConfigMgr) {
            // With no saved account for this user id, only the user record takes the new digest.
            if (auto account = native::theConfigMgr->FindAccount(native::theMyself->GetId())) {
                account->userPasswd = digest;
                native::theConfigMgr->SaveAccount(*account);
            }
        }
        // Leaves directly rather than through onClose(), so a successful change plays no click or
        // closing animation and logs no cancel.
        removeFromParent();
    }
    // Ends the waiting state for every result code, including those that show no toast below.
    newPws_.reset();
    switch (code) {
    case Codes::MODIFY_PWD_ERR_SUCCESS: ToastLayer::show(std::string(ClientString::STRING_MODIFY_PWD_SUCCESS)); break;
    case Codes::MODIFY_PWD_ERR_INCORRECT:
        ToastLayer::show(std::string(ClientString::STRING_MODIFY_PWD_ERR_INCORRECT));
        break;
    case Codes::MODIFY_PWD_ERR_FAILED: ToastLayer::show(std::string(ClientString::STRING_MODIFY_PWD_ERR_FAILED)); break;
    default: break;
    }
}

void ModifyPwdLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (EditDialogSupport::closesOnTouch(_bEditClose, panel_.get(), touch)) onClose();
}

void ModifyPwdLayer::onClose() {
    // The close button and a touch can both lead here, so the flag keeps a second call from
    // repeating the sound, the cancel event and the animation.
    if (closing_) return;
    closing_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    if (!saveBtn_ || saveBtn_->getTag() != 1) logEvent(ANALYTICS_EVENT_ID_MODIFY_PWD_CANCEL);
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

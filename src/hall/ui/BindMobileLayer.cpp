/*
 * Lets the player bind a mobile number by SMS code. onCreate finds the widgets and makeInputs
 * swaps the layout's text fields for edit boxes. onObtainBtnClick checks the number, then sendSMS
 * starts the countdown and the request; onSaveBtnClick sends number and code, and onBindMPCallback
 * stores the number, raises the events and closes. The three code buttons share one place in the
 * flow: obtain gives way to the timer, the timer to reobtain. Web answers hold the dialog weakly,
 * so one that arrives after it is gone does nothing.
 */
#include "hall/ui/BindMobileLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/ImageView.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeDefine.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

constexpr const char* kCountdownKey = "bind_mobile_countdown";

// Null both when no child has the name and when the child is of another type, so callers test the
// result before using it.
template <class T>
std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& root, const char* name) {
    return std::dynamic_pointer_cast<T>(GameClientLibUtil::seekChildByName(root, name));
}

// The answer's non-empty Message, if it has one.
std::optional<std::string> messageOf(const std::optional<nlohmann::json>& answer) {
    if (!answer || !answer->is_object() || !answer->contains("Message")) return std::nullopt;
    const auto& m = (*answer)["Message"];
    // Reading a non-string value as a string would throw, hence the type test first. An empty
    // message counts as absent, so callers' value_or falls back to the general text instead of
    // showing a blank toast.
    if (!m.is_string() || m.get<std::string>().empty()) return std::nullopt;
    return m.get<std::string>();
}

void raise(HallEventId id) {
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(id, HubArgs{});
}

}  // namespace

std::shared_ptr<BindMobileLayer> BindMobileLayer::create() { return DialogBase::create<BindMobileLayer>(std::nullopt); }

void BindMobileLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto layer = create();
        // Runs after create because showWithExchange changes the tip and title that onCreate has
        // looked up.
        if (!args.empty() && args[0].toBool(false)) layer->showWithExchange();
        return layer;
    });
}

void BindMobileLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("BindMobileLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    bg_ = GameClientLibUtil::seekChildByName(root_, "bg_img");
    titleImg_ = find<engine::ImageView>(root_, "title");
    tipText_ = GameClientLibUtil::seekChildByName(root_, "tip_text");
    if (tipText_) tipText_->setVisible(false);
    obtainBtn_ = find<engine::Button>(root_, "obtain_btn");
    reobtainBtn_ = find<engine::Button>(root_, "reobtain_btn");
    timerBtn_ = find<engine::Button>(root_, "timer_btn");
    if (obtainBtn_) {
        obtainBtn_->setVisible(true);
        // The button stays disabled until onMobileReturned sees a number of full length.
        obtainBtn_->setEnabled(false);
    }
    if (reobtainBtn_) reobtainBtn_->setVisible(false);
    if (timerBtn_) {
        timerBtn_->setEnabled(false);
        timerBtn_->setVisible(false);
    }

    // shared_from_this works here because DialogBase::create calls onCreate only after make_shared
    // has finished; it would fail in the constructor.
    std::weak_ptr<BindMobileLayer> weak = std::static_pointer_cast<BindMobileLayer>(shared_from_this());
    auto onTap = [weak](const std::shared_ptr<engine::Button>& button, auto fn) {
        if (!button) return;
        button->addClickEventListener([weak, fn](engine::Widget* w) {
            if (auto self = weak.lock()) fn(*self, w);
        });
    };
    // Both request buttons share this handler and pass themselves along, so onObtainBtnClick hides
    // whichever one was pressed.
    auto obtain = [](BindMobileLayer& self, engine::Widget* w) { self.onObtainBtnClick(dynamic_cast<engine::Button*>(w)); };
    onTap(obtainBtn_, obtain);
    onTap(reobtainBtn_, obtain);
    onTap(find<engine::Button>(root_, "save_btn"), [](BindMobileLayer& self, engine::Widget*) { self.onSaveBtnClick(); });
    onTap(find<engine::Button>(root_, "close_btn"), [](BindMobileLayer& self, engine::Widget*) { self.onClose(); });
    makeInputs();
}

void BindMobileLayer::makeInputs() {
    std::weak_ptr<BindMobileLayer> weak = std::static_pointer_cast<BindMobileLayer>(shared_from_this());
    if (auto field = find<engine::TextField>(root_, "mobile_num_textfield")) {
        mobileEditBox_ = engine::EditBox::createInPlaceOf(field);
        mobileEditBox_->setMaxLength(kMaxInput);
        mobileEditBox_->setInputMode(engine::EditBox::InputMode::PhoneNumber);
        mobileEditBox_->setEventHandler([weak](engine::EditBox::Event e, engine::EditBox*) {
            auto self = weak.lock();
            if (!self || e != engine::EditBox::Event::Returned) return;
            // The touch that ends the typing can also reach onTouchEnded; a false flag makes that
            // method swallow one touch instead of closing the dialog.
            self->bEditClose_ = false;
            self->onMobileReturned();
        });
    }
    if (auto field = find<engine::TextField>(root_, "verify_code_textfield")) {
        verifyCodeEditBox_ = engine::EditBox::createInPlaceOf(field);
        verifyCodeEditBox_->setMaxLength(kMaxInput);
        verifyCodeEditBox_->setInputMode(engine::EditBox::InputMode::Numeric);
        verifyCodeEditBox_->setPlaceHolder("");
        verifyCodeEditBox_->setEventHandler([weak](engine::EditBox::Event e, engine::EditBox*) {
            auto self = weak.lock();
            if (!self) return;
            // Only the code field lifts the content; the number field's handler reacts to Returned
            // alone.
            if (e == engine::EditBox::Event::Began) self->onCodeEditing(true);
            if (e == engine::EditBox::Event::Returned) {
                self->bEditClose_ = false;
                self->onCodeEditing(false);
            }
        });
    }
}

void BindMobileLayer::showWithExchange() {
    showWithExchage_ = true;
    if (tipText_) tipText_->setVisible(true);
    if (titleImg_) {
        titleImg_->loadTexture(kExchangeTitle);
        titleImg_->ignoreContentAdaptWithSize(true);
    }
}

void BindMobileLayer::onEnter() {
    DialogBase::onEnter();
    if (root_) showEnterAnimation(root_.get());
}

void BindMobileLayer::onExit() {
    // Removal can happen without onClose, so the timer is stopped here as well; stopCountdown does
    // nothing the second time.
    stopCountdown();
    // The busy overlay is the whole app's: never leave it behind.
    if (busy_) setBusy(false);
    DialogBase::onExit();
}

// --- number rule ------------------------------------------------------------

std::optional<std::string> BindMobileLayer::mobileNumberError(const std::string& text) {
    if (text.empty()) return std::string(ClientString::STRING_USER_INFO_PHONE_EMPTY);
    // Counts characters, not bytes, and the digit loop then goes byte by byte. "12345" fails here
    // with the wrong-number text, "1234567890a" has eleven characters and fails in the loop, and
    // "12345678901" passes. Bytes of a multi-byte character lie outside '0' to '9', so they fail
    // in the loop too.
    if (engine::EditBox::characterCount(text) != kMaxInput) return std::string(ClientString::STRING_WRONG_MOBILE_NUMBER);
    for (char c : text)
        if (c < '0' || c > '9') return std::string(ClientString::STRING_MOBILE_NUMBER_MUST_INT);
    return std::nullopt;
}

bool BindMobileLayer::checkMobileNumber(const std::string& text) {
    auto error = mobileNumberError(text);
    if (error) ToastLayer::show(*error);
    return !error;
}

void BindMobileLayer::onMobileReturned() {
    const auto length = engine::EditBox::characterCount(mobileEditBox_->getText());
    // Only the length is tested here, so eleven letters also enable the button; onObtainBtnClick
    // applies the full rule before anything is sent.
    if (length == static_cast<std::size_t>(kMaxInput)) {
        if (obtainBtn_ && obtainBtn_->isVisible() && !obtainBtn_->isEnabled()) obtainBtn_->setEnabled(true);
        else if (reobtainBtn_ && reobtainBtn_->isVisible() && !reobtainBtn_->isEnabled()) reobtainBtn_->setEnabled(true);
    } else if (reobtainBtn_ && reobtainBtn_->isVisible()) {
        reobtainBtn_->setEnabled(false);
    }
}

void BindMobileLayer::onCodeEditing(bool began) {
    if (!engine::Platform::instance().isIos() || !root_) return;
    // MoveBy is relative, so each lift needs exactly one drop. Began moves the content by +40 and
    // Returned by -40, back to where it started; a repeated event of the same kind is ignored, or
    // the content would drift by 40 each time.
    if (began == lifted_) return;
    lifted_ = began;
    root_->runAction(engine::MoveBy::create(0.1, {0, began ? kIosLift : -kIosLift}));
}

// --- SMS code and countdown -------------------------------------------------

void BindMobileLayer::onObtainBtnClick(engine::Button* pressed) {
    const std::string number = mobileEditBox_ ? mobileEditBox_->getText() : std::string();
    if (!checkMobileNumber(number)) return;
    // Hidden only after the number has passed, so a rejected number leaves the button there for
    // another try.
    if (pressed) pressed->setVisible(false);
    sendSMS(number);
}

void BindMobileLayer::sendSMS(const std::string& number) {
    // The countdown starts before the request and does not depend on its answer, so after a failed
    // request the player also waits for it to run out.
    count_ = kCountdownSeconds;
    if (timerBtn_) {
        timerBtn_->setTitleText(std::to_string(count_));
        timerBtn_->setVisible(true);
    }
    counting_ = true;
    // The key lets stopCountdown cancel exactly this timer. The lambda holds a plain this, so the
    // timer must not outlast the dialog; onClose and onExit both stop it.
    schedule([this](float) { onVerityTimeOut(); }, 1.0, kCountdownKey);

    setBusy(true);
    if (!theTazuApiRequest) {
        engine::Log::line("BindMobileLayer: no web API; no code requested");
        // The overlay is already up at this point, so leaving without taking it down would block
        // the app.
        setBusy(false);
        return;
    }
    std::weak_ptr<BindMobileLayer> weak = std::static_pointer_cast<BindMobileLayer>(shared_from_this());
    theTazuApiRequest->requestSMS(number, [weak](bool ok, const std::optional<nlohmann::json>& answer) {
        if (auto self = weak.lock()) self->onSendSMSCallback(ok, answer);
    });
}

void BindMobileLayer::onVerityTimeOut() {
    --count_;
    // Zero is still shown. From 30, the first tick shows 29, the thirtieth shows 0, and the
    // thirty-first reaches -1 and swaps the timer button for the reobtain button.
    if (count_ >= 0) {
        if (timerBtn_) timerBtn_->setTitleText(std::to_string(count_));
        return;
    }
    if (timerBtn_) timerBtn_->setVisible(false);
    if (reobtainBtn_) reobtainBtn_->setVisible(true);
    stopCountdown();
}

void BindMobileLayer::stopCountdown() {
    // Called on time-out, on close and on exit, so the flag makes repeated calls harmless.
    if (!counting_) return;
    counting_ = false;
    unschedule(kCountdownKey);
}

void BindMobileLayer::onSendSMSCallback(bool ok, const std::optional<nlohmann::json>& answer) {
    // Comes before the early returns so that the overlay goes away whatever the outcome.
    setBusy(false);
    if (!ok) return;
    if (TazuApiRequest::isSuccess(answer)) return;
    ToastLayer::show(messageOf(answer).value_or(ClientString::STRING_FAILED_TO_GET_DATA));
}

// --- binding ----------------------------------------------------------------

void BindMobileLayer::onSaveBtnClick() {
    // Set from sending until the answer, so repeated taps cannot send a second bind request.
    if (saving_) return;
    const std::string number = mobileEditBox_ ? mobileEditBox_->getText() : std::string();
    if (!checkMobileNumber(number)) return;
    const std::string code = verifyCodeEditBox_ ? verifyCodeEditBox_->getText() : std::string();
    if (code.empty()) {
        ToastLayer::show(std::string(ClientString::STRING_ENTER_VERIFYCODE));
        return;
    }
    if (!theTazuApiRequest) {
        engine::Log::line("BindMobileLayer: no web API; nothing bound");
        return;
    }
    // Set only once all checks have passed; set earlier, an empty code or a missing web API would
    // leave it true and block later saves.
    saving_ = true;
    setBusy(true);
    std::weak_ptr<BindMobileLayer> weak = std::static_pointer_cast<BindMobileLayer>(shared_from_this());
    // The number is captured by value, so the one stored on success is the one that was sent, even
    // if the field is edited meanwhile.
    theTazuApiRequest->requestBindMobile(code, number,
                                         [weak, number](bool ok, const std::optional<nlohmann::json>& answer) {
                                             if (auto self = weak.lock()) self->onBindMPCallback(ok, answer, number);
                                         });
}

void BindMobileLayer::onBindMPCallback(bool ok, const std::optional<nlohmann::json>& answer, const std::string& number) {
    // Cleared first on every path, so that the player can correct the code and save again after a
    // failure.
    saving_ = false;
    setBusy(false);
    if (!ok) return;
    if (TazuApiRequest::isSuccess(answer)) {
        auto self = shared_from_this();  // kept through the hub calls
        // The number is stored before the event goes out, so that a listener reading the session
        // data finds the new one.
        if (theHallDataMgr) theHallDataMgr->mobilePhone = number;
        raise(HallEventType::EVENT_BINDED_MOBILE);
        if (showWithExchage_) {
            raise(HallEventType::EVENT_BINGD_MOBILE_SUCCESS);
        } else {
            // The box's callback captures nothing of the dialog, which closes below while the box
            // may still be open; the event goes out whenever the player answers.
            native::MessageBoxLayer::show(
                ClientString::fill(ClientString::STRING_BIND_MOBILE_SUCCEED, {{"MobileNumber", number}}),
                native::MSGBOX_TYPE_OK, [](native::MessageBoxLayer*) { raise(HallEventType::EVENT_BINGD_MOBILE_SUCCESS); });
        }
        if (theTazuApiRequest) theTazuApiRequest->requestGetReliefWealthInfo();
        onClose();
        return;
    }
    auto message = messageOf(answer);
    // An answer equal to the session-key text is replaced by the login text; other messages are
    // shown as they came.
    if (message && *message == ClientString::STRING_USER_INFO_SESSIONKEY)
        ToastLayer::show(std::string(ClientString::STRING_USER_INFO_LOGIN));
    else
        ToastLayer::show(message.value_or(ClientString::STRING_FAILED_TO_GET_DATA));
}

void BindMobileLayer::setBusy(bool on) {
    // Remembers that this dialog raised the shared overlay, so onExit takes down only its own.
    busy_ = on;
    native::WaitingLayer::show(on);
}

// --- closing ----------------------------------------------------------------

void BindMobileLayer::onClose() {
    // The pop-out takes 0.24 s, during which taps and the back key still arrive; the flag keeps it
    // from starting again.
    if (closing_) return;
    closing_ = true;
    stopCountdown();
    runCloseAnimationAndRemove(root_.get());
}

void BindMobileLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // After an input returns, the first touch only re-arms the flag, wherever it lands; the next
    // one outside bg_ closes. Without a bg_ no touch closes the dialog.
    if (!bEditClose_) {
        bEditClose_ = true;
        return;
    }
    if (touch && bg_ && !bg_->getWorldBoundingBox().containsPoint(touch->getLocation())) onClose();
}

}  // namespace hall

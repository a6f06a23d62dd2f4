/*
 * Ties the captcha to one phone number, which goes out with the request for a picture and again
 * with the player's answer. The result of the check comes back as a hall event: success closes the
 * dialog and starts the timer of the LoginLayer that is its parent, while failure shows a message
 * and asks for another picture.
 */
#include "hall/ui/LoginVerifyLayer.h"

#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/config/ClientString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/LoginLayer.h"
#include "hall/ui/ToastLayer.h"

namespace hall {

namespace {

// The answer may be null JSON, as subscribeMore() passes when the event has no second argument, so
// the type is tested before the lookup. A Message that is missing or not a string gives an empty
// text.
std::string messageOf(const nlohmann::json& answer) {
    if (answer.is_object() && answer.contains("Message") && answer["Message"].is_string())
        return answer["Message"].get<std::string>();
    return {};
}

// Text must be 1 to 18 plain digits, otherwise the result is 0: "138" builds up as 1, 13, 138,
// while "+138" gives 0. Eighteen digits stay below the 64-bit limit of about 9.2e18, so the sum
// cannot overflow.
std::int64_t telFrom(const HubArg& arg) {
    if (arg.kind() == HubArg::Kind::Int) return arg.toInt();
    const std::string text = arg.toString();
    if (text.empty() || text.size() > 18) return 0;
    std::int64_t tel = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        tel = tel * 10 + (c - '0');
    }
    return tel;
}

}  // namespace

std::shared_ptr<LoginVerifyLayer> LoginVerifyLayer::create() {
    return DialogBase::create<LoginVerifyLayer>(DialogBase::kNoDim);
}

void LoginVerifyLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto dialog = create();
        if (!args.empty()) dialog->setTelNum(telFrom(args[0]));
        return dialog;
    });
}

void LoginVerifyLayer::onCreate() { loadUI(kLayout); }

HallEventId LoginVerifyLayer::pictureEvent() const { return HallEventType::EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE; }

void LoginVerifyLayer::requestPicture() {
    if (theTazuApiRequest) theTazuApiRequest->requestArithmeticValidateCode(telNum_);
}

void LoginVerifyLayer::subscribeMore() {
    auto weak = weakAs<LoginVerifyLayer>();
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE, getLifetimeToken(),
                                       [weak](const HubArgs& args) {
                                           // An event without arguments counts as a failed check.
                                           if (auto self = weak.lock())
                                               self->onCheckVerifyCallback(!args.empty() && args[0].toBool(),
                                                                           args.size() > 1 ? args[1].toJson() : nullptr);
                                       });
}

// Without a message the dialog stays open; with one it closes after the toast.
void LoginVerifyLayer::onPictureRefused(const nlohmann::json& answer) {
    const std::string message = messageOf(answer);
    if (message.empty()) return;
    ToastLayer::show(message);
    onClose();
}

void LoginVerifyLayer::onSubmitBtnClickEvent() {
    playClick();
    showWaitingLayer(true);
    if (theTazuApiRequest) theTazuApiRequest->requestCheckArithmeticValidateCode(telNum_, code());
}

void LoginVerifyLayer::onCheckVerifyCallback(bool ok, const nlohmann::json& answer) {
    showWaitingLayer(false);
    const std::string message = messageOf(answer);
    if (ok && TazuApiRequest::isSuccess(answer)) {
        if (!message.empty()) ToastLayer::show(message);
        // The parent is looked up before onClose(), since closing may detach the dialog from it.
        // Under another kind of parent the dialog just closes.
        auto opener = std::dynamic_pointer_cast<LoginLayer>(getParent() ? getParent()->shared_from_this() : nullptr);
        onClose();
        if (opener) opener->startTimer();
        return;
    }
    ToastLayer::show(message.empty() ? std::string(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED) : message);
    onRefreshVerifyCodeEvent();
}

}  // namespace hall

#pragma once
// The dialog in which a logged-in player binds a mobile number: type the
// number, ask for a code by SMS (then a 30-second countdown until it may be
// asked again), type the code and save. On success the number goes into the
// session data and the hub hears it; in exchange mode the exchange screens
// are told at once, otherwise when the player acknowledges the success box.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class EditBox;
class ImageView;
class Node;
}  // namespace engine

namespace hall {

class BindMobileLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.BindMobileLayer";
    static constexpr const char* kLayout = "ui/ui_3/bind_mobile_ui";
    static constexpr const char* kExchangeTitle = "images/Exchange/confirm_exchange_title.png";
    static constexpr int kCountdownSeconds = 30;
    static constexpr int kMaxInput = 11;
    static constexpr float kIosLift = 40;

    using DialogBase::DialogBase;
    static std::shared_ptr<BindMobileLayer> create();
    // Module-path factory: args[0] true opens it in exchange mode; the opener adds it.
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "BindMobileLayer"; }

    // Exchange mode: the hint and the exchange title show, and success is
    // told to the exchange screens without a box.
    void showWithExchange();
    bool isExchangeMode() const { return showWithExchage_; }

    // The message of the first rule a number breaks, or none: not empty,
    // eleven characters, digits only.
    static std::optional<std::string> mobileNumberError(const std::string& text);
    // The rule; a broken one shows its message as a toast.
    static bool checkMobileNumber(const std::string& text);

    void onObtainBtnClick(engine::Button* pressed);
    void onSaveBtnClick();
    void onClose() override;

    engine::EditBox* mobileEditBox() const { return mobileEditBox_.get(); }
    engine::EditBox* verifyCodeEditBox() const { return verifyCodeEditBox_.get(); }
    bool editClose() const { return bEditClose_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void makeInputs();
    void onMobileReturned();
    void onCodeEditing(bool began);
    void sendSMS(const std::string& number);
    void onVerityTimeOut();
    void stopCountdown();
    void onSendSMSCallback(bool ok, const std::optional<nlohmann::json>& answer);
    void onBindMPCallback(bool ok, const std::optional<nlohmann::json>& answer, const std::string& number);
    void setBusy(bool on);

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> bg_;
    std::shared_ptr<engine::ImageView> titleImg_;
    std::shared_ptr<engine::Node> tipText_;
    std::shared_ptr<engine::EditBox> mobileEditBox_;
    std::shared_ptr<engine::EditBox> verifyCodeEditBox_;
    std::shared_ptr<engine::Button> obtainBtn_;
    std::shared_ptr<engine::Button> reobtainBtn_;
    std::shared_ptr<engine::Button> timerBtn_;
    bool showWithExchage_ = false;
    bool bEditClose_ = true;
    bool counting_ = false;
    int count_ = 0;
    bool busy_ = false;
    bool saving_ = false;
    bool closing_ = false;
    bool lifted_ = false;
};

}  // namespace hall

#pragma once
// Turns a guest account into a normal account named by a mobile number: the
// form with number, SMS code and password, the get-code button (through an
// image captcha, UpGradeAccountVerifyLayer) with its re-send countdown, the
// user-agreement and have-an-account links. On the web API's consent the
// user record, the saved account and the bound number change at once and the
// gift rewards show.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class EditBox;
class Node;
}  // namespace engine

namespace hall {

class UpGradeAccountLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.UpGradeAccountLayer";
    static constexpr const char* kLayout = "ui/ui_3/upgrade_account_ui";
    static constexpr const char* kLoginScene = "hall.uibehave_3.ui.LoginScene";
    static constexpr const char* kPageLabel = "upgrade_account_layer";
    static constexpr const char* kAgreementPath = "/notice/userargeement.html";
    static constexpr const char* kTimerKey = "UpGradeAccountLayer.resend";
    static constexpr int kResendSeconds = 30;
    static constexpr int kMobileLength = 11;
    static constexpr int kCodeMaxLength = 8;
    static constexpr int kPwdMaxLength = 18;
    static constexpr float kLift = 100;

    using DialogBase::DialogBase;
    static std::shared_ptr<UpGradeAccountLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "UpGradeAccountLayer"; }

    // The message of the first failing number check; none for a good number.
    static std::optional<std::string> checkMobile(const std::string& number);
    // True when every character is a letter a-z / A-Z, a digit or '_'.
    static bool isPasswordText(const std::string& text);
    // One reward record per gift entry, in order (icon and name by kind).
    static nlohmann::json giftRewards(const nlohmann::json& gifts);

    void onGetVerifyBtnClick();
    void startTimer();
    void stopTimer();
    void onSaveBtnClick();
    void onRegisterInfoCallback(bool ok, const std::optional<nlohmann::json>& answer);
    void onAgreementClick();
    void onHasAccountClick();

    bool isTimerRunning() const;
    bool isWaiting() const { return waiting_; }
    engine::EditBox* mobileEditBox() const { return mobile_.get(); }
    engine::EditBox* verifyEditBox() const { return verify_.get(); }
    engine::EditBox* pwdEditBox() const { return pwd_.get(); }
    engine::Button* getVerifyBtn() const { return getVerifyBtn_.get(); }
    engine::Button* regetVerifyBtn() const { return regetVerifyBtn_.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void onTick();
    std::string text(const std::shared_ptr<engine::EditBox>& box) const;

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::EditBox> mobile_, verify_, pwd_;
    std::shared_ptr<engine::Button> getVerifyBtn_, regetVerifyBtn_;
    std::shared_ptr<engine::Node> regetCaption_;
    bool timerRunning_ = false;
    bool _bEditClose = true;
    bool waiting_ = false;
    bool closing_ = false;
    std::string pwdString;
};

}  // namespace hall

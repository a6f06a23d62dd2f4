#pragma once
// The password change dialog of a normal account: three masked inputs
// checked on the device, the change sent to the lobby through the plaza
// session, and on success the new digest kept in the user record and the
// saved account (later logins with the saved account use it). The typed
// passwords go only to the session and the native digest, never to a log.
#include <memory>
#include <optional>
#include <string>

#include "hall/common/HubArg.h"
#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class EditBox;
class Node;
}  // namespace engine

namespace hall {

class ModifyPwdLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.ModifyPwdLayer";
    static constexpr const char* kLayout = "ui/ui_3/modify_pwd_ui";
    static constexpr const char* kPageLabel = "modify_pwd_layer";
    static constexpr int kMaxLength = 18;
    static constexpr int kMinNewLength = 6;
    static constexpr float kNewLift = 30;
    static constexpr float kAgainLift = 120;

    using DialogBase::DialogBase;
    static std::shared_ptr<ModifyPwdLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "ModifyPwdLayer"; }

    // The message of the first failing check of the three inputs, in the
    // dialog's order; none when all pass.
    static std::optional<std::string> checkInputs(const std::string& oldPwd, const std::string& newPwd,
                                                  const std::string& again);

    void onSaveBtnClick();
    void onModifyPassword(const HubArgs& args);
    bool isWaiting() const { return newPws_.has_value(); }

    engine::EditBox* oldPwdEditBox() const { return oldPwd_.get(); }
    engine::EditBox* newPwdEditBox() const { return newPwd_.get(); }
    engine::EditBox* reinputPwdEditBox() const { return again_.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::Button> saveBtn_;
    std::shared_ptr<engine::EditBox> oldPwd_, newPwd_, again_;
    std::optional<std::string> newPws_;
    bool _bEditClose = true;
    bool closing_ = false;
};

}  // namespace hall

#pragma once
// The first screen: a guest login button. On the lobby's login it replaces
// itself with the hall chosen by the UI behaviour. Created by its module
// path; the argument true opens it in switch-account mode.
#include <memory>

#include "engine/Scene.h"

namespace hall {

class LoginScene : public engine::Scene {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.LoginScene";

    static std::shared_ptr<LoginScene> create(bool switchAccount = false);
    static void registerScreen();

    bool isSwitchAccount() const { return switchAccount_; }
    // Logs in as a guest with the stored serial (a new one on a first start).
    void loginAsGuest();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void onLoginSuccess();

    bool switchAccount_ = false;
};

}  // namespace hall

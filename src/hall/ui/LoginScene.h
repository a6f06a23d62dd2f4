#pragma once
// The first full screen of the hall, and the one every logout or switch of
// account returns to: up to three login buttons (guest, account, outside
// platform) laid out by how many are offered, the versions, customer service
// and the user-agreement tick. Once it has entered it either logs in by
// itself with the last saved account or waits for the player; on the lobby's
// login it replaces itself with the hall the UI behaviour names. In
// switch-account mode (argument true) it never logs in by itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "hall/common/HubArg.h"

namespace engine {
class Button;
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace native {
class UserPlugin;
}

namespace hall {

class LoginScene : public engine::Scene {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.LoginScene";
    static constexpr const char* kLayout = "ui/login_ui";
    static constexpr const char* kPageLabel = "login_scene";
    static constexpr const char* kAccountListLayer = "hall.uibehave_3.ui.AccountListLayer";
    static constexpr const char* kAgreementLayer = "hall.uibehave_3.ui.AgreementLayer";
    static constexpr const char* kLoginLayer = "hall.uibehave_3.ui.LoginLayer";
    static constexpr const char* kBackground = "images/addin/login/bg.png";
    static constexpr const char* kAccountImage = "images/addin/login/account_login_btn.png";
    static constexpr const char* kGuestImage = "images/addin/login/guest_login_btn.png";
    static constexpr const char* kPresentImage = "images/Login3/register_present_img.png";
    static constexpr const char* kWindowsAppVersion = "App v3.3.8";
    // App id of the build whose guest key carries two more serial ids.
    static constexpr long long kMultiSerialAppId = 41001;
    static constexpr double kPluginLoginWaitSeconds = 10;

    static std::shared_ptr<LoginScene> create(bool switchAccount = false);
    static void registerScreen();

    // How the Jiv desktop edition ends the process when it was not started by
    // the desktop lobby (std::exit by default; tests replace it).
    using ProcessExit = std::function<void(int code)>;
    static void setProcessExit(ProcessExit exit);

    bool isSwitchAccount() const { return _isSwithAccount; }
    bool has3rdLogin() const { return _has3rdLogin; }
    bool isChannelLogin() const { return _isChannelLogin; }
    bool isAgreementTicked() const;

    // The player's actions, also reached by the layout's buttons.
    void onAccountLoginBtnClick();
    void onGuestLoginBtnClick();
    void on3rdLoginBtnClick();
    void onServiceBtnClicked();
    void onAgreedLabelClicked();
    void showUserAgreement();
    void onKeyBack(engine::Event* event);

    // Lays out the buttons for a count of n offered buttons.
    void reformatLoginBtn(int n);
    // The channel-login layout: the account button alone, centred.
    void centerLoginBtn();
    // True when the tick is shown (or the agreement is not asked for);
    // otherwise a toast, the agreement dialog, and false.
    bool checkUserAgreed();

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void loadUI();
    void loadBackground();
    void bindButtons();
    void bindAgreementBar();
    void showVersions();
    void showSuspendImg();

    // Entry steps.
    bool runDesktopEdition();
    bool readLoginPlugin();
    int loginButtonCount() const;
    bool autoLogin();
    bool autoLoginWithMobileToken();

    void guestLogin(const std::string& serial);
    void registerDevice();
    std::string guestClientKey() const;
    void guestChoiceLogin();
    void onGuestRegistCallback(bool success, const nlohmann::json& answer);
    void onUserAgreedAgreement();
    void onLoginSuccess();
    void switchToHallScene();
    void loginWithPlugin();
    void logEvent(const char* id) const;
    void addScreen(const char* modulePath, const HubArgs& args = {});

    bool accountButtonHasPage() const;
    static std::shared_ptr<native::UserPlugin> userPlugin();
    static void useImageIfExists(engine::Button* button, const std::string& path);

    bool _isSwithAccount = false;
    bool _has3rdLogin = false;
    bool _isChannelLogin = false;
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Button> _accountLoginBtn;
    std::shared_ptr<engine::Button> _guestLoginBtn;
    std::shared_ptr<engine::Button> _3rdLoginBtn;
    std::shared_ptr<engine::Node> _checkAgreement;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touch_;
    std::shared_ptr<engine::EventListenerKeyboard> keys_;
};

}  // namespace hall

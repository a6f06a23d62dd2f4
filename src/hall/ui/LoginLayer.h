#pragma once
// The login dialog on the login scene: account name and password on one
// page, a mobile number on another (logged in by its saved token, or by a
// code sent by SMS on a third page). Saved accounts and saved numbers come
// back through two drop-downs. Typed passwords are turned into the native
// core's digest at login time and are never kept or logged as typed.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EditBox.h"
#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class ImageView;
class ScrollView;
class Text;
class Touch;
class Event;
}  // namespace engine

namespace native {
struct AccountInfo;
}

namespace hall {

class LoginLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.LoginLayer";
    static constexpr const char* kLayout = "ui/ui_3/login_layer";
    static constexpr const char* kAccountListLayer = "hall.uibehave_3.ui.AccountListLayer";
    static constexpr const char* kLoginVerifyLayer = "hall.uibehave_3.ui.LoginVerifyLayer";
    // Shown in the password field while it holds a saved digest.
    static constexpr const char* kPwdPlaceholder = "*******";
    static constexpr int kSmsCountdownSeconds = 90;
    static constexpr const char* kCountdownKey = "LoginLayer.smsCountdown";
    static constexpr const char* kSecurityPath = "/security/index?site=0";

    static constexpr int kNameMaxLength = 16;
    static constexpr int kPwdMaxLength = 18;
    static constexpr int kMobileMaxLength = 11;
    static constexpr int kSmsCodeMaxLength = 8;
    static constexpr float kNameLift = 75;
    static constexpr float kPwdLift = 75;
    static constexpr float kSmsCodeLift = 150;

    static constexpr const char* kAccountTextOn = "images/Login3/account_login_text_1.png";
    static constexpr const char* kAccountTextOff = "images/Login3/account_login_text_2.png";
    static constexpr const char* kMobileTextOn = "images/Login3/mobile_login_text_1.png";
    static constexpr const char* kMobileTextOff = "images/Login3/mobile_login_text_2.png";

    enum class Page { None, Account, Mobile, Code };

    using DialogBase::DialogBase;
    static std::shared_ptr<LoginLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "LoginLayer"; }

    Page currentPage() const;
    bool isClosing() const { return closing_; }

    // --- tabs and the login button -----------------------------------------
    void accountLoginPageClick();
    void mobileLoginPageClick();
    void onLoginBtnClick();

    // --- account page --------------------------------------------------------
    // An empty digest empties the field and keeps the digest held; any other
    // is held and the field shows the placeholder.
    void setUserPwd(const std::string& digest);
    // The digest a login sends: the held one while the field shows the
    // placeholder, else the native digest of the typed text.
    std::string getUserPwd();
    void updateAccountChange(const std::optional<native::AccountInfo>& account);
    void updateAccountList();
    void accountLogin();
    void onForgetPassBtnClick();

    // --- mobile page ---------------------------------------------------------
    // Eleven digits starting with 1; toasts why not.
    static bool checkMobileNumber(const std::string& text);
    void updateMobileList();
    void mobileAutoLogin();

    // --- code page -----------------------------------------------------------
    void getSmsVerifyCodeBtnClick();
    // The SMS countdown: the get-code button comes back after 90 s.
    void startTimer();
    void stopTimer();
    bool isCountingDown() const;
    void mobileLogin();

    // --- web answers -----------------------------------------------------------
    void onCheckSmsVerifyCodeCallback(bool ok, const nlohmann::json& answer);
    void onGetUserIdsCallback(bool ok, const nlohmann::json& answer);
    void openAccountUserList(const nlohmann::json& list, const std::string& token);
    void onPlazaInitFinished();

    void onClose() override;

    // For tests and the console: the token of the number shown, the number
    // of the mobile login under way.
    const std::string& mobileToken() const { return mobileToken_; }
    const std::string& mobileNum() const { return mobileNum_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void buildTabs();
    void buildAccountPage();
    void buildMobilePage();
    void buildCodePage();
    void choosePage();
    void showPage(Page page);
    void setTabLabels(const char* account, const char* mobile);

    std::shared_ptr<engine::EditBox> makeEditBox(const std::string& fieldName, int maxLength,
                                                 engine::EditBox::InputMode mode, engine::EditBox::InputFlag flag,
                                                 float lift);
    void onNameEditEvent(engine::EditBox::Event event);
    void onMobileEditEvent(engine::EditBox::Event event);
    void editBoxReturn();
    void mobileEditBoxReturn();
    void liftFor(float lift, bool up);

    std::shared_ptr<engine::Node> makeRow(const std::shared_ptr<engine::Node>& templ, const std::string& text);
    void fillList(engine::ScrollView* view, const std::shared_ptr<engine::Node>& templ);
    void toggleAccountList();
    void toggleMobileList();
    void countdownTick();
    void hideBusy();
    void playClick() const;

    void saveMobileLoginInfo(const std::string& token);
    void deleteMobileLoginInfo();
    void setLatLooginMobileNumber();

    std::weak_ptr<LoginLayer> weakSelf();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> bg_;
    std::shared_ptr<engine::Node> title_;
    std::shared_ptr<engine::Button> accountTab_, mobileTab_;
    std::shared_ptr<engine::ImageView> accountTabText_, mobileTabText_;
    std::shared_ptr<engine::Node> accountLoginPage_, mobileLoginPage_, mobileVerifyPage_;
    std::shared_ptr<engine::ScrollView> accountScrollView_, mobileScrollView_;
    std::shared_ptr<engine::Node> exampleItem_, exampleMobileItem_;
    std::shared_ptr<engine::EditBox> accEditBox_, pwdEditBox_, mobileEditBox_, verifyEditBox_;
    std::shared_ptr<engine::Button> getVerifyCodeBtn_;
    std::shared_ptr<engine::Text> regetVerifyCodeNum_;
    std::shared_ptr<engine::Text> mobileNumLabel_;

    std::string pwdString_;
    std::string mobileToken_;
    std::string mobileNum_;
    int countdown_ = 0;
    bool counting_ = false;
    float lifted_ = 0;
    bool closing_ = false;
};

}  // namespace hall

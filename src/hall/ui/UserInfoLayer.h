#pragma once
// The user centre: the logged-in player's profile (id, bound number,
// nickname, head image, gender, balances) with the doors to the account
// screens, and the package tab of owned items and won prizes. A gender the
// player switches here is sent to the lobby once, when the dialog leaves,
// with the final choice.
#include <memory>
#include <optional>
#include <string>

#include "hall/common/HubArg.h"
#include "hall/ui/DialogBase.h"
#include "hall/ui/UserPackageTab.h"

namespace engine {
class CheckBox;
class Widget;
}  // namespace engine

namespace hall {

class UserInfoLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.UserInfoLayer";
    static constexpr const char* kLayout = "ui/ui_3/user_info_layer";
    static constexpr const char* kPageLabel = "user_info_layer";
    static constexpr const char* kGuestCaption = "images/UserInfo3/update_account_label_1.png";
    static constexpr const char* kAccountCaption = "images/UserInfo3/update_account_label_2.png";
    static constexpr const char* kIdentityPage = "/user/IdCardBind/mobile?Uid=$UserId$&Key=$SessionKey$";

    using DialogBase::DialogBase;
    static std::shared_ptr<UserInfoLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "UserInfoLayer"; }

    // Switches to the package tab as if its caption was tapped.
    void showPackagePage();
    // Click sound, subscriptions dropped, pop-out, then removal.
    void closeDialog();
    // Leaves at once (the shop and prize-exchange doors).
    void removeNow();

    bool changedGender() const { return changedGender_; }
    bool packageShown() const { return packageShown_; }
    UserPackageTab& packageTab() { return package_; }
    const std::shared_ptr<engine::Node>& root() const { return root_; }

    // Opens the screen of a module path; adds it to `parent` or, when null,
    // to the running scene. Null (with a log line) when the path has no screen.
    static std::shared_ptr<engine::Node> openScreen(const std::string& modulePath, const HubArgs& args,
                                                    engine::Node* parent);
    // Logs an analytics entry of this dialog.
    static void logEvent(const char* eventId);

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void bindButtons();
    void setGenderBoxes(int gender);
    void updateAccountButton();
    void applyVisibility();
    void fillProfile();
    void loadHead();
    void showTab(bool package);
    void afterPopIn();
    void subscribe();
    void unsubscribe();
    void setPhoneText(const std::string& text);

    void onGender(int gender);
    void onHead();
    void onRename();
    void onCopyId();
    void onBindMobile();
    void onAccountButton();
    void onAntiAddiction();
    void onRecharge(bool diamond);
    void onTicket();
    void onGetBindMobile(const HubArgs& args);
    void onFaceDownloaded(const HubArgs& args);

    static bool isWeChatLogin();
    static bool isGuest();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::CheckBox> male_, female_;
    UserPackageTab package_{*this};
    bool changedGender_ = false;
    bool packageShown_ = false;
    bool closing_ = false;
    bool exited_ = false;
};

}  // namespace hall

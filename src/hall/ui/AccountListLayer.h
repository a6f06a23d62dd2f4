#pragma once
// The account choice: when a phone number or a device has several game
// accounts, the player picks the one to log in as. Accounts that may log in
// come first and are the only ones that can be tapped. With a mobile token
// a tap logs in by mobile as that account; without one it logs in as the
// tapped guest account.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class ListView;
class Node;
}  // namespace engine

namespace hall {

class AccountListLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.AccountListLayer";
    static constexpr const char* kLayout = "ui/ui_3/account_list_layer";

    using DialogBase::DialogBase;
    // A dialog with a fully transparent background; no token: a guest choice.
    static std::shared_ptr<AccountListLayer> createWithData(std::optional<std::string> token = std::nullopt);
    // Module-path factory: (token or null, phone number); the caller adds it.
    static void registerScreen();

    void onCreate(std::optional<std::string> token);
    std::string getKind() const override { return "AccountListLayer"; }

    // The phone number of a mobile choice. Kept for the whole class, so that
    // a single account can log in without a dialog.
    static void setSmsMobileLoginInfo(const std::string& phoneNum);
    static const std::string& phoneNum();

    // Mobile login as the account with the token and the stored number.
    static void onAccountBtnClick(const nlohmann::json& account, const std::string& token);
    // Guest login with the account's serial.
    static void onGuestBtnClick(const nlohmann::json& account);

    const std::optional<std::string>& token() const { return token_; }
    engine::ListView* accountList() const { return list_.get(); }

    // Fills the rows from the session's account list (once the dialog has popped in).
    void onAniPlayFinish();

protected:
    void onEnter() override;
    void onClose() override;

private:
    void addRow(const nlohmann::json& account);
    void onRowTapped(const nlohmann::json& account);

    std::optional<std::string> token_;
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Node> rowModel_;
    bool filled_ = false;
    bool closing_ = false;
};

}  // namespace hall

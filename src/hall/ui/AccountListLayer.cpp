/*
 * Lets the player choose one of several accounts and logs in with it. The registered creator takes
 * an optional token and a phone number; onCreate prepares the layout and a model row, and the rows
 * are added from theHallDataMgr once the entry animation has ended. A tap leads to a mobile login
 * when the dialog has a token and to a guest login when it has none. The phone number is kept
 * outside the dialog and shared by all instances.
 */
#include "hall/ui/AccountListLayer.h"

#include <limits>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"

namespace hall {

namespace {

// Built on first use and kept for the life of the program, so a number stays in force until the
// next one is set.
std::string& storedPhoneNum() {
    static std::string number;
    return number;
}

// Account records come from web answers: read each field leniently.
std::int64_t userIdOf(const nlohmann::json& account) {
    if (!account.is_object() || !account.contains("UserId")) return 0;
    const auto& v = account["UserId"];
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number()) return static_cast<std::int64_t>(v.get<double>());
    if (v.is_string()) {
        try {
            return std::stoll(v.get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Whole numbers are turned into text, so a SerialId sent as 123 still works as "123". Fractions,
// booleans and null give empty text.
std::string textOf(const nlohmann::json& account, const char* key) {
    if (!account.is_object() || !account.contains(key)) return {};
    const auto& v = account[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return {};
}

bool mayLogIn(const nlohmann::json& account) {
    if (!account.is_object() || !account.contains("LoginRight")) return false;
    const auto& v = account["LoginRight"];
    // Only a number equal to 1 grants the login: 1 and 1.0 pass, the string "1" and the boolean
    // true do not.
    return v.is_number() && v.get<double>() == 1;
}

// Engine tags are int. An id such as 3000000000 exceeds 2147483647 and gets -1 rather than a
// truncated value that could match another account. Login does not depend on the tag, as the tap
// listener carries the whole record.
int tagOf(std::int64_t userId) {
    if (userId > std::numeric_limits<int>::max() || userId < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(userId);
}

}  // namespace

std::shared_ptr<AccountListLayer> AccountListLayer::createWithData(std::optional<std::string> token) {
    return DialogBase::create<AccountListLayer>(kNoDim, std::move(token));
}

void AccountListLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        std::optional<std::string> token;
        // Anything but a string leaves the token unset, which makes a later tap a guest login.
        if (args.size() > 0 && args[0].kind() == HubArg::Kind::String) token = args[0].toString();
        // The number may arrive as text or as an integer. When it is left out, the number stored
        // earlier stays.
        if (args.size() > 1) {
            const auto& number = args[1];
            if (number.kind() == HubArg::Kind::String) setSmsMobileLoginInfo(number.toString());
            else if (number.kind() == HubArg::Kind::Int) setSmsMobileLoginInfo(std::to_string(number.toInt()));
        }
        return createWithData(std::move(token));
    });
}

void AccountListLayer::onCreate(std::optional<std::string> token) {
    token_ = std::move(token);
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("AccountListLayer: layout missing, the dialog stays empty");
        return;
    }
    // The size has to be set before doLayout, which places the children relative to it.
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    // Held weakly because the dialog owns the tree that owns the button and its listener; a shared
    // pointer in the listener would close that circle and the dialog would never be freed.
    std::weak_ptr<AccountListLayer> weak = std::static_pointer_cast<AccountListLayer>(shared_from_this());
    if (auto cancel = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, "cancel_btn")))
        cancel->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->onClose();
        });
    list_ = std::dynamic_pointer_cast<engine::ListView>(GameClientLibUtil::seekChildByName(root_, "account_list"));
    if (list_ && list_->getItemCount() > 0) {
        // The first row designed in the layout serves as the model. It is cloned before the list
        // is emptied, so the copy survives on its own.
        rowModel_ = list_->getItem(0)->clone();
        list_->removeAllItems();
    }
}

void AccountListLayer::setSmsMobileLoginInfo(const std::string& phoneNum) { storedPhoneNum() = phoneNum; }

const std::string& AccountListLayer::phoneNum() { return storedPhoneNum(); }

void AccountListLayer::onEnter() {
    DialogBase::onEnter();
    if (!root_) return;
    std::weak_ptr<AccountListLayer> weak = std::static_pointer_cast<AccountListLayer>(shared_from_this());
    showEnterAnimation(root_.get(), [weak] {
        if (auto self = weak.lock()) self->onAniPlayFinish();
    });
}

void AccountListLayer::onAniPlayFinish() {
    // onEnter can run again if the node is re-attached; without this flag the rows would be added
    // twice.
    if (filled_) return;
    filled_ = true;
    const auto* data = theHallDataMgr;
    // With nothing to choose from, the dialog removes itself at once, without the closing
    // animation.
    if (!data || !data->accountList.is_array() || data->accountList.empty()) {
        removeFromParent();
        return;
    }
    if (!list_ || !rowModel_) {
        engine::Log::line("AccountListLayer: no account list in the layout");
        return;
    }
    // Copied: a tap may log in and rewrite the session's list.
    const nlohmann::json accounts = data->accountList;
    for (const auto& account : accounts) addRow(account);
}

// Needs list_ and rowModel_, which onAniPlayFinish has checked. Each account that may log in is
// inserted at position 0, so these end up in reverse order: A allowed, B not, C allowed gives C,
// A, B.
void AccountListLayer::addRow(const nlohmann::json& account) {
    auto row = rowModel_->clone();
    const bool enabled = mayLogIn(account);
    row->setTag(tagOf(userIdOf(account)));
    if (auto text = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(row, "item_text")))
        text->setString(textOf(account, "NickName"));
    if (auto widget = std::dynamic_pointer_cast<engine::Widget>(row)) {
        widget->setEnabled(enabled);
        std::weak_ptr<AccountListLayer> weak = std::static_pointer_cast<AccountListLayer>(shared_from_this());
        // The record is captured by value, so the listener outlives the list it was read from.
        widget->addClickEventListener([weak, account](engine::Widget* tapped) {
            auto self = weak.lock();
            if (self && tapped && tapped->isEnabled()) self->onRowTapped(account);
        });
    }
    // Accounts that may log in go on top; the others keep their order below.
    if (enabled) list_->insertCustomItem(row, 0);
    else list_->pushBackCustomItem(row);
}

void AccountListLayer::onRowTapped(const nlohmann::json& account) {
    if (token_) onAccountBtnClick(account, *token_);
    else onGuestBtnClick(account);
}

// Both checks come before the first setter, so a refused tap leaves the controller unchanged. The
// id, token, number and login type are all set before connectPlaza starts the connection.
void AccountListLayer::onAccountBtnClick(const nlohmann::json& account, const std::string& token) {
    auto* controller = native::thePlazaController;
    if (!controller) {
        engine::Log::line("AccountListLayer: no plaza controller; mobile login not started");
        return;
    }
    const std::int64_t userId = userIdOf(account);
    if (userId <= 0) {
        engine::Log::line("AccountListLayer: account without a user id; mobile login not started");
        return;
    }
    controller->setUserId(userId);
    controller->setAccessToken(token);
    controller->setLoginMobilephoneNum(phoneNum());
    controller->setLoginType(ServiceString::GlobalDef::LOGIN_T_MOBILE);
    controller->connectPlaza();
}

void AccountListLayer::onGuestBtnClick(const nlohmann::json& account) {
    const std::string serial = textOf(account, "SerialId");
    // An empty serial would overwrite the stored one and log in as nobody.
    if (serial.empty()) {
        engine::Log::line("AccountListLayer: guest account without a serial; guest login not started");
        return;
    }
    if (!theTazuClientLogic) {
        engine::Log::line("AccountListLayer: no client logic; guest login not started");
        return;
    }
    theTazuClientLogic->guestLoginPlaza(serial, false);
}

void AccountListLayer::onClose() {
    // A second tap during the closing animation would otherwise play the click and start the
    // removal again.
    if (closing_) return;
    closing_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

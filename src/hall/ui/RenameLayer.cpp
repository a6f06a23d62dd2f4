/*
 * Takes a nickname from an edit box or a random draw, sends it to the lobby session and shows the
 * outcome. onInputReturned checks typed text and switches the confirm button on or off with a
 * matching tip. Requests and answers are separate: the dice and confirm handlers send, and the
 * answers come back as hub events that onEnter registers and onExit or onClose removes.
 * renamePending_ spans the time from a sent change to its answer, while the dice button stays
 * disabled during a draw.
 */
#include "hall/ui/RenameLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventIds.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/EditDialogSupport.h"
#include "hall/ui/ToastLayer.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/MessageBoxLayer.h"
#include "native/NativeGlobals.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"

namespace hall {

namespace {

using Codes = ServiceString::UserDefine;

// Space and the codes 9 to 13 (tab to carriage return), tested directly so that the result does
// not depend on the locale.
bool isWhiteSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::shared_ptr<RenameLayer> RenameLayer::create() { return DialogBase::create<RenameLayer>(std::nullopt); }

void RenameLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

// Seven three-byte characters give (21 + 7) / 2 = 14, which just fits kMaxWidth; one more Latin
// letter gives (22 + 8) / 2 = 15 and is too wide. A two-byte character counts 1.5.
double RenameLayer::nicknameWidth(std::string_view text) {
    return static_cast<double>(text.size() + engine::EditBox::characterCount(text)) / 2.0;
}

bool RenameLayer::hasInvalidChar(std::string_view text) {
    // The bytes must be read as unsigned: every byte of a multi-byte UTF-8 character is 128 or
    // more, and as a signed char it would be negative and fail the c < 32 test, rejecting all
    // Chinese names.
    for (unsigned char c : text)
        if (c < 32 || c == 127 || isWhiteSpace(c)) return true;
    return false;
}

void RenameLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("RenameLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_img");
    tipText_ = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(root_, "tip_text"));
    // Kept before anything overwrites the label, so onInputReturned can bring the layout's hint
    // back after an error.
    if (tipText_) defaultTipText_ = tipText_->getString();

    std::weak_ptr<RenameLayer> weak = std::static_pointer_cast<RenameLayer>(shared_from_this());
    // Ties a button to a member function and returns the button, or null with a log line if the
    // layout lacks it. diceBtn_ and renameBtn_ can therefore be null and are tested before each
    // use.
    auto bind = [&](const char* name, void (RenameLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) {
            engine::Log::line(std::string("RenameLayer: no button ") + name);
            return button;
        }
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
        return button;
    };
    bind("cacel_btn", &RenameLayer::onClose);
    diceBtn_ = bind("dice_btn", &RenameLayer::onDiceBtnClick);
    renameBtn_ = bind("sure_btn", &RenameLayer::onSureBtnClick);

    nameEditBox_ = EditDialogSupport::makeInput(root_, "nickname_textfield", kMaxLength,
                                                engine::EditBox::InputMode::SingleLine,
                                                engine::EditBox::InputFlag::InitialCapsWord);
    EditDialogSupport::bindLift(nameEditBox_, weak, root_.get(), kLift,
                                [](engine::Node& self) { static_cast<RenameLayer&>(self).onInputReturned(); });
}

void RenameLayer::onEnter() {
    DialogBase::onEnter();
    showEnterAnimation(root_.get());
    if (!theHallEventMgr) return;
    std::weak_ptr<RenameLayer> weak = std::static_pointer_cast<RenameLayer>(shared_from_this());
    // Both handlers are registered under the lifetime token, by which onExit and onClose remove
    // them. Locking the weak pointer also keeps the dialog alive while an answer is handled, even
    // when that answer removes it from its parent.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MODIFY_NICKNAME, getLifetimeToken(),
                                       [weak](const HubArgs& args) {
                                           if (auto self = weak.lock()) self->onModifyNickname(args);
                                       });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_RANDOM_NICK_NAME, getLifetimeToken(),
                                       [weak](const HubArgs& args) {
                                           if (auto self = weak.lock()) self->onRandomNickName(args);
                                       });
}

void RenameLayer::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    DialogBase::onExit();
}

std::string RenameLayer::tipText() const { return tipText_ ? tipText_->getString() : std::string(); }

void RenameLayer::setTip(const std::string& text) {
    if (tipText_) tipText_->setString(text);
}

void RenameLayer::onInputReturned() {
    // onTouchEnded hands this flag to closesOnTouch, which decides whether a touch closes the
    // dialog.
    _bEditClose = false;
    const std::string text = nameEditBox_ ? nameEditBox_->getText() : std::string();
    // Characters are checked before width, so a name that fails both shows the invalid-character
    // tip. Empty text passes here and is caught in onSureBtnClick.
    if (hasInvalidChar(text)) {
        setTip(ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR);
        if (renameBtn_) renameBtn_->setEnabled(false);
        return;
    }
    if (nicknameWidth(text) > kMaxWidth) {
        setTip(ClientString::MODIFY_NICKNAME_ERR_TOO_LONG);
        if (renameBtn_) renameBtn_->setEnabled(false);
        return;
    }
    setTip(defaultTipText_);
    if (renameBtn_) renameBtn_->setEnabled(true);
}

void RenameLayer::onDiceBtnClick() {
    // Disabled until onRandomNickName enables it again, so a second draw cannot start while the
    // first is under way.
    if (diceBtn_) diceBtn_->setEnabled(false);
    if (renameBtn_) renameBtn_->setEnabled(false);
    if (theTazuApiRequest) {
        theTazuApiRequest->requestRandomNickName();
        return;
    }
    engine::Log::line("RenameLayer: no web API, no random nickname");
    onRandomNickName(HubArgs{false});
}

void RenameLayer::onRandomNickName(const HubArgs& args) {
    if (diceBtn_) diceBtn_->setEnabled(true);
    if (renameBtn_) renameBtn_->setEnabled(true);
    const std::string text = args[1].toString();
    // The arguments are a success flag and the name. Success with an empty name counts as a
    // failure: the typed text stays and a toast appears.
    if (args[0].toBool() && !text.empty()) {
        if (nameEditBox_) nameEditBox_->setText(text);
        return;
    }
    ToastLayer::show(std::string(ClientString::STRING_CONNECT_FAILED));
}

void RenameLayer::onSureBtnClick() {
    if (!engine::Platform::instance().isWindows()) {
        auto* agent = native::AgentManager::getInstance();
        auto plugin = agent ? agent->getUserPlugin() : nullptr;
        // Outside Windows, a third-platform login through this plugin gets a message box instead
        // of a rename; all the conditions must hold, so other logins go on.
        if (plugin && native::thePlazaController &&
            native::thePlazaController->getLoginType() == ServiceString::GlobalDef::LOGIN_T_THIRD_PLATFORM &&
            plugin->getPluginName() == "Weixin") {
            native::MessageBoxLayer::show(ClientString::STRING_GUEST_CANT_BUY_PROP_TIP, HallConstants::MSGBOX_TYPE_OK);
            return;
        }
    }
    const std::string text = nameEditBox_ ? nameEditBox_->getText() : std::string();
    // The remaining checks run before renamePending_ is set, so an empty name or a missing session
    // does not block the next attempt.
    if (text.empty()) {
        setTip(ClientString::STRING_INPUT_NICKNAME);
        return;
    }
    // A change spends a rename card: one request until its answer.
    if (renamePending_) {
        engine::Log::line("RenameLayer: a nickname change is already waiting for its answer");
        return;
    }
    if (!native::thePlazaSession) {
        engine::Log::line("RenameLayer: no lobby session, nothing sent");
        return;
    }
    // Set before sending, because an answer delivered within the call clears the flag; set
    // afterwards, it would stay true and block later changes.
    renamePending_ = true;
    native::thePlazaSession->SendModifyNickname(text);
}

void RenameLayer::onModifyNickname(const HubArgs& args) {
    // Cleared for every answer, also for a code the switch does not know, so the player can try
    // again.
    renamePending_ = false;
    // The failure code is the fallback for an argument that holds no number.
    const int code = static_cast<int>(args[0].toInt(Codes::MODIFY_NICKNAME_ERR_FAILED));
    switch (code) {
    case Codes::MODIFY_NICKNAME_ERR_SUCCESS:
        if (native::theAnalyticsMgr) native::theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RENAME_SUCCESS, kPageLabel, 0);
        // Success removes the dialog at once, without the close animation that onClose plays. The
        // toast is a layer of its own and uses nothing of the dialog.
        removeFromParent();
        ToastLayer::show(std::string(ClientString::MODIFY_NICKNAME_ERR_SUCCESS));
        break;
    case Codes::MODIFY_NICKNAME_ERR_NO_ITEM:
        // The dialog stays open with the typed name. Nothing is sent again after a purchase, so
        // the player has to confirm once more.
        setTip(ClientString::MODIFY_NICKNAME_ERR_NO_ITEM);
        offerRenameCard();
        break;
    case Codes::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR: setTip(ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR); break;
    case Codes::MODIFY_NICKNAME_ERR_TOO_LONG: setTip(ClientString::MODIFY_NICKNAME_ERR_TOO_LONG); break;
    case Codes::MODIFY_NICKNAME_ERR_EXIST: setTip(ClientString::MODIFY_NICKNAME_ERR_EXIST); break;
    case Codes::MODIFY_NICKNAME_ERR_FAILED: setTip(ClientString::MODIFY_NICKNAME_ERR_FAILED); break;
    default: break;
    }
}

// The card is bought in the item details of item 27, opened over the running
// scene; this dialog stays beneath it.
void RenameLayer::offerRenameCard() {
    // The callback captures nothing of this dialog, so it still works if the dialog has gone
    // before the box is answered. The item and the running scene are looked up at that moment, and
    // any result but OK ends it.
    native::MessageBoxLayer::show(
        ClientString::STRING_GET_NICKNAME_CARD, HallConstants::MSGBOX_TYPE_OK_CANCEL, [](native::MessageBoxLayer* box) {
            if (!box || box->getResult() != HallConstants::MSGBOX_RESULT_OK) return;
            auto proto = native::theObjectMgr ? native::theObjectMgr->FindItemPrototype(HallConstants::ITEM_RENAME_CARD)
                                              : nullptr;
            if (!proto) {
                engine::Log::line("RenameLayer: the rename card is not a known item");
                return;
            }
            auto scene = engine::Director::getInstance()->getRunningScene();
            auto details = ScreenRegistry::instance().create(kPropDetails, HubArgs{HubArg::shared(proto)});
            if (scene && details) scene->addChild(details);
        });
}

void RenameLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (EditDialogSupport::closesOnTouch(_bEditClose, panel_.get(), touch)) onClose();
}

void RenameLayer::onClose() {
    if (closing_) return;
    closing_ = true;
    // Removed now rather than in onExit, so that an answer arriving during the close animation
    // does not act on a dialog that is already leaving.
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

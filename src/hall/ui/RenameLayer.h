#pragma once
// The nickname change dialog: the player types a nickname or draws a random
// one from the web API and asks the lobby to change it. The lobby spends a
// rename card on each change (the first may be free), so a confirm sends one
// request until its answer arrives; a player without a card is offered to
// buy one.
#include <memory>
#include <string>
#include <string_view>

#include "hall/common/HubArg.h"
#include "hall/ui/DialogBase.h"

namespace engine {
class Button;
class EditBox;
class Node;
class Text;
}  // namespace engine

namespace hall {

class RenameLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.RenameLayer";
    static constexpr const char* kLayout = "ui/ui_3/rename_layer";
    static constexpr const char* kPropDetails = "hall.uibehave_3.ui.PropDetailsLayer";
    static constexpr const char* kPageLabel = "rename_layer";
    static constexpr int kMaxLength = 14;
    static constexpr double kMaxWidth = 14;
    static constexpr float kLift = 75;

    using DialogBase::DialogBase;
    static std::shared_ptr<RenameLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "RenameLayer"; }

    // (UTF-8 bytes + characters) / 2: a one-byte character counts 1, a
    // three-byte one (most Chinese characters) 2.
    static double nicknameWidth(std::string_view text);
    // True for control characters (0-31, 127) and white space.
    static bool hasInvalidChar(std::string_view text);

    void onInputReturned();
    void onDiceBtnClick();
    void onSureBtnClick();
    void onRandomNickName(const HubArgs& args);
    void onModifyNickname(const HubArgs& args);
    bool isRenamePending() const { return renamePending_; }

    engine::EditBox* nameEditBox() const { return nameEditBox_.get(); }
    engine::Button* diceBtn() const { return diceBtn_.get(); }
    engine::Button* renameBtn() const { return renameBtn_.get(); }
    std::string tipText() const;

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void setTip(const std::string& text);
    void offerRenameCard();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::EditBox> nameEditBox_;
    std::shared_ptr<engine::Button> diceBtn_;
    std::shared_ptr<engine::Button> renameBtn_;
    std::shared_ptr<engine::Text> tipText_;
    std::string defaultTipText_;
    bool _bEditClose = true;
    bool renamePending_ = false;
    bool closing_ = false;
};

}  // namespace hall

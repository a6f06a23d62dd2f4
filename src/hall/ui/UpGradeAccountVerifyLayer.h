#pragma once
// The image captcha of the guest upgrade: the player answers a picture from
// the web API before the server sends the SMS code to the number. Always a
// child of UpGradeAccountLayer, whose re-send countdown starts when the
// answer is accepted.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/ui/DialogBase.h"

namespace engine {
class EditBox;
class Node;
class Sprite;
}  // namespace engine

namespace hall {

class UpGradeAccountVerifyLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.UpGradeAccountVerifyLayer";
    static constexpr const char* kLayout = "ui/ui_3/upgrade_account_verify";
    static constexpr int kMaxLength = 8;
    static constexpr float kLift = 50;
    static constexpr float kPictureScaleX = 2.0f;
    static constexpr float kPictureScaleY = 2.4f;

    using DialogBase::DialogBase;
    static std::shared_ptr<UpGradeAccountVerifyLayer> create();

    void onCreate();
    std::string getKind() const override { return "UpGradeAccountVerifyLayer"; }

    void setTelNum(const std::string& tel) { _telNum = tel; }
    const std::string& telNum() const { return _telNum; }

    void onRefreshBtnClick();
    void onSubmitBtnClick();

    engine::EditBox* verifyEditBox() const { return verify_.get(); }
    std::shared_ptr<engine::Sprite> verifySprite() const { return sprite_; }
    bool isWaiting() const { return waiting_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    void requestPicture();
    void onPicture(bool ok, const std::optional<nlohmann::json>& answer);
    void onValidate(bool ok, const std::optional<nlohmann::json>& answer);
    void setWaiting(bool on);

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::Node> picturePanel_;
    std::shared_ptr<engine::Node> pictureMark_;
    std::shared_ptr<engine::EditBox> verify_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::string _telNum = "0";
    bool _bEditClose = true;
    bool waiting_ = false;
    bool closing_ = false;
};

}  // namespace hall

#pragma once
// What the two picture-captcha dialogs share: the layout with the picture
// panel, the code field (8 characters), the dialog's own busy node in the
// panel, and the picture fetched from the web API as Base64 text. A refresh
// empties the field before the new picture is asked for; a picture that
// cannot be read shows nothing and says so in the log.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "hall/mgrs/HallEventType.h"
#include "hall/ui/DialogBase.h"

namespace engine {
class EditBox;
class Sprite;
}  // namespace engine

namespace native {
class WaitingLayer;
}

namespace hall {

class VerifyLayerBase : public DialogBase {
public:
    static constexpr int kCodeMaxLength = 8;
    static constexpr float kIosLift = 50;
    static constexpr float kPictureScaleX = 2.0f;
    static constexpr float kPictureScaleY = 2.4f;
    static constexpr int kBusyZOrder = 10;

    using DialogBase::DialogBase;

    void onFirstRequestVerifyImgCallback(bool ok, const nlohmann::json& answer);
    void onRefreshVerifyCodeEvent();
    virtual void onSubmitBtnClickEvent() = 0;
    void showWaitingLayer(bool on);
    void onClose() override;

    // The code as typed.
    std::string code() const;
    engine::Sprite* verifySprite() const { return verifySprite_.get(); }
    bool isWaiting() const { return waitingLayer_ != nullptr; }
    bool isClosing() const { return closing_; }

protected:
    void loadUI(const std::string& layout);
    void onEnter() override;
    void onExit() override;

    // The picture request and the hub id of its answer.
    virtual void requestPicture() = 0;
    virtual HallEventId pictureEvent() const = 0;
    // Further subscriptions of the dialog, made after the picture answer's.
    virtual void subscribeMore() {}
    // A picture answer without a picture.
    virtual void onPictureRefused(const nlohmann::json& /*answer*/) {}
    void playClick() const;
    template <class T>
    std::weak_ptr<T> weakAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    std::shared_ptr<engine::Node> picturePlace_;
    std::shared_ptr<engine::EditBox> codeBox_;

private:
    void liftFor(bool up);

    std::shared_ptr<engine::Sprite> verifySprite_;
    std::shared_ptr<native::WaitingLayer> waitingLayer_;
    bool closing_ = false;
    bool lifted_ = false;
};

}  // namespace hall

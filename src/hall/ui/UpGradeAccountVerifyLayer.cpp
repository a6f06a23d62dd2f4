#include "hall/ui/UpGradeAccountVerifyLayer.h"

#include "engine/Base64Image.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "hall/HallGlobals.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/ui/EditDialogSupport.h"
#include "hall/ui/ToastLayer.h"
#include "hall/ui/UpGradeAccountLayer.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

// The answer's non-empty Message, if any.
std::string messageOf(const std::optional<nlohmann::json>& answer) {
    if (!answer || !answer->is_object()) return {};
    auto it = answer->find("Message");
    return it != answer->end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<UpGradeAccountVerifyLayer> UpGradeAccountVerifyLayer::create() {
    return DialogBase::create<UpGradeAccountVerifyLayer>(std::nullopt);
}

void UpGradeAccountVerifyLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("UpGradeAccountVerifyLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_img");
    picturePanel_ = GameClientLibUtil::seekChildByName(root_, "bg_panel");
    pictureMark_ = GameClientLibUtil::seekChildByName(root_, "verify_code_img");

    std::weak_ptr<UpGradeAccountVerifyLayer> weak =
        std::static_pointer_cast<UpGradeAccountVerifyLayer>(shared_from_this());
    auto bind = [&](const char* name, void (UpGradeAccountVerifyLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) {
            engine::Log::line(std::string("UpGradeAccountVerifyLayer: no button ") + name);
            return;
        }
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    bind("close_btn", &UpGradeAccountVerifyLayer::onClose);
    bind("submit_btn", &UpGradeAccountVerifyLayer::onSubmitBtnClick);
    bind("refresh_btn", &UpGradeAccountVerifyLayer::onRefreshBtnClick);

    verify_ = EditDialogSupport::makeInput(root_, "verify_code_textfield", kMaxLength,
                                           engine::EditBox::InputMode::SingleLine);
    EditDialogSupport::bindLift(verify_, weak, root_.get(), kLift, [](engine::Node& self) {
        static_cast<UpGradeAccountVerifyLayer&>(self)._bEditClose = false;
    });
}

void UpGradeAccountVerifyLayer::onEnter() {
    DialogBase::onEnter();
    showEnterAnimation(root_.get());
    requestPicture();
}

void UpGradeAccountVerifyLayer::onExit() {
    setWaiting(false);
    DialogBase::onExit();
}

void UpGradeAccountVerifyLayer::setWaiting(bool on) {
    if (waiting_ == on) return;
    waiting_ = on;
    native::WaitingLayer::show(on);
}

void UpGradeAccountVerifyLayer::requestPicture() {
    if (!theTazuApiRequest) {
        engine::Log::line("UpGradeAccountVerifyLayer: no web API, no captcha picture");
        return;
    }
    setWaiting(true);
    std::weak_ptr<UpGradeAccountVerifyLayer> weak =
        std::static_pointer_cast<UpGradeAccountVerifyLayer>(shared_from_this());
    theTazuApiRequest->requestGetVerifyImg([weak](bool ok, const TazuApiRequest::Answer& answer) {
        if (auto self = weak.lock()) self->onPicture(ok, answer);
    });
}

void UpGradeAccountVerifyLayer::onRefreshBtnClick() {
    if (waiting_) return;
    requestPicture();
}

void UpGradeAccountVerifyLayer::onPicture(bool ok, const std::optional<nlohmann::json>& answer) {
    setWaiting(false);
    if (!ok || !TazuApiRequest::isSuccess(answer)) return;
    auto it = answer->find("Base64Str");
    if (it == answer->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return;
    auto picture = engine::Base64Image::createSprite(it->get_ref<const std::string&>());
    if (!picture) return;  // not a picture: the place stays as it is
    if (sprite_) {
        picture->setAnchorPoint(sprite_->getAnchorPoint());
        picture->setPosition(sprite_->getPosition());
        sprite_->removeFromParent();
    } else if (pictureMark_) {
        picture->setAnchorPoint(pictureMark_->getAnchorPoint());
        picture->setPosition(pictureMark_->getPosition());
    }
    picture->setScaleX(kPictureScaleX);
    picture->setScaleY(kPictureScaleY);
    if (picturePanel_) picturePanel_->addChild(picture);
    sprite_ = picture;
}

void UpGradeAccountVerifyLayer::onSubmitBtnClick() {
    if (waiting_) return;
    if (!theTazuApiRequest) {
        engine::Log::line("UpGradeAccountVerifyLayer: no web API, nothing sent");
        return;
    }
    setWaiting(true);
    std::weak_ptr<UpGradeAccountVerifyLayer> weak =
        std::static_pointer_cast<UpGradeAccountVerifyLayer>(shared_from_this());
    theTazuApiRequest->requestValidateCode(verify_ ? verify_->getText() : std::string(), _telNum,
                                           [weak](bool ok, const TazuApiRequest::Answer& answer) {
                                               if (auto self = weak.lock()) self->onValidate(ok, answer);
                                           });
}

void UpGradeAccountVerifyLayer::onValidate(bool ok, const std::optional<nlohmann::json>& answer) {
    setWaiting(false);
    const std::string message = messageOf(answer);
    if (!ok || !TazuApiRequest::isSuccess(answer)) {
        ToastLayer::show(message.empty() ? std::string(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED) : message);
        return;
    }
    if (!message.empty()) ToastLayer::show(message);
    auto* form = dynamic_cast<UpGradeAccountLayer*>(getParent());
    onClose();
    if (form) form->startTimer();
}

void UpGradeAccountVerifyLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (EditDialogSupport::closesOnTouch(_bEditClose, panel_.get(), touch)) onClose();
}

void UpGradeAccountVerifyLayer::onClose() {
    if (closing_) return;
    closing_ = true;
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

/*
 * Runs a captcha dialog from its layout to the picture. loadUI finds the nodes and wires the
 * buttons, onEnter subscribes to the picture answer and then asks for it, and the answer callback
 * takes the busy node away and places the sprite. A refresh goes through the same request and
 * callback again. loadUI has to run before the dialog enters the scene, because the busy node and
 * the picture need the panel it finds.
 */
#include "hall/ui/VerifyLayerBase.h"

#include "engine/Base64Image.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "hall/HallGlobals.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/TazuApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

template <class T>
std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& root, const std::string& name) {
    return root ? std::dynamic_pointer_cast<T>(GameClientLibUtil::seekChildByName(root, name)) : nullptr;
}

}  // namespace

void VerifyLayerBase::loadUI(const std::string& layout) {
    root_ = engine::LayoutLoader::createNode(layout);
    if (!root_) {
        engine::Log::line(getKind() + ": layout missing, the dialog stays empty");
        return;
    }
    // The root takes the window size before doLayout, so that the children are placed for this
    // window and not for the size stored in the layout.
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = find<engine::Node>(root_, "bg_panel");
    picturePlace_ = find<engine::Node>(root_, "verify_code_img");

    // The dialog owns the buttons and the edit box, so a strong reference in their listeners would
    // form a cycle and keep it alive for good.
    auto weak = weakAs<VerifyLayerBase>();
    auto bind = [&](const char* name, void (VerifyLayerBase::*fn)()) {
        if (auto button = find<engine::Button>(root_, name))
            button->addClickEventListener([weak, fn](engine::Widget*) {
                if (auto self = weak.lock()) ((*self).*fn)();
            });
    };
    bind("close_btn", &VerifyLayerBase::onClose);
    bind("submit_btn", &VerifyLayerBase::onSubmitBtnClickEvent);
    bind("refresh_btn", &VerifyLayerBase::onRefreshVerifyCodeEvent);

    if (auto field = find<engine::TextField>(root_, "verify_code_textfield")) {
        codeBox_ = engine::EditBox::createInPlaceOf(field);
        if (codeBox_) {
            codeBox_->setMaxLength(kCodeMaxLength);
            codeBox_->setInputMode(engine::EditBox::InputMode::SingleLine);
            codeBox_->setReturnType(engine::EditBox::KeyboardReturnType::Done);
            codeBox_->setEventHandler([weak](engine::EditBox::Event e, engine::EditBox*) {
                auto self = weak.lock();
                if (!self) return;
                if (e == engine::EditBox::Event::Began) self->liftFor(true);
                if (e == engine::EditBox::Event::Ended) self->liftFor(false);
            });
        }
    }
}

void VerifyLayerBase::liftFor(bool up) {
    const auto platform = engine::Platform::instance().getTargetPlatform();
    const bool ios = platform == engine::TargetPlatform::IPhone || platform == engine::TargetPlatform::IPad;
    // The moves are relative, so lifted_ keeps them in pairs: from y 0 the first Began leads to
    // 50, a second Began adds nothing, and Ended leads back to 0.
    if (!root_ || !ios || up == lifted_) return;
    lifted_ = up;
    root_->runAction(engine::MoveBy::create(0.1, {0, up ? kIosLift : -kIosLift}));
}

void VerifyLayerBase::onEnter() {
    DialogBase::onEnter();
    showEnterAnimation(root_.get());
    if (theHallEventMgr) {
        auto weak = weakAs<VerifyLayerBase>();
        // An answer without arguments counts as failed, and a missing second argument becomes JSON
        // null, so both end in onPictureRefused.
        theHallEventMgr->registerUiHandler(pictureEvent(), getLifetimeToken(), [weak](const HubArgs& args) {
            if (auto self = weak.lock())
                self->onFirstRequestVerifyImgCallback(!args.empty() && args[0].toBool(),
                                                      args.size() > 1 ? args[1].toJson() : nullptr);
        });
        subscribeMore();
    }
    // The request goes out only after the handlers are registered; an answer delivered at once
    // would otherwise find no listener.
    showWaitingLayer(true);
    requestPicture();
}

void VerifyLayerBase::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    DialogBase::onExit();
}

void VerifyLayerBase::onFirstRequestVerifyImgCallback(bool ok, const nlohmann::json& answer) {
    showWaitingLayer(false);
    std::string base64;
    // The order of the tests matters: the key must exist before it is read from a const object,
    // and get would throw on a value that is not a string. A failed test leaves base64 empty.
    if (ok && TazuApiRequest::isSuccess(answer) && answer.contains("Base64Str") && answer["Base64Str"].is_string())
        base64 = answer["Base64Str"].get<std::string>();
    if (base64.empty()) {
        onPictureRefused(answer);
        return;
    }
    auto sprite = engine::Base64Image::createSprite(base64);
    if (!sprite) {
        engine::Log::line(getKind() + ": the captcha picture could not be read; none is shown");
        return;
    }
    if (picturePlace_) {
        sprite->setAnchorPoint(picturePlace_->getAnchorPoint());
        sprite->setPosition(picturePlace_->getPosition());
    }
    sprite->setScaleX(kPictureScaleX);
    sprite->setScaleY(kPictureScaleY);
    if (panel_) panel_->addChild(sprite);
    else if (root_) root_->addChild(sprite);
    verifySprite_ = sprite;
}

void VerifyLayerBase::onRefreshVerifyCodeEvent() {
    playClick();
    showWaitingLayer(true);
    if (codeBox_) codeBox_->setText("");
    requestPicture();
}

void VerifyLayerBase::showWaitingLayer(bool on) {
    if (on) {
        // One busy node at most: a refresh during a running request keeps the node already there.
        if (waitingLayer_ || !panel_) return;
        waitingLayer_ = native::WaitingLayer::create();
        waitingLayer_->setAnchorPoint({0, 0});
        // The screen's origin in panel coordinates: an unscaled panel with its lower left corner
        // at (100, 50) gives (-100, -50), which puts the node in the screen's corner.
        waitingLayer_->setPosition(panel_->convertToNodeSpace({0, 0}));
        panel_->addChild(waitingLayer_, kBusyZOrder);
    } else if (waitingLayer_) {
        waitingLayer_->removeFromParent();
        waitingLayer_.reset();
    }
}

std::string VerifyLayerBase::code() const { return codeBox_ ? codeBox_->getText() : std::string(); }

void VerifyLayerBase::onClose() {
    if (closing_) return;
    closing_ = true;
    // Unsubscribing here, without waiting for onExit, keeps a picture answer from changing the
    // panel while the close animation runs.
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    runCloseAnimationAndRemove(root_.get());
}

void VerifyLayerBase::playClick() const {
    if (theAudioMgr) theAudioMgr->playClick();
}

}  // namespace hall

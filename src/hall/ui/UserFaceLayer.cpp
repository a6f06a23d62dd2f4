#include "hall/ui/UserFaceLayer.h"

#include <cstdio>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ServiceString.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/ToastLayer.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"
#include "native/PlazaSession.h"
#include "native/PropertyData.h"

namespace hall {

namespace {
void playClick() {
    if (theAudioMgr) theAudioMgr->playClick();
}
}  // namespace

std::shared_ptr<UserFaceLayer> UserFaceLayer::create() { return DialogBase::create<UserFaceLayer>(std::nullopt); }

void UserFaceLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

std::string UserFaceLayer::faceImage(int faceId) {
    char path[64];
    std::snprintf(path, sizeof path, kFaceImage, faceId + 1);
    return path;
}

void UserFaceLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("UserFaceLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "bg_img");
    list_ = std::dynamic_pointer_cast<engine::ScrollView>(GameClientLibUtil::seekChildByName(root_, "face_scrollView"));
    if (list_) list_->adoptChildren();
    if (auto example = GameClientLibUtil::seekChildByName(root_, "example")) {
        sysFaceExample_ = example->clone();
        example->removeFromParent();
    }

    std::weak_ptr<UserFaceLayer> weak = std::static_pointer_cast<UserFaceLayer>(shared_from_this());
    auto bind = [&](const char* name, void (UserFaceLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) return;
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    bind("close_btn", &UserFaceLayer::onClose);
    bind("ok_btn", &UserFaceLayer::confirm);
    bind("custom_btn", &UserFaceLayer::uploadCustom);
    buildList();
}

void UserFaceLayer::buildList() {
    if (!list_ || !sysFaceExample_) return;
    list_->removeAllChildren();
    const int count = theConfigMgr ? theConfigMgr->getFaceJson() : 0;
    std::weak_ptr<UserFaceLayer> weak = std::static_pointer_cast<UserFaceLayer>(shared_from_this());
    for (int k = 1; k <= count; ++k) {
        auto cell = sysFaceExample_->clone();
        cell->setName("face_" + std::to_string(k - 1));
        auto border = GameClientLibUtil::seekChildByName(cell, "border");
        if (border) border->setVisible(false);
        if (auto image = std::dynamic_pointer_cast<engine::ImageView>(cell)) {
            image->loadTexture(faceImage(k - 1));
            image->setTouchEnabled(true);
            std::weak_ptr<engine::Node> frame = border;
            image->addClickEventListener([weak, frame, id = k - 1](engine::Widget*) {
                if (auto self = weak.lock()) self->chooseFace(id, frame.lock());
            });
        }
        list_->addChild(cell);
    }
    GameClientLibUtil::alignItemsWithAverage(list_.get(), sysFaceExample_.get(), "Horizontally", kPerRow, kRowGap, 1);
}

// A tap flips this frame, then the previous one: a new face shows its frame
// and hides the last, the same face tapped again keeps its frame shown.
void UserFaceLayer::chooseFace(int faceId, const std::shared_ptr<engine::Node>& border) {
    playClick();
    faceId_ = faceId;
    if (border) border->setVisible(!border->isVisible());
    if (auto last = lastBorderClick_.lock()) last->setVisible(!last->isVisible());
    lastBorderClick_ = border;
}

void UserFaceLayer::confirm() {
    playClick();
    if (!faceId_ || !native::thePlazaSession) return;
    native::PropertyData data;
    data.SetPropertyUint32(ServiceString::UserAttr::USER_ATTR_FACEID, static_cast<std::uint32_t>(*faceId_));
    native::thePlazaSession->SendModifyProfile(data);
}

void UserFaceLayer::uploadCustom() {
    if (engine::Platform::instance().isWindows()) return;
    if (theTazuAppHelper) theTazuAppHelper->uploadFace();
}

void UserFaceLayer::onUserUpdate() {
    if (!native::theMyself || closing_) return;
    if (!native::theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_CUSTOMFACE) &&
        !native::theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_FACE_ID))
        return;
    closeAnimated(false);
    ToastLayer::show(std::string(ClientString::STRING_FACE_MODIFY_SUCCESS));
}

void UserFaceLayer::onEnter() {
    DialogBase::onEnter();
    if (theHallEventMgr)
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_UPDATE, getLifetimeToken(),
                                           [this](const HubArgs&) { onUserUpdate(); });
    showEnterAnimation(panel_.get());
}

void UserFaceLayer::onExit() {
    DialogBase::onExit();
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
    sysFaceExample_.reset();
}

void UserFaceLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !panel_) return;
    if (!panel_->getWorldBoundingBox().containsPoint(touch->getLocation())) onClose();
}

void UserFaceLayer::onClose() { closeAnimated(true); }

void UserFaceLayer::closeAnimated(bool clickSound) {
    if (closing_) return;
    closing_ = true;
    if (clickSound) playClick();
    runCloseAnimationAndRemove(panel_.get());
}

}  // namespace hall

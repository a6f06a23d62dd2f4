#include "hall/ui/GuestGuideLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"

namespace hall {

std::shared_ptr<GuestGuideLayer> GuestGuideLayer::create() { return DialogBase::create<GuestGuideLayer>(std::nullopt); }

void GuestGuideLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

void GuestGuideLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("GuestGuideLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    bg_ = GameClientLibUtil::seekChildByName(root_, "bg_img");

    std::weak_ptr<GuestGuideLayer> weak = std::static_pointer_cast<GuestGuideLayer>(shared_from_this());
    auto bind = [&](const char* name, void (GuestGuideLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) return;
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    bind("close_btn", &GuestGuideLayer::onClose);
    bind("ok_btn", &GuestGuideLayer::onOk);
}

void GuestGuideLayer::onEnter() {
    DialogBase::onEnter();
    if (root_) showEnterAnimation(root_.get());
}

void GuestGuideLayer::onOk() {
    if (closing_) return;
    auto upgrade = ScreenRegistry::instance().create(kUpgradePath);
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (upgrade && scene && !upgrade->getParent()) scene->addChild(upgrade);
    close();
}

void GuestGuideLayer::onClose() {
    if (closing_) return;
    if (theAudioMgr) theAudioMgr->playClick();
    close();
}

void GuestGuideLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !bg_) return;
    if (!bg_->getWorldBoundingBox().containsPoint(touch->getLocation())) onClose();
}

void GuestGuideLayer::close() {
    closing_ = true;
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

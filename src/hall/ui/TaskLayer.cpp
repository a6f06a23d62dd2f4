#include "hall/ui/TaskLayer.h"

#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/Widget.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"

namespace hall {

std::shared_ptr<TaskLayer> TaskLayer::create() { return DialogBase::create<TaskLayer>(std::nullopt); }

void TaskLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

void TaskLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("TaskLayer: layout missing, nothing shown");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "quest_bg_img");
    if (auto back = std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, "back_btn"))) {
        std::weak_ptr<TaskLayer> weak = std::static_pointer_cast<TaskLayer>(shared_from_this());
        back->setTouchEnabled(true);
        back->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->onClose();
        });
    }
}

void TaskLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (panel_ && touch && !panel_->getWorldBoundingBox().containsPoint(touch->getLocation())) onClose();
}

void TaskLayer::onClose() {
    if (closing_) return;
    closing_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    // The chain moves on only once this dialog has left the scene.
    runCloseAnimationAndRemove(panel_ ? panel_.get() : this, [] {
        if (theHallEventMgr) theHallEventMgr->removePopUpHandler(kPopUpEntry);
    });
}

}  // namespace hall

#include "hall/ui/ToastLayer.h"

#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "hall/HallGlobals.h"
#include "hall/mgrs/HallDataMgr.h"

namespace hall {

void ToastLayer::show(const std::optional<std::string>& text, double seconds) {
    if (theHallDataMgr && theHallDataMgr->toastMsg == text) return;
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::Log::line("ToastLayer: no running scene, toast dropped");
        return;
    }
    if (theHallDataMgr) theHallDataMgr->toastMsg = text;
    auto toast = std::make_shared<ToastLayer>();
    toast->build(text.value_or(""));
    scene->addChild(toast, 0);
    auto win = engine::Director::getInstance()->getWinSize();
    float h = toast->textHeight_;
    toast->setPosition(win.width / 2, win.height + h);
    std::weak_ptr<ToastLayer> weak = toast;
    auto clear = engine::CallFunc::create([weak] {
        if (auto self = weak.lock()) self->finished_ = true;
        if (theHallDataMgr) theHallDataMgr->toastMsg.reset();
    });
    toast->runAction(engine::Sequence::create(engine::MoveBy::create(0.5, {0, -1.6f * h}),
                                              engine::DelayTime::create(seconds),
                                              engine::MoveBy::create(0.6, {0, 1.6f * h}),
                                              clear, engine::RemoveSelf::create()));
}

ToastLayer::~ToastLayer() {
    // A toast gone with its scene before its end must not block that text for good.
    if (!finished_ && theHallDataMgr && theHallDataMgr->toastMsg == text_) theHallDataMgr->toastMsg.reset();
}

void ToastLayer::build(const std::string& text) {
    text_ = text;
    setName("ToastLayer");
    auto win = engine::Director::getInstance()->getWinSize();
    float limit = win.width * 0.6f;
    auto label = engine::Label::createWithSystemFont(text, "", kFontSize);
    auto line = label->getContentSize();
    if (line.width < limit) {
        boxWidth_ = line.width + 100;
        textHeight_ = line.height;
    } else {
        boxWidth_ = limit;
        textHeight_ = std::ceil(line.width / limit) * 30;
    }
    label->setDimensions(boxWidth_, textHeight_);
    label->setTextColor({184, 111, 33, 255});
    auto box = engine::Scale9Sprite::create(kBackground);
    box->setPreferredSize({boxWidth_, textHeight_ + 40});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(boxWidth_ / 2, textHeight_ / 2 + 18);
    label->setName("toast_label");
    box->addChild(label);
    box->setName("toast_box");
    addChild(box);
}

}  // namespace hall

#include "hall/ui/TrumpetLayer.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/RichElement.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ServiceString.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

std::shared_ptr<TrumpetLayer> TrumpetLayer::create() {
    auto bar = std::make_shared<TrumpetLayer>();
    bar->build();
    return bar;
}

void TrumpetLayer::build() {
    setName("TrumpetLayer");
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("TrumpetLayer: layout missing, messages are only logged");
        return;
    }
    auto win = engine::Director::getInstance()->getWinSize();
    root_->setContentSize({win.width * kWidthShare, root_->getContentSize().height});
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = GameClientLibUtil::seekChildByName(root_, "showPanel");
    if (panel_) {
        auto label = std::dynamic_pointer_cast<engine::Text>(GameClientLibUtil::seekChildByName(panel_, "trumpet_context"));
        if (label) {
            template_ = label->cloneAs<engine::Text>();
            label->removeFromParent();
        }
    }
    std::weak_ptr<TrumpetLayer> weak = std::static_pointer_cast<TrumpetLayer>(shared_from_this());
    auto open = [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->openHornDialog();
    };
    if (auto edit = std::dynamic_pointer_cast<engine::Widget>(GameClientLibUtil::seekChildByName(root_, "edit_btn")))
        edit->addClickEventListener(open);
    if (auto panel = std::dynamic_pointer_cast<engine::Widget>(panel_)) {
        panel->setTouchEnabled(true);
        panel->addClickEventListener(open);
    }
}

void TrumpetLayer::onEnter() {
    if (!theHallEventMgr) return;
    std::weak_ptr<TrumpetLayer> weak = std::static_pointer_cast<TrumpetLayer>(shared_from_this());
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, getLifetimeToken(),
                                       [weak](const HubArgs& args) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           self->onPlazaMessage(static_cast<int>(args[0].toInt()),
                                                                static_cast<int>(args[1].toInt()), args[2].toString());
                                       });
}

void TrumpetLayer::onExit() {
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(getLifetimeToken());
}

void TrumpetLayer::appendToLog(const nlohmann::json& entry) {
    if (!theHallDataMgr) return;
    auto& log = theHallDataMgr->plazaMessageLog;
    if (!log.is_array()) log = nlohmann::json::array();
    log.push_back(entry);
    if (log.size() > kMessageLogLimit) log.erase(log.begin(), log.begin() + (log.size() - kMessageLogLimit));
}

void TrumpetLayer::onPlazaMessage(int type, int flags, const std::string& content) {
    constexpr int scroller = ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER;
    if ((flags & scroller) != scroller) return;
    nlohmann::json entry = {{"context", content}, {"msgType", type}};
    queue_.push_back(entry);
    if (queue_.size() > kQueueLimit) queue_.pop_front();
    appendToLog(entry);
    if (!playing_) showNext(nullptr);
}

void TrumpetLayer::showNext(const std::shared_ptr<engine::Node>& previous) {
    if (!panel_ || !template_) {
        queue_.clear();
        playing_ = false;
        return;
    }
    if (queue_.empty()) {
        panel_->removeAllChildren();
        playing_ = false;
        return;
    }
    auto entry = queue_.front();
    queue_.pop_front();
    const auto tpos = template_->getPosition();
    const auto tanchor = template_->getAnchorPoint();
    auto node = engine::Node::create();
    node->setName("trumpet_message");
    node->setContentSize(panel_->getContentSize());
    auto text = engine::RichText::create();
    text->pushBackElement(engine::RichElement::createText(0, {255, 255, 255}, 255,
                                                          " " + entry.value("context", std::string()) + " ",
                                                          template_->getFontName(), template_->getFontSize()));
    text->setPosition(tpos);
    text->setAnchorPoint(tanchor);
    node->addChild(text);
    node->setAnchorPoint(tanchor);
    node->setPosition(tpos.x, 0);
    panel_->addChild(node);

    text->formatText();
    float endX = -(text->getPositionX() + text->getContentSize().width);
    std::weak_ptr<TrumpetLayer> weak = std::static_pointer_cast<TrumpetLayer>(shared_from_this());
    std::weak_ptr<engine::Node> weakNode = node;
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kRiseSeconds, tpos), engine::DelayTime::create(kPauseSeconds),
        engine::MoveTo::create(std::abs(endX - tpos.x) / kScrollSpeed, {endX, tpos.y}),
        engine::CallFunc::create([weak, weakNode] {
            auto self = weak.lock();
            if (self) self->showNext(weakNode.lock());
        })));
    if (previous) {
        previous->runAction(engine::MoveTo::create(
            kRiseSeconds, {previous->getPositionX(), panel_->getContentSize().height + previous->getContentSize().height}));
    }
    playing_ = true;
}

void TrumpetLayer::openHornDialog() {
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (auto dialog = ScreenRegistry::instance().create(kHornDialog)) scene->addChild(dialog);
}

}  // namespace hall

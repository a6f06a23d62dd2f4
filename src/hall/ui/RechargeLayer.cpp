/*
 * Shows the player's two balances and switches between two panels of one layout. onCreate loads
 * the layout, binds the taps, fills in the balances, applies the configuration switches and ends
 * on the wealth tab; an entry function may then pick the other tab. Controls are looked up by name
 * through find at each use, and a control the layout lacks is skipped. Closing runs through
 * onClose from the button or from a touch outside the panel.
 */
#include "hall/ui/RechargeLayer.h"

#include <string>

#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Touch.h"
#include "engine/Widget.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/AudioMgr.h"
#include "native/Myself.h"
#include "native/NativeGlobals.h"

namespace hall {

std::shared_ptr<RechargeLayer> RechargeLayer::create() { return DialogBase::create<RechargeLayer>(std::nullopt); }

void RechargeLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto dialog = create();
        // Any other name, or no argument, opens the wealth tab.
        if (!args.empty() && args[0].toString() == "showWithDiamond") dialog->showWithDiamond();
        else dialog->showWithRecharge();
        return dialog;
    });
}

void RechargeLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("RechargeLayer: layout missing, nothing shown");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);
    panel_ = find("bg_panel");
    bindControls();
    showBalances();
    // The two switches default in opposite ways: without a configuration the replace-order button
    // is hidden, while the diamond balance is shown.
    if (auto replace = find("replace_order_btn"))
        replace->setVisible(theConfigMgr && theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_REPLACE_ORDER_SHOW));
    if (auto diamondBg = find("diamond_bg"))
        diamondBg->setVisible(!theConfigMgr || !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE));
    selectTab(Tab::Wealth);
}

std::shared_ptr<engine::Node> RechargeLayer::find(const char* name) const {
    // Null when the layout failed to load, so selectTab still records its tab then and changes
    // nothing on screen.
    return root_ ? GameClientLibUtil::seekChildByName(root_, name) : nullptr;
}

void RechargeLayer::bindControls() {
    // Callbacks hold the dialog weakly: a tap queued after it closed does nothing.
    std::weak_ptr<RechargeLayer> weak = std::static_pointer_cast<RechargeLayer>(shared_from_this());
    auto bind = [this, weak](const char* name, auto action) {
        auto widget = std::dynamic_pointer_cast<engine::Widget>(find(name));
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addClickEventListener([weak, action](engine::Widget*) {
            if (auto self = weak.lock()) action(*self);
        });
    };
    bind("close_btn", [](RechargeLayer& self) { self.onClose(); });
    bind("mall_label", [](RechargeLayer& self) { self.selectTab(Tab::Wealth); });
    // With the diamond switch on, the tab's label gets no listener, and selectTab leaves the tab's
    // button as it is.
    if (!theConfigMgr || !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE))
        bind("diamond_mall_label", [](RechargeLayer& self) { self.selectTab(Tab::Diamond); });
}

// Runs once, from onCreate: the amounts are those at opening and do not follow later changes.
// Without a player the layout's own text stays.
void RechargeLayer::showBalances() {
    if (!native::theMyself) return;
    if (auto wealth = std::dynamic_pointer_cast<engine::Text>(find("wealth_count")))
        wealth->setString(std::to_string(native::theMyself->GetWealth()));
    if (auto diamond = std::dynamic_pointer_cast<engine::Text>(find("diamond_count")))
        diamond->setString(std::to_string(native::theMyself->GetDiamond()));
}

// Each tab has a button image and a panel, shown or hidden as a pair: Tab::Diamond hides mall_btn
// and recharge_panel and shows their diamond counterparts.
void RechargeLayer::selectTab(Tab tab) {
    tab_ = tab;
    const bool wealth = tab == Tab::Wealth;
    if (auto n = find("mall_btn")) n->setVisible(wealth);
    if (!theConfigMgr || !theConfigMgr->HasSwitchOption(HallConstants::SWITCH_OPT_DIAMOND_HIDE))
        if (auto n = find("diamond_mall_btn")) n->setVisible(!wealth);
    if (auto n = find("recharge_panel")) n->setVisible(wealth);
    if (auto n = find("recharge_panel_diamond")) n->setVisible(!wealth);
}

void RechargeLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (panel_ && touch && !panel_->getWorldBoundingBox().containsPoint(touch->getLocation())) onClose();
}

void RechargeLayer::onClose() {
    // The dialog still takes taps while the close animation runs; this keeps a second one from
    // repeating the click sound and the animation.
    if (closing_) return;
    closing_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    runCloseAnimationAndRemove(panel_ ? panel_.get() : this);
}

}  // namespace hall

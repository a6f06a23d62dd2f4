/*
 * Shows the user agreement in a dialog and reports consent when the player leaves it. create runs
 * onCreate, which loads the layout, wires its two buttons and, where web views are supported,
 * embeds the page from pageUrl in the layout's panel. onEnter plays the pop-in. Both buttons and
 * the back key end in onClose, which sends the event first and then starts the pop-out.
 */
#include "hall/ui/AgreementLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/WebView.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigEnums.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

std::shared_ptr<AgreementLayer> AgreementLayer::create() { return DialogBase::create<AgreementLayer>(std::nullopt); }

void AgreementLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs&) -> std::shared_ptr<engine::Node> { return create(); });
}

std::string AgreementLayer::pageUrl() {
    // kPagePath begins with a slash, so trailing slashes are stripped from the base: one ending in
    // two loses both, and the joined address has exactly one there. Without a config manager the
    // result is the bare path.
    std::string base = theConfigMgr ? theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN, true) : std::string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kPagePath;
}

void AgreementLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("AgreementLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    // The buttons sit below root_, which the dialog owns, so a strong capture would be a cycle
    // that keeps the dialog alive for good.
    std::weak_ptr<AgreementLayer> weak = std::static_pointer_cast<AgreementLayer>(shared_from_this());
    auto bind = [&](const char* name, void (AgreementLayer::*fn)()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, name));
        if (!button) return;
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    bind("close_btn", &AgreementLayer::onClose);
    bind("confirm_btn", &AgreementLayer::onOk);
    if (engine::WebView::isSupported()) makeWebView();
}

void AgreementLayer::makeWebView() {
    auto panel = GameClientLibUtil::seekChildByName(root_, "web_panel");
    if (!panel) return;
    const auto size = panel->getContentSize();
    web_ = engine::WebView::create();
    web_->setAnchorPoint({0.5f, 0.5f});
    web_->setPosition(size.width / 2, size.height / 2);
    web_->setContentSize(size);
    web_->setScalesPageToFit(true);
    // The handlers are set before loadURL so that they are in place for the first load.
    web_->setOnShouldStartLoading([](engine::WebView*, const std::string&) { return true; });
    web_->setOnDidFinishLoading(
        [](engine::WebView*, const std::string& url) { engine::Log::line("AgreementLayer: page loaded " + url); });
    web_->setOnDidFailLoading(
        [](engine::WebView*, const std::string& url) { engine::Log::line("AgreementLayer: page failed " + url); });
    panel->addChild(web_);
    web_->loadURL(pageUrl());
}

void AgreementLayer::onEnter() {
    DialogBase::onEnter();
    if (root_) showEnterAnimation(root_.get());
}

void AgreementLayer::onOk() { onClose(); }

// Every way out agrees, once.
void AgreementLayer::onClose() {
    // The dialog stays on screen during the pop-out, so a second tap or back key can still arrive;
    // the flag keeps the event from going out twice.
    if (closing_) return;
    closing_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    if (web_) web_->stopLoading();
    auto self = shared_from_this();  // kept through the hub call
    if (theHallEventMgr) theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_AGREED_AGREEMENT, HubArgs{});
    runCloseAnimationAndRemove(root_.get());
}

}  // namespace hall

/*
 * Shows a web page in a window-sized dialog with browser buttons and can share its address. The
 * registered screen and open both create the layer, pass the address through the app delegate's
 * replaceUrl when there is a delegate, and give it to loadURL, which keeps address, title and
 * content for shareRecord. The web view's callbacks swap the stop and reload buttons and update
 * back and forward. Without a web view the address is still kept, and the button handlers check
 * for the missing view.
 */
#include "hall/ui/WebViewLayer.h"

#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/mgrs/HallEventMgr.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/HttpRequest.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WebView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/ToastLayer.h"
#include "native/AppDelegateBase.h"
#include "native/NativeGlobals.h"

namespace hall {

namespace {

// Gives null both when no node has the name and when the node is not a button, so one null check
// covers the two cases.
std::shared_ptr<engine::Button> buttonOf(const std::shared_ptr<engine::Node>& root, const char* name) {
    return std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root, name));
}

}  // namespace

std::shared_ptr<WebViewLayer> WebViewLayer::create() { return DialogBase::create<WebViewLayer>(std::nullopt); }

void WebViewLayer::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto text = [&](std::size_t i) -> std::optional<std::string> {
            // An argument that is not a string counts as not given. That differs from an empty
            // string: an empty title still replaces the configured one in shareRecord.
            if (i >= args.size() || args[i].kind() != HubArg::Kind::String) return std::nullopt;
            return args[i].toString();
        };
        auto url = text(0);
        auto layer = create();
        if (url && native::theAppDelegateBase) url = native::theAppDelegateBase->replaceUrl(*url);
        layer->loadURL(url, text(1), text(2));
        return layer;
    });
}

std::shared_ptr<WebViewLayer> WebViewLayer::open(const std::string& url, engine::Node* parent,
                                                 std::optional<std::string> title,
                                                 std::optional<std::string> content) {
    auto layer = create();
    // The placeholders are filled before loadURL, so url_ holds the player's own values from here
    // on; shareRecord masks it for that reason.
    std::string filled = native::theAppDelegateBase ? native::theAppDelegateBase->replaceUrl(url) : url;
    layer->loadURL(filled, std::move(title), std::move(content));
    if (!parent) {
        auto scene = engine::Director::getInstance()->getRunningScene();
        parent = scene.get();
    }
    // Without a parent and a running scene the layer is returned unattached, and only the caller's
    // reference keeps it alive.
    if (parent) parent->addChild(layer);
    return layer;
}

void WebViewLayer::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("WebViewLayer: layout missing, the dialog stays empty");
        return;
    }
    root_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::LayoutComponent::doLayout(*root_);
    addChild(root_);

    // The listeners below are held by nodes this dialog owns; with a strong reference the two
    // would keep each other alive.
    std::weak_ptr<WebViewLayer> weak = std::static_pointer_cast<WebViewLayer>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<engine::Button>& button, auto fn) {
        // A layout may leave out a button; its binding is then skipped, and the other places that
        // use the stored buttons test for null too.
        if (!button) return;
        button->addClickEventListener([weak, fn](engine::Widget*) {
            if (auto self = weak.lock()) fn(*self);
        });
    };
    auto close = buttonOf(root_, "close_btn");
    back_ = buttonOf(root_, "goback_btn");
    forward_ = buttonOf(root_, "goforward_btn");
    reload_ = buttonOf(root_, "reload_btn");
    stop_ = buttonOf(root_, "stop_btn");
    share_ = buttonOf(root_, "share_btn");
    bind(close, [](WebViewLayer& self) { self.onClose(); });
    bind(back_, [](WebViewLayer& self) {
        // The history is asked again at the click, since it may have changed after onFinished last
        // set the button's state.
        if (self.web_ && self.web_->canGoBack()) self.web_->goBack();
    });
    bind(forward_, [](WebViewLayer& self) {
        if (self.web_ && self.web_->canGoForward()) self.web_->goForward();
    });
    bind(reload_, [](WebViewLayer& self) {
        if (self.web_) self.web_->reload();
    });
    bind(stop_, [](WebViewLayer& self) {
        if (self.web_) self.web_->stopLoading();
    });
    bind(share_, [](WebViewLayer& self) { self.sharePage(); });
    // Before the first load there is no history to walk through and nothing to stop, so the row
    // starts with reload showing and both arrows disabled.
    if (back_) back_->setEnabled(false);
    if (forward_) forward_->setEnabled(false);
    if (stop_) stop_->setVisible(false);
    if (share_) share_->setVisible(false);
    if (reload_) reload_->setVisible(true);

    auto panel = GameClientLibUtil::seekChildByName(root_, "web_panel");
    // Returning here leaves web_ null, with the buttons already bound, so the dialog can still be
    // closed.
    if (!panel || !engine::WebView::isSupported()) return;
    auto size = panel->getContentSize();
    web_ = engine::WebView::create();
    web_->setAnchorPoint({0.5f, 0.5f});
    // The panel was laid out for the window above, so its size is final for this view. The centre
    // goes to half of it: a panel of 800 x 400 puts it at (400, 200).
    web_->setPosition(size.width / 2, size.height / 2);
    web_->setContentSize(size);
    web_->setScalesPageToFit(true);
    web_->setOnShouldStartLoading([weak](engine::WebView*, const std::string& url) {
        if (auto self = weak.lock()) self->onStartLoading(url);
        // Returning true lets the load go on; the callback only logs and switches buttons.
        return true;
    });
    auto finished = [weak](engine::WebView*, const std::string& url) {
        if (auto self = weak.lock()) self->onFinished(url);
    };
    // A failed load also ends in onFinished, which brings the reload button back so that the
    // player can try again.
    web_->setOnDidFinishLoading(finished);
    web_->setOnDidFailLoading(finished);
    panel->addChild(web_);
}

void WebViewLayer::loadURL(const std::optional<std::string>& url, std::optional<std::string> title,
                           std::optional<std::string> content) {
    // Each call replaces all three values, so leaving out the title or content clears the one from
    // an earlier call. Following a link in the page does not change url_, and sharing keeps using
    // the address given here.
    url_ = url;
    title_ = std::move(title);
    content_ = std::move(content);
    if (web_ && url_) web_->loadURL(*url_);
}

void WebViewLayer::onStartLoading(const std::string& url) {
    engine::Log::line("onWebViewShouldStartLoading, url is " + engine::HttpRequest::redactUrl(url));
    if (stop_) stop_->setVisible(true);
    if (reload_) reload_->setVisible(false);
}

void WebViewLayer::onFinished(const std::string& url) {
    engine::Log::line("onWebViewDidFinishLoading, url is " + engine::HttpRequest::redactUrl(url));
    if (stop_) stop_->setVisible(false);
    if (reload_) reload_->setVisible(true);
    // Back and forward are updated only when a load ends, from the history as it stands then.
    if (back_) back_->setEnabled(web_ && web_->canGoBack());
    if (forward_) forward_->setEnabled(web_ && web_->canGoForward());
}

void WebViewLayer::onClose() {
    // A second call returns before the click sound, so closing twice plays it once and removes the
    // layer once.
    if (closed_) return;
    closed_ = true;
    if (theAudioMgr) theAudioMgr->playClick();
    if (web_) web_->stopLoading();
    removeFromParent();
}

nlohmann::json WebViewLayer::shareRecord() const {
    nlohmann::json record = theConfigMgr ? theConfigMgr->getShareInfo() : AppShare::defaultRecord();
    // The writes and erases below need an object; on an array or a string they would throw, so
    // such a record gives way to the default one.
    if (!record.is_object()) record = AppShare::defaultRecord();
    // The page address may carry the player's session key: it leaves the
    // app masked.
    record["url"] = engine::HttpRequest::redactUrl(url_.value_or(""));
    record.erase("titleUrl");
    record.erase("site");
    // Given values win over the configured ones: a configured text "A" stays when content_ is
    // absent and is replaced even when content_ is empty.
    if (content_) record["text"] = *content_;
    if (title_) record["title"] = *title_;
    return record;
}

void WebViewLayer::sharePage() {
    // The result handler captures nothing from the dialog, so it can still show its toast after
    // the dialog has closed.
    AppShare::share(shareRecord(), [](int code, const std::string&) {
        switch (code) {
            case AppShare::kShareSuccess: ToastLayer::show("分享成功!"); break;
            case AppShare::kShareFail: ToastLayer::show("分享失败！"); break;
            case AppShare::kShareCancel: ToastLayer::show("分享取消！"); break;
            case AppShare::kShareTimeOut: ToastLayer::show("分享失败！"); break;
            default: engine::Log::line("WebViewLayer: unknown share result " + std::to_string(code)); break;
        }
    });
}

// A web page dialog leaving the scene tells the daily chain by its node name;
// the chain moves on only when it is the entry the chain opened.
void WebViewLayer::onExit() {
    DialogBase::onExit();
    if (theHallEventMgr) theHallEventMgr->removePopUpHandler(getName());
}

}  // namespace hall

#include "hall/ui/WebViewLayer.h"

#include "hall/HallGlobals.h"
#include "hall/mgrs/HallEventMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WebView.h"
#include "hall/common/GameClientLibUtil.h"
#include "native/AppDelegateBase.h"
#include "native/NativeGlobals.h"

namespace hall {

namespace {

bool isSecretKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"key", "token", "session", "pwd", "pass", "secret", "sign", "ticket"}) {
        if (key.find(word) != std::string::npos) return true;
    }
    return false;
}

std::shared_ptr<engine::Button> buttonOf(const std::shared_ptr<engine::Node>& root, const char* name) {
    return std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root, name));
}

}  // namespace

std::string WebViewLayer::maskSecrets(const std::string& url) {
    auto query = url.find('?');
    if (query == std::string::npos) return url;
    std::string out = url.substr(0, query + 1);
    std::size_t at = query + 1;
    while (at <= url.size()) {
        std::size_t end = url.find_first_of("&#", at);
        if (end == std::string::npos) end = url.size();
        std::string pair = url.substr(at, end - at);
        auto eq = pair.find('=');
        if (eq != std::string::npos && isSecretKey(pair.substr(0, eq)) && eq + 1 < pair.size())
            pair = pair.substr(0, eq + 1) + "***";
        out += pair;
        if (end >= url.size()) break;
        out += url[end];
        if (url[end] == '#') {
            out += url.substr(end + 1);
            break;
        }
        at = end + 1;
    }
    return out;
}

std::shared_ptr<WebViewLayer> WebViewLayer::create() { return DialogBase::create<WebViewLayer>(std::nullopt); }

std::shared_ptr<WebViewLayer> WebViewLayer::open(const std::string& url, engine::Node* parent,
                                                 std::optional<std::string> title,
                                                 std::optional<std::string> content) {
    auto layer = create();
    std::string filled = native::theAppDelegateBase ? native::theAppDelegateBase->replaceUrl(url) : url;
    layer->loadURL(filled, std::move(title), std::move(content));
    if (!parent) {
        auto scene = engine::Director::getInstance()->getRunningScene();
        parent = scene.get();
    }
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

    std::weak_ptr<WebViewLayer> weak = std::static_pointer_cast<WebViewLayer>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<engine::Button>& button, auto fn) {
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
    if (back_) back_->setEnabled(false);
    if (forward_) forward_->setEnabled(false);
    if (stop_) stop_->setVisible(false);
    if (share_) share_->setVisible(false);
    if (reload_) reload_->setVisible(true);

    auto panel = GameClientLibUtil::seekChildByName(root_, "web_panel");
    if (!panel || !engine::WebView::isSupported()) return;
    auto size = panel->getContentSize();
    web_ = engine::WebView::create();
    web_->setAnchorPoint({0.5f, 0.5f});
    web_->setPosition(size.width / 2, size.height / 2);
    web_->setContentSize(size);
    web_->setScalesPageToFit(true);
    web_->setOnShouldStartLoading([weak](engine::WebView*, const std::string& url) {
        if (auto self = weak.lock()) self->onStartLoading(url);
        return true;
    });
    auto finished = [weak](engine::WebView*, const std::string& url) {
        if (auto self = weak.lock()) self->onFinished(url);
    };
    web_->setOnDidFinishLoading(finished);
    web_->setOnDidFailLoading(finished);
    panel->addChild(web_);
}

void WebViewLayer::loadURL(const std::optional<std::string>& url, std::optional<std::string> title,
                           std::optional<std::string> content) {
    url_ = url;
    title_ = std::move(title);
    content_ = std::move(content);
    if (web_ && url_) web_->loadURL(*url_);
}

void WebViewLayer::onStartLoading(const std::string& url) {
    engine::Log::line("onWebViewShouldStartLoading, url is " + maskSecrets(url));
    if (stop_) stop_->setVisible(true);
    if (reload_) reload_->setVisible(false);
}

void WebViewLayer::onFinished(const std::string& url) {
    engine::Log::line("onWebViewDidFinishLoading, url is " + maskSecrets(url));
    if (stop_) stop_->setVisible(false);
    if (reload_) reload_->setVisible(true);
    if (back_) back_->setEnabled(web_ && web_->canGoBack());
    if (forward_) forward_->setEnabled(web_ && web_->canGoForward());
}

void WebViewLayer::onClose() {
    if (closed_) return;
    closed_ = true;
    if (web_) web_->stopLoading();
    removeFromParent();
}

// A web page dialog leaving the scene tells the daily chain by its node name;
// the chain moves on only when it is the entry the chain opened.
void WebViewLayer::onExit() {
    DialogBase::onExit();
    if (theHallEventMgr) theHallEventMgr->removePopUpHandler(getName());
}

}  // namespace hall

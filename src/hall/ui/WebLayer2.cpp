/*
 * Opens a web page in a dialog whose frame is fitted around the page. show names the layer, works
 * out the size, starts the load and adds the layer to the running scene; the page stays hidden
 * behind a busy overlay until the finish or fail callback reaches onPageDone. onCreate has to run
 * before setWebSize and loadURL, which do nothing while the nodes and the web view are missing.
 * Closing takes the layer out of the scene, and onExit then reports its name to the event hub.
 */
#include "hall/ui/WebLayer2.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WebView.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/WaitingLayer.h"

namespace hall {

namespace {

constexpr int kOverlayZOrder = 10;
constexpr int kCloseZOrder = 100;

// A size value from the page address; anything but a plain number is 0,
// which leaves the dialog's size as it is.
float sizeValue(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return 0;
    const char* text = it->second.c_str();
    char* end = nullptr;
    // strtod sets errno but never clears it, so an old ERANGE would reject a good number. "300"
    // gives 300; "300px" stops at the p and gives 0, as does an empty text, and "nan" parses but
    // fails the finite test.
    errno = 0;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        engine::Log::line(std::string("WebLayer2: size ") + key + " is not a number, ignored");
        return 0;
    }
    return static_cast<float>(value);
}

}  // namespace

std::shared_ptr<WebLayer2> WebLayer2::create() { return DialogBase::create<WebLayer2>(std::nullopt); }

void WebLayer2::registerScreen() {
    ScreenRegistry::instance().add(kModulePath, [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : HubArg(); };
        std::optional<std::string> url;
        if (!arg(0).isNull()) url = arg(0).toString();
        show(url, static_cast<float>(arg(1).toDouble()), static_cast<float>(arg(2).toDouble()),
             arg(3).toString("DialogBase"));
        // With a running scene the layer already has its parent here, so the opener gets null and
        // does not add it a second time.
        return nullptr;
    });
}

std::shared_ptr<WebLayer2> WebLayer2::show(const std::optional<std::string>& url, float width, float height,
                                           const std::string& name) {
    auto layer = create();
    // onExit reports this name, so it is set before the layer can enter or leave a scene.
    layer->setName(name);
    if (url) {
        auto cx = url->find("cx=");
        auto cy = url->find("cy=");
        if (cx != std::string::npos && cy != std::string::npos) {
            // Parsing starts at whichever key comes first: for "page?id=7&cx=600&cy=400" the text
            // handed on is "cx=600&cy=400".
            auto pairs = GameClientLibUtil::parseKeyValueString(url->substr(std::min(cx, cy)));
            // The address counts only when the caller gave neither value. With 500 and 0 the
            // arguments are kept, and setWebSize then turns the pair down.
            if (width <= 0 && height <= 0) {
                width = sizeValue(pairs, "cx");
                height = sizeValue(pairs, "cy");
            }
            layer->setWebSize(width, height);
        }
    }
    layer->loadURL(url);
    if (auto scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(layer, kZOrder);
    return layer;
}

void WebLayer2::onCreate() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::Log::line("WebLayer2: layout missing, the dialog stays empty");
        return;
    }
    addChild(root_);
    frame_ = GameClientLibUtil::seekChildByName(root_, "bg_panel");
    pageFrame_ = GameClientLibUtil::seekChildByName(root_, "bg_img");
    pageArea_ = GameClientLibUtil::seekChildByName(root_, "web_bg");
    std::weak_ptr<WebLayer2> weak = std::static_pointer_cast<WebLayer2>(shared_from_this());
    if (auto close = std::dynamic_pointer_cast<engine::Button>(GameClientLibUtil::seekChildByName(root_, "close_btn"))) {
        close->setLocalZOrder(kCloseZOrder);
        close->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->onClose();
        });
    }

    if (pageFrame_ && pageArea_ && engine::WebView::isSupported()) {
        web_ = engine::WebView::create();
        web_->setAnchorPoint(pageArea_->getAnchorPoint());
        web_->setPosition(pageArea_->getPosition());
        web_->setContentSize(pageArea_->getContentSize());
        // The web view gets the page area's layout rules as well as its place and size, so that
        // the later doLayout passes treat both alike.
        GameClientLibUtil::copyLayoutComponent(web_.get(), pageArea_.get());
        web_->setOnShouldStartLoading([](engine::WebView*, const std::string& url) {
            engine::Log::line("onWebViewShouldStartLoading, url is " + engine::HttpRequest::redactUrl(url));
            return true;
        });
        // A failed load takes the same way as a finished one, so the overlay goes away in both
        // cases.
        auto done = [weak](engine::WebView*, const std::string& url) {
            engine::Log::line("onWebViewDidFinishLoading, url is " + engine::HttpRequest::redactUrl(url));
            if (auto self = weak.lock()) self->onPageDone(url);
        };
        web_->setOnDidFinishLoading(done);
        web_->setOnDidFailLoading(done);
        web_->setScalesPageToFit(true);
        web_->setVisible(false);
        pageFrame_->addChild(web_);
    }

    auto win = engine::Director::getInstance()->getWinSize();
    root_->setContentSize(win);
    engine::LayoutComponent::doLayout(*root_);
    if (frame_) {
        auto size = frame_->getContentSize();
        // Each side is limited on its own: a 1400 x 700 frame in a 1280 x 800 window becomes 1280
        // x 700, and the second layout pass fits its children to that.
        frame_->setContentSize({std::min(size.width, win.width), std::min(size.height, win.height)});
        engine::LayoutComponent::doLayout(*frame_);
    }

    if (pageFrame_) {
        auto overlay = native::WaitingLayer::create();
        overlay->setAnchorPoint({0, 0});
        pageFrame_->addChild(overlay, kOverlayZOrder);
        // The page frame owns the overlay; this weak reference lets isWaiting turn false as soon
        // as the overlay is destroyed.
        waiting_ = overlay;
        placeOverlay();
    }
}

// The overlay covers the screen from its lower left corner, wherever the
// page frame sits.
void WebLayer2::placeOverlay() {
    auto overlay = waiting_.lock();
    if (overlay && pageFrame_) overlay->setPosition(pageFrame_->convertToNodeSpace({0, 0}));
}

void WebLayer2::loadURL(const std::optional<std::string>& url) {
    if (web_ && url) web_->loadURL(*url);
}

void WebLayer2::setWebSize(float width, float height) {
    // Written as a negated test so that NaN is turned down together with zero and negative sizes.
    if (!(width > 0 && height > 0) || !frame_ || !pageArea_) return;
    auto area = pageArea_->getContentSize();
    if (area.width == width && area.height == height) return;
    auto outer = frame_->getContentSize();
    // The margins are what the frame adds around the page. A frame of 800 x 600 with a page area
    // of 760 x 500 has margins of 40 and 100, so a page of 600 x 400 makes the frame 640 x 500.
    float marginX = outer.width - area.width;
    float marginY = outer.height - area.height;
    auto win = engine::Director::getInstance()->getWinSize();
    // Only a size that reaches the window on both axes is refused; if one axis is too large, that
    // axis is cut to the window below.
    if (width + marginX >= win.width && height + marginY >= win.height) return;
    frame_->setContentSize({std::min(win.width, marginX + width), std::min(win.height, marginY + height)});
    engine::LayoutComponent::doLayout(*frame_);
    // A resized frame can shift the page frame, so the overlay's offset is worked out again.
    placeOverlay();
}

void WebLayer2::onPageDone(const std::string&) {
    // Later page loads come through here too; the overlay is gone by then and the view just stays
    // visible.
    if (auto overlay = waiting_.lock()) overlay->removeFromParent();
    waiting_.reset();
    if (web_) web_->setVisible(true);
}

void WebLayer2::onClose() {
    if (closed_) return;
    closed_ = true;
    if (auto overlay = waiting_.lock()) overlay->removeFromParent();
    waiting_.reset();
    if (web_) web_->stopLoading();
    // Removal comes last, because it drops the parent's reference to this layer.
    removeFromParent();
}

// Leaving the scene tells the daily chain by the name given to show.
void WebLayer2::onExit() {
    DialogBase::onExit();
    if (theHallEventMgr) theHallEventMgr->removePopUpHandler(getName());
}

}  // namespace hall

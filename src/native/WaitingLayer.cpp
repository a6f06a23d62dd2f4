/*
 * Manages one shared modal overlay and also builds plain spinner nodes. The running scene owns the
 * overlay, while overlay() only watches it. Cancel and time-out both end in finish(), which
 * delivers the result once; show() instead marks the old layer finished and removes it without a
 * callback.
 */
#include "native/WaitingLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "native/NativeDefine.h"

namespace native {

std::weak_ptr<WaitingLayer>& WaitingLayer::overlay() {
    // Being weak, this does not keep the overlay alive: when its scene is destroyed and nothing
    // else holds it, the pointer expires and isShowing() turns false.
    static std::weak_ptr<WaitingLayer> layer;
    return layer;
}

std::shared_ptr<WaitingLayer> WaitingLayer::create() {
    auto layer = std::make_shared<WaitingLayer>();
    layer->setName("WaitingLayer");
    layer->build(false, false, 0, {});
    return layer;
}

void WaitingLayer::show(bool on) { show(on, false, 0, {}); }

void WaitingLayer::show(bool on, bool cancellable, double timeoutSeconds, Callback callback) {
    auto existing = overlay().lock();
    // This runs for show(true) as well, so a new overlay replaces the old one instead of stacking
    // on it.
    if (existing) {
        existing->finished_ = true;  // replaced or hidden: no callback
        existing->removeFromParent();
        overlay().reset();
    }
    if (!on) return;
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::Log::line("WaitingLayer: no running scene");
        return;
    }
    auto layer = std::make_shared<WaitingLayer>();
    layer->setName("WaitingLayer");
    scene->addChild(layer, kTopZOrder);
    layer->build(true, cancellable, timeoutSeconds, std::move(callback));
    overlay() = layer;
}

bool WaitingLayer::isShowing() {
    auto layer = overlay().lock();
    return layer && layer->getParent();
}

std::shared_ptr<WaitingLayer> WaitingLayer::current() { return overlay().lock(); }

void WaitingLayer::build(bool modal, bool cancellable, double timeoutSeconds, Callback callback) {
    callback_ = std::move(callback);
    auto size = engine::Director::getInstance()->getVisibleSize();
    if (modal) {
        setContentSize(size);
        auto shield = engine::Layout::create();
        shield->setName("WaitingLayer_shield");
        shield->setContentSize(size);
        shield->setTouchEnabled(true);
        shield->setSwallowTouches(true);
        addChild(shield, 0);
    }
    auto spinner = engine::Sprite::create();
    spinner->setName("loading_img");
    // A plain node leaves its spinner unplaced, since the panel that hosts it decides the
    // position.
    if (modal) spinner->setPosition(size.width / 2, size.height / 2);
    addChild(spinner, 1);
    // The button and the timer get a weak pointer: a strong one in the button, which this layer
    // owns, would form a cycle. shared_from_this() needs the layer to be held by a shared_ptr
    // already, so build() cannot be called from a constructor.
    std::weak_ptr<WaitingLayer> weak = std::static_pointer_cast<WaitingLayer>(shared_from_this());
    if (cancellable) {
        auto cancel = engine::Button::create();
        cancel->setName("cancel_btn");
        cancel->setTitleText("取消");
        cancel->setContentSize({160, 64});
        cancel->setPosition(size.width / 2, size.height / 2 - 100);
        cancel->addClickEventListener([weak](engine::Widget*) {
            if (auto self = weak.lock()) self->finish(WAITINGLAYER_RESULT_CANCEL);
        });
        addChild(cancel, 2);
    }
    if (timeoutSeconds > 0) {
        scheduleOnce([weak](float) {
            if (auto self = weak.lock()) self->finish(WAITINGLAYER_RESULT_TIMEOUT);
        }, timeoutSeconds, "WaitingLayer_timeout");
    }
}

void WaitingLayer::finish(int result) {
    // The first outcome wins; a time-out after a cancel does nothing.
    if (finished_) return;
    finished_ = true;
    result_ = result;
    // Holds the layer until the end of this method, since the callback or removeFromParent() may
    // drop the last other reference.
    auto keep = std::static_pointer_cast<WaitingLayer>(shared_from_this());
    // Cleared before the callback, so a callback that calls show(true) gets a fresh overlay that
    // this one does not clear. The comparison keeps a plain node from clearing the shared overlay.
    if (overlay().lock() == keep) overlay().reset();
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(this);
    removeFromParent();
}

}  // namespace native

/*
 * Turns the touches of one listener into highlight changes, ancestor notices and owner callbacks.
 * The listener exists only while touch is enabled, and its hooks lead to the virtual onTouch
 * methods. At began, moved and ended the nearest widget ancestor hears first, then the widget's
 * own callback. Either may destroy the widget, so a lifetime token is taken beforehand and checked
 * before members are used again. highlighted_ carries the result of the last hit test from one
 * stage to the next and decides between click and cancel.
 */
#include "engine/Widget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace engine {

std::shared_ptr<Widget> Widget::create() { return std::make_shared<Widget>(); }

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Widget::~Widget() = default;

void Widget::setEnabled(bool on) {
    enabled_ = on;
    // Cleared directly, so only the disabled hook runs and not the normal one that
    // setHighlighted(false) could call first.
    if (!on) highlighted_ = false;
    if (!on) onPressStateChangedToDisabled();
    else onPressStateChangedToNormal();
}

// The walk starts at the widget itself and passes over plain nodes.
bool Widget::isEnabledInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (auto* w = dynamic_cast<const Widget*>(n); w && !w->enabled_) return false;
    return true;
}

void Widget::setBright(bool on) {
    bright_ = on;
    brightStyle_ = on ? (highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL) : BrightStyle::NONE;
    if (!on) onPressStateChangedToDisabled();
    else if (highlighted_) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

void Widget::setHighlighted(bool on) {
    // Moves call this for every touch step; returning here keeps the look hooks from running again
    // without a change.
    if (on == highlighted_) return;
    highlighted_ = on;
    // A widget that is not bright still records the press, which the release needs, but keeps its
    // look; setBright(true) shows the pressed look if the press still holds.
    if (!bright_) return;
    brightStyle_ = on ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    if (on) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

void Widget::setTouchEnabled(bool on) {
    // Without this a second enable would replace touchListener_ while the first listener was still
    // registered.
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!on) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_.reset();
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(swallow_);
    std::weak_ptr<void> token = getLifetimeToken();
    // Each hook keeps the widget alive for the length of the call (the
    // callback may remove it from its parent, its last owner).
    auto keep = [this, token]() -> std::shared_ptr<Node> {
        // The token is tested before anything reads through this, which would be invalid once the
        // widget is gone.
        if (token.expired()) return nullptr;
        auto self = weak_from_this().lock();
        // A widget not owned by a shared_ptr cannot be locked. It gets a pointer that owns nothing
        // but is not null, so its hooks still run.
        return self ? self : std::shared_ptr<Node>(std::shared_ptr<Node>{}, this);
    };
    touchListener_->onTouchBegan = [this, keep](Touch* t, Event* e) {
        auto self = keep();
        return self && onTouchBegan(t, e);
    };
    touchListener_->onTouchMoved = [this, keep](Touch* t, Event* e) {
        if (auto self = keep()) onTouchMoved(t, e);
    };
    touchListener_->onTouchEnded = [this, keep](Touch* t, Event* e) {
        if (auto self = keep()) onTouchEnded(t, e);
    };
    touchListener_->onTouchCancelled = [this, keep](Touch* t, Event* e) {
        if (auto self = keep()) onTouchCancelled(t, e);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (touchListener_) touchListener_->setSwallowTouches(on);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // In the widget's own space the test is a plain rectangle from (0, 0) to the content size.
    Vec2 p = convertToNodeSpace(worldPoint);
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

// Starts at the parent, so the widget's own clipping does not count; one clipping ancestor that
// misses the point is enough to refuse.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<const Widget*>(n); w && w->isClippingEnabled() && !w->hitTest(worldPoint))
            return false;
    return true;
}

void Widget::propagateTouch(TouchEventType type, Touch* touch) {
    if (!propagate_) return;
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) {
            w->interceptTouchEvent(type, this, touch);
            return;  // the nearest widget ancestor passes it further itself
        }
}

bool Widget::fireTouch(TouchEventType type) {
    // Taken before the call, as the callback may destroy the widget; afterwards only this local
    // may be read. The callback runs from a copy for the same reason.
    std::weak_ptr<void> token = getLifetimeToken();
    if (touchCallback_) {
        auto cb = touchCallback_;
        cb(this, type);
    }
    return !token.expired();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    hitted_ = false;
    Vec2 at = touch->getLocation();
    if (touchEnabled_ && isVisibleInTree() && isEnabledInTree() && hitTest(at) && isClippingParentContainsPoint(at))
        hitted_ = true;
    if (!hitted_) return false;
    touchBegan_ = at;
    setHighlighted(true);
    std::weak_ptr<void> token = getLifetimeToken();
    propagateTouch(TouchEventType::BEGAN, touch);
    // Still true: the touch was claimed, even though an ancestor's reaction removed the widget.
    if (token.expired()) return true;
    fireTouch(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMoved_ = touch->getLocation();
    // The press follows the finger. On a widget 100 wide and 40 high, sliding to (120, 20) in its
    // own space clears the highlight, and a release there reports CANCELED; sliding back to (50,
    // 20) first gives ENDED and a click.
    setHighlighted(hitTest(touchMoved_));
    std::weak_ptr<void> token = getLifetimeToken();
    propagateTouch(TouchEventType::MOVED, touch);
    if (token.expired()) return;
    fireTouch(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    // Read before the highlight is cleared below. It reflects the last began or moved stage, so an
    // ancestor that clears the highlight during a drag turns the release into a cancel.
    bool inside = highlighted_;
    setHighlighted(false);
    std::weak_ptr<void> token = getLifetimeToken();
    propagateTouch(TouchEventType::ENDED, touch);
    if (token.expired()) return;
    if (inside) releaseUpEvent();
    else fireTouch(TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    fireTouch(TouchEventType::CANCELED);
}

void Widget::releaseUpEvent() {
    // The touch callback hears ENDED before the click, and the click is dropped if that callback
    // destroyed the widget.
    if (!fireTouch(TouchEventType::ENDED)) return;
    if (clickCallback_) {
        auto cb = clickCallback_;
        cb(this);
    }
}

std::optional<Size> Widget::pictureSize(const std::string& path, TextureResType type) {
    if (path.empty()) return std::nullopt;
    if (type == TextureResType::PLIST) {
        auto& frames = SpriteFrameCache::getInstance();
        // Asked first, so a missing frame gives nullopt without a lookup.
        if (!frames.hasSpriteFrame(path)) return std::nullopt;
        auto f = frames.getSpriteFrameByName(path);
        return Size{f->width(), f->height()};
    }
    if (!FileUtils::instance().isFileExist(path)) return std::nullopt;
    auto tex = TextureCache::getInstance().addImage(path);
    if (!tex) return std::nullopt;
    return Size{float(tex->pixelsWide()), float(tex->pixelsHigh())};
}

// Flags are assigned directly, so no look hook runs for them. A source that is no widget gives
// only its node properties.
void Widget::copyProperties(const Node& from) {
    Node::copyProperties(from);
    auto* w = dynamic_cast<const Widget*>(&from);
    if (!w) return;
    enabled_ = w->enabled_;
    bright_ = w->bright_;
    brightStyle_ = w->brightStyle_;
    ignoreSize_ = w->ignoreSize_;
    propagate_ = w->propagate_;
    touchCallback_ = w->touchCallback_;
    clickCallback_ = w->clickCallback_;
    setSwallowTouches(w->swallow_);
    // Goes through the setter so that the clone registers a listener of its own; the swallow flag
    // is set just before, for that listener to pick up.
    setTouchEnabled(w->touchEnabled_);
}

}  // namespace engine

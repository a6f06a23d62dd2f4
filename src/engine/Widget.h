#pragma once
// Base of the interactive pieces of a layout. A widget can be enabled,
// bright (its normal look; a disabled tab shows its "selected" picture by
// being not bright) and touch enabled. A touch-enabled widget claims a touch
// that begins inside it (while it, its ancestors and ancestor widgets are
// visible and enabled, and inside every clipping ancestor), swallows it by
// default, reports began / moved / ended / canceled to its touch callback
// and, when the touch ends inside, calls its click callback. The widget is
// kept alive until its callback returns, even when the callback removes it.
//
// Containers (scroll and list views) hear their descendants' touches through
// interceptTouchEvent; subclasses override the onTouch* hooks and the
// clone hooks.
#include "engine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static std::shared_ptr<Widget> create();
    Widget();
    ~Widget() override;
    std::string getKind() const override { return "Widget"; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    // Enabled and every ancestor widget enabled.
    bool isEnabledInTree() const;
    bool isBright() const { return bright_; }
    virtual void setBright(bool on);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool on);

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool on);
    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool on);
    bool isPropagateTouchEvents() const { return propagate_; }
    void setPropagateTouchEvents(bool on) { propagate_ = on; }

    void addTouchEventListener(TouchCallback cb) { touchCallback_ = std::move(cb); }
    void addClickEventListener(ClickCallback cb) { clickCallback_ = std::move(cb); }

    // The point (world space) lies on this widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Every clipping ancestor contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // A size set by the layout (false) or the natural size of the content (true).
    virtual void ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // Clipping is a panel's; other widgets never clip.
    virtual bool isClippingEnabled() const { return false; }

    // Touch hooks (called by the widget's listener); public so that
    // containers can forward touches.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // An ancestor hears each touch stage of its descendants.
    virtual void interceptTouchEvent(TouchEventType /*type*/, Widget* /*sender*/, Touch* /*touch*/) {}

protected:
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<Widget>(); }
    void copyProperties(const Node& from) override;
    // Look changes for the pressed state.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // A touch that ended inside: subclasses act (toggle, ...) before the
    // callbacks; returns false when the widget went away meanwhile.
    virtual void releaseUpEvent();
    void propagateTouch(TouchEventType type, Touch* touch);
    // Size of a picture file or a cached frame; nullopt when there is none
    // (pictures are optional in the headless engine: no log line).
    static std::optional<Size> pictureSize(const std::string& path, TextureResType type);
    // Calls the touch callback; false when the widget is gone afterwards.
    bool fireTouch(TouchEventType type);

    std::shared_ptr<EventListenerTouchOneByOne> touchListener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    bool enabled_ = true;
    bool bright_ = true;
    BrightStyle brightStyle_ = BrightStyle::NORMAL;
    bool highlighted_ = false;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool ignoreSize_ = false;
    bool hitted_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace engine

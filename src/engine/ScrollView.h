#pragma once
// A window onto a larger inner container that the player drags. Content goes
// into the inner container (addChild on the view puts it there); the view
// shows the part of it under its own content size.
//
// Positions follow the engines: the inner container's lower-left corner sits
// at (x, y) in the view, with y = viewHeight - innerHeight when the top is
// shown and y = 0 when the bottom is shown; x = 0 when the left edge is
// shown. A drag moves the container within those bounds (no bounce here).
//
// Edge events (scrolled to top, bottom, left, right) come from the player's
// drags, once per arrival: reaching the bottom reports it once, and it is
// reported again only after the view has left the bottom and come back.
// Jumps move the container without reporting edges.
#include "engine/Node.h"

#include <functional>
#include <memory>

namespace engine {

class EventListenerTouchOneByOne;

class ScrollView : public Node {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        ContainerMoved,
        ScrollingBegan,
        ScrollingEnded,
    };
    using EventCallback = std::function<void(ScrollView*, EventType)>;

    static std::shared_ptr<ScrollView> create();
    ScrollView();
    std::string getKind() const override { return "ScrollView"; }

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // --- inner container ---------------------------------------------------
    const std::shared_ptr<Node>& getInnerContainer() const { return inner_; }
    // Never smaller than the view. Resizing shows the top-left corner.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    // Moved as given (actions and marquees move it freely).
    void setInnerContainerPosition(const Vec2& pos);
    const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }
    void setContentSize(const Size& s) override;

    // Content of the view goes into the inner container.
    void addChild(const Ptr& child) { inner_->addChild(child); }
    void addChild(const Ptr& child, int z) { inner_->addChild(child, z); }
    void addChild(const Ptr& child, int z, int tag) { inner_->addChild(child, z, tag); }
    void addChild(const Ptr& child, int z, const std::string& name) { inner_->addChild(child, z, name); }
    void removeAllChildren(bool cleanup = true) { inner_->removeAllChildren(cleanup); }
    Ptr getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
    const std::vector<Ptr>& getChildren() const { return inner_->getChildren(); }

    // --- jumps -------------------------------------------------------------
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 = top, 100 = bottom.
    void jumpToPercentVertical(float percent);
    // 0 = left, 100 = right.
    void jumpToPercentHorizontal(float percent);
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    // --- look and input ----------------------------------------------------
    void setScrollBarEnabled(bool on) { scrollBarEnabled_ = on; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setBounceEnabled(bool on) { bounceEnabled_ = on; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    // Off: the view takes no touches (and so never scrolls by hand).
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    // One callback, as on the engines; a later one replaces it.
    void addEventListener(EventCallback cb) { callback_ = std::move(cb); }

    // --- the player's drag (the touch listener calls these; so may tests) --
    // True when the point (world space) is on the view and it takes touches.
    bool beginDrag(const Vec2& worldPoint);
    void dragBy(const Vec2& delta);
    void endDrag();
    bool isDragging() const { return dragging_; }

protected:
    void onEnter() override;
    // A subclass hears every event it sends, before the callback, and the
    // start and end of every touch the view takes.
    virtual void onScrollEvent(EventType) {}
    virtual void onTouchBeganAt(const Vec2& /*worldPoint*/) {}
    virtual void onTouchEndedAt() {}
    void dispatch(EventType type);
    float minX() const { return getContentSize().width - inner_->getContentSize().width; }
    float minY() const { return getContentSize().height - inner_->getContentSize().height; }

private:
    void clampInto(Vec2& p) const;
    void updateEdges(bool report);

    Direction direction_ = Direction::Vertical;
    std::shared_ptr<Node> inner_;
    bool scrollBarEnabled_ = true;
    bool bounceEnabled_ = false;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool movedInDrag_ = false;
    // Edges already reported for the current arrival.
    bool atTop_ = false, atBottom_ = false, atLeft_ = false, atRight_ = false;
    EventCallback callback_;
    std::shared_ptr<EventListenerTouchOneByOne> listener_;
};

}  // namespace engine

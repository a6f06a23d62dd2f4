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
//
// Touches: the view takes touches on its empty parts, and hears those of
// the widgets inside it. A touch on a button inside scrolls the view once it
// has moved more than kDragThreshold points, and then no longer counts as a
// tap on the button (it ends cancelled); a shorter touch is the button's tap.
// Content outside the view is clipped: touches there reach nothing inside.
#include "engine/Layout.h"

#include <functional>
#include <memory>

namespace engine {

class ScrollView : public Layout {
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
    static constexpr float kDragThreshold = 10;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // --- inner container ---------------------------------------------------
    const std::shared_ptr<Node>& getInnerContainer() const { return adopted()->inner_; }
    // Never smaller than the view. Resizing shows the top-left corner.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return getInnerContainer()->getContentSize(); }
    // Moved as given (actions and marquees move it freely).
    void setInnerContainerPosition(const Vec2& pos);
    const Vec2& getInnerContainerPosition() const { return getInnerContainer()->getPosition(); }
    void setContentSize(const Size& s) override;

    // Content of the view goes into the inner container. Children a layout
    // file gives the view (as a plain node) move there the first time the
    // view is used, or at once with adoptChildren().
    void addChild(const Ptr& child) { getInnerContainer()->addChild(child); }
    void addChild(const Ptr& child, int z) { getInnerContainer()->addChild(child, z); }
    void addChild(const Ptr& child, int z, int tag) { getInnerContainer()->addChild(child, z, tag); }
    void addChild(const Ptr& child, int z, const std::string& name) { getInnerContainer()->addChild(child, z, name); }
    void removeAllChildren(bool cleanup = true) { getInnerContainer()->removeAllChildren(cleanup); }
    Ptr getChildByName(const std::string& name) const { return getInnerContainer()->getChildByName(name); }
    const std::vector<Ptr>& getChildren() const { return getInnerContainer()->getChildren(); }
    void adoptChildren();
    // A copy with its own inner container holding copies of the content.
    std::shared_ptr<Node> clone() const override;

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
    // Off (setTouchEnabled(false)): the view takes no touches, so it never
    // scrolls by hand; the widgets inside still take theirs.

    // One callback, as on the engines; a later one replaces it.
    void addEventListener(EventCallback cb) { callback_ = std::move(cb); }

    // --- touches --------------------------------------------------------------
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool isDragging() const { return dragging_; }

protected:
    void onEnter() override;
    // Takes one stray child in (a list view makes it an item).
    virtual void adoptChild(const Ptr& child);
    // This view with its strays adopted (accessors call it first).
    const ScrollView* adopted() const;
    std::shared_ptr<Node> createCloneInstance() const override { return std::make_shared<ScrollView>(); }
    void copyProperties(const Node& from) override;
    // Copies the content of `from` (same kind) into this fresh copy.
    virtual void cloneContentFrom(const ScrollView& from);
    // The drag itself: begin at a world point, move by deltas, end.
    void beginDrag(const Vec2& worldPoint);
    void dragBy(const Vec2& delta);
    void endDrag();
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
    std::shared_ptr<Node> inner_;  // a plain node, so child touches reach the view
    bool scrollBarEnabled_ = true;
    bool bounceEnabled_ = false;
    bool dragging_ = false;
    bool movedInDrag_ = false;
    // A child's touch that has moved far enough to scroll.
    bool childDragging_ = false;
    bool adopting_ = false;
    // Edges already reported for the current arrival.
    bool atTop_ = false, atBottom_ = false, atLeft_ = false, atRight_ = false;
    EventCallback callback_;
};

}  // namespace engine

/*
 * Keeps content in an inner container and scrolls by moving that container. Touches on the view
 * and touches heard from widgets inside it both feed beginDrag, dragBy and endDrag, which share
 * the dragging state and clamp each move. Programmed moves skip the clamp and the edge events.
 * Children added through the plain node interface are moved inside lazily, by the accessors that
 * call adopted().
 */
#include "engine/ScrollView.h"

#include "engine/Touch.h"

#include <algorithm>

namespace engine {


std::shared_ptr<ScrollView> ScrollView::create() { return std::make_shared<ScrollView>(); }

ScrollView::ScrollView() : inner_(Node::create()) {
    inner_->setName("InnerContainer");
    // The qualified call makes the container a direct child; the view's own addChild would try to
    // add it to itself.
    Node::addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    adoptChildren();
}

void ScrollView::adoptChildren() {
    // A count of one means only the container is there. The flag stops the accessors from starting
    // a second adoption while one is running.
    if (adopting_ || Node::getChildrenCount() <= 1) return;
    adopting_ = true;
    // Collected first because removing a child changes the list being walked. The shared pointers
    // also keep each child alive between its two parents.
    std::vector<Ptr> strays;
    for (const auto& c : Node::getChildren())
        if (c != inner_) strays.push_back(c);
    for (auto& c : strays) {
        c->removeFromParent(false);
        adoptChild(c);
    }
    adopting_ = false;
}

void ScrollView::adoptChild(const Ptr& child) { inner_->addChild(child, child->getLocalZOrder()); }

const ScrollView* ScrollView::adopted() const {
    // Even a const getter may therefore rearrange the tree, on the first use after strays arrive.
    if (!adopting_ && Node::getChildrenCount() > 1) const_cast<ScrollView*>(this)->adoptChildren();
    return this;
}

std::shared_ptr<Node> ScrollView::clone() const {
    auto copy = std::dynamic_pointer_cast<ScrollView>(createCloneInstance());
    if (!copy) return nullptr;
    copy->copyProperties(*this);
    // The size must come before the content, because the inner container is never made smaller
    // than the view.
    copy->setContentSize(getContentSize());
    copy->cloneContentFrom(*this);
    return copy;
}

void ScrollView::copyProperties(const Node& from) {
    Layout::copyProperties(from);
    if (auto* v = dynamic_cast<const ScrollView*>(&from)) {
        direction_ = v->direction_;
        scrollBarEnabled_ = v->scrollBarEnabled_;
        bounceEnabled_ = v->bounceEnabled_;
    }
}

void ScrollView::cloneContentFrom(const ScrollView& from) {
    // Children the source has not adopted yet still sit directly under it, so they are copied as
    // well, straight into the copy's container.
    for (const auto& c : from.Node::getChildren())
        if (c != from.inner_)
            if (auto cc = c->clone()) inner_->addChild(cc, c->getLocalZOrder());
    for (const auto& c : from.inner_->getChildren())
        if (auto cc = c->clone()) inner_->addChild(cc, c->getLocalZOrder());
    setInnerContainerSize(from.getInnerContainerSize());
    // Must follow the resize, which puts the container back at its top-left position.
    inner_->setPosition(from.getInnerContainerPosition());
    updateEdges(false);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    adopted();
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginDrag(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    dragBy(touch->getDelta());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    // The view may be gone when the base handler returns. The token is taken beforehand so that
    // endDrag runs only on a living object.
    std::weak_ptr<void> token = getLifetimeToken();
    Layout::onTouchEnded(touch, event);
    if (!token.expired()) endDrag();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    std::weak_ptr<void> token = getLifetimeToken();
    Layout::onTouchCancelled(touch, event);
    if (!token.expired()) endDrag();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) {
        propagateTouch(type, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN:
            childDragging_ = false;
            // Without this start, as when the view is hidden, dragBy and endDrag do nothing for
            // the rest of the touch.
            if (isVisibleInTree()) beginDrag(touch->getLocation());
            break;
        case TouchEventType::MOVED:
            if (childDragging_) {
                sender->setHighlighted(false);
                dragBy(touch->getDelta());
            } else if (touch->getLocation().distance(touch->getStartLocation()) > kDragThreshold) {
                // The finger is scrolling the view: the child's touch is no
                // tap, and the view catches up with the finger.
                childDragging_ = true;
                sender->setHighlighted(false);
                // Uses the whole distance since the start, not just the last step. Three moves of
                // 4 points along one line cross the threshold at 12, and the container then moves
                // by 12, not 4.
                dragBy(touch->getLocation() - touch->getStartLocation());
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            childDragging_ = false;
            endDrag();
            break;
    }
    // Views inside views pass the touch on.
    propagateTouch(type, touch);
}

void ScrollView::setContentSize(const Size& s) {
    Node::setContentSize(s);
    // Reapplies the lower limit against the new view size, which also returns the container to the
    // top-left.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    adopted();
    const Size& view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // With a view 200 high and a container 500 high, y becomes -300, which lines up the two top
    // edges.
    inner_->setPosition(0, minY());
    updateEdges(false);
}

void ScrollView::setInnerContainerPosition(const Vec2& pos) {
    if (pos == inner_->getPosition()) return;
    inner_->setPosition(pos);
    updateEdges(false);
    dispatch(EventType::ContainerMoved);
}

void ScrollView::clampInto(Vec2& p) const {
    // The lower bound is capped at 0 because std::clamp needs its bounds in order; an axis with no
    // room to scroll is then pinned to 0.
    p.x = std::clamp(p.x, std::min(minX(), 0.0f), 0.0f);
    p.y = std::clamp(p.y, std::min(minY(), 0.0f), 0.0f);
}

void ScrollView::jumpToTop() { setInnerContainerPosition({getInnerContainerPosition().x, minY()}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({minX(), getInnerContainerPosition().y}); }

void ScrollView::jumpToPercentVertical(float percent) {
    float p = std::clamp(percent, 0.0f, 100.0f);
    float y = minY();
    // With minY() at -300, 25 percent gives -300 + 25 * 300 / 100 = -225.
    setInnerContainerPosition({getInnerContainerPosition().x, y + p * -y / 100.0f});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    float p = std::clamp(percent, 0.0f, 100.0f);
    setInnerContainerPosition({-(p * -minX() / 100.0f), getInnerContainerPosition().y});
}

float ScrollView::getScrolledPercentVertical() const {
    float y = minY();
    // Nothing to scroll counts as 0 percent, and the return avoids dividing by zero.
    if (y >= 0) return 0;
    return (getInnerContainerPosition().y - y) / -y * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float x = minX();
    if (x >= 0) return 0;
    // Both values are normally negative, so the ratio is positive: -100 of -400 is 25 percent.
    return getInnerContainerPosition().x / x * 100.0f;
}

void ScrollView::beginDrag(const Vec2& worldPoint) {
    dragging_ = true;
    movedInDrag_ = false;
    onTouchBeganAt(worldPoint);
}

void ScrollView::dragBy(const Vec2& delta) {
    if (!dragging_ || direction_ == Direction::None) return;
    Vec2 move = delta;
    if (direction_ == Direction::Vertical) move.x = 0;
    if (direction_ == Direction::Horizontal) move.y = 0;
    // The start is announced on the first move, not on the press, so a plain tap sends neither
    // ScrollingBegan nor ScrollingEnded.
    if (!movedInDrag_) {
        movedInDrag_ = true;
        dispatch(EventType::ScrollingBegan);
    }
    Vec2 target = getInnerContainerPosition() + move;
    clampInto(target);
    if (!(target == getInnerContainerPosition())) {
        inner_->setPosition(target);
        dispatch(EventType::ContainerMoved);
        dispatch(EventType::Scrolling);
    }
    // Runs even when the clamp left the container in place. After a jump to the top, which reports
    // nothing, the first drag that stays there still sends ScrollToTop.
    updateEdges(true);
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    // Cleared before the event goes out, so a listener already sees isDragging() as false.
    dragging_ = false;
    if (movedInDrag_) dispatch(EventType::ScrollingEnded);
    onTouchEndedAt();
}

void ScrollView::updateEdges(bool report) {
    const Vec2& p = getInnerContainerPosition();
    auto edge = [&](bool at, bool& reported, EventType type, bool axisActive) {
        if (!at) {
            reported = false;
        } else if (report && axisActive && !reported) {
            // Marked before dispatching, so a callback that leads back here does not report the
            // same arrival twice.
            reported = true;
            dispatch(type);
        }
    };
    bool vertical = direction_ == Direction::Vertical || direction_ == Direction::Both;
    bool horizontal = direction_ == Direction::Horizontal || direction_ == Direction::Both;
    edge(p.y <= minY(), atTop_, EventType::ScrollToTop, vertical);
    edge(p.y >= 0, atBottom_, EventType::ScrollToBottom, vertical);
    edge(p.x >= 0, atLeft_, EventType::ScrollToLeft, horizontal);
    edge(p.x <= minX(), atRight_, EventType::ScrollToRight, horizontal);
}

void ScrollView::dispatch(EventType type) {
    // The callback may remove the view; keep it alive for the call.
    auto self = weak_from_this().lock();
    onScrollEvent(type);
    if (callback_) {
        // Calls a copy, since the listener may replace callback_ while it is running.
        auto cb = callback_;
        cb(this, type);
    }
}

}  // namespace engine

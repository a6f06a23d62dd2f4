#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/LayoutComponent.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}
const std::string kUpdateKey = "#update";
}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() : alive_(std::make_shared<char>(0)) {}

Node::~Node() {
    alive_.reset();
    for (auto& c : children_) c->parent_ = nullptr;
    Director::getInstance()->forgetNode(this);
}

// --- tree --------------------------------------------------------------

void Node::addChild(const Ptr& child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(const Ptr& child, int localZOrder) {
    if (!child) return;
    if (child.get() == this || child->parent_) {
        Log::line("Node: child '" + child->name_ + "' already has a parent; not added to '" + name_ + "'");
        return;
    }
    for (Node* p = parent_; p; p = p->parent_)
        if (p == child.get()) {
            Log::line("Node: '" + child->name_ + "' is an ancestor of '" + name_ + "'; not added");
            return;
        }
    child->localZ_ = localZOrder;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->enterTree();
        if (transitionFinished_ && child->parent_ == this) child->enterTransitionDidFinishTree();
    }
}

void Node::addChild(const Ptr& child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(const Ptr& child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(const Ptr& child) {
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Ptr& a, const Ptr& b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    children_.insert(pos, child);
}

std::size_t Node::indexOf(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Ptr child = children_[index];  // alive until the end of this call
    if (child->running_) child->exitTree();
    if (cleanup) child->cleanupTree();
    std::size_t now = indexOf(child.get());  // hooks may have reordered the children
    if (now < children_.size()) children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(now));
    child->parent_ = nullptr;
}

void Node::removeChild(const Ptr& child, bool cleanup) { removeChild(child.get(), cleanup); }

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    std::size_t i = indexOf(child);
    if (i < children_.size()) detachChild(i, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (auto c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (auto c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    auto kids = children_;
    for (auto& c : kids) removeChild(c.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node::Ptr Node::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Node::Ptr Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node::Ptr Node::findDescendantByName(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c;
        if (auto found = c->findDescendantByName(name)) return found;
    }
    return nullptr;
}

Node* Node::getRoot() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        return;
    }
    auto& sibs = parent_->children_;
    std::size_t i = parent_->indexOf(this);
    Ptr self = sibs[i];
    sibs.erase(sibs.begin() + static_cast<std::ptrdiff_t>(i));
    localZ_ = z;
    arrival_ = nextArrival();
    parent_->insertChild(self);
}

// --- geometry ----------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    constexpr double kRad = std::numbers::pi / 180.0;
    double rx = rotationX_ * kRad, ry = rotationY_ * kRad;
    AffineTransform t;
    t.a = static_cast<float>(std::cos(ry) * scaleX_);
    t.b = static_cast<float>(-std::sin(ry) * scaleX_);
    t.c = static_cast<float>(std::sin(rx) * scaleY_);
    t.d = static_cast<float>(std::cos(rx) * scaleY_);
    Vec2 ap = getAnchorPointInPoints();
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& p) const { return getNodeToWorldTransform().apply(p); }

Vec2 Node::convertToNodeSpace(const Vec2& p) const { return getNodeToWorldTransform().inverse().apply(p); }

namespace {
Rect boundsOf(const AffineTransform& t, const Size& s) {
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}), t.apply({s.width, s.height})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect Node::getBoundingBox() const { return boundsOf(getNodeToParentTransform(), size_); }

Rect Node::getWorldBoundingBox() const { return boundsOf(getNodeToWorldTransform(), size_); }

// --- look --------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
    double o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255.0;
    return static_cast<std::uint8_t>(std::lround(o));
}

Color3B Node::getDisplayedColor() const {
    double r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0;
        g = g * p->color_.g / 255.0;
        b = b * p->color_.b / 255.0;
    }
    return {static_cast<std::uint8_t>(std::lround(r)), static_cast<std::uint8_t>(std::lround(g)),
            static_cast<std::uint8_t>(std::lround(b))};
}

// --- lifecycle ---------------------------------------------------------

std::function<void()> Node::guard(std::function<void()> fn) const {
    std::weak_ptr<void> token = alive_;
    return [token, fn = std::move(fn)] {
        if (!token.expired() && fn) fn();
    };
}

void Node::enterTree() {
    if (running_) return;
    running_ = true;
    transitionFinished_ = false;
    auto* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
    std::weak_ptr<void> token = alive_;
    onEnter();
    if (onEnterCb_) {
        auto cb = onEnterCb_;
        cb();
    }
    if (token.expired() || !running_) return;
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && running_) c->enterTree();
}

void Node::enterTransitionDidFinishTree() {
    if (!running_ || transitionFinished_) return;
    transitionFinished_ = true;
    std::weak_ptr<void> token = alive_;
    onEnterTransitionDidFinish();
    if (onEnterDoneCb_) {
        auto cb = onEnterDoneCb_;
        cb();
    }
    if (token.expired()) return;
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && running_) c->enterTransitionDidFinishTree();
}

void Node::exitTree() {
    if (!running_) return;
    std::weak_ptr<void> token = alive_;
    onExit();
    if (onExitCb_) {
        auto cb = onExitCb_;
        cb();
    }
    if (token.expired()) return;
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this) c->exitTree();
    running_ = false;
    transitionFinished_ = false;
    auto* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
}

void Node::cleanupTree() {
    std::weak_ptr<void> token = alive_;
    onCleanup();
    if (onCleanupCb_) {
        auto cb = onCleanupCb_;
        cb();
    }
    if (token.expired()) return;
    // Listeners stay (paused while off the scene) so that a node removed
    // and added again still hears touches; they go with the node.
    stopAllActions();
    unscheduleAllCallbacks();
    auto kids = children_;
    for (auto& c : kids) c->cleanupTree();
}

// --- scheduling --------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    auto* s = Director::getInstance()->getScheduler();
    if (!running_) s->pauseTarget(this);
    s->scheduleUpdate([this](float dt) { update(dt); }, this, priority, false, alive_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, double interval, const std::string& key) {
    schedule(std::move(fn), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, double interval, unsigned repeat, double delay,
                    const std::string& key) {
    auto* s = Director::getInstance()->getScheduler();
    if (!running_) s->pauseTarget(this);
    s->schedule(std::move(fn), this, interval, repeat, delay, false, key, alive_);
}

void Node::scheduleOnce(std::function<void(float)> fn, double delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- actions -----------------------------------------------------------

std::shared_ptr<Action> Node::runAction(std::shared_ptr<Action> action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(const std::shared_ptr<Action>& action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

std::shared_ptr<Action> Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

std::shared_ptr<Node> Node::clone() const {
    auto copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(*this);
    for (auto& c : children_)
        if (auto cc = c->clone()) copy->addChild(cc, c->localZ_);
    return copy;
}

void Node::copyProperties(const Node& from) {
    name_ = from.name_;
    tag_ = from.tag_;
    localZ_ = from.localZ_;
    position_ = from.position_;
    anchor_ = from.anchor_;
    size_ = from.size_;
    scaleX_ = from.scaleX_;
    scaleY_ = from.scaleY_;
    rotationX_ = from.rotationX_;
    rotationY_ = from.rotationY_;
    visible_ = from.visible_;
    opacity_ = from.opacity_;
    color_ = from.color_;
    cascadeOpacity_ = from.cascadeOpacity_;
    cascadeColor_ = from.cascadeColor_;
    if (from.layoutComponent_) layoutComponent_ = std::make_shared<LayoutComponent>(*from.layoutComponent_);
}

void Node::visitInDrawOrder(const std::function<void(Node*)>& fn) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visitInDrawOrder(fn);
    fn(this);
    for (; i < children_.size(); ++i) children_[i]->visitInDrawOrder(fn);
}

}  // namespace engine

#pragma once
// The element of every screen: a node in a tree owned through shared_ptr
// (a parent holds its children). It carries the geometry, visibility, colour
// and user data the screens read, the lifecycle hooks a scene sends down its
// tree, and shortcuts to the director's scheduler, actions and listeners, all
// bound to this node: they pause while the node is off the running scene;
// timers and actions are dropped when it is cleaned up, everything when it
// is destroyed.
#include "engine/Geometry.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class LayoutComponent;

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kInvalidTag = -1;
    using Ptr = std::shared_ptr<Node>;

    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Short kind name for tree listings ("Node", "Button", "Text" ...).
    virtual std::string getKind() const { return "Node"; }
    // The text a reader sees on this node (text-like widgets); "" otherwise.
    virtual std::string getDisplayText() const { return {}; }

    // --- identity --------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    std::any& getUserData() { return userData_; }
    const std::any& getUserData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

    // --- tree ------------------------------------------------------------
    // A child that already has a parent (or is this node) is refused with a
    // log line. A child added to a running node enters at once.
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int localZOrder);
    void addChild(const Ptr& child, int localZOrder, int tag);
    void addChild(const Ptr& child, int localZOrder, const std::string& name);
    // Removal sends exit (when running) and, with cleanup, stops the child's
    // actions, schedules and listeners.
    void removeChild(const Ptr& child, bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in draw order: by local z, equal z in order of arrival.
    const std::vector<Ptr>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Ptr getChildByName(const std::string& name) const;
    Ptr getChildByTag(int tag) const;
    // Depth-first, pre-order search of the descendants (not this node).
    Ptr findDescendantByName(const std::string& name) const;
    template <typename T>
    std::shared_ptr<T> getChildAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    template <typename T>
    std::shared_ptr<T> findDescendantAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendantByName(name));
    }
    // The topmost ancestor (this node when it has no parent).
    Node* getRoot();

    // --- order -----------------------------------------------------------
    int getLocalZOrder() const { return localZ_; }
    // Re-sorts among the siblings; the node goes above siblings of equal z.
    void setLocalZOrder(int z);
    std::uint64_t getOrderOfArrival() const { return arrival_; }

    // --- geometry --------------------------------------------------------
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    const Size& getContentSize() const { return size_; }
    virtual void setContentSize(const Size& s) { size_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, positive turns clockwise.
    float getRotation() const { return rotationX_; }
    void setRotation(float deg) { rotationX_ = rotationY_ = deg; }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setRotationSkewX(float deg) { rotationX_ = deg; }
    void setRotationSkewY(float deg) { rotationY_ = deg; }

    // Node space -> parent space.
    AffineTransform getNodeToParentTransform() const;
    // Node space -> world (the root's space: the scene's, which is the window's).
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Axis-aligned box of the content rectangle in the parent's / the world's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // --- look ------------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    // With cascading on, a node's displayed opacity/colour is multiplied into
    // its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- lifecycle -------------------------------------------------------
    bool isRunning() const { return running_; }
    // Dies with the node; callbacks that arrive later hold it and skip the
    // call once it has expired.
    std::weak_ptr<void> getLifetimeToken() const { return alive_; }
    // Wraps fn so that it does nothing once this node is gone.
    std::function<void()> guard(std::function<void()> fn) const;

    void setOnEnterCallback(std::function<void()> fn) { onEnterCb_ = std::move(fn); }
    void setOnExitCallback(std::function<void()> fn) { onExitCb_ = std::move(fn); }
    void setOnEnterTransitionDidFinishCallback(std::function<void()> fn) { onEnterDoneCb_ = std::move(fn); }
    void setOnCleanupCallback(std::function<void()> fn) { onCleanupCb_ = std::move(fn); }

    // Sent down the tree by the director and by add/remove. Hooks are called
    // on the parent before its children.
    void enterTree();
    void exitTree();
    void enterTransitionDidFinishTree();
    void cleanupTree();

    // --- scheduling (bound to this node) ---------------------------------
    // Per-frame call of update(dt).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(std::function<void(float)> fn, double interval, const std::string& key);
    void schedule(std::function<void(float)> fn, double interval, unsigned repeat, double delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, double delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- actions (bound to this node) ------------------------------------
    std::shared_ptr<Action> runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(const std::shared_ptr<Action>& action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    std::shared_ptr<Action> getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Relative-layout settings read from a layout file (null when none).
    const std::shared_ptr<LayoutComponent>& getLayoutComponent() const { return layoutComponent_; }
    void setLayoutComponent(std::shared_ptr<LayoutComponent> c) { layoutComponent_ = std::move(c); }

    // --- copies ----------------------------------------------------------
    // A deep copy of this subtree (row templates): geometry, look, name, tag
    // and kind-specific properties; not user data, timers or actions.
    virtual std::shared_ptr<Node> clone() const;
    template <typename T>
    std::shared_ptr<T> cloneAs() const {
        return std::dynamic_pointer_cast<T>(clone());
    }

    // Calls fn for this subtree in draw order: children with negative z,
    // then the node, then the other children.
    void visitInDrawOrder(const std::function<void(Node*)>& fn);

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onCleanup() {}
    bool isTransitionFinished() const { return transitionFinished_; }
    // Clone hooks: a fresh object of the same kind, then its properties.
    virtual std::shared_ptr<Node> createCloneInstance() const { return std::make_shared<Node>(); }
    virtual void copyProperties(const Node& from);

private:
    void insertChild(const Ptr& child);
    void detachChild(std::size_t index, bool cleanup);
    std::size_t indexOf(const Node* child) const;

    std::string name_;
    int tag_ = kInvalidTag;
    std::any userData_;
    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
    std::shared_ptr<char> alive_;
    std::shared_ptr<LayoutComponent> layoutComponent_;
    std::function<void()> onEnterCb_, onExitCb_, onEnterDoneCb_, onCleanupCb_;
};

}  // namespace engine

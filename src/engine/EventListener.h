#pragma once
// Listeners: callbacks the dispatcher calls for one kind of event. A listener
// bound to a node hears events only while that node is on the running scene
// (touch and mouse also need the node and its ancestors visible), front-most
// node first; it goes with the node's cleanup or destruction.
#include "engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class EventListener {
public:
    enum class Type { TouchOneByOne, Keyboard, Mouse, Custom };
    explicit EventListener(Type t) : type_(t) {}
    virtual ~EventListener() = default;
    Type getType() const { return type_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_ && !removed_; }

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    Node* node_ = nullptr;
    std::weak_ptr<void> token_;
    int fixedPriority_ = 0;
    bool registered_ = false;
    bool removed_ = false;
    std::uint64_t seq_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    static std::shared_ptr<EventListenerTouchOneByOne> create() {
        return std::make_shared<EventListenerTouchOneByOne>();
    }
    // Returning true claims the touch: the listener then hears its moves and end.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing listener that claims a touch hides it from those after it.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
};

class EventListenerMouse : public EventListener {
public:
    EventListenerMouse() : EventListener(Type::Mouse) {}
    static std::shared_ptr<EventListenerMouse> create() { return std::make_shared<EventListenerMouse>(); }
    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;
};

class EventListenerCustom : public EventListener {
public:
    EventListenerCustom(std::string name, std::function<void(EventCustom*)> fn)
        : EventListener(Type::Custom), eventName_(std::move(name)), onEvent_(std::move(fn)) {}
    static std::shared_ptr<EventListenerCustom> create(const std::string& name, std::function<void(EventCustom*)> fn) {
        return std::make_shared<EventListenerCustom>(name, std::move(fn));
    }
    const std::string& getEventName() const { return eventName_; }

private:
    friend class EventDispatcher;
    std::string eventName_;
    std::function<void(EventCustom*)> onEvent_;
};

}  // namespace engine

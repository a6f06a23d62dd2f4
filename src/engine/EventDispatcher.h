#pragma once
// Delivers touches, keys, mouse and custom events to listeners, one event at
// a time, synchronously. Order: fixed-priority listeners below 0 (lowest
// first), then node-bound listeners front-most node first (the reverse of
// draw order; several on one node in the order they were added), then fixed
// priorities above 0. Listeners added during a dispatch hear the next event;
// removed ones (or their node destroyed) are not called again, even later in
// the same dispatch. A listener's exception is logged and goes no further.
#include "engine/Event.h"
#include "engine/EventListener.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener, Node* node);
    // priority must not be 0 (0 is the scene graph's place).
    void addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority);
    // Unbound listener at priority 1.
    std::shared_ptr<EventListenerCustom> addCustomEventListener(const std::string& name,
                                                                std::function<void(EventCustom*)> fn);
    void removeEventListener(const std::shared_ptr<EventListener>& listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    // A node being destroyed: its listeners go.
    void forgetNode(const Node* node);
    std::size_t listenerCount() const;

    void dispatchEvent(Event& event);
    void dispatchCustomEvent(const std::string& name, std::any data = {});

    // Raw touch input in world points (the window's space). A touch id not
    // begun is ignored for moves and ends.
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& at);
    bool isTouchActive(int id) const { return touches_.count(id) != 0; }

private:
    struct ActiveTouch {
        std::shared_ptr<Touch> touch;
        std::vector<std::shared_ptr<EventListenerTouchOneByOne>> claimants;
    };
    void add(const std::shared_ptr<EventListener>& listener);
    bool eligible(const EventListener& l, bool needVisible) const;
    std::vector<std::shared_ptr<EventListener>> ordered(EventListener::Type type) const;
    void dispatchKeyboard(EventKeyboard& e);
    void dispatchMouse(EventMouse& e);
    void dispatchCustom(EventCustom& e);
    void purge();

    std::vector<std::shared_ptr<EventListener>> listeners_;
    std::map<int, ActiveTouch> touches_;
    std::uint64_t seq_ = 0;
    int dispatching_ = 0;
};

}  // namespace engine

/*
 * Keeps one list of listeners and runs events through a sorted copy of it. Registration stamps a
 * listener with its node or fixed priority and a sequence number; key, mouse, custom and
 * touch-began dispatches then take the listeners of their type from ordered(), filter them with
 * eligible() and call them inside guarded(). Removal sets a flag, which is checked just before a
 * call, and purge() erases flagged entries once no dispatch is running. Listeners that claim a
 * touch are kept under its id, and its later moves and end go straight to them without sorting
 * again.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace engine {

namespace {

// Catches per listener, so after one throws the dispatch loop carries on with the next. The label
// tells the log which kind of callback failed.
template <typename Fn>
void guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::line(std::string("EventDispatcher: ") + what + " listener failed: " + e.what());
    } catch (...) {
        Log::line(std::string("EventDispatcher: ") + what + " listener failed");
    }
}

// Holds the dispatch depth so removals wait until the outermost one ends.
struct DepthGuard {
    // A reference to the dispatcher's own counter, so nested dispatches add up: a callback that
    // sends another event raises it from 1 to 2, and the inner purge still sees 1 and leaves the
    // list alone.
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

// Shared last step of registration. A fresh sequence number places the listener behind earlier
// ones of equal rank, also when it is added again after a removal.
void EventDispatcher::add(const std::shared_ptr<EventListener>& l) {
    if (l->registered_ && !l->removed_) {
        Log::line("EventDispatcher: listener already added");
        return;
    }
    bool pending = l->registered_;  // removed during a dispatch, not purged yet
    l->registered_ = true;
    l->removed_ = false;
    l->seq_ = ++seq_;
    // A listener removed during a dispatch may still sit in the list; clearing its flag above
    // revives that entry, and pushing it again would make it hear each event twice.
    if (!pending || std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& l, Node* node) {
    if (!l || !node) return;
    l->node_ = node;
    // The token expires with the node, so later checks can tell that node_ dangles before
    // following it.
    l->token_ = node->getLifetimeToken();
    l->fixedPriority_ = 0;
    add(l);
}

void EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& l, int priority) {
    if (!l) return;
    // ordered() and eligible() read priority 0 as "bound to a node", so an unbound listener with 0
    // would be dropped for want of a node.
    if (priority == 0) {
        Log::line("EventDispatcher: fixed priority 0 is reserved; using 1");
        priority = 1;
    }
    l->node_ = nullptr;
    l->fixedPriority_ = priority;
    add(l);
}

std::shared_ptr<EventListenerCustom> EventDispatcher::addCustomEventListener(const std::string& name,
                                                                             std::function<void(EventCustom*)> fn) {
    auto l = EventListenerCustom::create(name, std::move(fn));
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::removeEventListener(const std::shared_ptr<EventListener>& l) {
    if (!l) return;
    l->removed_ = true;
    purge();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_)
        if (l->node_ == node) l->removed_ = true;
    if (recursive && node)
        for (auto& c : node->getChildren()) removeEventListenersForTarget(c.get(), true);
    purge();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    for (auto& l : listeners_)
        if (l->type_ == EventListener::Type::Custom && static_cast<EventListenerCustom&>(*l).eventName_ == name)
            l->removed_ = true;
    purge();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) l->removed_ = true;
    // Touches in progress are forgotten without a cancelled call; later moves and ends for their
    // ids find no entry and are ignored.
    touches_.clear();
    purge();
}

// Clears the pointer as well as flagging, since the listener may outlive the node, held by its
// owner or by a dispatch under way.
void EventDispatcher::forgetNode(const Node* node) {
    for (auto& l : listeners_)
        if (l->node_ == node) {
            l->removed_ = true;
            l->node_ = nullptr;
        }
    purge();
}

std::size_t EventDispatcher::listenerCount() const {
    return std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->removed_; });
}

// Does nothing while any dispatch is running; the outermost one calls it again after its depth
// guard is gone.
void EventDispatcher::purge() {
    if (dispatching_ > 0) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const auto& l) {
                                        if (!l->removed_) return false;
                                        // Lets add() accept the listener again as a new entry.
                                        l->registered_ = false;
                                        return true;
                                    }),
                     listeners_.end());
}

// Run right before each call rather than when the list is built, because an earlier callback may
// have removed or disabled the listener or taken its node off the scene. Fixed-priority listeners
// skip the node and visibility tests.
bool EventDispatcher::eligible(const EventListener& l, bool needVisible) const {
    if (l.removed_ || !l.enabled_) return false;
    if (l.fixedPriority_ != 0) return true;
    if (l.token_.expired() || !l.node_ || !l.node_->isRunning()) return false;
    return !needVisible || l.node_->isVisibleInTree();
}

// Returns a separate vector of shared pointers, so callbacks may add or remove listeners while the
// caller loops, and each listener stays alive until the loop ends. Priorities 3, -1, 0 and -5 come
// out as -5, -1, 0, 3.
std::vector<std::shared_ptr<EventListener>> EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<std::shared_ptr<EventListener>> low, graph, high;
    for (auto& l : listeners_) {
        if (l->removed_ || l->type_ != type) continue;
        (l->fixedPriority_ < 0 ? low : l->fixedPriority_ > 0 ? high : graph).push_back(l);
    }
    auto byPriority = [](const auto& a, const auto& b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->seq_ < b->seq_;
    };
    std::stable_sort(low.begin(), low.end(), byPriority);
    std::stable_sort(high.begin(), high.end(), byPriority);
    // The scene is walked only when node-bound listeners of this type exist.
    if (!graph.empty()) {
        std::unordered_map<const Node*, int> depth;  // larger = drawn later = nearer the front
        if (auto scene = Director::getInstance()->getRunningScene()) {
            int order = 0;
            scene->visitInDrawOrder([&](Node* n) { depth[n] = order++; });
        }
        // Drops listeners whose node the walk did not reach, which is all of them when no scene is
        // running. The token is tested first because a new node could occupy a destroyed one's
        // address.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const auto& l) { return l->token_.expired() || !depth.count(l->node_); }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const auto& a, const auto& b) {
            // With nodes drawn as 0, 1, 2, the listener on node 2 comes first; equal numbers mean
            // the same node, and the earlier added goes first.
            int da = depth[a->node_], db = depth[b->node_];
            return da != db ? da > db : a->seq_ < b->seq_;
        });
    }
    low.insert(low.end(), graph.begin(), graph.end());
    low.insert(low.end(), high.begin(), high.end());
    return low;
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The casts are unchecked, so an event's type tag must match its class. A touch event carries
    // neither id nor position, hence its separate entry point.
    switch (event.getType()) {
    case Event::Type::Keyboard:
        dispatchKeyboard(static_cast<EventKeyboard&>(event));
        break;
    case Event::Type::Mouse:
        dispatchMouse(static_cast<EventMouse&>(event));
        break;
    case Event::Type::Custom:
        dispatchCustom(static_cast<EventCustom&>(event));
        break;
    case Event::Type::Touch:
        Log::line("EventDispatcher: touches go through dispatchTouch");
        break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any data) {
    EventCustom e(name, std::move(data));
    dispatchCustom(e);
}

void EventDispatcher::dispatchCustom(EventCustom& e) {
    {
        // The inner block ends the guard before purge() runs; otherwise the depth would still be
        // above 0 and nothing would be erased.
        DepthGuard depth(dispatching_);
        for (auto& l : ordered(EventListener::Type::Custom)) {
            auto& c = static_cast<EventListenerCustom&>(*l);
            if (c.eventName_ != e.getEventName() || !eligible(c, false) || !c.onEvent_) continue;
            e.setCurrentTarget(c.node_);
            auto fn = c.onEvent_;
            guarded("custom event", [&] { fn(&e); });
            if (e.isStopped()) break;
        }
    }
    purge();
}

void EventDispatcher::dispatchKeyboard(EventKeyboard& e) {
    {
        DepthGuard depth(dispatching_);
        for (auto& l : ordered(EventListener::Type::Keyboard)) {
            auto& k = static_cast<EventListenerKeyboard&>(*l);
            if (!eligible(k, false)) continue;
            // Copied so that a callback which reassigns its own listener's handler does not
            // destroy the function being run.
            auto fn = e.isPressed() ? k.onKeyPressed : k.onKeyReleased;
            if (!fn) continue;
            e.setCurrentTarget(k.getAssociatedNode());
            guarded("key", [&] { fn(e.getKeyCode(), &e); });
            if (e.isStopped()) break;
        }
    }
    purge();
}

void EventDispatcher::dispatchMouse(EventMouse& e) {
    {
        DepthGuard depth(dispatching_);
        for (auto& l : ordered(EventListener::Type::Mouse)) {
            auto& m = static_cast<EventListenerMouse&>(*l);
            // Mouse listeners need a visible node, unlike key and custom ones.
            if (!eligible(m, true)) continue;
            std::function<void(EventMouse*)> fn;
            switch (e.getMouseEventType()) {
            case EventMouse::MouseEventType::DOWN: fn = m.onMouseDown; break;
            case EventMouse::MouseEventType::UP: fn = m.onMouseUp; break;
            case EventMouse::MouseEventType::MOVE: fn = m.onMouseMove; break;
            case EventMouse::MouseEventType::SCROLL: fn = m.onMouseScroll; break;
            }
            if (!fn) continue;
            e.setCurrentTarget(m.getAssociatedNode());
            guarded("mouse", [&] { fn(&e); });
            if (e.isStopped()) break;
        }
    }
    purge();
}

// Began offers the touch to listeners in order and records who claims it; the other codes go to
// those claimants alone.
void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& at) {
    using Code = EventTouch::EventCode;
    {
        DepthGuard depth(dispatching_);
        EventTouch e(code);
        if (code == Code::BEGAN) {
            if (touches_.count(id)) {
                // A second began for a finger still down: the old touch is cancelled first.
                dispatching_--;
                dispatchTouch(Code::CANCELLED, id, at);
                dispatching_++;
            }
            ActiveTouch active{std::make_shared<Touch>(id, at), {}};
            for (auto& l : ordered(EventListener::Type::TouchOneByOne)) {
                auto t = std::static_pointer_cast<EventListenerTouchOneByOne>(l);
                if (!eligible(*t, true) || !t->onTouchBegan) continue;
                e.setCurrentTarget(t->getAssociatedNode());
                // Stays false if the callback throws, so a failing listener claims nothing.
                bool claimed = false;
                auto fn = t->onTouchBegan;
                guarded("touch", [&] { claimed = fn(active.touch.get(), &e); });
                if (claimed) {
                    active.claimants.push_back(t);
                    if (t->isSwallowTouches()) break;
                }
                if (e.isStopped()) break;
            }
            // Stored even with no claimants, so the id counts as active until it ends or is
            // cancelled.
            touches_[id] = std::move(active);
        } else {
            auto it = touches_.find(id);
            if (it != touches_.end()) {
                ActiveTouch active = it->second;  // a callback may begin or end touches
                // Erased before the callbacks run, so one that begins a new touch with the same id
                // does not have its entry wiped afterwards.
                if (code != Code::MOVED) touches_.erase(it);
                active.touch->moveTo(at);
                for (auto& t : active.claimants) {
                    // Narrower than eligible(): a claimant that was disabled or hidden in
                    // mid-touch still hears the moves and the end. The removed flag and token come
                    // first, since node_ may be null or dangling.
                    if (t->removed_ || (t->fixedPriority_ == 0 && (t->token_.expired() || !t->node_->isRunning())))
                        continue;
                    auto fn = code == Code::MOVED ? t->onTouchMoved
                              : code == Code::ENDED ? t->onTouchEnded
                                                    : t->onTouchCancelled;
                    if (!fn) continue;
                    e.setCurrentTarget(t->getAssociatedNode());
                    guarded("touch", [&] { fn(active.touch.get(), &e); });
                    if (e.isStopped()) break;
                }
            }
        }
    }
    purge();
}

}  // namespace engine

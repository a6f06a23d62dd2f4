/*
 * Passes subscriptions and posts on to the director's event dispatcher. A handler is wrapped so
 * that it sees only the event's user data, and tying the listener to the node's scene-graph
 * priority is what binds its life to the node.
 */
#include "lomj/common/GameEventBus.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"

namespace lomj::GameEventBus {

void addEvent(const std::string& name, engine::Node* node, Handler handler) {
    if (!node || !handler) {
        engine::Log::line("GameEventBus: subscription to " + name + " without a node or handler ignored");
        return;
    }
    auto listener = engine::EventListenerCustom::create(
        name, [handler = std::move(handler)](engine::EventCustom* e) { handler(e->getUserData()); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void postEvent(const std::string& name, std::any usedata) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, std::move(usedata));
}

}  // namespace lomj::GameEventBus

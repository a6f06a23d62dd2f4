#pragma once
// The game's event bus: a thin layer over the director's custom events. A
// subscription belongs to a view node: it hears events only while the node
// is on the running scene and is gone with the node, so views never
// unsubscribe by hand. Posts are synchronous and reach every subscriber.
#include <any>
#include <functional>
#include <string>

namespace engine {
class Node;
class EventCustom;
}  // namespace engine

namespace lomj::GameEventBus {

using Handler = std::function<void(const std::any& usedata)>;

// Subscribes `node` to `name`. A second subscription of the same node and
// name runs twice per event, as the views expect of the engine.
void addEvent(const std::string& name, engine::Node* node, Handler handler);
// Dispatches at once; `usedata` travels with the event (empty = none).
void postEvent(const std::string& name, std::any usedata = {});
// Kept for the views' vocabulary; subscriptions end with their node.
inline void removeEvent(engine::Node*, const std::string&) {}

}  // namespace lomj::GameEventBus

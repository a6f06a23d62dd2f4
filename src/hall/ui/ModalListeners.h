#pragma once
// The two listeners every hall dialog and page carries: a one-touch listener
// that claims and swallows every touch, and a key listener whose back key
// goes to the screen. Both are bound to the node in scene-graph order, so the
// screen drawn on top hears first.
#include <functional>
#include <memory>
#include <utility>

namespace engine {
class Node;
class Touch;
class Event;
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
}  // namespace engine

namespace hall {

class ModalListeners {
public:
    using TouchEnded = std::function<void(engine::Touch*, engine::Event*)>;
    using BackKey = std::function<void(engine::Event*)>;
    static std::pair<std::shared_ptr<engine::EventListenerTouchOneByOne>,
                     std::shared_ptr<engine::EventListenerKeyboard>>
    attach(engine::Node* node, TouchEnded touchEnded, BackKey backKey);
};

}  // namespace hall

#pragma once
// A window-sized container: screens, dialogs and shields are layers.
#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

class EventListenerKeyboard;

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    std::string getKind() const override { return "Layer"; }

    // Key listener on or off; keys arrive at onKeyPressed / onKeyReleased
    // while the layer is on the running scene (front-most layer first).
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const { return keyboard_ != nullptr; }

protected:
    virtual void onKeyPressed(EventKeyboard::KeyCode /*code*/, Event* /*event*/) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode /*code*/, Event* /*event*/) {}

private:
    std::shared_ptr<EventListenerKeyboard> keyboard_;
};

}  // namespace engine

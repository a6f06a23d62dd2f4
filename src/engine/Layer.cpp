/*
 * Gives a layer the window's size when it is constructed, and forwards key events to its virtual
 * handlers through a listener it owns while the keyboard is enabled.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() { setContentSize(Director::getInstance()->getWinSize()); }

void Layer::setKeyboardEnabled(bool on) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!on) {
        dispatcher->removeEventListener(keyboard_);
        keyboard_.reset();
        return;
    }
    // Enabling twice keeps the first listener, as a second one would deliver each key twice.
    if (keyboard_) return;
    keyboard_ = EventListenerKeyboard::create();
    // The dispatcher drops the listener when this layer is destroyed.
    keyboard_->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* e) { onKeyPressed(code, e); };
    keyboard_->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboard_, this);
}

}  // namespace engine

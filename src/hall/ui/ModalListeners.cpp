/*
 * Builds the touch and key listeners of a modal screen, ties both to the given node and returns
 * them so that the caller can keep hold of them.
 */
#include "hall/ui/ModalListeners.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"

namespace hall {

std::pair<std::shared_ptr<engine::EventListenerTouchOneByOne>, std::shared_ptr<engine::EventListenerKeyboard>>
ModalListeners::attach(engine::Node* node, TouchEnded touchEnded, BackKey backKey) {
    auto touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    // Accepts the touch wherever it lands, so telling inside from outside is left to touchEnded.
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touch->onTouchEnded = std::move(touchEnded);
    auto keys = engine::EventListenerKeyboard::create();
    // backKey is called without a test, so callers must pass a callable one; an empty
    // std::function would throw here.
    keys->onKeyReleased = [backKey = std::move(backKey)](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        engine::Log::line("key back released");
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) backKey(event);
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, node);
    return {touch, keys};
}

}  // namespace hall

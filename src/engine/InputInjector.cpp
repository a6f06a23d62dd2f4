/*
 * Turns each call into events handed straight to the director's event dispatcher, so listeners
 * have run by the time it returns. Taps and drags are built from the single touch calls and use
 * the default touch id 0. No state is kept between calls.
 */
#include "engine/InputInjector.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

void InputInjector::touchBegan(const Vec2& at, int id) { dispatcher().dispatchTouch(EventTouch::EventCode::BEGAN, id, at); }
void InputInjector::touchMoved(const Vec2& at, int id) { dispatcher().dispatchTouch(EventTouch::EventCode::MOVED, id, at); }
void InputInjector::touchEnded(const Vec2& at, int id) { dispatcher().dispatchTouch(EventTouch::EventCode::ENDED, id, at); }
void InputInjector::touchCancelled(const Vec2& at, int id) {
    dispatcher().dispatchTouch(EventTouch::EventCode::CANCELLED, id, at);
}

void InputInjector::tap(const Vec2& at) {
    touchBegan(at);
    touchEnded(at);
}

Vec2 InputInjector::centreOf(const Node& node) {
    const Size& s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

bool InputInjector::tapNode(const Node& node) {
    // Checked before the centre is worked out. True means that the touches were sent to that
    // point, not that this node handled them.
    if (!node.isRunning() || !node.isVisibleInTree()) {
        Log::line("InputInjector: '" + node.getName() + "' is not shown; not tapped");
        return false;
    }
    tap(centreOf(node));
    return true;
}

void InputInjector::drag(const Vec2& from, const Vec2& to, int steps) {
    touchBegan(from);
    // Keeps the division below valid: zero or negative steps become one move straight to the end.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // k runs from 1/steps up to 1, so the start point gets no move. From x = 0 to 100 in 5
        // steps, the moves are at 20, 40, 60, 80 and 100.
        float k = float(i) / float(steps);
        touchMoved(from + (to - from) * k);
    }
    touchEnded(to);
}

void InputInjector::pressKey(EventKeyboard::KeyCode code) {
    EventKeyboard down(code, true);
    dispatcher().dispatchEvent(down);
    // A second event object, so nothing listeners did to the first carries over to the release.
    EventKeyboard up(code, false);
    dispatcher().dispatchEvent(up);
}

void InputInjector::mouse(EventMouse::MouseEventType kind, const Vec2& at, int button) {
    EventMouse e(kind, at, button);
    dispatcher().dispatchEvent(e);
}

void InputInjector::customEvent(const std::string& name, std::any data) {
    dispatcher().dispatchCustomEvent(name, std::move(data));
}

}  // namespace engine

#pragma once
// Input for tests and the console driver: touches at world points, taps on a
// node's centre, drags, keys (the back key), mouse, custom events. Each call
// dispatches at once, as if the device had delivered it between frames.
#include "engine/Event.h"
#include "engine/Geometry.h"

#include <any>
#include <string>

namespace engine {

class Node;

class InputInjector {
public:
    static void touchBegan(const Vec2& at, int id = 0);
    static void touchMoved(const Vec2& at, int id = 0);
    static void touchEnded(const Vec2& at, int id = 0);
    static void touchCancelled(const Vec2& at, int id = 0);
    // Began and ended at the same point.
    static void tap(const Vec2& at);
    // World centre of the node's content; refuses (false, log line) a node
    // that is not on the running scene or not visible.
    static bool tapNode(const Node& node);
    static Vec2 centreOf(const Node& node);
    // Began at `from`, `steps` moves evenly to `to`, ended there.
    static void drag(const Vec2& from, const Vec2& to, int steps = 5);
    // Pressed, then released.
    static void pressKey(EventKeyboard::KeyCode code);
    static void pressBack() { pressKey(EventKeyboard::KeyCode::KEY_BACK); }
    static void mouse(EventMouse::MouseEventType kind, const Vec2& at, int button = 0);
    static void customEvent(const std::string& name, std::any data = {});
};

}  // namespace engine

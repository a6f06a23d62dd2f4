#pragma once
// What the event dispatcher hands to listeners. A listener may stop the
// event so that listeners after it do not hear it.
#include "engine/Geometry.h"

#include <any>
#include <string>

namespace engine {

class Node;
class Touch;

class Event {
public:
    enum class Type { Touch, Keyboard, Mouse, Custom };
    explicit Event(Type t) : type_(t) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for unbound listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    explicit EventTouch(EventCode code) : Event(Type::Touch), code_(code) {}
    EventCode getEventCode() const { return code_; }

private:
    EventCode code_;
};

class EventKeyboard : public Event {
public:
    enum class KeyCode { KEY_NONE, KEY_BACK, KEY_ESCAPE, KEY_MENU, KEY_ENTER, KEY_SPACE, KEY_BACKSPACE };
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

class EventMouse : public Event {
public:
    enum class MouseEventType { DOWN, UP, MOVE, SCROLL };
    EventMouse(MouseEventType kind, const Vec2& at, int button = 0)
        : Event(Type::Mouse), kind_(kind), location_(at), button_(button) {}
    MouseEventType getMouseEventType() const { return kind_; }
    Vec2 getLocation() const { return location_; }
    int getMouseButton() const { return button_; }
    float getScrollY() const { return scrollY_; }
    void setScrollY(float s) { scrollY_ = s; }

private:
    MouseEventType kind_;
    Vec2 location_;
    int button_;
    float scrollY_ = 0;
};

// A named event with a payload (any value; readers any_cast it).
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, std::any data = {})
        : Event(Type::Custom), name_(std::move(name)), data_(std::move(data)) {}
    const std::string& getEventName() const { return name_; }
    const std::any& getUserData() const { return data_; }
    void setUserData(std::any d) { data_ = std::move(d); }

private:
    std::string name_;
    std::any data_;
};

}  // namespace engine

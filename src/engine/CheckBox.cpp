/*
 * Flips the flag on release, then tells the touch, check box and click callbacks in that order.
 * Callbacks may destroy the box, so its lifetime token is tested before members are read again.
 * Loading pictures stores five paths and measures the background alone.
 */
#include "engine/CheckBox.h"

namespace engine {

std::shared_ptr<CheckBox> CheckBox::create() { return std::make_shared<CheckBox>(); }

std::shared_ptr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross,
                                           TextureResType type) {
    auto c = create();
    c->loadTextures(background, "", cross, "", "", type);
    return c;
}

CheckBox::CheckBox() {
    ignoreSize_ = true;
    setTouchEnabled(true);
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    background_ = background;
    backgroundSelected_ = backgroundSelected;
    cross_ = cross;
    backgroundDisabled_ = backgroundDisabled;
    crossDisabled_ = crossDisabled;
    if (auto s = pictureSize(background, type); s && ignoreSize_) setContentSize(*s);
}

void CheckBox::releaseUpEvent() {
    std::weak_ptr<void> token = getLifetimeToken();
    // Flipped before the callbacks, so isSelected() already gives the new value in the touch
    // callback. A false from fireTouch ends the release but does not undo the flip.
    selected_ = !selected_;
    if (!fireTouch(TouchEventType::ENDED)) return;
    if (callback_) {
        // The copy keeps the function alive if it replaces callback_ or destroys the box while
        // running.
        auto cb = callback_;
        cb(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
        if (token.expired()) return;
    }
    if (clickCallback_) {
        auto cb = clickCallback_;
        cb(this);
    }
}

void CheckBox::copyProperties(const Node& from) {
    Widget::copyProperties(from);
    if (auto* c = dynamic_cast<const CheckBox*>(&from)) {
        selected_ = c->selected_;
        // A clone reports to the same listener, with itself as sender.
        callback_ = c->callback_;
        background_ = c->background_;
        backgroundSelected_ = c->backgroundSelected_;
        cross_ = c->cross_;
        backgroundDisabled_ = c->backgroundDisabled_;
        crossDisabled_ = c->crossDisabled_;
    }
}

}  // namespace engine

#pragma once
// Base of every modal hall dialog: a window-sized layer dimmed with one
// colour that swallows every touch (nothing beneath reacts) and hears the
// back key before what lies under it, so the back key reaches only the
// top-most dialog. Offers the standard pop-in and pop-out of a dialog's
// content. Node name "DialogBase" (the hall scene clears dialogs by it).
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
class Touch;
class Event;
}  // namespace engine

namespace hall {

class DialogBase : public engine::LayerColor {
public:
    static constexpr engine::Color4B kDefaultDim{0, 0, 0, 191};
    static constexpr engine::Color4B kNoDim{0, 0, 0, 0};

    // An absent colour dims with black at alpha 191.
    explicit DialogBase(std::optional<engine::Color4B> color = std::nullopt);

    // Makes a dialog of type T and hands the further arguments to its onCreate.
    template <class T, class... A>
    static std::shared_ptr<T> create(std::optional<engine::Color4B> color, A&&... args) {
        auto dialog = std::make_shared<T>(color);
        dialog->onCreate(std::forward<A>(args)...);
        return dialog;
    }

    void setTouchEnabled(bool on);
    void setKeyboardEnabled(bool on);
    bool isTouchEnabled() const;
    bool isKeyboardEnabled() const;

    // Pop-in: anchor at the centre, at the screen centre, scale 0 -> 1.04 ->
    // 0.98 -> 1 in 0.24 s, then the callback.
    static void showEnterAnimation(engine::Node* node, std::function<void()> done = {});
    // Pop-out: 0.98 -> 1.04 -> 0 in 0.24 s, then the dialog leaves its parent,
    // then the callback.
    void runCloseAnimationAndRemove(engine::Node* node, std::function<void()> done = {});

    // Stops the key event, then closes.
    virtual void onKeyBack(engine::Event* event);

    void onCreate() {}

protected:
    virtual void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    // Default: leave the parent at once, no animation.
    virtual void onClose();

private:
    std::shared_ptr<engine::EventListenerTouchOneByOne> touch_;
    std::shared_ptr<engine::EventListenerKeyboard> keys_;
};

}  // namespace hall

#pragma once
// What the account dialogs with text inputs share: an input made in place of
// a layout's placeholder field, the outside-touch test against the panel, and
// the lift of the content on iOS while a field low on the panel is edited,
// so that the keyboard does not hide it.
#include <functional>
#include <memory>
#include <string>

#include "engine/EditBox.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace hall {

class EditDialogSupport {
public:
    static constexpr double kLiftSeconds = 0.1;

    // An input in place of the text field `placeholderName` found below
    // `root` (size, anchor, position, placeholder text, font and colours
    // taken over, the field removed); null with a log line when the field is
    // missing.
    static std::shared_ptr<engine::EditBox> makeInput(const std::shared_ptr<engine::Node>& root,
                                                      const std::string& placeholderName, int maxLength,
                                                      engine::EditBox::InputMode mode,
                                                      engine::EditBox::InputFlag flag = engine::EditBox::InputFlag::None);

    // True when the touch ended outside the panel (or there is no panel).
    static bool isOutside(const engine::Node* panel, const engine::Touch* touch);

    // Moves the content up by `points` (down when negative) in 0.1 s; only on iOS.
    static void lift(engine::Node* content, float points);

    // Hooks `box` to its dialog: when editing begins `content` lifts by
    // `points`; when the input returns it drops back and `onReturned` runs
    // with the dialog. Nothing runs once `owner` is gone; `content` must live
    // as long as the owner does. A null box is left alone.
    using Returned = std::function<void(engine::Node& owner)>;
    static void bindLift(const std::shared_ptr<engine::EditBox>& box, const std::weak_ptr<engine::Node>& owner,
                         engine::Node* content, float points, Returned onReturned);

    // Whether a touch that ended should close the dialog: a touch right after
    // an input returned (`editClose` false) only re-arms `editClose`; any
    // other closes when it ended outside the panel.
    static bool closesOnTouch(bool& editClose, const engine::Node* panel, const engine::Touch* touch);
};

}  // namespace hall

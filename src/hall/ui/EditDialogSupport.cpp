/*
 * Gives dialogs with text inputs their shared helpers, all static and without state of their own.
 * makeInput builds the edit box, bindLift ties its editing events to lift, and closesOnTouch
 * combines the caller's flag with isOutside.
 */
#include "hall/ui/EditDialogSupport.h"

#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "hall/common/GameClientLibUtil.h"

namespace hall {

std::shared_ptr<engine::EditBox> EditDialogSupport::makeInput(const std::shared_ptr<engine::Node>& root,
                                                              const std::string& placeholderName, int maxLength,
                                                              engine::EditBox::InputMode mode,
                                                              engine::EditBox::InputFlag flag) {
    auto field = std::dynamic_pointer_cast<engine::TextField>(GameClientLibUtil::seekChildByName(root, placeholderName));
    if (!field) {
        engine::Log::line("EditDialogSupport: no text field '" + placeholderName + "' in the layout");
        return nullptr;
    }
    auto box = engine::EditBox::createInPlaceOf(field);
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    box->setInputFlag(flag);
    return box;
}

bool EditDialogSupport::isOutside(const engine::Node* panel, const engine::Touch* touch) {
    // With no panel or no touch the answer is "outside", so closesOnTouch lets the dialog close
    // instead of leaving it stuck.
    if (!panel || !touch) return true;
    return !panel->getWorldBoundingBox().containsPoint(touch->getLocation());
}

void EditDialogSupport::lift(engine::Node* content, float points) {
    if (!content || points == 0 || !engine::Platform::instance().isIos()) return;
    // The move is relative: lifting by 40 and later by -40 ends where it began, so calls must come
    // in pairs.
    content->runAction(engine::MoveBy::create(kLiftSeconds, {0, points}));
}

void EditDialogSupport::bindLift(const std::shared_ptr<engine::EditBox>& box, const std::weak_ptr<engine::Node>& owner,
                                 engine::Node* content, float points, Returned onReturned) {
    if (!box) return;
    box->setEventHandler([owner, content, points, onReturned = std::move(onReturned)](engine::EditBox::Event event,
                                                                                      engine::EditBox*) {
        // The lock also keeps the dialog alive while onReturned runs, even if that call removes it
        // from its parent.
        auto self = owner.lock();
        if (!self) return;
        if (event == engine::EditBox::Event::Began) {
            lift(content, points);
        } else if (event == engine::EditBox::Event::Returned) {
            lift(content, -points);
            if (onReturned) onReturned(*self);
        }
    });
}

bool EditDialogSupport::closesOnTouch(bool& editClose, const engine::Node* panel, const engine::Touch* touch) {
    // With the flag false, a touch outside returns false and sets it true; a second touch outside
    // then returns true.
    if (!editClose) {
        editClose = true;
        return false;
    }
    return isOutside(panel, touch);
}

}  // namespace hall

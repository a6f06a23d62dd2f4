/*
 * Provides the dimmed layer, input listeners and pop animations that hall dialogs build on. The
 * constructor sets the dim and attaches touch and key listeners whose callbacks go through virtual
 * methods, so a subclass changes behaviour by overriding onTouchEnded, onKeyBack or onClose. The
 * back key leads to onClose, which a subclass can route through runCloseAnimationAndRemove.
 */
#include "hall/ui/DialogBase.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "hall/ui/ModalListeners.h"

namespace hall {

DialogBase::DialogBase(std::optional<engine::Color4B> color) {
    auto c = color.value_or(kDefaultDim);
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
    setName("DialogBase");
    auto pair = ModalListeners::attach(
        this, [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Event* e) { onKeyBack(e); });
    touch_ = pair.first;
    keys_ = pair.second;
}

// Switches only the listener; the layer stays visible and dimmed.
void DialogBase::setTouchEnabled(bool on) { touch_->setEnabled(on); }
void DialogBase::setKeyboardEnabled(bool on) { keys_->setEnabled(on); }
bool DialogBase::isTouchEnabled() const { return touch_->isEnabled(); }
bool DialogBase::isKeyboardEnabled() const { return keys_->isEnabled(); }

void DialogBase::showEnterAnimation(engine::Node* node, std::function<void()> done) {
    if (!node) return;
    auto win = engine::Director::getInstance()->getWinSize();
    // Scaling works around the anchor, so a centred one makes the content grow from the middle of
    // the screen.
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(win.width / 2, win.height / 2);
    node->setScale(0);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.168, 1.04f),
                                             engine::ScaleTo::create(0.048, 0.98f),
                                             engine::ScaleTo::create(0.024, 1.0f),
                                             engine::CallFunc::create([done] {
                                                 if (done) done();
                                             })));
}

void DialogBase::runCloseAnimationAndRemove(engine::Node* node, std::function<void()> done) {
    // The action runs on a node that usually lies below the dialog, so a strong capture would be a
    // cycle. If the dialog is already gone, removal is skipped but done still runs.
    std::weak_ptr<Node> self = shared_from_this();
    auto finish = [self, done] {
        if (auto dialog = self.lock()) dialog->removeFromParent();
        if (done) done();
    };
    // With no content to animate, as after a missing layout, the dialog leaves at once and done
    // still runs.
    if (!node) {
        finish();
        return;
    }
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.024, 0.98f),
                                             engine::ScaleTo::create(0.048, 1.04f),
                                             engine::ScaleTo::create(0.168, 0.0f), engine::CallFunc::create(finish)));
}

void DialogBase::onKeyBack(engine::Event* event) {
    if (event) event->stopPropagation();
    onClose();
}

void DialogBase::onClose() { removeFromParent(); }

}  // namespace hall

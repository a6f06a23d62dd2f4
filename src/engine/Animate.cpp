/*
 * Maps an action's progress from 0 to 1 onto a frame index of a Sprite. The constructor fixes the
 * duration from the animation, startWithTarget saves the sprite's frame and shows the first one,
 * update sets a frame when the index changes, and stop can put the saved frame back.
 */
#include "engine/Animate.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
double lengthOf(const std::shared_ptr<Animation>& a) {
    if (!a) return 0;
    return double(a->delayPerUnit()) * a->frames().size() * std::max(1u, a->loops());
}
}  // namespace

Animate::Animate(std::shared_ptr<Animation> animation) : ActionInterval(lengthOf(animation)), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->getSpriteFrame() : nullptr;
    update(0);  // the first frame shows from the start
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frames().empty()) return;
    const auto& frames = animation_->frames();
    int n = static_cast<int>(frames.size());
    int loops = static_cast<int>(std::max(1u, animation_->loops()));
    // With 3 frames and 2 loops total is 6, so t = 0.5 gives k = 3 and index 0, where the second
    // pass begins.
    int total = n * loops;
    // Frame k of the whole run shows from k/total of the time on.
    int k = t >= 1.0 ? total - 1 : std::min(total - 1, static_cast<int>(std::floor(t * total + kActionEpsilon)));
    int index = k % n;
    if (index != shown_) {
        sprite->setSpriteFrame(frames[index]);
        shown_ = index;
    }
}

void Animate::stop() {
    if (restore_ && original_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_);
    ActionInterval::stop();
}

}  // namespace engine

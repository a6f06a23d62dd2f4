#pragma once
// Frame animation: shows the frames of an Animation on a sprite target one
// after another, each for the animation's delay; over the whole duration of
// all its loops. The last frame stays shown at the end (or the first one
// comes back when asked to restore).
#include "engine/Action.h"
#include "engine/Animation.h"

namespace engine {

class Animate : public ActionInterval {
public:
    explicit Animate(std::shared_ptr<Animation> animation);
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation) {
        return std::make_shared<Animate>(std::move(animation));
    }
    void setRestoreOriginalFrame(bool on) { restore_ = on; }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    // Index of the frame shown last (-1 before the first).
    int getCurrentFrameIndex() const { return shown_; }

private:
    std::shared_ptr<Animation> animation_;
    std::shared_ptr<SpriteFrame> original_;
    bool restore_ = false;
    int shown_ = -1;
};

}  // namespace engine

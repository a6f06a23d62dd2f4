#pragma once
// A frame animation: frames shown one after another at a fixed delay (dice
// throws, the microphone), repeated a number of times (0: as the action
// running it decides).
#include "engine/SpriteFrame.h"

#include <memory>
#include <vector>

namespace engine {

class Animation {
public:
    static std::shared_ptr<Animation> create(std::vector<std::shared_ptr<SpriteFrame>> frames, float delayPerUnit,
                                             unsigned loops = 1) {
        return std::make_shared<Animation>(std::move(frames), delayPerUnit, loops);
    }
    Animation(std::vector<std::shared_ptr<SpriteFrame>> frames, float delayPerUnit, unsigned loops)
        : frames_(std::move(frames)), delay_(delayPerUnit), loops_(loops) {}

    const std::vector<std::shared_ptr<SpriteFrame>>& frames() const { return frames_; }
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
        if (frame) frames_.push_back(std::move(frame));
    }
    float delayPerUnit() const { return delay_; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // One pass through every frame, in seconds.
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<std::shared_ptr<SpriteFrame>> frames_;
    float delay_;
    unsigned loops_;
};

}  // namespace engine

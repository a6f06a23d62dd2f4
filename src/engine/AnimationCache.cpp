/*
 * Keeps shared animations by name in one process-wide map, where a later add under the same name
 * replaces the earlier one.
 */
#include "engine/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(std::shared_ptr<Animation> animation, const std::string& name) {
    if (animation) animations_[name] = std::move(animation);
}

std::shared_ptr<Animation> AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeUnusedAnimations() {
    for (auto it = animations_.begin(); it != animations_.end();) {
        // A count of 1 is the map's own pointer, so an animation still held by a caller stays.
        if (it->second.use_count() == 1)
            it = animations_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine

#pragma once
// Named frame animations kept for reuse; destroyed at each game start.
#include "engine/Animation.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AnimationCache {
public:
    static AnimationCache& getInstance();
    // Drops every animation (the game's start-up destroys the cache).
    static void destroyInstance() { getInstance().animations_.clear(); }

    void addAnimation(std::shared_ptr<Animation> animation, const std::string& name);
    std::shared_ptr<Animation> getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    // Drops the animations nothing but the cache holds.
    void removeUnusedAnimations();
    std::size_t size() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::map<std::string, std::shared_ptr<Animation>> animations_;
};

}  // namespace engine

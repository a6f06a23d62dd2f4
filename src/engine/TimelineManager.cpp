/*
 * Advances players once per update while their owner nodes run. The list and the copy update()
 * walks share the same entries, so a removal made by a player during the walk is seen at once
 * through the removed flag. purge() does the actual erasing, and waits until no update is in
 * progress.
 */
#include "engine/TimelineManager.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

void TimelineManager::add(const std::shared_ptr<Player>& player, Node* owner) {
    if (!player || !owner || contains(player.get())) return;
    auto e = std::make_shared<Entry>();
    e->player = player;
    e->owner = owner;
    e->token = owner->getLifetimeToken();
    e->frameAdded = frame_;
    entries_.push_back(e);
}

void TimelineManager::remove(const Player* player) {
    for (auto& e : entries_)
        if (e->player.get() == player) e->removed = true;
    purge();
}

bool TimelineManager::contains(const Player* player) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return !e->removed && e->player.get() == player; });
}

void TimelineManager::forgetNode(const Node* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->removed = true;
    purge();
}

void TimelineManager::clear() {
    for (auto& e : entries_) e->removed = true;
    purge();
}

void TimelineManager::update(double dt) {
    ++updating_;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
        // The token is tested before owner is dereferenced, as the raw pointer is no use once the
        // node is gone. An equal frame number means the player was added since the last
        // beginFrame().
        if (e->removed || e->token.expired() || e->frameAdded == frame_ || !e->owner->isRunning()) continue;
        auto player = e->player;
        player->advance(dt);
        if (player->isFinished()) e->removed = true;
    }
    --updating_;
    purge();
}

void TimelineManager::purge() {
    if (updating_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return e->removed || e->token.expired(); }),
                   entries_.end());
}

}  // namespace engine

#pragma once
// The table views' animations: the pop-in of dialogs and marks, designer
// animations from layout timelines, the ready marker's running dots and the
// dice roll. Every animation runs as actions of its own node, so it pauses
// off the scene and ends with the node: no callback outlives it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace lomj::AniUI {

// Pop-in: from scale 0.01, fade in over 0.25 s while growing to 1.05 in
// 0.2 s, settle to 1 in 0.1 s, wait 0.5 s, then the callback.
std::shared_ptr<engine::Action> playPopAnim(const std::shared_ptr<engine::Node>& node,
                                            std::function<void()> callback = {});
// The pop-in with a 2 s pause, placed at the position and added at depth 99
// to the parent, or to the running scene without one.
void popupUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent = nullptr,
             std::optional<engine::Vec2> position = std::nullopt);
void scaleUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent = nullptr);
// Slides in from the left, stays 2 s, slides back out and is removed.
void moveUI(const std::shared_ptr<engine::Node>& node, engine::Node* parent = nullptr);

// Plays the named clip of the layout's timeline on a new node of that
// layout, centred at (x, y) (the screen's centre by default) on the parent.
// Null, with a log line, when an argument is missing or the layout is not
// found.
std::shared_ptr<engine::Node> playLayoutAnim(const std::string& path, const std::string& animation,
                                             engine::Node* parent, std::optional<float> x = std::nullopt,
                                             std::optional<float> y = std::nullopt, int z = 0, bool loop = false);
// The ready marker: the layout's background at the size, its three dots
// cycling one, two, three, none, 0.2 s each. Null when the layout is missing.
std::shared_ptr<engine::Node> createTingEffect(const engine::Size& size, const std::string& path);
// The dice roll at the screen's centre: both dice tumble for 0.8 s, show
// their faces, and 0.1 s later the callback gets the node.
std::shared_ptr<engine::Node> playShaiZiAction(int chair, const std::array<std::uint8_t, 2>& dice,
                                               engine::Node* parent, std::function<void(engine::Node*)> callback);

}  // namespace lomj::AniUI

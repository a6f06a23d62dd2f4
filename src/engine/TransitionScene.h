#pragma once
// A scene change that takes time: the new scene enters at once and hears
// "enter transition finished" only when the transition's time has passed on
// the virtual clock. The director unwraps it; it is never the running scene.
#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    TransitionScene(double duration, std::shared_ptr<Scene> inner, std::string style)
        : duration_(duration), inner_(std::move(inner)), style_(std::move(style)) {}
    double getDuration() const { return duration_; }
    const std::shared_ptr<Scene>& getInScene() const { return inner_; }
    const std::string& getStyle() const { return style_; }
    std::string getKind() const override { return "TransitionScene"; }

private:
    double duration_;
    std::shared_ptr<Scene> inner_;
    std::string style_;
};

// The new scene moves in from the bottom.
class TransitionMoveInB : public TransitionScene {
public:
    TransitionMoveInB(double d, std::shared_ptr<Scene> s) : TransitionScene(d, std::move(s), "moveInB") {}
    static std::shared_ptr<TransitionMoveInB> create(double d, std::shared_ptr<Scene> s) {
        return std::make_shared<TransitionMoveInB>(d, std::move(s));
    }
};

}  // namespace engine

#pragma once
// The root of a screen's tree; the director runs one scene at a time. A
// scene is window-sized and sits at the window's origin.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
    std::string getKind() const override { return "Scene"; }
};

}  // namespace engine

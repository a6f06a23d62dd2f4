#pragma once
// A window-sized container: screens, dialogs and shields are layers.
#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    std::string getKind() const override { return "Layer"; }
};

}  // namespace engine

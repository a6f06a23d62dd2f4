#pragma once
// A layer filled with one RGBA colour: dimming backdrops of dialogs,
// transparent touch shields, the white screenshot flash.
#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Window-sized unless a size is given.
    static std::shared_ptr<LayerColor> create(const Color4B& color);
    static std::shared_ptr<LayerColor> create(const Color4B& color, float width, float height);
    std::string getKind() const override { return "LayerColor"; }
    Color4B getColor4B() const;
};

}  // namespace engine

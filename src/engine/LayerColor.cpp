/*
 * Stores the RGBA fill in the node's own colour and opacity, so getColor4B reflects later changes
 * to either.
 */
#include "engine/LayerColor.h"

namespace engine {

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    // Starts window-sized, then takes the given size.
    auto layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

Color4B LayerColor::getColor4B() const {
    auto c = getColor();
    return {c.r, c.g, c.b, getOpacity()};
}

}  // namespace engine

#pragma once
// Pictures that arrive as Base64 text of an image file (captcha answers).
// Malformed text, or text that decodes to something that is not a picture,
// gives nothing and a log line saying which.
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Base64Image {
public:
    // A texture for the picture, not kept in the texture cache (each answer
    // brings a new one). nullptr on malformed text.
    static std::shared_ptr<Texture2D> createTexture(std::string_view base64Text);
    // A sprite showing the picture at its own size; nullptr (no sprite) on
    // malformed text.
    static std::shared_ptr<Sprite> createSprite(std::string_view base64Text);
};

}  // namespace engine

/*
 * Turns Base64 picture text into a texture or sprite in steps: decode, parse as an image, wrap its
 * size. A failure at a step is logged and gives null, which createSprite passes on.
 */
#include "engine/Base64Image.h"

#include "engine/Base64.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

std::shared_ptr<Texture2D> Base64Image::createTexture(std::string_view base64Text) {
    if (base64Text.empty()) {
        Log::line("Base64Image: empty picture text, no image made");
        return nullptr;
    }
    auto bytes = Base64::decode(base64Text);
    if (!bytes) {
        Log::line("Base64Image: malformed Base64 text (" + std::to_string(base64Text.size()) +
                  " characters), no image made");
        return nullptr;
    }
    std::string why;
    // Text of blanks alone decodes to zero bytes, so it gets past both earlier checks and is
    // judged here.
    auto image = Image::fromData(*bytes, &why);
    if (!image) {
        Log::line("Base64Image: decoded text is not a picture: " + why + "; no image made");
        return nullptr;
    }
    // The texture receives a fixed name and the image's dimensions, not its pixels.
    return std::make_shared<Texture2D>("base64-image", image->width(), image->height());
}

std::shared_ptr<Sprite> Base64Image::createSprite(std::string_view base64Text) {
    auto texture = createTexture(base64Text);
    if (!texture) return nullptr;
    return Sprite::createWithTexture(std::move(texture));
}

}  // namespace engine

/*
 * Keeps a journal of drawing calls instead of producing pixels. begin() and end() toggle a flag
 * that draw() checks, while clear() records whether or not the flag is set. Records pile up over
 * successive begin/end rounds, since begin() does not empty them.
 */
#include "engine/RenderTexture.h"

#include "engine/Log.h"

#include <sstream>

namespace engine {

// The constructor is private, so make_shared cannot reach it and the object is created with new.
std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) {
        Log::line("RenderTexture: bad size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, format));
}

void RenderTexture::begin() {
    drawing_ = true;
    steps_.push_back("begin");
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clears_.push_back({r, g, b, a});
    std::ostringstream s;
    s << "clear " << r << ',' << g << ',' << b << ',' << a;
    steps_.push_back(s.str());
}

void RenderTexture::draw(const std::string& what, BlendFunc blend) {
    if (!drawing_) {
        Log::line("RenderTexture: draw of '" + what + "' outside begin/end ignored");
        return;
    }
    // The blend functions are kept only here; the text step holds just the name.
    draws_.push_back({what, blend});
    steps_.push_back("draw " + what);
}

void RenderTexture::end() {
    drawing_ = false;
    steps_.push_back("end");
}

std::shared_ptr<Sprite> RenderTexture::getSprite() const {
    auto sprite = Sprite::createWithTexture(std::make_shared<Texture2D>("render-texture", width_, height_));
    sprite->setFlippedY(true);
    return sprite;
}

}  // namespace engine

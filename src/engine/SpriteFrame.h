#pragma once
// One picture cut from a sprite sheet: which sheet texture, where in it, and
// the size the picture shows at. Frames are shared by pointer; the frame
// cache drops the ones only it still holds when purged.
#include "engine/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class SpriteFrame {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };

    SpriteFrame(std::string texturePath, std::shared_ptr<Texture2D> texture, Box rect, bool rotated,
                float offsetX, float offsetY, float originalWidth, float originalHeight)
        : texturePath_(std::move(texturePath)), texture_(std::move(texture)), rect_(rect), rotated_(rotated),
          offsetX_(offsetX), offsetY_(offsetY), originalWidth_(originalWidth), originalHeight_(originalHeight) {}

    // The sheet's picture file, and its texture when that file could be read.
    const std::string& texturePath() const { return texturePath_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Where the picture sits in the sheet (in sheet pixels, rotated 90° when
    // rotated() is true).
    const Box& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    // The size a sprite of this frame shows at: the untrimmed picture size.
    float width() const { return originalWidth_; }
    float height() const { return originalHeight_; }

private:
    std::string texturePath_;
    std::shared_ptr<Texture2D> texture_;
    Box rect_;
    bool rotated_;
    float offsetX_, offsetY_;
    float originalWidth_, originalHeight_;
};

}  // namespace engine

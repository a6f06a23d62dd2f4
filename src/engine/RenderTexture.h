#pragma once
// An off-screen drawing target (round avatar masks, blurred backgrounds).
// Nothing is rasterised: the target records what was asked of it (size,
// pixel format, clears, what was drawn with which blend functions), so tests
// can check the drawing recipe. Its picture comes out upside down, as on
// the engines, and is shown flipped.
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat { RGBA8888, RGB888, RGB565, A8 };

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;
};

class RenderTexture {
public:
    struct Draw {
        std::string what;  // a name for what was drawn (a node's name)
        BlendFunc blend;
    };
    struct Clear {
        float r, g, b, a;
    };

    static std::shared_ptr<RenderTexture> create(int width, int height,
                                                 PixelFormat format = PixelFormat::RGBA8888);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    // Draws between begin() and end(); outside them it is ignored, as on
    // the engines, with a log line.
    void draw(const std::string& what, BlendFunc blend = {});
    // Draws a node (recorded by its name).
    void draw(const Node& node, BlendFunc blend = {}) { draw(node.getName(), blend); }
    void end();

    bool isDrawing() const { return drawing_; }
    // Every draw and clear in order, and a short text log of all calls
    // ("begin", "clear 0,0,0,0", "draw mask", "end").
    const std::vector<Draw>& draws() const { return draws_; }
    const std::vector<Clear>& clears() const { return clears_; }
    const std::vector<std::string>& steps() const { return steps_; }
    // The target's picture, of the target's size. It is stored upside down,
    // so the sprite comes flipped to show it the right way up.
    std::shared_ptr<Sprite> getSprite() const;

private:
    RenderTexture(int width, int height, PixelFormat format)
        : width_(width), height_(height), format_(format) {}

    int width_;
    int height_;
    PixelFormat format_;
    bool drawing_ = false;
    std::vector<Draw> draws_;
    std::vector<Clear> clears_;
    std::vector<std::string> steps_;
};

}  // namespace engine

#pragma once
// A picture known to the engine: its key (the file path it came from, or a
// name for pictures made from data) and its size in pixels. Sprites and
// frames hold it by shared pointer; the texture cache drops the ones only it
// still holds when purged.
#include <memory>
#include <string>

namespace engine {

class Texture2D {
public:
    Texture2D(std::string key, int width, int height)
        : key_(std::move(key)), width_(width), height_(height) {}

    const std::string& key() const { return key_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

private:
    std::string key_;
    int width_;
    int height_;
};

}  // namespace engine

#pragma once
// The header of an image file: its kind and size in pixels. Nothing is
// decoded further (there is no screen), but a file that is not a picture is
// told apart, so a broken download or answer gives a clear error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    enum class Format { Png, Jpeg, Gif, Bmp };

    // nullopt, with the reason in *error when given, for data that is not a
    // PNG, JPEG, GIF or BMP file with a sensible size.
    static std::optional<Image> fromData(const std::vector<std::uint8_t>& data, std::string* error = nullptr);

    Format format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Image(Format f, int w, int h) : format_(f), width_(w), height_(h) {}
    Format format_;
    int width_;
    int height_;
};

}  // namespace engine

#pragma once
// Smallest honest JPEG: a baseline, single-channel image of one flat grey
// level. Screenshots have nothing drawn to capture, yet their files must be
// real images other programs can open, so this encodes a plain picture of
// the requested size with only DC coefficients.
#include <cstdint>
#include <vector>

namespace engine {

class JpegWriter {
public:
    // width and height 1..65535; empty on other sizes.
    static std::vector<std::uint8_t> encodeFlat(int width, int height, std::uint8_t grey);
};

}  // namespace engine

#pragma once
// Tiles written as text in the packet and client tests: "1w" to "9w"
// characters, "1d".."9d" dots, "1b".."9b" bamboos, "1z".."7z" honours
// (east, south, west, north, red, green, white), separated by spaces.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packet_tiles {

inline std::uint8_t tile(std::string_view t) {
    if (t.size() != 2 || t[0] < '1' || t[0] > '9') throw std::invalid_argument(std::string(t));
    const std::uint8_t v = static_cast<std::uint8_t>(t[0] - '0');
    switch (t[1]) {
        case 'w': return 0x10 | v;
        case 'd': return 0x20 | v;
        case 'b': return 0x30 | v;
        case 'z': return 0x40 | v;
    }
    throw std::invalid_argument(std::string(t));
}

inline std::vector<std::uint8_t> tiles(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') { ++i; continue; }
        out.push_back(tile(text.substr(i, 2)));
        i += 2;
    }
    return out;
}

}  // namespace packet_tiles

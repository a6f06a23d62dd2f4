#pragma once
// Base64 text to bytes and back (captcha pictures arrive as Base64 text of an
// image file). Decoding is strict about the alphabet so a garbled answer is
// told apart from a picture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    // Standard alphabet; blanks and line breaks are skipped; the closing '='
    // padding may be left out. nullopt for any other character, '=' inside
    // the text, or a length no encoder produces.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
    static std::string encode(const std::vector<std::uint8_t>& data);
};

}  // namespace engine

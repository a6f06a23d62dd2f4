#pragma once
// The deterministic text measure of the headless engine: a CJK or other
// full-width character is one font size wide, every other character half a
// font size; a line is one font size high. Layouts that depend on text width
// (bubbles, toasts, wrapped labels) are testable against it.
#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
public:
    // Code points of UTF-8 text; each byte of a malformed sequence counts as
    // one replacement character.
    static std::u32string decode(std::string_view utf8);
    static std::string encode(char32_t c);
    static std::size_t characterCount(std::string_view utf8) { return decode(utf8).size(); }
    static bool isFullWidth(char32_t c);
    static float characterWidth(char32_t c, float fontSize);
    // Width of text without line breaks.
    static float lineWidth(std::string_view utf8, float fontSize);
    // Lines of the text: split at '\n', and, with maxWidth > 0, before a
    // character that would pass maxWidth (a line keeps at least one).
    static std::vector<std::string> wrap(std::string_view utf8, float fontSize, float maxWidth = 0);
    // Widest line by the number of lines times the font size ("" is one
    // empty line).
    static Size measure(std::string_view utf8, float fontSize, float maxWidth = 0);
};

}  // namespace engine

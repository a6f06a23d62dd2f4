/*
 * Converts between UTF-8 and code points and derives text sizes from fixed character widths,
 * without reading any font. Measuring wraps the text into lines, then takes the widest line and
 * the line count.
 */
#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine {

std::u32string TextMetrics::decode(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // Checked before the loop so that a sequence cut off at the end is not read past the text.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so a valid character right after the bad byte is still
            // found: C3 41 gives the replacement character, then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// Picks one to four bytes by the size of the code point, the reverse of decode: 0x4E2D becomes E4
// B8 AD.
std::string TextMetrics::encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

bool TextMetrics::isFullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F)      // Hangul initials
           || (c >= 0x2E80 && c <= 0x303E)   // CJK radicals, symbols and punctuation
           || (c >= 0x3041 && c <= 0x33FF)   // kana, CJK compatibility
           || (c >= 0x3400 && c <= 0x4DBF)   // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // CJK unified ideographs
           || (c >= 0xA000 && c <= 0xA4CF)   // Yi
           || (c >= 0xAC00 && c <= 0xD7A3)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // CJK compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // CJK compatibility forms
           || (c >= 0xFF00 && c <= 0xFF60)   // full-width forms
           || (c >= 0xFFE0 && c <= 0xFFE6)   // full-width signs
           || (c >= 0x1F300 && c <= 0x1FAFF) // emoji
           || (c >= 0x20000 && c <= 0x3FFFD);
}

float TextMetrics::characterWidth(char32_t c, float fontSize) { return isFullWidth(c) ? fontSize : fontSize / 2; }

float TextMetrics::lineWidth(std::string_view utf8, float fontSize) {
    float w = 0;
    for (char32_t c : decode(utf8))
        if (c != U'\n') w += characterWidth(c, fontSize);
    return w;
}

std::vector<std::string> TextMetrics::wrap(std::string_view utf8, float fontSize, float maxWidth) {
    // Starts with one empty line, so empty text still has a line and lines.back() is valid.
    std::vector<std::string> lines(1);
    float width = 0;
    for (char32_t c : decode(utf8)) {
        if (c == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        float cw = characterWidth(c, fontSize);
        // The width > 0 test keeps a character wider than the limit on a line of its own instead
        // of adding empty lines. The small tolerance absorbs float rounding when a line fits
        // exactly. Breaks fall between characters, not words.
        if (maxWidth > 0 && width > 0 && width + cw > maxWidth + 1e-4f) {
            lines.emplace_back();
            width = 0;
        }
        lines.back() += encode(c);
        width += cw;
    }
    return lines;
}

// At font size 20 and limit 30, "ab" followed by one full-width character wraps before the third
// character, giving 20 x 40.
Size TextMetrics::measure(std::string_view utf8, float fontSize, float maxWidth) {
    auto lines = wrap(utf8, fontSize, maxWidth);
    float w = 0;
    for (auto& l : lines) w = std::max(w, lineWidth(l, fontSize));
    return {w, fontSize * static_cast<float>(lines.size())};
}

}  // namespace engine

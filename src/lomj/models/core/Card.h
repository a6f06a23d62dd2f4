#pragma once
// Tile code of the mahjong game. Every tile is one byte: the high nibble is the
// colour, the low nibble the value. The packets, the views, the sounds and the
// rules engine all speak this code, so its constants live in one place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lomj {

// An ordered list of tile codes: a hand, a meld's tiles, a discard row, waits.
using CardList = std::vector<std::uint8_t>;

struct Card {
    // Colours (high nibble).
    static constexpr std::uint8_t MJCARD_COLOR_MASK = 240;
    static constexpr std::uint8_t MJCARD_COLOR_NULL = 0;
    static constexpr std::uint8_t MJCARD_COLOR_WAN = 0x10;   // characters
    static constexpr std::uint8_t MJCARD_COLOR_TONG = 0x20;  // dots
    static constexpr std::uint8_t MJCARD_COLOR_TIAO = 0x30;  // bamboos
    static constexpr std::uint8_t MJCARD_COLOR_ZI = 0x40;    // honours
    static constexpr std::uint8_t MJCARD_COLOR_HUA = 0x50;   // flowers

    // Values (low nibble).
    static constexpr std::uint8_t MJCARD_VALUE_MASK = 15;
    static constexpr std::uint8_t MJCARD_VALUE_NULL = 0;
    static constexpr std::uint8_t MJCARD_VALUE_1 = 1;
    static constexpr std::uint8_t MJCARD_VALUE_2 = 2;
    static constexpr std::uint8_t MJCARD_VALUE_3 = 3;
    static constexpr std::uint8_t MJCARD_VALUE_4 = 4;
    static constexpr std::uint8_t MJCARD_VALUE_5 = 5;
    static constexpr std::uint8_t MJCARD_VALUE_6 = 6;
    static constexpr std::uint8_t MJCARD_VALUE_7 = 7;
    static constexpr std::uint8_t MJCARD_VALUE_8 = 8;
    static constexpr std::uint8_t MJCARD_VALUE_9 = 9;
    static constexpr std::uint8_t MJCARD_VALUE_DONG = 1;   // east
    static constexpr std::uint8_t MJCARD_VALUE_NAN = 2;    // south
    static constexpr std::uint8_t MJCARD_VALUE_XI = 3;     // west
    static constexpr std::uint8_t MJCARD_VALUE_BEI = 4;    // north
    static constexpr std::uint8_t MJCARD_VALUE_ZHONG = 5;  // red
    static constexpr std::uint8_t MJCARD_VALUE_FA = 6;     // green
    static constexpr std::uint8_t MJCARD_VALUE_BAI = 7;    // white
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER1 = 1;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER2 = 2;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER3 = 3;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER4 = 4;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER5 = 5;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER6 = 6;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER7 = 7;
    static constexpr std::uint8_t MJCARD_VALUE_FLOWER8 = 8;

    // No tile (no last discard, nothing open to robbing, ...).
    static constexpr std::uint8_t MJCARD_NULL = 0;

    // The 34 tiles in play: characters, dots, bamboos 1-9, then the honours
    // east, south, west, north, red, green, white.
    static constexpr std::array<std::uint8_t, 34> CardData = {
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
        0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,
        0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47};

    // View styles; the game module itself never reads them.
    enum MjStyleStand { E_MJ_STAND_VER = 0, E_MJ_FALL_VER = 1, E_MJ_FALL_HOR = 2, E_MJ_STAND_MAX = 3 };
    enum MjStyleFace { E_MJ_FACE_FRONT = 0, E_MJ_FACE_BACK = 1, E_MJ_FACE_MAX = 2 };
    enum MjStyleDir { E_Dir_Bottom = 0, E_Dir_Right = 1, E_Dir_Top = 2, E_Dir_Left = 3, E_Dir_Max = 4 };
    static constexpr int EMPTY_TEST = -1;
    static constexpr int INVALID_TEST = -2;

    // (code div 16) x 16.
    static constexpr std::uint8_t color(std::uint8_t code) { return code & MJCARD_COLOR_MASK; }
    // code mod 16.
    static constexpr std::uint8_t value(std::uint8_t code) { return code & MJCARD_VALUE_MASK; }

    // True for the 34 codes of CardData.
    static constexpr bool isTile(std::uint8_t code) {
        const std::uint8_t c = color(code), v = value(code);
        if (c >= MJCARD_COLOR_WAN && c <= MJCARD_COLOR_TIAO) return v >= 1 && v <= 9;
        return c == MJCARD_COLOR_ZI && v >= 1 && v <= 7;
    }
    static constexpr bool isSuited(std::uint8_t code) {
        return isTile(code) && color(code) != MJCARD_COLOR_ZI;
    }

    // Exchanges the elements at i and j; nothing unless both are different
    // valid positions of the list.
    static void swap(CardList& list, std::size_t i, std::size_t j);
};

}  // namespace lomj

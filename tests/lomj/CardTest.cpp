/*
 * Checks how a tile code splits into colour and value, which codes count as tiles, and when two
 * positions may be swapped. The upper hex digit picks the colour and the lower one the value, so
 * 0x29 is a 9 of the second suit.
 */
#include "lomj/models/core/Card.h"

#include <gtest/gtest.h>

#include "RulesNotation.h"

namespace {

using lomj::Card;
using lomj::CardList;
using rulestest::tiles;

TEST(Card, ColourAndValueSplitTheCode) {
    struct Case { std::uint8_t code, colour, value; };
    const Case cases[] = {
        {0x11, Card::MJCARD_COLOR_WAN, 1},  {0x29, Card::MJCARD_COLOR_TONG, 9},
        {0x35, Card::MJCARD_COLOR_TIAO, 5}, {0x47, Card::MJCARD_COLOR_ZI, Card::MJCARD_VALUE_BAI},
        {0x5F, Card::MJCARD_COLOR_HUA, 15},  {Card::MJCARD_NULL, Card::MJCARD_COLOR_NULL, Card::MJCARD_VALUE_NULL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Card::color(c.code), c.colour) << int(c.code);
        EXPECT_EQ(Card::value(c.code), c.value) << int(c.code);
    }
}

TEST(Card, TileSetIsTheThirtyFourCodesInNotationOrder) {
    EXPECT_EQ(CardList(Card::CardData.begin(), Card::CardData.end()),
              tiles("123456789m 123456789p 123456789s 1234567z"));
    int tilesFound = 0;
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop. The
    // total is 3 x 9 + 7 = 34.
    for (int code = 0; code < 256; ++code) tilesFound += Card::isTile(static_cast<std::uint8_t>(code));
    EXPECT_EQ(tilesFound, 34);
    for (std::uint8_t gap : {0x10, 0x1A, 0x1F, 0x20, 0x48, 0x51, 0x5F}) EXPECT_FALSE(Card::isTile(gap)) << int(gap);
}

TEST(Card, SwapNeedsTwoDifferentValidPositions) {
    CardList list = tiles("123m");
    Card::swap(list, 0, 2);
    EXPECT_EQ(list, tiles("321m"));
    Card::swap(list, 1, 1);
    // Position 3 is one past the end of three tiles; the list must stay untouched.
    Card::swap(list, 0, 3);
    Card::swap(list, 7, 0);
    EXPECT_EQ(list, tiles("321m"));
}

}  // namespace

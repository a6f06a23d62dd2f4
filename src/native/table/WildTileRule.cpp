/*
 * Computes a tile's successor by splitting it into colour and value, stepping the value within its
 * own cycle and joining both again.
 */
#include "native/table/WildTileRule.h"

namespace native {

std::uint8_t WildTileRule::successor(std::uint8_t indicator) {
    using lomj::Card;
    if (!Card::isTile(indicator)) return Card::MJCARD_NULL;
    const std::uint8_t colour = Card::color(indicator);
    const std::uint8_t value = Card::value(indicator);
    std::uint8_t next = 0;
    // The branches need winds numbered consecutively below the dragons, since the first value past
    // north starts the second honour cycle.
    if (colour != Card::MJCARD_COLOR_ZI)
        next = value == 9 ? 1 : value + 1;
    else if (value <= Card::MJCARD_VALUE_BEI)
        next = value == Card::MJCARD_VALUE_BEI ? Card::MJCARD_VALUE_DONG : value + 1;
    else
        next = value == Card::MJCARD_VALUE_BAI ? Card::MJCARD_VALUE_ZHONG : value + 1;
    return static_cast<std::uint8_t>(colour | next);
}

}  // namespace native

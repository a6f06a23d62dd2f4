#pragma once
// The wild-tile rule of the local table service.
//
// When the room plays with wild tiles, the last tile of the shuffled wall
// (its tail end) is turned face up as the indicator and leaves play. The
// wild tile of the hand is the indicator's successor, and all four copies
// of it are wild:
//   - a suited tile: the next value of the same suit, 9 wrapping to 1;
//   - a wind: east, south, west, north, then east again;
//   - a dragon: red, green, white, then red again.
// Without wild tiles the same tile is still set aside (the clients count
// one tile out of the wall either way), the indicator sent is 0 and the
// wild list is empty. A wild tile stands for any tile in a winning hand; it
// can never be claimed, melded or konged.
#include <cstdint>

#include "lomj/models/core/Card.h"

namespace native {

class WildTileRule {
public:
    // The wild tile that the indicator announces; 0 for a non-tile.
    static std::uint8_t successor(std::uint8_t indicator);
};

}  // namespace native

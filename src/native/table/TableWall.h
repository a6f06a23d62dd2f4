#pragma once
// The wall of one hand: every tile of the set (four copies of each of the
// 34 kinds, or of the 27 suited kinds without honours) shuffled from a seed.
// Hands are dealt and tiles drawn from the head; kong replacements come from
// the tail. The tail's last tile is set aside at the start as the wild
// indicator (WildTileRule). The shuffle is our own Fisher-Yates on a 64-bit
// Mersenne twister, so a seed gives the same wall on every platform.
#include <cstddef>
#include <cstdint>

#include "lomj/models/core/Card.h"

namespace native {

class TableWall {
public:
    TableWall(std::uint64_t seed, bool withHonours);
    // A wall in the given order, head first (replays and tests).
    explicit TableWall(lomj::CardList tiles);

    const lomj::CardList& tiles() const { return tiles_; }
    std::size_t size() const { return tiles_.size(); }
    // Tiles still to draw (the set-aside indicator not counted).
    int remaining() const { return static_cast<int>(tail_ - head_); }
    int drawnFromHead() const { return static_cast<int>(head_); }
    int drawnFromTail() const { return static_cast<int>(tiles_.size() - 1 - tail_); }

    // The indicator: the tile at the tail end, out of play.
    std::uint8_t indicator() const { return tiles_.back(); }
    // 0 when the wall is empty.
    std::uint8_t drawHead();
    std::uint8_t drawTail();

private:
    lomj::CardList tiles_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;  // one past the last tile still in play
};

}  // namespace native

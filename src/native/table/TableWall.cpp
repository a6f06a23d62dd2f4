/*
 * Builds a seeded or given wall and draws from both ends until the two positions meet, leaving the
 * last tile undrawn.
 */
#include "native/table/TableWall.h"

#include <cstdint>
#include <random>

namespace native {

TableWall::TableWall(std::uint64_t seed, bool withHonours) {
    for (std::uint8_t code : lomj::Card::CardData) {
        if (!withHonours && !lomj::Card::isSuited(code)) continue;
        for (int copy = 0; copy < 4; ++copy) tiles_.push_back(code);
    }
    std::mt19937_64 rng(seed);
    for (std::size_t i = tiles_.size() - 1; i > 0; --i) {
        // Unbiased index in [0, i]: draws past the last whole multiple of
        // i + 1 are thrown away.
        const std::uint64_t n = i + 1;
        // With n = 10, UINT64_MAX leaves remainder 5, so the six highest values are redrawn and
        // each index is equally likely.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t r = rng();
        while (r >= limit) r = rng();
        const auto j = static_cast<std::size_t>(r % n);
        std::swap(tiles_[i], tiles_[j]);
    }
    tail_ = tiles_.size() - 1;
}

TableWall::TableWall(lomj::CardList tiles) : tiles_(std::move(tiles)) {
    // Without this tile, size() - 1 would wrap round and indicator() would read an empty list.
    if (tiles_.empty()) tiles_.push_back(lomj::Card::MJCARD_NULL);
    tail_ = tiles_.size() - 1;
}

std::uint8_t TableWall::drawHead() {
    if (head_ >= tail_) return lomj::Card::MJCARD_NULL;
    return tiles_[head_++];
}

std::uint8_t TableWall::drawTail() {
    if (head_ >= tail_) return lomj::Card::MJCARD_NULL;
    // tail_ drops first: with 136 tiles it starts at 135, so the first tail draw takes index 134.
    return tiles_[--tail_];
}

}  // namespace native

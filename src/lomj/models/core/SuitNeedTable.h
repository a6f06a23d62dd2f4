#pragma once
// Precomputed answer to "how many wild tiles does this suit need?", the key to
// a win test that never backtracks. For every pattern of one suit (counts 0-4
// of the values 1-9, read as a base-5 number) it holds the fewest wild tiles
// that turn the suit's tiles into sets only, and into sets plus one pair.
// Honour-like tiles (honours and the probe tile) form pairs and triplets only,
// so their needs follow from the count alone.
#include <array>
#include <cstdint>

namespace lomj {

class SuitNeedTable {
public:
    static constexpr int kValues = 9;
    static constexpr int kMaxCount = 4;      // counts above this are not tabled
    static constexpr int kKeys = 1953125;    // 5^9

    // The table, built on first use (about 4 MB).
    static const SuitNeedTable& get();

    // Weight of one tile of value v (1-9) in a key.
    static constexpr int weight(int v) { return kWeights[v - 1]; }

    // Wild tiles needed to complete the pattern as sets only / sets and a pair.
    int sets(int key) const { return m_need[key][0]; }
    int withPair(int key) const { return m_need[key][1]; }

    // The same for one honour-like code held c times.
    static constexpr int honourSets(int c) { return (3 - c % 3) % 3; }
    static constexpr int honourWithPair(int c) {
        int best = 2 + honourSets(c);                                      // a pair of wild tiles
        if (c >= 1 && 1 + honourSets(c - 1) < best) best = 1 + honourSets(c - 1);  // the tile and a wild one
        if (c >= 2 && honourSets(c - 2) < best) best = honourSets(c - 2);          // two real tiles
        return best;
    }

private:
    SuitNeedTable();

    static constexpr std::array<int, 9> kWeights = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};
    // Both needs of a key side by side: one cache line per lookup.
    std::array<std::array<std::uint8_t, 2>, kKeys> m_need{};
};

}  // namespace lomj

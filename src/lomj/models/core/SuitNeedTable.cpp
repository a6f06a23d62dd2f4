#include "lomj/models/core/SuitNeedTable.h"

#include <algorithm>
#include <memory>

namespace lomj {

const SuitNeedTable& SuitNeedTable::get() {
    static const std::unique_ptr<SuitNeedTable> table(new SuitNeedTable());
    return *table;
}

// Each pattern is solved from patterns with fewer tiles (smaller keys): the
// lowest value held must go into some set (or the pair), and every way of
// building that set or pair is tried.
SuitNeedTable::SuitNeedTable() {
    m_need[0] = {0, 2};
    int digits[kValues] = {};
    for (int key = 1; key < kKeys; ++key) {
        // Increment the base-5 digits alongside the key.
        for (int v = 0; v < kValues; ++v) {
            if (++digits[v] <= kMaxCount) break;
            digits[v] = 0;
        }
        int j = 0;
        while (digits[j] == 0) ++j;
        const int c = digits[j];
        const int wj = kWeights[j];
        int bestSets = 255, bestPair = 255;
        auto setOption = [&](int rest, int wilds) {
            bestSets = std::min(bestSets, wilds + m_need[rest][0]);
            bestPair = std::min(bestPair, wilds + m_need[rest][1]);
        };
        for (int m = 1; m <= std::min(c, 3); ++m) setOption(key - m * wj, 3 - m);
        const bool next = j + 1 < kValues && digits[j + 1] > 0;
        const bool next2 = j + 2 < kValues && digits[j + 2] > 0;
        if (next) setOption(key - wj - kWeights[j + 1], 1);
        if (next2) setOption(key - wj - kWeights[j + 2], 1);
        if (next && next2) setOption(key - wj - kWeights[j + 1] - kWeights[j + 2], 0);
        for (int m = 1; m <= std::min(c, 2); ++m)
            bestPair = std::min(bestPair, (2 - m) + m_need[key - m * wj][0]);
        m_need[key] = {static_cast<std::uint8_t>(bestSets), static_cast<std::uint8_t>(bestPair)};
    }
}

}  // namespace lomj

/*
 * Swaps two tiles in place; unsigned positions need only the upper bound check.
 */
#include "lomj/models/core/Card.h"

#include <utility>

namespace lomj {

void Card::swap(CardList& list, std::size_t i, std::size_t j) {
    if (i == j || i >= list.size() || j >= list.size()) return;
    std::swap(list[i], list[j]);
}

}  // namespace lomj

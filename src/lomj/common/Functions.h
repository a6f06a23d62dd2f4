#pragma once
// Small global helpers of the game: dotted version comparison and a shallow
// list copy.
#include <string>
#include <vector>

namespace lomj {

// True when the dotted version `a` is lower than `b`. Components compare as
// whole numbers; a component `a` lacks counts as 0; components of `a` beyond
// the length of `b` are not looked at. A component that is not a number
// counts as 0.
bool compareVersion(const std::string& a, const std::string& b);

// A new list with the same elements in the same order (shared when they are
// pointers, as in the game's lists of records).
template <typename T>
std::vector<T> simpleClone(const std::vector<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

}  // namespace lomj

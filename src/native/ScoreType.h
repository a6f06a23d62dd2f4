#pragma once
// How a room counts: for wealth, plain score, practice, happy beans, or as
// a match.
namespace native {

struct ScoreType {
    enum : int { NORMAL = 0, WEALTH = 1, PRACTICE = 2, HAPPYBEAN = 3, MATCH = 4 };
};

}  // namespace native

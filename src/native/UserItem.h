#pragma once
// One kind of item the player holds: how many, and when they expire
// (native time, 0 = never).
#include <cstdint>

namespace native {

struct UserItem {
    int itemId = 0;
    std::int64_t count = 0;
    std::int64_t timeExpired = 0;
};

}  // namespace native

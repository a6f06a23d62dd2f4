#include "native/RoomUser.h"

namespace native {

int RoomUser::GetWinRate() const {
    int total = winRound + lostRound + drawRound + fleeRound;
    if (total <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(winRound) * 10000 / total);
}

}  // namespace native

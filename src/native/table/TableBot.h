#pragma once
// What a bot, or a seat in trustee play, does when it must act. Both choose
// through the same rules engine and send their choice as an ordinary
// request, which the hand checks like any client's.
//
// A bot wins whenever it can, kongs when it can, declares a ready hand when
// the room asks for declarations, pungs and runs on a seeded coin, and
// otherwise discards the tile that helps its hand least (fewest copies and
// neighbours; never a wild tile while it holds another). Trustee play only
// wins, passes every claim and discards its draw (or, after a claim, the
// least useful tile); a ready hand always discards its draw.
#include <cstdint>
#include <random>
#include <variant>

#include "lomj/models/core/GamePacket.h"
#include "native/table/TableHand.h"

namespace native {

class TableBot {
public:
    using Rng = std::mt19937_64;
    using TurnChoice = std::variant<lomj::OutCardRequest, lomj::ActionRequest>;

    static TurnChoice onTurn(const TableHand& hand, std::uint16_t chair, bool trustee, Rng& rng);
    static lomj::ActionRequest onClaim(const TableHand& hand, std::uint16_t chair, bool trustee, Rng& rng);
    // The position of the hand's least useful tile.
    static std::uint8_t leastUseful(const TableHand& hand, std::uint16_t chair);
};

}  // namespace native

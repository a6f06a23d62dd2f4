/*
 * Picks a move for a seat that must act, on its own turn or in a claim window, from the option
 * mask the hand offers at that moment. Both deciders test options in a fixed order and return at
 * the first one taken, so a lost coin falls through to the next option. Tiles are named by
 * position in the seat's hand, so a choice holds only until that hand changes. Nothing is kept
 * between calls except the state of the generator passed in.
 */
#include "native/table/TableBot.h"

#include <algorithm>

#include "lomj/models/core/GameShare.h"

namespace native {

using lomj::ActionRequest;
using lomj::Card;
using lomj::CardList;
using lomj::GameLogic;
using lomj::OutCardRequest;
using namespace lomj::GameShare;

namespace {

bool coin(TableBot::Rng& rng, double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }

// Positions of up to n copies of the tile in the hand.
std::vector<std::uint8_t> copiesOf(const CardList& hand, std::uint8_t tile, std::size_t n) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < hand.size() && out.size() < n; ++i)
        if (hand[i] == tile) out.push_back(static_cast<std::uint8_t>(i));
    return out;
}

std::uint8_t lastPosition(const CardList& hand) { return static_cast<std::uint8_t>(hand.size() - 1); }

}  // namespace

// Scores each tile by how much the hand would lose without it and returns the lowest. The
// comparison is strict, so the leftmost of equal tiles goes.
std::uint8_t TableBot::leastUseful(const TableHand& hand, std::uint16_t chair) {
    const CardList& tiles = hand.seat(chair).hand;
    const GameLogic& logic = hand.logic();
    int best = 1 << 30;
    std::uint8_t position = lastPosition(tiles);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::uint8_t t = tiles[i];
        int value = logic.IsBaiDaCard(t) ? 1000 : 0;
        // A spare copy is worth 3, an adjacent tile 2 and a tile two away 1. A lone 5 scores 0,
        // the same 5 beside a 6 scores 2, and a pair of 5s scores 3 each.
        value += 3 * (GameLogic::FindCardCount(tiles, t) - 1);
        if (Card::isSuited(t)) {
            for (int d : {-2, -1, 1, 2}) {
                const int v = Card::value(t) + d;
                // The range check keeps t + d within the suit before the hand is searched.
                if (v >= 1 && v <= 9 && GameLogic::CheckCardExit(tiles, static_cast<std::uint8_t>(t + d)))
                    value += (d == -1 || d == 1) ? 2 : 1;
            }
            // Ends of a suit fit fewer runs, so a lone 1 scores -1 and goes before a lone 5.
            if (Card::value(t) == 1 || Card::value(t) == 9) value -= 1;
        }
        if (value < best) {
            best = value;
            position = static_cast<std::uint8_t>(i);
        }
    }
    return position;
}

TableBot::TurnChoice TableBot::onTurn(const TableHand& hand, std::uint16_t chair, bool trustee, Rng& rng) {
    const auto& seat = hand.seat(chair);
    const std::uint8_t mask = hand.offer(chair);
    if (mask & ACTION_MASK_HU) return ActionRequest{GameLogic::Action_Hu, {}, 0};
    // A fresh draw sits last in the hand, so the last position names it.
    if (seat.ting || (trustee && hand.justDrew())) return OutCardRequest{lastPosition(seat.hand), false};
    if (trustee) return OutCardRequest{leastUseful(hand, chair), false};
    if ((mask & ACTION_MASK_GANG) && coin(rng, 0.8)) {
        CardList kongs;
        GameLogic::CanAnGangList(seat.hand, kongs);
        for (std::uint8_t t : kongs)
            if (!hand.logic().IsBaiDaCard(t)) return ActionRequest{GameLogic::Action_AnGang, copiesOf(seat.hand, t, 4), 0};
        // The list may still hold wild tiles skipped above, and front() below must name an added
        // kong.
        kongs.clear();
        if (GameLogic::CanBuGangList(seat.melds, seat.hand, kongs))
            return ActionRequest{GameLogic::Action_BuGang, copiesOf(seat.hand, kongs.front(), 1), 0};
    }
    if (mask & ACTION_MASK_TING) {
        CardList discards;
        std::vector<CardList> waits;
        hand.readyDiscards(chair, discards, waits);
        std::size_t pick = 0;
        // Entry i of waits belongs to discard i; the longest list wins and a tie keeps the earlier
        // one.
        for (std::size_t i = 1; i < waits.size(); ++i)
            if (waits[i].size() > waits[pick].size()) pick = i;
        return OutCardRequest{copiesOf(seat.hand, discards[pick], 1).front(), true};
    }
    return OutCardRequest{leastUseful(hand, chair), false};
}

ActionRequest TableBot::onClaim(const TableHand& hand, std::uint16_t chair, bool trustee, Rng& rng) {
    const std::uint8_t mask = hand.offer(chair);
    const std::uint8_t tile = hand.claimTile();
    const CardList& tiles = hand.seat(chair).hand;
    // The hand checks claim positions against its tiles with the claimed one appended, so with 13
    // tiles held the claimed tile is position 13.
    const auto appended = static_cast<std::uint8_t>(tiles.size());
    if (mask & ACTION_MASK_HU) return ActionRequest{GameLogic::Action_Hu, {}, 0};
    if (trustee) return ActionRequest{};
    // Three copies earn a pung offer too, so losing this coin still leaves the pung to be tried.
    if ((mask & ACTION_MASK_GANG) && coin(rng, 0.7)) {
        auto positions = copiesOf(tiles, tile, 3);
        positions.push_back(appended);
        return ActionRequest{GameLogic::Action_Gang, positions, 0};
    }
    if ((mask & ACTION_MASK_PENG) && coin(rng, Card::isSuited(tile) ? 0.5 : 0.9)) {
        auto positions = copiesOf(tiles, tile, 2);
        positions.push_back(appended);
        return ActionRequest{GameLogic::Action_Peng, positions, 0};
    }
    if ((mask & ACTION_MASK_CHI) && coin(rng, 0.3)) {
        // The offer was worked out without wild tiles; the same filter here means runs has a first
        // entry whenever a run was offered.
        CardList plain;
        for (std::uint8_t t : tiles)
            if (!hand.logic().IsBaiDaCard(t)) plain.push_back(t);
        std::vector<GameLogic::TagPitchData> runs;
        GameLogic::CanEat(plain, tile, runs);
        CardList run = runs.front().pitchCards;
        // With a claimed 5 and the run 4-5-6, this leaves 4 and 6 to be found in the hand.
        GameLogic::RemoveCard(run, tile);
        std::vector<std::uint8_t> positions;
        for (std::uint8_t t : run) {
            for (std::size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i] == t && !hand.logic().IsBaiDaCard(t)) {
                    positions.push_back(static_cast<std::uint8_t>(i));
                    break;
                }
        }
        positions.push_back(appended);
        return ActionRequest{GameLogic::Action_Chi, positions, 0};
    }
    return ActionRequest{};
}

}  // namespace native

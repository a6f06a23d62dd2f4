#pragma once
// One hand at a table of the local table service: dealing, draws, discards,
// claim windows, kongs with their replacement draws, robbing an added kong,
// ready declarations, trustee flags, the win and the scores. It speaks the
// game's own packet records through a sink, one call per seat and packet,
// and keeps every hand in the order the seat's client keeps it (sorted wild
// tiles first, a drawn tile last until the next discard, meld or kong), so
// the positions that requests carry name the same tiles on both sides.
//
// Each seat is told only what it may know: its own dealt hand and draws;
// others' draws arrive as tile 0. A request naming a tile the seat does not
// hold, an action it was not offered, or one out of turn is refused (false,
// with a log line) and changes nothing.
//
// Claim priority after a discard: a win first (the nearest seat after the
// discarder when several could win), then a kong or a pung, then a run
// (only the discarder's next seat, where the room allows runs). A window
// closes once no seat still to answer could outrank the best claim so far.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GamePacket.h"
#include "native/table/TableRules.h"
#include "native/table/TableWall.h"

namespace native {

class TableHand {
public:
    enum class Phase { Turn, Claim, Rob, Over };
    using Sink = std::function<void(std::uint16_t chair, const lomj::ServerMessage&)>;

    struct Seat {
        lomj::CardList hand;
        std::vector<lomj::MeldRecord> melds;
        lomj::CardList discards;
        lomj::CardList waits;  // winning tiles once ready
        bool ting = false;
        bool tuoGuan = false;
        int outCardTimes = 0;
    };

    // How the hand ended. Counters are this hand's own.
    struct Outcome {
        std::uint8_t reason = 0;
        std::uint16_t chairId = 65535;  // self-drawer, or the discarder won on
        std::vector<std::uint16_t> winners;
        std::uint8_t winTile = 0;
        lomj::SeatArray<std::int32_t> score{};
        lomj::SeatArray<std::uint32_t> huType{};
        lomj::SeatArray<lomj::CardList> huCards;
        lomj::SeatArray<lomj::CardList> hands;
        lomj::SeatArray<std::vector<lomj::MeldRecord>> melds;
        lomj::SeatArray<std::uint8_t> zimo{}, anGang{}, mingGang{}, dianPao{}, jiePao{};
    };

    TableHand(const TableRules& rules, std::uint64_t seed, std::uint16_t banker, Sink sink);
    // A hand on a given wall (replays and tests); the seed throws the dice.
    TableHand(const TableRules& rules, TableWall wall, std::uint64_t seed, std::uint16_t banker, Sink sink);

    // Deals: each seat's hand-start packet, then the banker's first draw.
    void start();

    // ---- requests (false: refused, nothing changed) ----
    bool discard(std::uint16_t chair, std::uint8_t position, bool ting);
    bool action(std::uint16_t chair, const lomj::ActionRequest& request);
    void setTrustee(std::uint16_t chair, bool on);
    // Ends a running hand without a winner (dismissal, a player gone).
    void abort(std::uint8_t reason);

    // ---- state ----
    Phase phase() const { return phase_; }
    bool over() const { return phase_ == Phase::Over; }
    const Outcome& outcome() const { return outcome_; }
    std::uint16_t current() const { return cur_; }
    std::uint16_t banker() const { return banker_; }
    int players() const { return rules_.players; }
    const TableRules& rules() const { return rules_; }
    const lomj::GameLogic& logic() const { return logic_; }
    const Seat& seat(std::uint16_t chair) const { return seats_.at(chair); }
    const TableWall& wall() const { return wall_; }
    bool justDrew() const { return justDrew_; }
    std::uint8_t lastDrawTile() const { return lastDrawTile_; }
    // The tile a window is open on: the robbable kong tile, else the discard.
    std::uint8_t claimTile() const;
    std::uint16_t claimSource() const;
    // Options open to the chair now: its own turn's (self-draw) mask, or its
    // offer in an open window; 0 when it has nothing to decide.
    std::uint8_t offer(std::uint16_t chair) const;
    // True while the chair must still act (its turn, or an unanswered offer).
    bool awaiting(std::uint16_t chair) const;
    // The seat's view of the running hand: the playing form of the scene
    // packet without its head and clock (the table adds those).
    lomj::ScenePlayingPacket view(std::uint16_t chair) const;
    // Discards of the chair's hand that leave it ready (ready-hand finder).
    bool readyDiscards(std::uint16_t chair, lomj::CardList& discards, std::vector<lomj::CardList>& waits) const;
    bool canWinWith(std::uint16_t chair, std::uint8_t tile) const;
    // Grows whenever a new decision opens (a draw, a window, a claimed meld),
    // so a clock can tell a fresh turn from the one it is timing.
    unsigned decisionSerial() const { return serial_; }

private:
    enum Claim : int { kPass = 0, kRun = 1, kPung = 2, kWin = 3 };
    struct Answer {
        bool given = false;
        int priority = kPass;
        std::uint8_t action = 0;
        lomj::CardList runTiles;  // the two hand tiles of a run
    };

    bool refuse(std::uint16_t chair, const std::string& why) const;
    void sendAll(const lomj::ServerMessage& m) const;
    void send(std::uint16_t chair, const lomj::ServerMessage& m) const { sink_(chair, m); }
    std::uint16_t next(std::uint16_t chair) const;
    int distance(std::uint16_t from, std::uint16_t to) const;
    lomj::CardList meldTiles(std::uint16_t chair) const;
    void sortHand(std::uint16_t chair);
    bool positionsName(std::uint16_t chair, const std::vector<std::uint8_t>& positions, bool withClaim,
                       lomj::CardList& named) const;

    std::uint8_t turnMask(std::uint16_t chair) const;
    std::uint8_t claimMask(std::uint16_t chair, std::uint8_t tile) const;
    std::uint8_t robMask(std::uint16_t chair, std::uint8_t tile) const;

    bool turnAction(std::uint16_t chair, const lomj::ActionRequest& request);
    bool windowAction(std::uint16_t chair, const lomj::ActionRequest& request);
    void openWindow(Phase phase, std::uint16_t source, std::uint8_t tile);
    void tryResolve();
    void performClaim(std::uint16_t chair, const Answer& answer);

    void draw(std::uint16_t chair, bool fromHead);
    void give(std::uint16_t chair, std::uint8_t tile, bool fromHead);
    void kongAction(std::uint16_t chair, std::uint8_t action, std::uint8_t tile);

    void winSelfDraw(std::uint16_t chair);
    void winOnDiscard(std::uint16_t winner, std::uint16_t loser, std::uint8_t tile, bool robbed);
    void finish(std::uint8_t reason);

    TableRules rules_;
    lomj::GameLogic logic_;
    TableWall wall_;
    Sink sink_;
    std::array<Seat, 4> seats_;
    Phase phase_ = Phase::Turn;
    std::array<std::uint8_t, 2> dice_{};
    lomj::CardList wild_;
    std::uint8_t indicator_ = 0;
    std::uint16_t banker_ = 0;
    std::uint16_t cur_ = 0;
    bool justDrew_ = false;
    std::uint16_t lastDrawChair_ = 65535;
    std::uint8_t lastDrawTile_ = 0;
    std::uint8_t lastOut_ = 0;
    std::uint16_t lastOutChair_ = 65535;
    std::uint8_t robTile_ = 0;
    std::uint16_t robChair_ = 65535;
    std::uint16_t kongChair_ = 65535;  // made a kong since the last discard
    bool chiPeng_ = false;
    int discardsMade_ = 0;
    int claimsMade_ = 0;
    std::array<std::uint8_t, 4> offers_{};
    std::array<Answer, 4> answers_{};
    Outcome outcome_;
    unsigned serial_ = 0;
};

}  // namespace native

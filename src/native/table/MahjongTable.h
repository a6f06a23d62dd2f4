#pragma once
// One table of the local table service: its chairs (players and the bots
// that fill free seats), readiness, the running hand (TableHand), the
// totals and, in a private room, its rounds and dismissal vote. It keeps its
// own virtual clock, advanced by the engine scheduler (attach) or directly
// (advance): requests that arrived since the last step are handled first,
// then every decision whose time has come: a bot's move after its seeded
// delay, trustee play, or a player's timeout (a discard timeout switches
// trustee play on; a claim timeout passes).
//
// Everything a seat receives goes through its frame link, so it arrives on
// a later main-thread step, never inside the call that caused it. Room
// session events (sit-down result, table update, private-room dismissal)
// go through the room-event hook the service sets.
//
// Stand-up: a player leaves at once; during a hand a bot takes the seat
// over. A private room from its first round on ends early only by a vote:
// every seat must agree (bots agree; a seat that has not answered when the
// vote time runs out agrees); one refusal ends the vote. After its last
// round a private room is dismissed by the system.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "lomj/models/core/GamePacket.h"
#include "native/ClientPacket.h"
#include "native/EventArg.h"
#include "native/GameFrame.h"
#include "native/GameFrameLink.h"
#include "native/GameTable.h"
#include "native/RoomUser.h"
#include "native/ServerPacket.h"
#include "native/table/TableHand.h"
#include "native/table/TableRules.h"

namespace engine {
class Scheduler;
}

namespace native {

class GameFrameTransport;
class TableSeatTransport;

class MahjongTable : public std::enable_shared_from_this<MahjongTable> {
public:
    static constexpr std::uint16_t kAnyChair = 65535;

    // What a seat's frame asked for; queued until the next clock step.
    struct GamePacketRequest { ClientPacket packet; };
    struct InitRequest {};
    struct ReadyRequest {};
    struct ChatRequest { std::string text; };
    struct StandUpRequest {};
    struct DismissRequest { std::string text; };
    struct DismissAnswer { std::uint16_t applicant; bool agree; };
    struct FrameGone {};
    using Request = std::variant<GamePacketRequest, InitRequest, ReadyRequest, ChatRequest, StandUpRequest,
                                 DismissRequest, DismissAnswer, FrameGone>;

    // Called for every packet queued to a player's seat, right after the
    // table queued it (the seat's view then is what the packet leads to).
    using Observer = std::function<void(std::uint16_t chair, const ServerPacket& packet, bool scene)>;
    // A room-session event (RoomSession::EventType) for the player in a chair.
    using RoomEvents = std::function<void(std::uint16_t chair, int eventId, const EventArgs& args)>;
    // A player's chair was given up (stand-up); its session has no seat now.
    using SeatReleased = std::function<void(std::uint16_t chair)>;

    static std::shared_ptr<MahjongTable> create(const TableRules& rules, std::uint64_t seed, int tableId = 1);
    ~MahjongTable();

    // ---- seating ----
    // Seats a player (kAnyChair: the first free chair) and returns the
    // transport its game frame binds to; null when the chair is taken or
    // the table is full.
    std::shared_ptr<GameFrameTransport> seatPlayer(std::uint16_t chair, std::int64_t userId, const std::string& nickName);
    // Seats the user on a transport made before (the frame may exist
    // already); the chair taken, or kAnyChair when none could be.
    std::uint16_t seat(std::uint16_t chair, const std::shared_ptr<RoomUser>& user,
                       const std::shared_ptr<TableSeatTransport>& transport);
    // Fills every free chair with a bot.
    void fillWithBots();
    bool isTaken(std::uint16_t chair) const;
    bool isBot(std::uint16_t chair) const;
    bool isReady(std::uint16_t chair) const;

    // ---- clock ----
    void advance(double dt);
    // Advances on every frame of the scheduler until the table is gone.
    void attach(engine::Scheduler& scheduler);
    double now() const { return now_; }

    // ---- inbox (frames, through their transports) ----
    void post(std::uint16_t chair, Request request);
    void bindLink(std::uint16_t chair, const GameFrameLink& link);

    // ---- state ----
    int tableId() const { return tableId_; }
    const TableRules& rules() const { return rules_; }
    bool playing() const { return hand_ && !hand_->over(); }
    const TableHand* hand() const { return hand_.get(); }
    int handsPlayed() const { return handsPlayed_; }
    // Private room: the round of the running or last hand, 0 before the first.
    int currentRound() const { return round_; }
    bool dismissed() const { return dismissed_; }
    const lomj::SeatArray<std::int32_t>& totals() const { return totals_; }
    const lomj::GameEndPacket& lastEnd() const { return lastEnd_; }
    std::shared_ptr<GameTable> gameTable() const { return table_; }
    std::shared_ptr<RoomUser> user(std::uint16_t chair) const;
    std::int64_t ownerUserId() const;
    bool voteRunning() const { return vote_.running; }
    // The owner dismisses a private room before its first hand.
    bool ownerDismiss(std::uint16_t chair);
    void setRoomEvents(RoomEvents hook) { roomEvents_ = std::move(hook); }
    void setSeatReleased(SeatReleased hook) { seatReleased_ = std::move(hook); }
    // The scene packet the seat gets for an init request now.
    lomj::SceneMessage sceneFor(std::uint16_t chair) const;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    struct Chair {
        bool taken = false;
        bool bot = false;
        bool ready = false;
        std::shared_ptr<RoomUser> user;
        std::weak_ptr<TableSeatTransport> transport;
        GameFrameLink link;
        bool linked = false;
        double due = -1;       // when its pending decision is taken
        unsigned serial = ~0u;  // decision the timer belongs to
    };
    struct Timer {
        double due;
        std::function<void()> fn;
    };
    struct Vote {
        bool running = false;
        std::uint16_t applicant = 65535;
        std::array<int, 4> answer{};  // 0 waiting, 2 agreed, 1 refused
        double deadline = 0;
        unsigned serial = 0;
    };

    MahjongTable(const TableRules& rules, std::uint64_t seed, int tableId);

    void handle(std::uint16_t chair, const Request& request);
    void handleGamePacket(std::uint16_t chair, const ClientPacket& packet);
    void answerInit(std::uint16_t chair);
    void setReady(std::uint16_t chair);
    void maybeStart();
    void startHand();
    void endHand();
    void scheduleBotReady(std::uint16_t chair);

    void planDecisions();
    bool runDueDecision();
    void decide(std::uint16_t chair);
    bool runDueTimer();
    void after(double delay, std::function<void()> fn);
    double botDelay();

    void sendGame(std::uint16_t chair, const lomj::ServerMessage& message);
    void sendScene(std::uint16_t chair);
    void raise(std::uint16_t chair, GameFrame::EventType type, const EventArgs& args);
    void raiseAll(GameFrame::EventType type, const EventArgs& args);
    void roomEventAll(int eventId, const EventArgs& args);
    void tableUpdated();
    void announce(std::uint16_t chair);
    void setUserState(std::uint16_t chair, int state);

    void chat(std::uint16_t chair, const std::string& text);
    void standUp(std::uint16_t chair);
    void requestDismissal(std::uint16_t chair, const std::string& text);
    void answerDismissal(std::uint16_t chair, std::uint16_t applicant, bool agree);
    void closeVote();
    void dismiss(int reason, bool frameEvent);
    std::string voteAnswerText() const;

    TableRules rules_;
    std::uint64_t seed_;
    int tableId_;
    std::mt19937_64 rng_;
    std::array<Chair, 4> chairs_;
    std::deque<std::pair<std::uint16_t, Request>> inbox_;
    std::vector<Timer> timers_;
    std::unique_ptr<TableHand> hand_;
    double now_ = 0;
    int handsPlayed_ = 0;
    int round_ = 0;
    bool dismissed_ = false;
    std::uint16_t banker_ = 0;
    lomj::SeatArray<std::int32_t> totals_{};
    lomj::SeatArray<std::uint8_t> zimo_{}, anGang_{}, mingGang_{}, dianPao_{}, jiePao_{};
    lomj::GameEndPacket lastEnd_;
    Observer observer_;
    RoomEvents roomEvents_;
    SeatReleased seatReleased_;
    std::shared_ptr<GameTable> table_ = std::make_shared<GameTable>();
    std::uint16_t ownerChair_ = 65535;
    Vote vote_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace native

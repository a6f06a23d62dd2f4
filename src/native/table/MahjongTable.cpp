/*
 * Runs one mahjong table on a clock of its own. Frame requests wait in inbox_ until advance moves
 * now_, empties the inbox and then runs due decisions and timers one at a time. Readiness leads
 * through setReady and maybeStart to startHand; the running hand answers through sendGame, and the
 * code that made a move checks over() and calls endHand. Frame events and packets reach only
 * linked chairs, while room events go through the service's hook. Once dismissed_ is set it stays
 * set: no player sits down and no hand starts after that.
 */
#include "native/table/MahjongTable.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameOpcode.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "lomj/models/core/GameShare.h"
#include "native/RoomSession.h"
#include "native/table/TableBot.h"
#include "native/table/TableSeatTransport.h"

namespace native {

using lomj::GamePacketCodec;
using namespace lomj::GameShare;

namespace {

void log(const std::string& text) { engine::Log::line("MahjongTable: " + text); }

// SplitMix64: a well-spread seed per hand from the table's seed.
std::uint64_t mix(std::uint64_t x) {
    // The addition keeps a zero input from staying zero through the shifts and products. Overflow
    // wraps, which is defined for unsigned types, so the result is the same on every platform.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Seconds a seat on trustee play waits before its move, in place of the full time the rules give a
// player.
constexpr double kTrusteeDelay = 0.5;

}  // namespace

// The table must be owned by a shared_ptr because seat hands out weak_from_this(). The constructor
// is private, so make_shared could not reach it and plain new is used here.
std::shared_ptr<MahjongTable> MahjongTable::create(const TableRules& rules, std::uint64_t seed, int tableId) {
    return std::shared_ptr<MahjongTable>(new MahjongTable(rules, seed, tableId));
}

MahjongTable::MahjongTable(const TableRules& rules, std::uint64_t seed, int tableId)
    : rules_(rules), seed_(seed), tableId_(tableId), rng_(mix(seed)) {
    // chairs_ holds four entries and the loops index it up to rules_.players, so a count of 6
    // becomes 4 and a count of 1 becomes 2.
    rules_.players = std::clamp(rules_.players, 2, 4);
}

MahjongTable::~MahjongTable() = default;

// ---- seating -----------------------------------------------------------------

std::shared_ptr<GameFrameTransport> MahjongTable::seatPlayer(std::uint16_t chair, std::int64_t userId,
                                                             const std::string& nickName) {
    auto user = std::make_shared<RoomUser>();
    user->id = userId;
    user->nickName = nickName;
    auto transport = std::make_shared<TableSeatTransport>();
    // On failure the new transport is simply dropped; nothing was bound to it yet.
    if (seat(chair, user, transport) == kAnyChair) return nullptr;
    return transport;
}

// Takes a chair and tells everyone about it. It acts at once, not on the next clock step, and
// returns kAnyChair without changing anything when the table is dismissed, the user is null or no
// suitable chair is free.
std::uint16_t MahjongTable::seat(std::uint16_t chair, const std::shared_ptr<RoomUser>& user,
                                 const std::shared_ptr<TableSeatTransport>& transport) {
    if (dismissed_ || !user) return kAnyChair;
    if (chair == kAnyChair) {
        for (std::uint16_t c = 0; c < rules_.players; ++c)
            if (!chairs_[c].taken) {
                chair = c;
                break;
            }
    }
    // Also catches a full table: the search above then leaves chair at kAnyChair (65535), which is
    // beyond any player count.
    if (chair >= rules_.players || chairs_[chair].taken) return kAnyChair;
    Chair& seat = chairs_[chair];
    // Clears what an earlier occupant left, such as the ready flag and decision timer. It has to
    // come before bind, which may link the frame; resetting later would lose that link.
    seat = Chair{};
    seat.taken = true;
    seat.user = user;
    seat.transport = transport;
    // The first player to sit down in a private room becomes its owner. Bots come in through
    // fillWithBots and so never get here.
    if (rules_.privateRoom && ownerChair_ == kAnyChair) ownerChair_ = chair;
    if (transport) transport->bind(weak_from_this(), chair);  // links the frame, if it exists
    // Comes after bind so that a frame that is already linked also hears of its own arrival.
    announce(chair);
    return chair;
}

void MahjongTable::fillWithBots() {
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        if (chairs_[c].taken) continue;
        auto bot = std::make_shared<RoomUser>();
        // Bot ids are negative and differ by table and chair: table 3, chair 1 gives -(30 + 1 + 1)
        // = -32.
        bot->id = -(static_cast<std::int64_t>(tableId_) * 10 + c + 1);
        bot->nickName = "Bot " + std::to_string(c + 1);
        chairs_[c] = Chair{};
        chairs_[c].taken = true;
        chairs_[c].bot = true;
        chairs_[c].user = bot;
        announce(c);
        // During a hand the bot takes over a seat in play and needs no readiness; endHand
        // schedules it for the next hand.
        if (!playing()) scheduleBotReady(c);
    }
}

// Brings the user record and the shared table_ up to date before raising any event, so listeners
// already find the new seat in both. The chair must have a user, as it is dereferenced unchecked.
void MahjongTable::announce(std::uint16_t chair) {
    RoomUser& u = *chairs_[chair].user;
    u.lastChairId = u.chairId;
    u.chairId = chair;
    u.tableId = tableId_;
    u.state = RoomUser::STATE_SIT;
    table_->tableId = tableId_;
    table_->chairCount = rules_.players;
    table_->minRound = rules_.privateRoom ? rules_.rounds : 0;
    table_->ownerChairId = ownerChair_ == kAnyChair ? GameTable::INVALID_CHAIR_ID : ownerChair_;
    table_->chairs[chair] = chairs_[chair].user;
    raiseAll(GameFrame::EventType::EVENT_USER_COME, {chairs_[chair].user});
    raiseAll(GameFrame::EventType::EVENT_USER_SIT, {chairs_[chair].user});
    tableUpdated();
}

std::shared_ptr<RoomUser> MahjongTable::user(std::uint16_t chair) const {
    return chair < 4 ? chairs_[chair].user : nullptr;
}

// Gives 0 when there is no owner or the owner's chair is empty.
std::int64_t MahjongTable::ownerUserId() const {
    return ownerChair_ < 4 && chairs_[ownerChair_].user ? chairs_[ownerChair_].user->id : 0;
}

void MahjongTable::setUserState(std::uint16_t chair, int state) {
    if (chairs_[chair].user) chairs_[chair].user->state = state;
}

bool MahjongTable::isTaken(std::uint16_t chair) const { return chair < 4 && chairs_[chair].taken; }
bool MahjongTable::isBot(std::uint16_t chair) const { return chair < 4 && chairs_[chair].bot; }
bool MahjongTable::isReady(std::uint16_t chair) const { return chair < 4 && chairs_[chair].ready; }

// From here on raise, sendGame and sendScene deliver to this chair; until then they skip it
// silently. Bots are never linked, so sending to every chair is harmless for them.
void MahjongTable::bindLink(std::uint16_t chair, const GameFrameLink& link) {
    if (chair >= 4) return;
    chairs_[chair].link = link;
    chairs_[chair].linked = true;
}

// ---- clock -------------------------------------------------------------------------

void MahjongTable::attach(engine::Scheduler& scheduler) {
    scheduler.scheduleUpdate([this](float dt) { advance(dt); }, this, 0, false, alive_);
}

void MahjongTable::post(std::uint16_t chair, Request request) { inbox_.emplace_back(chair, std::move(request)); }

// Requests come before timeouts: a discard posted before the step still counts even if this step
// carries the clock past its deadline. Delays set during the step count from the new now_, so one
// long step does not play through a chain of delayed moves.
void MahjongTable::advance(double dt) {
    // A negative step counts as zero, so the clock never runs backwards.
    now_ += std::max(0.0, dt);
    while (!inbox_.empty()) {
        auto [chair, request] = std::move(inbox_.front());
        // The entry is moved out and popped before it is handled, so a request posted meanwhile
        // joins the queue and is still handled in this step.
        inbox_.pop_front();
        handle(chair, request);
    }
    // Bounded: every decision changes the hand, and a hand is finite.
    for (int guard = 0; guard < 100000; ++guard) {
        // Planned anew on every pass, because the decision or timer just run may have opened
        // decisions for other chairs or closed them.
        planDecisions();
        if (!runDueDecision() && !runDueTimer()) break;
    }
}

void MahjongTable::after(double delay, std::function<void()> fn) { timers_.push_back(Timer{now_ + delay, std::move(fn)}); }

bool MahjongTable::runDueTimer() {
    auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (it == timers_.end() || it->due > now_) return false;
    auto fn = std::move(it->fn);
    // Taken out of the list before it runs: the callback may call after(), and a push_back can
    // invalidate the iterator. It also keeps the timer from firing twice.
    timers_.erase(it);
    fn();
    return true;
}

// Bot choices draw from the same rng_, so an extra draw here shifts the ones that follow.
double MahjongTable::botDelay() { return std::uniform_real_distribution<double>(0.3, 1.2)(rng_); }

// Gives each chair the hand is waiting for a time to decide, and clears the others. A due of -1
// means no time is set.
void MahjongTable::planDecisions() {
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        Chair& seat = chairs_[c];
        if (!playing() || !hand_->awaiting(c)) {
            seat.due = -1;
            seat.serial = ~0u;
            continue;
        }
        // The same decision keeps its time; otherwise every step would push the deadline further
        // away.
        if (seat.serial == hand_->decisionSerial() && seat.due >= 0) continue;
        seat.serial = hand_->decisionSerial();
        if (seat.bot)
            seat.due = now_ + botDelay();
        else if (hand_->seat(c).tuoGuan)
            seat.due = now_ + kTrusteeDelay;
        else
            seat.due = now_ + (hand_->phase() == TableHand::Phase::Turn ? rules_.outCardTime : rules_.actionTime);
    }
}

bool MahjongTable::runDueDecision() {
    int pick = -1;
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        const Chair& seat = chairs_[c];
        if (seat.due < 0 || seat.due > now_) continue;
        // The earliest due time wins; on a tie the strict comparison keeps the lower chair.
        if (pick < 0 || seat.due < chairs_[pick].due) pick = c;
    }
    if (pick < 0) return false;
    // Cleared first, so that if the hand still waits for this same decision, planDecisions sets a
    // fresh time for it.
    chairs_[pick].due = -1;
    decide(static_cast<std::uint16_t>(pick));
    return true;
}

// Makes the move for a bot, a trustee seat or a player whose time ran out. An unanswered claim
// only passes, but a player who lets a turn run out is put on trustee play and the move is made at
// once.
void MahjongTable::decide(std::uint16_t chair) {
    if (!playing() || !hand_->awaiting(chair)) return;
    const bool bot = chairs_[chair].bot;
    const bool turn = hand_->phase() == TableHand::Phase::Turn;
    if (!bot && !hand_->seat(chair).tuoGuan) {
        if (!turn) {  // a claim left unanswered passes
            hand_->action(chair, lomj::ActionRequest{});
            return;
        }
        log("chair " + std::to_string(chair) + " timed out: trustee play on");
        hand_->setTrustee(chair, true);
    }
    const bool trustee = !bot;
    bool done = false;
    if (turn) {
        const auto choice = TableBot::onTurn(*hand_, chair, trustee, rng_);
        if (const auto* out = std::get_if<lomj::OutCardRequest>(&choice))
            done = hand_->discard(chair, out->position, out->ting);
        else
            done = hand_->action(chair, std::get<lomj::ActionRequest>(choice));
        // If the hand refuses the chosen move, the least useful tile goes out instead, so that a
        // refused choice does not hold up the turn.
        if (!done) done = hand_->discard(chair, TableBot::leastUseful(*hand_, chair), false);
    } else {
        done = hand_->action(chair, TableBot::onClaim(*hand_, chair, trustee, rng_));
        if (!done) hand_->action(chair, lomj::ActionRequest{});
    }
    if (hand_->over()) endHand();
}

// ---- requests ----------------------------------------------------------------------

void MahjongTable::handle(std::uint16_t chair, const Request& request) {
    // Drops requests still queued from a player who has left, including when a bot now holds the
    // chair; they must not steer the bot's seat.
    if (chair >= rules_.players || !chairs_[chair].taken || chairs_[chair].bot) return;
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, GamePacketRequest>) handleGamePacket(chair, r.packet);
            else if constexpr (std::is_same_v<T, InitRequest>) answerInit(chair);
            else if constexpr (std::is_same_v<T, ReadyRequest>) setReady(chair);
            else if constexpr (std::is_same_v<T, ChatRequest>) chat(chair, r.text);
            else if constexpr (std::is_same_v<T, StandUpRequest>) standUp(chair);
            else if constexpr (std::is_same_v<T, DismissRequest>) requestDismissal(chair, r.text);
            else if constexpr (std::is_same_v<T, DismissAnswer>) answerDismissal(chair, r.applicant, r.agree);
            else if constexpr (std::is_same_v<T, FrameGone>) chairs_[chair].linked = false;
        },
        request);
}

// Passes a decoded game request to the running hand. The hand itself judges moves and answers
// through sendGame, so the results of discard and action are not looked at here.
void MahjongTable::handleGamePacket(std::uint16_t chair, const ClientPacket& packet) {
    const auto message = GamePacketCodec::decodeClient(packet);
    if (!message) return;  // refused and logged by the codec
    if (!playing()) {
        log("request " + std::to_string(packet.GetSubOpcode()) + " of chair " + std::to_string(chair) +
            " refused: no hand is running");
        return;
    }
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, lomj::OutCardRequest>) {
                hand_->discard(chair, m.position, m.ting);
            } else if constexpr (std::is_same_v<T, lomj::ActionRequest>) {
                hand_->action(chair, m);
            } else if constexpr (std::is_same_v<T, lomj::TuoGuanRequest>) {
                // Switching trustee play does not open a new decision, so planDecisions would keep
                // the old time. Resetting the serial makes it count again: 0.5 seconds when
                // switched on, the full time when switched off.
                hand_->setTrustee(chair, m.on);
                chairs_[chair].serial = ~0u;  // retime its pending decision
            } else if constexpr (std::is_same_v<T, lomj::ShortMsgRequest>) {
                for (std::uint16_t c = 0; c < rules_.players; ++c) sendGame(c, lomj::ShortMsgPacket{chair, m.msgId});
            } else if constexpr (std::is_same_v<T, lomj::ChaTingRequest>) {
                // Waits are sent only under the baoTing rule and to a seat that has declared; any
                // other request gets no answer.
                if (rules_.baoTing && hand_->seat(chair).ting)
                    sendGame(chair, lomj::ChaTingPacket{hand_->seat(chair).waits});
            }
        },
        *message);
    // Runs once per hand, since the playing() check above turns away requests after the hand is
    // over.
    if (hand_->over()) endHand();
}

void MahjongTable::answerInit(std::uint16_t chair) {
    sendScene(chair);
    if (chairs_[chair].linked) chairs_[chair].link.deliverInitComplete();
}

void MahjongTable::setReady(std::uint16_t chair) {
    // Repeated requests are ignored, which also makes a leftover bot timer harmless.
    if (playing() || dismissed_ || chairs_[chair].ready) return;
    chairs_[chair].ready = true;
    setUserState(chair, RoomUser::STATE_READY);
    raiseAll(GameFrame::EventType::EVENT_USER_READY, {chairs_[chair].user});
    tableUpdated();
    maybeStart();
}

void MahjongTable::scheduleBotReady(std::uint16_t chair) {
    std::weak_ptr<int> alive = alive_;
    after(std::uniform_real_distribution<double>(0.5, 1.5)(rng_), [this, chair, alive] {
        // The chair may have changed hands since the timer was set; a player must not be made
        // ready by a bot's timer.
        if (alive.expired() || !chairs_[chair].bot) return;
        setReady(chair);
    });
}

// Starts the hand once every chair is taken and ready. With two players in a private room for
// four, their second ready brings in two bots, but the loop below still returns; the hand starts
// when the last bot's ready timer calls back in here.
void MahjongTable::maybeStart() {
    if (playing() || dismissed_) return;
    if (rules_.privateRoom) {  // once the players present are ready, bots take the free chairs
        bool allReady = true;
        for (std::uint16_t c = 0; c < rules_.players; ++c)
            if (chairs_[c].taken && !chairs_[c].ready) allReady = false;
        if (allReady) fillWithBots();
    }
    for (std::uint16_t c = 0; c < rules_.players; ++c)
        if (!chairs_[c].taken || !chairs_[c].ready) return;
    startHand();
}

void MahjongTable::startHand() {
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        chairs_[c].ready = false;
        setUserState(c, RoomUser::STATE_PLAY);
    }
    if (rules_.privateRoom) ++round_;
    // Depends only on the table's seed and the number of hands ended, not on how often rng_ was
    // drawn, so a hand's seed can be worked out without replaying the earlier ones.
    const std::uint64_t handSeed = mix(seed_ + static_cast<std::uint64_t>(handsPlayed_) * 0x2545F4914F6CDD1DULL);
    hand_ = std::make_unique<TableHand>(rules_, handSeed, banker_,
                                        [this](std::uint16_t chair, const lomj::ServerMessage& m) { sendGame(chair, m); });
    hand_->start();
    // The hand may already be over when start returns, and no later move would then close it.
    if (hand_->over()) endHand();
}

// Adds the finished hand to the running totals, sends the result and prepares the next hand. It
// must be called exactly once per hand, or the totals count it twice.
void MahjongTable::endHand() {
    const TableHand::Outcome& out = hand_->outcome();
    ++handsPlayed_;
    lomj::GameEndPacket end;
    end.reason = out.reason;
    end.chairId = out.chairId;
    end.score = out.score;
    end.handCards = out.hands;
    end.huCards = out.huCards;
    end.endGameChairVec = out.winners;
    end.pitchDatas = out.melds;
    end.huType = out.huType;
    for (int c = 0; c < 4; ++c) {
        totals_[c] += out.score[c];
        zimo_[c] += out.zimo[c];
        anGang_[c] += out.anGang[c];
        mingGang_[c] += out.mingGang[c];
        dianPao_[c] += out.dianPao[c];
        jiePao_[c] += out.jiePao[c];
    }
    end.totalResult = totals_;
    end.zimoCount = zimo_;
    end.anGangCount = anGang_;
    end.mingGangCount = mingGang_;
    end.dianPaoCount = dianPao_;
    end.jiePaoCount = jiePao_;
    end.card = out.winTile;
    lastEnd_ = end;
    // The first winner deals the next hand; without a winner the banker stays.
    if (!out.winners.empty()) banker_ = out.winners.front();
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        sendGame(c, end);
        setUserState(c, RoomUser::STATE_SIT);
    }
    // In a room of 8 rounds this holds after the eighth hand, as round_ was raised at its start.
    // The dismissed_ check matters when dismiss itself ended the hand and will raise the events.
    if (rules_.privateRoom && round_ >= rules_.rounds && !dismissed_) {
        dismiss(lomj::GameDefine::GAME_DISMISS_SYSTEM, false);  // every round played
        return;
    }
    tableUpdated();
    // Bots get ready by timer and not directly, so no new hand can replace hand_ while out still
    // refers to it.
    for (std::uint16_t c = 0; c < rules_.players; ++c)
        if (chairs_[c].bot) scheduleBotReady(c);
}

// ---- chat, stand-up and the dismissal vote -------------------------------------------

void MahjongTable::chat(std::uint16_t chair, const std::string& text) {
    // The limit counts bytes, so text in multi-byte characters reaches it with fewer characters.
    if (text.empty() || text.size() > 512) {
        log("chat line of chair " + std::to_string(chair) + " refused: empty or too long");
        return;
    }
    auto record = std::make_shared<GameFrame::ChatRecord>(GameFrame::ChatRecord{text, chairs_[chair].user});
    raiseAll(GameFrame::EventType::EVENT_USER_CHAT, {record});
}

void MahjongTable::standUp(std::uint16_t chair) {
    Chair& seat = chairs_[chair];
    auto user = seat.user;
    // Has to go out while the chair is still linked; after the next line raise would skip the
    // leaver.
    raise(chair, GameFrame::EventType::EVENT_SAFE_STAND_UP, {0});
    seat.linked = false;
    user->lastChairId = chair;
    user->chairId = RoomUser::INVALID_CHAIR_ID;
    user->state = RoomUser::STATE_FREE;
    table_->chairs[chair] = nullptr;
    if (auto transport = seat.transport.lock()) transport->unbind();
    // Wipes the user, link and decision timer together. The local user keeps the record alive for
    // EVENT_USER_LEFT, and a bot taking over gets a fresh delay.
    seat = Chair{};
    if (seatReleased_) seatReleased_(chair);
    raiseAll(GameFrame::EventType::EVENT_USER_LEFT, {user});
    if (vote_.running) closeVote();
    // A bot plays the seat on: a running hand needs it, and a normal room
    // keeps its table full.
    if (playing() || !rules_.privateRoom) fillWithBots();
    tableUpdated();
}

// Writes one character per chair, highest chair first: '0' for agreed, '1' for refused or still
// waiting. With four players and chair 0 applying, the text is "1110".
std::string MahjongTable::voteAnswerText() const {
    std::string text;
    for (int c = rules_.players - 1; c >= 0; --c) text += vote_.answer[c] == 2 ? '0' : '1';
    return text;
}

void MahjongTable::requestDismissal(std::uint16_t chair, const std::string& text) {
    if (!rules_.privateRoom || round_ < 1 || dismissed_ || vote_.running) {
        log("dismissal request of chair " + std::to_string(chair) + " refused");
        return;
    }
    vote_ = Vote{};
    vote_.running = true;
    vote_.applicant = chair;
    // The applicant counts as agreeing, so only the other seats are waited for.
    vote_.answer[chair] = 2;
    vote_.deadline = now_ + rules_.voteTime;
    const unsigned serial = ++vote_.serial;
    raiseAll(GameFrame::EventType::EVENT_STAND_UP_REQ,
             {chairs_[chair].user, text, static_cast<int>(rules_.voteTime), voteAnswerText()});
    std::weak_ptr<int> alive = alive_;
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        if (!chairs_[c].bot || c == chair) continue;
        after(botDelay(), [this, alive, c, chair] {
            if (!alive.expired()) answerDismissal(c, chair, true);
        });
    }
    after(rules_.voteTime, [this, alive, serial] {
        if (alive.expired() || !vote_.running || vote_.serial != serial) return;
        // Only waiting seats need changing, because a refusal closes the vote at once and none can
        // be left here.
        for (std::uint16_t c = 0; c < rules_.players; ++c)  // silence agrees
            if (vote_.answer[c] == 0) vote_.answer[c] = 2;
        closeVote();
        dismiss(lomj::GameDefine::GAME_DISMISS_ALLAGREE, true);
    });
}

void MahjongTable::answerDismissal(std::uint16_t chair, std::uint16_t applicant, bool agree) {
    // Each seat answers once, and only for the current applicant; a second answer or one naming
    // another chair is refused.
    if (!vote_.running || applicant != vote_.applicant || vote_.answer[chair] != 0) {
        log("dismissal answer of chair " + std::to_string(chair) + " refused: no such vote open to it");
        return;
    }
    vote_.answer[chair] = agree ? 2 : 1;
    raiseAll(GameFrame::EventType::EVENT_STAND_UP_ANS, {agree ? 2 : 1, chairs_[chair].user});
    if (!agree) {
        closeVote();
        return;
    }
    // A seat still at 0 keeps the vote open; the last agreement dismisses the table without
    // waiting for the time to run out.
    for (std::uint16_t c = 0; c < rules_.players; ++c)
        if (vote_.answer[c] != 2) return;
    closeVote();
    dismiss(lomj::GameDefine::GAME_DISMISS_ALLAGREE, true);
}

void MahjongTable::closeVote() {
    vote_.running = false;
    ++vote_.serial;
}

// Works only while round_ is 0, which startHand ends for good; after that the room needs a vote.
bool MahjongTable::ownerDismiss(std::uint16_t chair) {
    if (!rules_.privateRoom || chair != ownerChair_ || round_ > 0 || dismissed_) {
        log("dismissal by chair " + std::to_string(chair) + " refused: only the owner, before the first hand");
        return false;
    }
    dismiss(lomj::GameDefine::GAME_DISMISS_MASTER, false);
    return true;
}

void MahjongTable::dismiss(int reason, bool frameEvent) {
    if (dismissed_) return;
    // Set before endHand, which would otherwise dismiss the table itself in the last round, and
    // before the events, so the table already counts as dismissed when they arrive.
    dismissed_ = true;
    if (playing()) {
        // A running hand is aborted and settled first, so players get its end packet and totals
        // before the dismissal events.
        hand_->abort(GER_DISMISS);
        endHand();
    }
    if (frameEvent) raiseAll(GameFrame::EventType::EVENT_GAME_DISMISS, {reason});
    roomEventAll(RoomSession::EventType::EVENT_USER_DISMISSBOX, {reason});
}

// ---- events ----------------------------------------------------------------------------

void MahjongTable::raise(std::uint16_t chair, GameFrame::EventType type, const EventArgs& args) {
    if (chair < 4 && chairs_[chair].linked) chairs_[chair].link.deliverEvent(static_cast<int>(type), args);
}

void MahjongTable::raiseAll(GameFrame::EventType type, const EventArgs& args) {
    for (std::uint16_t c = 0; c < rules_.players; ++c) raise(c, type, args);
}

// Needs no frame link, unlike raiseAll: a seated player hears of table changes even before the
// frame exists or after it has gone. Bots have no session and are left out.
void MahjongTable::roomEventAll(int eventId, const EventArgs& args) {
    if (!roomEvents_) return;
    for (std::uint16_t c = 0; c < rules_.players; ++c)
        if (chairs_[c].taken && !chairs_[c].bot) roomEvents_(c, eventId, args);
}

void MahjongTable::tableUpdated() { roomEventAll(RoomSession::EventType::EVENT_TABLE_UPDATE, {table_}); }

// ---- sending -------------------------------------------------------------------------

void MahjongTable::sendGame(std::uint16_t chair, const lomj::ServerMessage& message) {
    if (chair >= 4 || !chairs_[chair].linked) return;
    ServerPacket packet = GamePacketCodec::encode(message);
    if (observer_) {
        // The observer needs the packet after delivery, so the link gets it without a move; with
        // no observer it can be moved.
        chairs_[chair].link.deliverGamePacket(packet);
        observer_(chair, packet, false);
    } else {
        chairs_[chair].link.deliverGamePacket(std::move(packet));
    }
}

lomj::SceneMessage MahjongTable::sceneFor(std::uint16_t chair) const {
    const lomj::SceneHead head = rules_.sceneHead(totals_);
    if (!playing()) return lomj::SceneFreePacket{head, static_cast<std::uint16_t>(rules_.players)};
    lomj::ScenePlayingPacket p = hand_->view(chair);
    p.head = head;
    double left = 0;
    // Shows the seat's own pending decision, or else the time of the chair whose turn it is. The
    // rest is rounded up and never negative: due at 15.0 with now_ at 2.4 leaves 12.6, sent as 13.
    if (chair < 4 && chairs_[chair].due >= 0)
        left = chairs_[chair].due - now_;
    else if (hand_->phase() == TableHand::Phase::Turn && chairs_[hand_->current()].due >= 0)
        left = chairs_[hand_->current()].due - now_;
    p.leftTime = static_cast<std::uint16_t>(std::max(0.0, std::ceil(left)));
    return p;
}

void MahjongTable::sendScene(std::uint16_t chair) {
    if (!chairs_[chair].linked) return;
    const lomj::SceneMessage scene = sceneFor(chair);
    ServerPacket packet = GamePacketCodec::encodeScene(scene);
    chairs_[chair].link.deliverScenePacket(static_cast<std::uint8_t>(GamePacketCodec::sceneStateOf(scene)), packet);
    if (observer_) observer_(chair, packet, true);
}

}  // namespace native

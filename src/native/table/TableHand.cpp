/*
 * Runs one hand as a state machine over Turn, Claim, Rob and Over. A discard opens a Claim window
 * and an added kong opens a Rob window; tryResolve closes either one by performing the best claim
 * or by drawing, which leads back to Turn or to the end. The constructor sets up rules, dice and
 * wild tile, and start() must deal before requests make sense. Requests are checked against masks
 * worked out from the current state, and packets go out through the sink in the middle of a
 * transition, so the fields that offer() reads are set before the packets that announce them.
 */
#include "native/table/TableHand.h"

#include <algorithm>
#include <random>

#include "engine/Log.h"
#include "lomj/models/core/GameShare.h"
#include "native/table/HandScorer.h"
#include "native/table/WildTileRule.h"

namespace native {

using lomj::ActionRequest;
using lomj::Card;
using lomj::CardList;
using lomj::GameLogic;
using namespace lomj::GameShare;

namespace {

constexpr std::uint16_t kNoChair = INVALID_CHAIR_ID;

// The strongest claim a mask allows, on the same scale as the Claim enum. tryResolve compares
// these numbers with the priorities of given answers, so the two must change together.
int priorityOf(std::uint8_t mask) {
    if (mask & ACTION_MASK_HU) return 3;
    if (mask & (ACTION_MASK_GANG | ACTION_MASK_PENG)) return 2;
    if (mask & ACTION_MASK_CHI) return 1;
    return 0;
}

lomj::ActionPacket actionPacket(std::uint16_t chair, std::uint8_t action, std::uint8_t eatType, CardList tiles) {
    lomj::ActionPacket p;
    p.chairId = chair;
    p.action = action;
    p.eatType = eatType;
    p.cards = std::move(tiles);
    return p;
}

}  // namespace

TableHand::TableHand(const TableRules& rules, std::uint64_t seed, std::uint16_t banker, Sink sink)
    : TableHand(rules, TableWall(seed, rules.playWithZi), seed, banker, std::move(sink)) {}

TableHand::TableHand(const TableRules& rules, TableWall wall, std::uint64_t seed, std::uint16_t banker, Sink sink)
    : rules_(rules), wall_(std::move(wall)), sink_(std::move(sink)), banker_(banker), cur_(banker) {
    // Seats, offers and answers are arrays of four and the loops run up to this count, so it is
    // bounded before anything uses it.
    rules_.players = std::clamp(rules_.players, 2, 4);
    logic_.SetPlayWithZi(rules_.playWithZi);
    logic_.SetPlay7DuiHu(rules_.play7DuiHu);
    logic_.SetPlay13YaoHu(true);
    // The dice have a generator of their own, derived from the seed, so the same seed throws the
    // same dice even on a wall supplied by the caller.
    std::mt19937_64 dice(seed ^ 0x9e3779b97f4a7c15ULL);
    dice_ = {static_cast<std::uint8_t>(1 + dice() % 6), static_cast<std::uint8_t>(1 + dice() % 6)};
    // Without wild tiles the indicator stays 0 and the list stays empty, and the rules engine is
    // given that empty list.
    if (rules_.playWithBaiDa) {
        indicator_ = wall_.indicator();
        wild_ = {WildTileRule::successor(indicator_)};
    }
    logic_.SetBaiDaCardList(wild_);
}

// ---- helpers ---------------------------------------------------------------

bool TableHand::refuse(std::uint16_t chair, const std::string& why) const {
    // Returns false so that a caller can log and refuse in one statement.
    engine::Log::line("TableHand: request of chair " + std::to_string(chair) + " refused: " + why);
    return false;
}

void TableHand::sendAll(const lomj::ServerMessage& m) const {
    for (std::uint16_t c = 0; c < rules_.players; ++c) send(c, m);
}

std::uint16_t TableHand::next(std::uint16_t chair) const {
    return static_cast<std::uint16_t>((chair + 1) % rules_.players);
}

int TableHand::distance(std::uint16_t from, std::uint16_t to) const {
    // Seats to walk in turn order. Adding the player count keeps the difference from going
    // negative: from 3 to 1 among four players is (1 - 3 + 4) % 4 = 2.
    return (to - from + rules_.players) % rules_.players;
}

CardList TableHand::meldTiles(std::uint16_t chair) const {
    CardList out;
    for (const auto& m : seats_[chair].melds) out.insert(out.end(), m.pitchCards.begin(), m.pitchCards.end());
    return out;
}

void TableHand::sortHand(std::uint16_t chair) { logic_.SortCards(seats_[chair].hand); }

// Turns request positions into tiles, in the order given. In a window the claimed tile counts as
// one more position just past the hand. A position out of range or used twice fails, which stops
// one tile from standing for two; an empty list succeeds and names nothing. On failure named may
// already hold some tiles, so callers drop it.
bool TableHand::positionsName(std::uint16_t chair, const std::vector<std::uint8_t>& positions, bool withClaim,
                              CardList& named) const {
    CardList extended = seats_[chair].hand;
    if (withClaim) extended.push_back(claimTile());
    std::vector<bool> used(extended.size(), false);
    for (std::uint8_t p : positions) {
        if (p >= extended.size() || used[p]) return false;
        used[p] = true;
        named.push_back(extended[p]);
    }
    return true;
}

// Both getters depend on the phase, so a claim must read them before the phase moves on.
std::uint8_t TableHand::claimTile() const { return phase_ == Phase::Rob ? robTile_ : lastOut_; }
std::uint16_t TableHand::claimSource() const { return phase_ == Phase::Rob ? robChair_ : lastOutChair_; }

// With MJCARD_NULL the hand is tested as it stands, which suits a self-draw because the drawn tile
// is already in it. Any other tile is added to a copy first, leaving the seat untouched.
bool TableHand::canWinWith(std::uint16_t chair, std::uint8_t tile) const {
    CardList tiles = seats_[chair].hand;
    if (tile != Card::MJCARD_NULL) tiles.push_back(tile);
    CardList out;
    return logic_.CheckHu(tiles, tile, out);
}

bool TableHand::readyDiscards(std::uint16_t chair, CardList& discards, std::vector<CardList>& waits) const {
    return logic_.CheckJiaTing(seats_[chair].hand, discards, waits);
}

// ---- masks -----------------------------------------------------------------

std::uint8_t TableHand::turnMask(std::uint16_t chair) const {
    // These options exist only straight after a draw. A seat that has just taken a pung or a run
    // gets 0 here and can only discard.
    if (phase_ != Phase::Turn || chair != cur_ || !justDrew_) return 0;
    const Seat& s = seats_[chair];
    std::uint8_t mask = 0;
    if (canWinWith(chair, Card::MJCARD_NULL)) mask |= ACTION_MASK_HU;
    // A kong needs a replacement tile, so none is offered on an empty wall. A ready seat gets none
    // either, which keeps its waits unchanged.
    if (!s.ting && wall_.remaining() > 0) {
        CardList kongs;
        GameLogic::CanAnGangList(s.hand, kongs);
        // Four wild tiles do not count as a concealed kong; turnAction repeats this test on the
        // tiles actually named.
        kongs.erase(std::remove_if(kongs.begin(), kongs.end(), [&](std::uint8_t t) { return logic_.IsBaiDaCard(t); }),
                    kongs.end());
        if (!kongs.empty() || GameLogic::CanBuGangList(s.melds, s.hand, kongs)) mask |= ACTION_MASK_GANG;
    }
    if (rules_.baoTing && !s.ting) {
        CardList discards;
        std::vector<CardList> waits;
        if (readyDiscards(chair, discards, waits)) mask |= ACTION_MASK_TING;
    }
    return mask;
}

std::uint8_t TableHand::claimMask(std::uint16_t chair, std::uint8_t tile) const {
    // The discarder cannot claim its own tile, and a discarded wild tile cannot be claimed by
    // anyone.
    if (chair == lastOutChair_ || logic_.IsBaiDaCard(tile) || !Card::isTile(tile)) return 0;
    const Seat& s = seats_[chair];
    std::uint8_t mask = 0;
    if (rules_.canDianPao && canWinWith(chair, tile)) mask |= ACTION_MASK_HU;
    // A ready hand may win but not meld, since a meld would change the hand it declared.
    if (s.ting) return mask;
    // Two copies allow a pung and three allow a kong as well, so a seat with three is offered
    // both.
    const int copies = GameLogic::FindCardCount(s.hand, tile);
    if (copies >= 2) mask |= ACTION_MASK_PENG;
    if (copies >= 3 && wall_.remaining() > 0) mask |= ACTION_MASK_GANG;
    if (rules_.canEatCard && chair == next(lastOutChair_)) {
        // Wild tiles are left out so that they cannot stand in for a tile of the run; windowAction
        // refuses them too.
        CardList plain;
        for (std::uint8_t t : s.hand)
            if (!logic_.IsBaiDaCard(t)) plain.push_back(t);
        std::vector<GameLogic::TagPitchData> runs;
        if (GameLogic::CanEat(plain, tile, runs)) mask |= ACTION_MASK_CHI;
    }
    return mask;
}

std::uint8_t TableHand::robMask(std::uint16_t chair, std::uint8_t tile) const {
    // Robbing counts as winning on another seat's tile, so both room rules must allow it.
    if (chair == robChair_ || !rules_.canQiangGangHu || !rules_.canDianPao || logic_.IsBaiDaCard(tile)) return 0;
    return canWinWith(chair, tile) ? ACTION_MASK_HU : 0;
}

std::uint8_t TableHand::offer(std::uint16_t chair) const {
    if (chair >= rules_.players) return 0;
    if (phase_ == Phase::Turn) return turnMask(chair);
    // An answered offer reads as 0, so a seat that has replied sees nothing more to decide in this
    // window.
    if (phase_ == Phase::Claim || phase_ == Phase::Rob) return answers_[chair].given ? 0 : offers_[chair];
    return 0;
}

bool TableHand::awaiting(std::uint16_t chair) const {
    if (chair >= rules_.players) return false;
    // Differs from offer(): the seat on turn still has to discard even when its mask is 0.
    if (phase_ == Phase::Turn) return chair == cur_;
    if (phase_ == Phase::Claim || phase_ == Phase::Rob) return offers_[chair] != 0 && !answers_[chair].given;
    return false;
}

// ---- dealing and draws -------------------------------------------------------

void TableHand::start() {
    // Tiles go out one at a time around the table from chair 0, whoever is banker. Changing this
    // order would deal different hands from the same wall.
    for (int round = 0; round < HAND_CARD_COUNT; ++round)
        for (std::uint16_t c = 0; c < rules_.players; ++c) seats_[c].hand.push_back(wall_.drawHead());
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        sortHand(c);
        lomj::GameStartPacket p;
        p.dice = dice_;
        p.bankerChairId = banker_;
        p.baiDaCards = wild_;
        p.handCards = seats_[c].hand;
        p.baiDaCardValue = indicator_;
        send(c, p);
    }
    // The banker's extra tile is an ordinary draw after the start packets, so it gets its own
    // packet and the banker's mask opens as on any turn.
    draw(banker_, true);
}

void TableHand::draw(std::uint16_t chair, bool fromHead) {
    // Reached by ordinary and replacement draws alike. The hand ends with no winner and no score
    // change.
    if (wall_.remaining() == 0) {
        finish(GER_NORMAL);  // a drawn wall
        return;
    }
    give(chair, fromHead ? wall_.drawHead() : wall_.drawTail(), fromHead);
}

void TableHand::give(std::uint16_t chair, std::uint8_t tile, bool fromHead) {
    seats_[chair].hand.push_back(tile);  // stays last until the next sort
    // The turn is fully set up before the packets below, so a sink that asks for the seat's offer
    // gets the new one. kongChair_ is left alone on purpose: winSelfDraw uses it to recognise a
    // win on a replacement tile, and the next discard clears it.
    phase_ = Phase::Turn;
    ++serial_;
    cur_ = chair;
    justDrew_ = true;
    lastDrawChair_ = chair;
    lastDrawTile_ = tile;
    robTile_ = Card::MJCARD_NULL;
    robChair_ = kNoChair;
    chiPeng_ = false;
    // Only the drawing seat learns the tile; the others learn that a draw happened and from which
    // end of the wall.
    for (std::uint16_t c = 0; c < rules_.players; ++c)
        send(c, lomj::SendOneCardPacket{chair, c == chair ? tile : Card::MJCARD_NULL, fromHead});
}

// ---- discards ------------------------------------------------------------------

bool TableHand::discard(std::uint16_t chair, std::uint8_t position, bool ting) {
    // cur_ is always a seated chair, so this test also guards the index into seats_ below.
    if (phase_ != Phase::Turn || chair != cur_) return refuse(chair, "discard out of turn");
    Seat& s = seats_[chair];
    if (position >= s.hand.size()) return refuse(chair, "no tile at position " + std::to_string(position));
    const std::uint8_t tile = s.hand[position];
    // The comparison is by tile, not by position, so another copy equal to the draw is accepted as
    // well.
    if (s.ting && !(justDrew_ && tile == lastDrawTile_)) return refuse(chair, "a ready hand discards its draw");
    // The declaration is checked while the tile is still in the hand, because the finder looks for
    // discards from the full hand. A refusal here leaves the seat as it was.
    if (ting) {
        CardList discards;
        std::vector<CardList> waits;
        if (!rules_.baoTing || s.ting || !readyDiscards(chair, discards, waits) ||
            !GameLogic::CheckCardExit(discards, tile))
            return refuse(chair, "the discard does not leave a ready hand");
    }
    s.hand.erase(s.hand.begin() + position);
    // Puts the remaining tiles, an earlier draw among them, back into the order the client uses
    // for its positions.
    sortHand(chair);
    s.discards.push_back(tile);
    ++s.outCardTimes;
    ++discardsMade_;
    // Set before the masks are worked out, because claimMask reads lastOutChair_ to skip the
    // discarder and to find the one seat that may take a run.
    lastOut_ = tile;
    lastOutChair_ = chair;
    justDrew_ = false;
    robTile_ = Card::MJCARD_NULL;
    robChair_ = kNoChair;
    kongChair_ = kNoChair;
    chiPeng_ = false;
    offers_.fill(0);
    for (std::uint16_t c = 0; c < rules_.players; ++c) offers_[c] = claimMask(c, tile);
    answers_.fill(Answer{});  // the window is open from this packet on
    phase_ = Phase::Claim;
    // Each seat is told whether it has an offer itself, not who else has one.
    for (std::uint16_t c = 0; c < rules_.players; ++c) send(c, lomj::OutCardPacket{chair, tile, offers_[c] != 0});
    if (ting) {  // the declaration follows its discard
        s.ting = true;
        // The waits are found by trying each tile of the set against the hand after the discard.
        // Honours are skipped when the room plays without them.
        s.waits.clear();
        for (std::uint8_t t : Card::CardData)
            if ((rules_.playWithZi || Card::isSuited(t)) && canWinWith(chair, t)) s.waits.push_back(t);
        sendAll(lomj::TingPacket{chair});
    }
    // Must come last, since with no offers it resolves at once: the next seat's draw, or the end
    // on an empty wall, then happens inside this call.
    openWindow(Phase::Claim, chair, tile);
    return true;
}

// Starts the window with clean answers and a new serial, then tries to resolve immediately so that
// a window nobody can use does not wait for a reply.
void TableHand::openWindow(Phase phase, std::uint16_t, std::uint8_t) {
    answers_.fill(Answer{});
    phase_ = phase;
    ++serial_;
    tryResolve();
}

// ---- actions ---------------------------------------------------------------------

bool TableHand::action(std::uint16_t chair, const ActionRequest& request) {
    if (chair >= rules_.players || phase_ == Phase::Over) return refuse(chair, "no hand is running");
    if (phase_ == Phase::Turn) {
        if (chair != cur_) return refuse(chair, "action out of turn");
        return turnAction(chair, request);
    }
    return windowAction(chair, request);
}

bool TableHand::turnAction(std::uint16_t chair, const ActionRequest& request) {
    Seat& s = seats_[chair];
    // The mask is worked out afresh from the current state, so a request based on an older offer
    // is judged by what is possible now.
    const std::uint8_t mask = turnMask(chair);
    CardList named;
    if (!positionsName(chair, request.positions, false, named)) return refuse(chair, "positions outside the hand");
    switch (request.action) {
    case GameLogic::Action_Null:
        return true;  // declining one's own options changes nothing
    case GameLogic::Action_Hu:
        if (!(mask & ACTION_MASK_HU)) return refuse(chair, "the hand does not win");
        winSelfDraw(chair);
        return true;
    case GameLogic::Action_AnGang: {
        // The request must name exactly four equal tiles that are not wild. The mask alone is not
        // enough, because it may have been set by a different kong.
        if (!(mask & ACTION_MASK_GANG) || named.size() != 4 ||
            std::count(named.begin(), named.end(), named[0]) != 4 || logic_.IsBaiDaCard(named[0]))
            return refuse(chair, "no concealed kong of those tiles");
        const std::uint8_t tile = named[0];
        for (int i = 0; i < 4; ++i) GameLogic::RemoveCard(s.hand, tile);
        lomj::MeldRecord meld;
        meld.pitchType = GameLogic::Action_AnGang;
        meld.chairId = chair;
        meld.pitchCards = CardList(4, tile);
        s.melds.push_back(meld);
        sortHand(chair);
        ++outcome_.anGang[chair];
        // The kong is announced before the replacement is drawn, so clients remove the four tiles
        // before the new one arrives. A concealed kong opens no window and cannot be robbed.
        kongAction(chair, GameLogic::Action_AnGang, tile);
        draw(chair, false);
        return true;
    }
    case GameLogic::Action_BuGang: {
        if (!(mask & ACTION_MASK_GANG) || named.size() != 1 || !GameLogic::CanBuGang(s.melds, named[0]))
            return refuse(chair, "no pung to add that tile to");
        const std::uint8_t tile = named[0];
        GameLogic::RemoveCard(s.hand, tile);
        // The existing pung is turned into the kong in place, so the seat keeps the same number of
        // melds.
        for (auto& meld : s.melds)
            if (meld.pitchType == GameLogic::Action_Peng && meld.pitchCards.front() == tile) {
                meld.pitchType = GameLogic::Action_BuGang;
                meld.pitchCards.push_back(tile);
            }
        sortHand(chair);
        // Counted before anyone can rob it; winOnDiscard takes it back if the kong is robbed.
        ++outcome_.mingGang[chair];
        robTile_ = tile;  // open to robbing from this packet on
        robChair_ = chair;
        offers_.fill(0);
        // robMask skips the kong's maker by robChair_, so that is set first.
        for (std::uint16_t c = 0; c < rules_.players; ++c) offers_[c] = robMask(c, tile);
        answers_.fill(Answer{});
        phase_ = Phase::Rob;
        kongAction(chair, GameLogic::Action_BuGang, tile);
        // If nobody can rob the tile, this goes straight on to the replacement draw.
        openWindow(Phase::Rob, chair, tile);
        return true;
    }
    default:
        return refuse(chair, "action " + std::to_string(request.action) + " is not one for one's own turn");
    }
}

void TableHand::kongAction(std::uint16_t chair, std::uint8_t action, std::uint8_t tile) {
    justDrew_ = false;
    // Marks the seat so that winning on the coming replacement tile counts as a win after a kong.
    kongChair_ = chair;
    cur_ = chair;
    // An added kong shows the one tile that joined the pung, a concealed one all four.
    const CardList tiles = action == GameLogic::Action_BuGang ? CardList{tile} : CardList(4, tile);
    sendAll(actionPacket(chair, action, GameLogic::ET_NULL, tiles));
}

bool TableHand::windowAction(std::uint16_t chair, const ActionRequest& request) {
    // A seat without an offer has no answer to give, not even a pass, and an answer once accepted
    // is final.
    if (offers_[chair] == 0) return refuse(chair, "no claim was offered");
    if (answers_[chair].given) return refuse(chair, "the claim was answered already");
    const std::uint8_t mask = offers_[chair];
    const std::uint8_t tile = claimTile();
    CardList named;
    if (!positionsName(chair, request.positions, true, named)) return refuse(chair, "positions outside the hand");
    // The claimed tile is among the nameable positions, so a pung names three tiles and a kong
    // four, counting the claimed one.
    const auto allTile = [&](std::size_t n) {
        return named.size() == n && std::all_of(named.begin(), named.end(), [&](std::uint8_t t) { return t == tile; });
    };
    // Built aside and stored only after every check, so a refused request leaves the seat free to
    // answer again. Priority stays at kPass for a plain pass.
    Answer a;
    a.given = true;
    a.action = request.action;
    switch (request.action) {
    case GameLogic::Action_Null:
        break;
    case GameLogic::Action_Hu:
        if (!(mask & ACTION_MASK_HU)) return refuse(chair, "a win was not offered");
        a.priority = kWin;
        break;
    case GameLogic::Action_Peng:
        if (!(mask & ACTION_MASK_PENG) || !allTile(3)) return refuse(chair, "no pung of the discard");
        a.priority = kPung;
        break;
    case GameLogic::Action_Gang:
        if (!(mask & ACTION_MASK_GANG) || !allTile(4)) return refuse(chair, "no kong of the discard");
        // Ranks level with a pung. With four copies of a tile in play, two seats cannot both have
        // enough of them to compete.
        a.priority = kPung;
        break;
    case GameLogic::Action_Chi: {
        if (!(mask & ACTION_MASK_CHI) || named.size() != 3) return refuse(chair, "no run was offered");
        CardList run = named;
        // Sorting lets the client name the run in any order. The three must then be consecutive,
        // of one colour, and include the claimed tile.
        std::sort(run.begin(), run.end());
        const bool isRun = Card::isSuited(run[0]) && run[1] == run[0] + 1 && run[2] == run[0] + 2 &&
                           Card::color(run[2]) == Card::color(run[0]) &&
                           GameLogic::CheckCardExit(run, tile);
        if (!isRun) return refuse(chair, "the tiles make no run with the discard");
        GameLogic::RemoveCard(run, tile);
        for (std::uint8_t t : run)
            if (logic_.IsBaiDaCard(t) || !GameLogic::CheckCardExit(seats_[chair].hand, t))
                return refuse(chair, "the run's tiles are not in the hand");
        a.priority = kRun;
        // Only the two hand tiles are kept, still ascending; performClaim relies on that order to
        // tell which end was claimed.
        a.runTiles = run;
        break;
    }
    default:
        return refuse(chair, "action " + std::to_string(request.action) + " is no claim");
    }
    answers_[chair] = a;
    tryResolve();
    return true;
}

// Settles the window as soon as the outcome is fixed, and is called again after every accepted
// answer. The first loop finds the best claim so far, walking outward from the source with a
// strict comparison, so the nearer seat wins a tie.
void TableHand::tryResolve() {
    const std::uint16_t source = claimSource();
    int best = -1;
    std::uint16_t bestChair = kNoChair;
    for (int d = 1; d < rules_.players; ++d) {
        const auto c = static_cast<std::uint16_t>((source + d) % rules_.players);
        if (answers_[c].given && answers_[c].priority > kPass && answers_[c].priority > best) {
            best = answers_[c].priority;
            bestChair = c;
        }
    }
    // Waits only for seats that could still change the result. With a pung (2) claimed, an open
    // win offer (3) holds the window, while an open run offer (1) does not. With no claim yet best
    // is -1, so any open offer holds it.
    for (int d = 1; d < rules_.players; ++d) {
        const auto c = static_cast<std::uint16_t>((source + d) % rules_.players);
        if (offers_[c] == 0 || answers_[c].given) continue;
        const int potential = priorityOf(offers_[c]);
        if (potential > best || (potential == best && distance(source, c) < distance(source, bestChair))) return;
    }
    if (bestChair != kNoChair) {
        performClaim(bestChair, answers_[bestChair]);
        return;
    }
    // Everyone passed. After a failed robbery the kong's maker draws its replacement from the
    // tail; after a discard the next seat draws from the head.
    if (phase_ == Phase::Rob)
        draw(robChair_, false);
    else
        draw(next(lastOutChair_), true);
}

void TableHand::performClaim(std::uint16_t chair, const Answer& answer) {
    // Read now, because the phase changes below and claimTile() would then stop naming a robbed
    // tile.
    const std::uint8_t tile = claimTile();
    const std::uint16_t source = claimSource();
    if (answer.action == GameLogic::Action_Hu) {
        winOnDiscard(chair, source, tile, phase_ == Phase::Rob);
        return;
    }
    Seat& s = seats_[chair];
    // The hand gives two tiles for a run or a pung and three for a kong; the claimed tile makes up
    // the rest.
    CardList fromHand = answer.action == GameLogic::Action_Chi ? answer.runTiles
                                                                : CardList(answer.action == GameLogic::Action_Gang ? 3 : 2, tile);
    GameLogic::RemoveCardList(s.hand, fromHand);
    CardList tiles = fromHand;
    tiles.push_back(tile);  // the claimed tile travels last
    std::uint8_t eat = GameLogic::ET_NULL;
    // Compares the claimed tile with the two from the hand: 3 claimed to 4-5 is left, 6 to 4-5 is
    // right, and 5 between 4 and 6 is in the middle.
    if (answer.action == GameLogic::Action_Chi)
        eat = tile < fromHand[0] ? GameLogic::ET_LEFT : (tile > fromHand[1] ? GameLogic::ET_RIGHT : GameLogic::ET_MID);
    lomj::MeldRecord meld;
    meld.pitchType = static_cast<GameLogic::_actionType>(answer.action);
    // Records the seat the tile came from; a concealed kong records its own seat here instead.
    meld.chairId = source;
    meld.pitchCards = tiles;
    meld.eatType = static_cast<GameLogic::_eatType>(eat);
    s.melds.push_back(meld);
    sortHand(chair);
    // The claimed tile was the last one pushed, so taking the final entry moves it from the
    // discards to the meld.
    if (!seats_[source].discards.empty()) seats_[source].discards.pop_back();
    // Any claimed meld rules out the heavenly and earthly wins for the rest of the hand.
    ++claimsMade_;
    phase_ = Phase::Turn;
    ++serial_;
    cur_ = chair;
    justDrew_ = false;
    const bool kong = answer.action == GameLogic::Action_Gang;
    if (kong) {
        ++outcome_.mingGang[chair];
        kongChair_ = chair;
    } else {
        // A pung or run brings no draw, so the seat must now discard. A kong draws from the tail
        // instead, after its packet has gone out.
        chiPeng_ = true;
    }
    sendAll(actionPacket(chair, answer.action, eat, tiles));
    if (kong) draw(chair, false);
}

void TableHand::setTrustee(std::uint16_t chair, bool on) {
    // Setting the flag to its present value sends nothing, so repeated requests do not produce
    // repeated packets.
    if (chair >= rules_.players || seats_[chair].tuoGuan == on) return;
    seats_[chair].tuoGuan = on;
    sendAll(lomj::TuoGuanPacket{chair, on});
}

// ---- wins and the end ------------------------------------------------------------

void TableHand::winSelfDraw(std::uint16_t chair) {
    const Seat& s = seats_[chair];
    WinContext win;
    // The drawn tile is already in the hand, unlike in winOnDiscard, which has to add it.
    win.hand = s.hand;
    win.winTile = lastDrawTile_;
    win.meldTiles = meldTiles(chair);
    win.selfDraw = true;
    win.kongReplacement = kongChair_ == chair;
    win.lastTile = wall_.remaining() == 0;
    // Heavenly is the banker winning before any discard or claim; earthly is another seat winning
    // before its own first discard with no claim made.
    win.heavenly = chair == banker_ && discardsMade_ == 0 && claimsMade_ == 0;
    win.earthly = chair != banker_ && s.outCardTimes == 0 && claimsMade_ == 0;
    const WinScore score = HandScorer::score(
        logic_, {rules_.playWithBaiDa, rules_.gangKai, rules_.haiDiLao, rules_.hunYiSe}, win);
    const auto pay = static_cast<std::int32_t>(rules_.baseScore) * score.fan;
    // Every other player pays the full amount. With base 1 and 3 fan among four players, each
    // loses 3 and the winner gains 9, so the scores sum to zero.
    for (std::uint16_t c = 0; c < rules_.players; ++c) {
        if (c == chair) continue;
        outcome_.score[c] -= pay;
        outcome_.score[chair] += pay;
    }
    outcome_.chairId = chair;
    outcome_.winners = {chair};
    outcome_.winTile = lastDrawTile_;
    outcome_.huType[chair] = score.huType;
    outcome_.huCards[chair] = {lastDrawTile_};
    ++outcome_.zimo[chair];
    sendAll(actionPacket(chair, GameLogic::Action_Hu, GameLogic::ET_NULL, {lastDrawTile_}));
    finish(GER_NORMAL);
}

void TableHand::winOnDiscard(std::uint16_t winner, std::uint16_t loser, std::uint8_t tile, bool robbed) {
    Seat& s = seats_[winner];
    WinContext win;
    win.hand = s.hand;
    // Added to the scorer's copy only; the seat's own hand gets the tile after the win packet.
    win.hand.push_back(tile);
    win.winTile = tile;
    win.meldTiles = meldTiles(winner);
    win.lastTile = wall_.remaining() == 0;
    win.earthly = winner != banker_ && s.outCardTimes == 0 && claimsMade_ == 0;
    const WinScore score = HandScorer::score(
        logic_, {rules_.playWithBaiDa, rules_.gangKai, rules_.haiDiLao, rules_.hunYiSe}, win);
    const auto pay = static_cast<std::int32_t>(rules_.baseScore) * score.fan;
    // Only the seat that supplied the tile pays, and it pays a single share.
    outcome_.score[loser] -= pay;
    outcome_.score[winner] += pay;
    // Here chairId names the seat that paid, whereas a self-draw stores the winner in it.
    outcome_.chairId = loser;
    outcome_.winners = {winner};
    outcome_.winTile = tile;
    outcome_.huType[winner] = score.huType;
    outcome_.huCards[winner] = {tile};
    ++outcome_.jiePao[winner];
    ++outcome_.dianPao[loser];
    sendAll(actionPacket(winner, GameLogic::Action_Hu, GameLogic::ET_NULL, {tile}));
    // The end shows the winning hand whole; a robbed kong falls back to its pung.
    s.hand.push_back(tile);
    // Undoes what turnAction did before the window opened: the fourth tile leaves the meld and the
    // kong is no longer counted.
    if (robbed) {
        for (auto& meld : seats_[loser].melds)
            if (meld.pitchType == GameLogic::Action_BuGang && meld.pitchCards.front() == tile) {
                meld.pitchType = GameLogic::Action_Peng;
                meld.pitchCards.pop_back();
            }
        --outcome_.mingGang[loser];
    }
    finish(GER_NORMAL);
}

void TableHand::abort(std::uint8_t reason) {
    // A hand that has already ended keeps its result; otherwise the lines below would wipe the
    // winner and scores.
    if (phase_ == Phase::Over) return;
    outcome_.score.fill(0);
    outcome_.huType.fill(0);
    outcome_.winners.clear();
    outcome_.chairId = kNoChair;
    finish(reason);
}

// The last step of every ending. It copies hands and melds, so changes that the result should show
// must be made before the call. All four seats are copied, and unused ones are empty. It sends no
// packet.
void TableHand::finish(std::uint8_t reason) {
    phase_ = Phase::Over;
    justDrew_ = false;
    outcome_.reason = reason;
    for (std::uint16_t c = 0; c < 4; ++c) {
        outcome_.hands[c] = seats_[c].hand;
        outcome_.melds[c] = seats_[c].melds;
    }
}

// ---- the seat's view ---------------------------------------------------------------

lomj::ScenePlayingPacket TableHand::view(std::uint16_t chair) const {
    lomj::ScenePlayingPacket p;
    p.dice = dice_;
    p.baiDaCards = wild_;
    p.bankerChairId = banker_;
    p.curChairId = cur_;
    p.lastOutCard = lastOut_;
    // The drawn tile is revealed only to the seat that drew it last.
    p.lastCatchCard = lastDrawChair_ == chair ? lastDrawTile_ : Card::MJCARD_NULL;
    // The tile open to robbing is shown to the seats other than the kong's maker, and is null when
    // no robbery is open.
    p.qiangGangHuCard = robChair_ != chair ? robTile_ : Card::MJCARD_NULL;
    p.leftCardCount = static_cast<std::uint16_t>(wall_.remaining());
    p.catchStartCount = static_cast<std::uint16_t>(wall_.drawnFromHead());
    p.catchEndCount = static_cast<std::uint16_t>(wall_.drawnFromTail());
    // A chair outside the four seats gets the public part of the scene, without a hand or waits.
    if (chair < 4) {
        p.handCards = seats_[chair].hand;
        p.chaTingCards = seats_[chair].waits;
    }
    for (std::uint16_t c = 0; c < 4; ++c) {
        p.outCards[c] = seats_[c].discards;
        p.tuoGuan[c] = seats_[c].tuoGuan;
        p.ting[c] = seats_[c].ting;
        // Other hands appear only as a count, while their melds and discards are public.
        p.handCardsCount[c] = static_cast<std::uint16_t>(seats_[c].hand.size());
        p.pitchDatas[c] = seats_[c].melds;
        p.outCardTimes[c] = static_cast<std::uint16_t>(seats_[c].outCardTimes);
    }
    p.isWaitOutCard = phase_ == Phase::Turn;
    p.chiPengAfterOutCard = chiPeng_;
    p.lastOutCardChairId = lastOutChair_;
    // The bound on chair keeps an invalid chair number from matching the value kongChair_ holds
    // when no kong is pending.
    p.isMyGangKai = rules_.gangKai && kongChair_ == chair && chair < 4;
    p.baiDaCardValue = indicator_;
    p.gamePlayer = static_cast<std::uint16_t>(rules_.players);
    return p;
}

}  // namespace native

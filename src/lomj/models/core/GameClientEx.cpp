/*
 * Works out what the player may claim, which tiles win, what a win is worth and how chairs map to
 * screen sides. The base class owns the table state and calls the Check hooks. CheckAction builds
 * the claim mask and, along the way, fills the lists of ready discards and their waits, while the
 * winning-tile methods fill _chaTingCards, which the mask of a ready seat and the kong test then
 * read. When the player picks a claim, OnAction checks it again on the current state before
 * SendAction. The rest serves private rooms: dismissal votes, seat snapshots, share links and
 * end-of-game counts.
 */
#include "lomj/models/core/GameClientEx.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "lomj/models/core/ClaimTiles.h"
#include "lomj/models/core/GameDefine.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameShare.h"
#include "native/ConfigMgr.h"
#include "native/GameAppRuntime.h"
#include "native/GameRoom.h"
#include "native/GameTable.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"

namespace lomj {
namespace {

using GL = GameLogic;
constexpr std::uint8_t kPlaceholder = 1;  // no real tile has this code

void log(const std::string& text) { engine::Log::line("GameClient: " + text); }

bool has(const CardList& list, std::uint8_t tile) { return GL::CheckCardExit(list, tile); }

// One host string for the whole process, created on first use; setShareHost changes it for every
// client at once.
std::string& shareHost() {
    static std::string host = "http://127.0.0.1:18080";
    return host;
}

// The engine's wall clock: the system clock, or the time a test set.
std::int64_t nowSeconds() { return engine::WallClock::instance().nowSeconds(); }

}  // namespace

// _hasSession remembers whether a session was handed in, because an expired _session alone could
// not be told from one that was never given.
GameClientEx::GameClientEx(std::shared_ptr<native::GameFrameTransport> transport,
                           std::shared_ptr<native::RoomSession> session)
    : GameClient(std::move(transport)), _session(session), _hasSession(session != nullptr) {}

GameClientEx::~GameClientEx() = default;

// ---- helpers -------------------------------------------------------------------

bool GameClientEx::isHunCard(std::uint8_t tile) const { return tile != Card::MJCARD_NULL && has(_baiDaCardList, tile); }

// Appends to the list and leaves it untouched for a chair of 4 or more, so callers can pass an
// unseated _myChairId.
void GameClientEx::InsertPitachCards(CardList& list, std::uint16_t chair) const {
    if (chair < 4) ClaimTiles::InsertPitachCards(list, _pitchDatas[chair]);
}

bool GameClientEx::CheckQueYiMen(CardList& tiles, std::uint8_t tile) { return ClaimTiles::CheckQueYiMen(tiles, tile); }

CardList GameClientEx::ownMeldTiles() const {
    CardList out;
    InsertPitachCards(out, _myChairId);
    return out;
}

// ---- claim mask ------------------------------------------------------------------

std::uint8_t GameClientEx::CheckAction(bool selfDraw) {
    // An unseated player has no hand to index; the check here is what lets readyMask and openMask
    // use _myChairId without testing it.
    if (_myChairId >= 4) return GameShare::ACTION_MASK_NULL;
    // A tile open to robbing takes precedence over the last discard as the tile being claimed.
    const std::uint8_t claimTile = _qiangGangHuCard != Card::MJCARD_NULL ? _qiangGangHuCard : _lastOutCard;
    // On another seat's tile nothing is offered when there is no tile or when it is wild; a draw
    // skips this test because the win tile is then _lastCatchCard.
    if (!selfDraw && (claimTile == Card::MJCARD_NULL || isHunCard(claimTile))) return GameShare::ACTION_MASK_NULL;
    if (_ting[_myChairId]) return readyMask(selfDraw, claimTile);
    return openMask(selfDraw, claimTile);
}

// For a seat that has declared ready. The win is looked up in _chaTingCards instead of being
// computed again, so that list must be filled before the mask is asked for.
std::uint8_t GameClientEx::readyMask(bool selfDraw, std::uint8_t claimTile) const {
    std::uint8_t mask = GameShare::ACTION_MASK_NULL;
    const std::uint8_t winTile = selfDraw ? _lastCatchCard : claimTile;
    CardList set = _handCards[_myChairId];
    if (!selfDraw) set.push_back(claimTile);
    InsertPitachCards(set, _myChairId);
    // The suit rule looks at hand, claimed tile and melds together. Winning on another seat's tile
    // also needs _canDianPao and no _guoShouHu; a self-drawn win needs neither.
    if (has(_chaTingCards, winTile) && (!_queYiMen || CheckQueYiMen(set, Card::MJCARD_NULL)) &&
        (selfDraw || (_canDianPao && !_guoShouHu)))
        mask |= GameShare::ACTION_MASK_HU;
    // A ready hand may kong only where the rule allows it and the tile is already listed as one
    // that keeps the waits.
    if (_canTingAfterGang) {
        const bool robOpen = _qiangGangHuCard != Card::MJCARD_NULL;
        if (selfDraw && (has(_tingAfterGangCards, _lastCatchCard) || !_canTingAfterBuGang.empty()))
            mask |= GameShare::ACTION_MASK_GANG;
        // While a kong can be robbed, the open tile is not a discard, so it cannot be taken for a
        // kong.
        if (!selfDraw && !robOpen && has(_tingAfterGangCards, _lastOutCard)) mask |= GameShare::ACTION_MASK_GANG;
    }
    return mask;
}

// For a seat that has not declared ready. It is not const because offerReady rewrites _desertCards
// and _willGetCards.
std::uint8_t GameClientEx::openMask(bool selfDraw, std::uint8_t claimTile) {
    std::uint8_t mask = GameShare::ACTION_MASK_NULL;
    const CardList& hand = _handCards[_myChairId];
    const bool robOpen = _qiangGangHuCard != Card::MJCARD_NULL;
    const int copies = GL::FindCardCount(hand, _lastOutCard);
    if (selfDraw && !robOpen && _baoTing && offerReady()) mask |= GameShare::ACTION_MASK_TING;
    // These claims take a discard, hence neither on the own draw nor while a kong can be robbed.
    // Two copies in hand give a triplet, three give both triplet and kong; tiles in
    // _guoShouPengCards are refused for the triplet only.
    if (!selfDraw && !robOpen) {
        std::vector<GL::TagPitchData> runs;
        if (_canEatCard && GL::CanEat(hand, _lastOutCard, runs)) mask |= GameShare::ACTION_MASK_CHI;
        if (copies >= 2 && !has(_guoShouPengCards, _lastOutCard)) mask |= GameShare::ACTION_MASK_PENG;
        if (copies >= 3) mask |= GameShare::ACTION_MASK_GANG;
    }
    if (selfDraw) {
        CardList concealed, added;
        GL::CanAnGangList(hand, concealed);
        // Wild tiles are taken out first, so four equal wild tiles alone do not offer a concealed
        // kong.
        if (!ClaimTiles::without(concealed, _baiDaCardList).empty()) mask |= GameShare::ACTION_MASK_GANG;
        if (GL::CanBuGangList(_pitchDatas[_myChairId], hand, added)) mask |= GameShare::ACTION_MASK_GANG;
    }
    // Under _baoTing an undeclared hand is never offered a win; it has to go through readyMask.
    if (!_baoTing && offerWin(selfDraw, claimTile)) mask |= GameShare::ACTION_MASK_HU;
    return mask;
}

bool GameClientEx::offerReady() {
    CardList discards;
    std::vector<CardList> waits;
    GameLogic::getInstance().CheckJiaTing(_handCards[_myChairId], discards, waits);
    if (discards.empty()) return false;
    // Both lists are emptied here because CheckJiaTingCards only appends to them.
    _desertCards.clear();
    _willGetCards.clear();
    if (_queYiMen) {
        CheckJiaTingCards(discards, waits);
        return !_desertCards.empty() && !_willGetCards.empty();
    }
    _desertCards = discards;
    _willGetCards = waits;
    return true;
}

// CheckHu sees only the concealed tiles plus the claimed one, while the suit check also needs the
// melds, hence the second list.
bool GameClientEx::offerWin(bool selfDraw, std::uint8_t claimTile) const {
    CardList set = _handCards[_myChairId];
    if (!selfDraw) set.push_back(claimTile);
    CardList arrangement;
    if (!GameLogic::getInstance().CheckHu(set, selfDraw ? _lastCatchCard : claimTile, arrangement)) return false;
    CardList suits = set;
    InsertPitachCards(suits, _myChairId);
    if (selfDraw) {
        // With _queYiMen on, the suit check alone decides a self-drawn win. Otherwise
        // _playWithBuHuXiaoHu demands more than 1 from CheckXiaoHu.
        if (_queYiMen) return CheckQueYiMen(suits, Card::MJCARD_NULL);
        return !_playWithBuHuXiaoHu || CheckXiaoHu(set, _lastCatchCard) > 1;
    }
    return _canDianPao && !_guoShouHu && (!_queYiMen || CheckQueYiMen(suits, Card::MJCARD_NULL));
}

// discards[i] belongs to waits[i], and the kept pairs go into _desertCards and _willGetCards at
// equal positions, so both lists must be pushed together.
void GameClientEx::CheckJiaTingCards(const CardList& discards, const std::vector<CardList>& waits) {
    if (_myChairId >= 4) return;
    for (std::size_t i = 0; i < discards.size() && i < waits.size(); ++i) {
        CardList set = _handCards[_myChairId];
        InsertPitachCards(set, _myChairId);
        GL::RemoveCard(set, discards[i]);
        // CheckQueYiMen takes a non-const reference, so it works on a copy; set is still needed
        // unchanged for each wait below.
        CardList probe = set;
        if (!CheckQueYiMen(probe, Card::MJCARD_NULL)) continue;
        CardList kept;
        for (std::uint8_t w : waits[i]) {
            CardList with = set;
            with.push_back(w);
            if (CheckQueYiMen(with, Card::MJCARD_NULL)) kept.push_back(w);
        }
        // A discard whose waits all break the suit rule is dropped, so no entry of _willGetCards
        // is empty.
        if (kept.empty()) continue;
        _desertCards.push_back(discards[i]);
        _willGetCards.push_back(std::move(kept));
    }
}

// ---- winning tiles -----------------------------------------------------------------

CardList GameClientEx::waitsOfHand() const {
    // Tries every tile in play: each candidate is added to the hand, and it counts as a wait if
    // CheckHu accepts the result and the suit rule, where on, holds with the melds included.
    CardList waits;
    if (_myChairId >= 4) return waits;
    const GameLogic& logic = GameLogic::getInstance();
    const CardList& hand = _handCards[_myChairId];
    // Table and count must follow the same flag, or the loop could run past the end of the shorter
    // table.
    const std::uint8_t* candidates = _playWithZi ? GL::m_cbCards.data() : GL::m_cbCardsNoZi.data();
    const int count = _playWithZi ? GL::CARD_COUNT : GL::CARD_COUNT_NO_ZI;
    for (int i = 0; i < count; ++i) {
        CardList set = hand;
        set.push_back(candidates[i]);
        CardList arrangement;
        if (!logic.CheckHu(set, candidates[i], arrangement)) continue;
        InsertPitachCards(arrangement, _myChairId);
        if (!_queYiMen || CheckQueYiMen(arrangement, Card::MJCARD_NULL)) waits.push_back(candidates[i]);
    }
    return waits;
}

// Does nothing before the own ready declaration, so an earlier _chaTingCards then stays as it is.
void GameClientEx::CheckCanHuCards() {
    if (_myChairId >= 4 || !_ting[_myChairId]) return;
    _chaTingCards = waitsOfHand();
}

// Works without a ready declaration and, under _playWithBuHuXiaoHu, keeps only tiles worth more
// than 1. The situational extras of CheckXiaoHu are not counted here. It overwrites the same
// _chaTingCards that readyMask reads.
void GameClientEx::CheckCanHuCards_ForTip() {
    CardList waits = waitsOfHand();
    if (_playWithBuHuXiaoHu && _myChairId < 4) {
        CardList big;
        for (const HuTimes& r : GetHuTypeTimes(waits, _handCards[_myChairId]))
            if (r._times > 1) big.push_back(r._card);
        waits = std::move(big);
    }
    _chaTingCards = std::move(waits);
}

// Lists the tiles held at least three times whose kong would leave every current wait in place.
// _chaTingCards must be up to date first; if it is empty, the final test passes for any candidate
// that gets that far.
void GameClientEx::CheckTingAfterCanGangCards() {
    _tingAfterGangCards.clear();
    if (_myChairId >= 4) return;
    const CardList& hand = _handCards[_myChairId];
    const GameLogic& logic = GameLogic::getInstance();
    CardList tried;
    for (std::uint8_t candidate : hand) {
        // The hand holds each candidate several times; tried makes sure it is tested and listed
        // once.
        if (has(tried, candidate) || GL::FindCardCount(hand, candidate) < 3) continue;
        tried.push_back(candidate);
        CardList rest = ClaimTiles::without(hand, {candidate});
        // CheckJiaTing expects a hand that still has to discard. The placeholder fills that slot,
        // and the waits listed for discarding it are those of the remaining tiles alone.
        rest.push_back(kPlaceholder);
        CardList discards;
        std::vector<CardList> waits;
        logic.CheckJiaTing(rest, discards, waits);
        const auto at = std::find(discards.begin(), discards.end(), kPlaceholder);
        if (at == discards.end()) continue;
        const CardList& keep = waits[static_cast<std::size_t>(at - discards.begin())];
        // New waits may appear, but none of the old ones may be lost.
        if (std::all_of(_chaTingCards.begin(), _chaTingCards.end(), [&](std::uint8_t t) { return has(keep, t); }))
            _tingAfterGangCards.push_back(candidate);
    }
}

// ---- fan count ---------------------------------------------------------------------

std::vector<GameClientEx::HuTimes> GameClientEx::GetHuTypeTimes(const CardList& winTiles, const CardList& hand) const {
    // Returns one record per winning tile, in the same order. The hand must not yet contain the
    // winning tile, since it is added here; the melds are always those of the own seat.
    const GameLogic& logic = GameLogic::getInstance();
    const CardList melds = ownMeldTiles();
    std::vector<HuTimes> out;
    for (std::uint8_t c : winTiles) {
        CardList full = hand;
        full.push_back(c);
        std::vector<bool> flags(1, false);
        int times = logic.GetHuTypeTimes(full, c, melds, flags);
        if (_playWithHunYiSe && logic.IsHunYiSe(full, melds)) times += 5;
        // Applies only with exactly two wild tiles, and their order matters: the first needs three
        // copies, the second four. Both bonuses can add up to 10.
        if (_playWithBaiDa && _baiDaCardList.size() == 2) {
            if (GL::FindCardCount(full, _baiDaCardList[0]) >= 3) times += 5;
            if (GL::FindCardCount(full, _baiDaCardList[1]) >= 4) times += 5;
        }
        // Lifts 0 to 1 and 1 to 2 and leaves 2 and above alone, so a count of 0 ends at 1 and
        // fails the tests for more than 1, while a count of 1 passes them.
        if (times <= 1) times += 1;
        HuTimes record = CreateHuTimesTable();
        record._card = c;
        record._times = times;
        out.push_back(record);
    }
    return out;
}

bool GameClientEx::filterHuTypeTimes(const CardList& winTiles, const CardList& hand) const {
    // Stops at the first tile worth more than 1. Each call passes a single tile, so front() has
    // its record.
    for (std::uint8_t c : winTiles)
        if (GetHuTypeTimes({c}, hand).front()._times > 1) return true;
    return false;
}

// The hand passed in already holds the winning tile. It is removed first because GetHuTypeTimes
// adds it again and would otherwise count it twice.
int GameClientEx::CheckXiaoHu(const CardList& hand, std::uint8_t winTile) const {
    CardList rest = hand;
    GL::RemoveCard(rest, winTile);
    int times = GetHuTypeTimes({winTile}, rest).front()._times;
    // Extras from the moment of the win. A hand at 1 with _isMyGangKai set reaches 3, so a win too
    // small by its tiles alone can still pass in offerWin.
    if (_playWithHaiDiLao && _leftCardCount == 0) times += 5;
    if (_isMyGangKai) times += 2;
    if (_myChairId < 4 && _outCardTimes[_myChairId] == 0) times += 5;
    return times;
}

// Counts the copies the player can see in discards, melds and the own hand, and takes them from 4.
// Only triplets and kongs count among the melds.
int GameClientEx::getRemaindCards(std::uint8_t tile) const {
    int seen = 0;
    for (int c = 0; c < 4; ++c) {
        seen += GL::FindCardCount(_outCards[c], tile);
        for (const auto& meld : _pitchDatas[c]) {
            if (meld.pitchCards.empty() || meld.pitchCards.front() != tile) continue;
            switch (meld.pitchType) {
                case GL::Action_Peng: seen += 3; break;
                case GL::Action_Gang:
                case GL::Action_BuGang: seen += 4; break;
                case GL::Action_AnGang:
                    // Another seat's concealed kong counts only if the rules turn it face up;
                    // otherwise the player would learn of it from the remaining count.
                    if (c == _myChairId || _playWithAnGangFanKai) seen += 4;
                    break;
                default: break;
            }
        }
    }
    if (_myChairId < 4) seen += GL::FindCardCount(_handCards[_myChairId], tile);
    // One copy in the own hand and a triplet on the table give 4 - 4 = 0; the floor keeps a tile
    // counted twice from going negative.
    return std::max(0, 4 - seen);
}

// Appends to the caller's list without clearing it, so entries already there also make the result
// true.
bool GameClientEx::canBuGangOrAnGang(CardList& list) const {
    if (_myChairId >= 4) return !list.empty();
    const CardList& hand = _handCards[_myChairId];
    CardList added, concealed;
    GL::CanBuGangList(_pitchDatas[_myChairId], hand, added);
    GL::CanAnGangList(hand, concealed);
    for (std::uint8_t t : ClaimTiles::without(added, _baiDaCardList)) list.push_back(t);
    for (std::uint8_t t : ClaimTiles::without(concealed, _baiDaCardList)) list.push_back(t);
    return !list.empty();
}

// ---- requests ------------------------------------------------------------------------

bool GameClientEx::ownTurnKong(std::uint8_t chosenTile, std::uint8_t& action, CardList& tiles) const {
    // Expects a seated _myChairId, which OnAction ensures. action arrives as Action_Gang and
    // doubles as the found flag: it changes only when a tile matches. Without a chosen tile every
    // candidate matches, so the last one in the list is sent.
    const std::uint16_t chair = _myChairId;
    const CardList& hand = _handCards[chair];
    auto chosen = [&](std::uint8_t t) { return chosenTile == Card::MJCARD_NULL || t == chosenTile; };
    CardList added, concealed;
    GL::CanBuGangList(_pitchDatas[chair], hand, added);
    for (std::uint8_t t : added)
        if (chosen(t)) {
            action = GL::Action_BuGang;
            tiles = {t};
        }
    // Adding to a triplet goes before a concealed kong. The first sends just the added tile, the
    // second all four copies.
    if (action == GL::Action_BuGang) return true;
    GL::CanAnGangList(hand, concealed);
    for (std::uint8_t t : concealed)
        if (chosen(t)) {
            action = GL::Action_AnGang;
            tiles = CardList(4, t);
        }
    return action == GL::Action_AnGang;
}

bool GameClientEx::OnAction(std::uint8_t action, std::uint8_t chosenTile) {
    const auto me = GetMyself();
    if (!me || me->GetChairId() < 0 || me->GetChairId() >= 4) return false;
    const auto chair = static_cast<std::uint16_t>(me->GetChairId());
    // The seat is taken afresh from the frame, so the checks below and ownTurnKong use the current
    // chair.
    _myChairId = chair;
    const bool ownTurn = _curChairId == chair;
    CardList hand = _handCards[chair];
    // On another seat's turn the claimed tile is not in the hand yet. It joins a local copy, so
    // the stored hand stays as it is until the server answers.
    if (!ownTurn) {
        const bool robbed = action == GL::Action_Hu && _qiangGangHuCard != Card::MJCARD_NULL;
        hand.push_back(robbed ? _qiangGangHuCard : _lastOutCard);
    }
    CardList tiles;
    switch (action) {
        case GL::Action_Null: break;
        case GL::Action_Peng: tiles = CardList(3, _lastOutCard); break;
        case GL::Action_Gang:
            if (!ownTurn) {
                tiles = CardList(4, _lastOutCard);
            } else if (!ownTurnKong(chosenTile, action, tiles)) {
                log("OnAction: no tile to kong; nothing sent");
                return false;
            }
            break;
        case GL::Action_Hu: {
            CardList arrangement;
            // The win is tested again before sending, and the arrangement CheckHu returns is what
            // goes to the server as the tile list.
            if (!GameLogic::getInstance().CheckHu(hand, Card::MJCARD_NULL, arrangement)) {
                engine::Log::line("GameClient:OnAction 非法操作,并不能胡！");
                return false;
            }
            tiles = std::move(arrangement);
            break;
        }
        default:  // a run is never offered; other kinds are not chosen by the player
            return false;
    }
    return SendAction(action, tiles, GL::ET_NULL);
}

std::shared_ptr<native::RoomSession> GameClientEx::roomSession() const {
    // A session given at construction is never replaced by the global one: once it has expired,
    // the result is null.
    if (_hasSession) return _session.lock();
    return native::theGameAppRuntime ? native::theGameAppRuntime->GetRoomSession() : nullptr;
}

// ---- seats ---------------------------------------------------------------------------

int GameClientEx::players() const { return _gamePlayer >= 1 && _gamePlayer <= 4 ? _gamePlayer : 4; }
// Without a seat, the table is viewed from chair 0.
std::uint16_t GameClientEx::viewOwnChair() const { return _myChairId < 4 ? _myChairId : 0; }

int GameClientEx::chairToView(int chair) const {
    const int n = players();
    // Views count from 1, the own seat. The second modulo handles negative differences: with four
    // players and own chair 2, chair 1 gives -1, then 3, then view 4.
    return ((chair - viewOwnChair()) % n + n) % n + 1;
}

int GameClientEx::viewToChair(int view) const {
    const int n = players();
    // Inverse of chairToView: with own chair 2 of four, view 4 gives (3 + 2) % 4 = chair 1.
    return ((view - 1 + viewOwnChair()) % n + n) % n;
}

int GameClientEx::chairToViewReal(int chair) const {
    const int n = players();
    // Smaller tables are spread over the four screen sides: a single opponent sits at the top, and
    // with three players the top stays free.
    if (chair < n) {
        const int view = chairToView(chair);
        if (n == 2 && view != GameDefine::ME) return GameDefine::TOP;
        if (n == 3 && view == GameDefine::TOP) return GameDefine::LEFT;
        return view;
    }
    // Chairs beyond the player count get the sides left over. With two players and own chair 0,
    // chair 2 goes left and chair 3 right; with own chair 1 they swap.
    if (n == 2) return std::abs(chair - viewOwnChair()) % 2 == 0 ? GameDefine::LEFT : GameDefine::RIGHT;
    if (n == 3) return GameDefine::TOP;
    return chair;
}

// Inverse of chairToViewReal for occupied sides; a side with no player yields INVALID_CHAIR_ID,
// which callers must check before indexing.
int GameClientEx::viewToChairReal(int view) const {
    const int n = players();
    if (n == 2) {
        if (view == GameDefine::TOP) return viewToChair(GameDefine::RIGHT);
        if (view == GameDefine::ME) return viewOwnChair();
        return GameShare::INVALID_CHAIR_ID;
    }
    if (n == 3) {
        if (view == GameDefine::TOP) return GameShare::INVALID_CHAIR_ID;
        if (view == GameDefine::LEFT) return viewToChair(GameDefine::TOP);
    }
    return viewToChair(view);
}

// ---- private room ----------------------------------------------------------------------

bool GameClientEx::isInBoxRoom() {
    // The first answer is kept, including a no given because there was no session or room at that
    // time.
    if (!_isInBox) {
        const auto session = roomSession();
        const auto room = session ? session->GetGameRoom() : nullptr;
        _isInBox = room && room->HasRoomOption(GameShare::ROOM_OPT_GAMEBOX_TABLE);
    }
    return *_isInBox;
}

// A new applicant starts a new vote, so the old answers go. Set the applicant before recording
// votes.
void GameClientEx::setBoxDismissApplicant(std::shared_ptr<native::RoomUser> user) {
    _boxDismissApplicant = std::move(user);
    _boxDismissOpt.clear();
}

void GameClientEx::setBoxDismissOpt(int chair, std::optional<int> vote) {
    if (vote)
        _boxDismissOpt[chair] = *vote;
    else
        _boxDismissOpt.erase(chair);
}

std::optional<int> GameClientEx::getBoxDismissOpt(int chair) const {
    const auto it = _boxDismissOpt.find(chair);
    if (it == _boxDismissOpt.end()) return std::nullopt;
    return it->second;
}

// The string is read from its end: the last character belongs to chair 0, and '0' means agreed,
// stored as 2. With "110" chair 0 has agreed and chair 1 has no vote; chairs beyond the string
// have none either.
void GameClientEx::readBoxDismissAnswers(const std::string& answers) {
    const int n = std::min(_gamePlayer, GameShare::GAME_PLAYER);
    for (int c = 0; c < n; ++c) {
        const std::size_t back = static_cast<std::size_t>(c) + 1;
        const bool agreed = back <= answers.size() && answers[answers.size() - back] == '0';
        setBoxDismissOpt(c, agreed ? std::optional<int>(2) : std::nullopt);
    }
}

void GameClientEx::resetSceneTime() { _sceneTick = nowSeconds(); }

std::optional<std::int64_t> GameClientEx::getSceneTime() const {
    if (!_sceneTick) return std::nullopt;
    // The clock can be set back while a scene runs; the floor keeps the elapsed time from going
    // negative.
    return std::max<std::int64_t>(0, nowSeconds() - *_sceneTick);
}

// Takes a snapshot of the seats that getTableUser reads later. If there is no table, the previous
// snapshot stays.
void GameClientEx::updateTableInfo() {
    if (!_tableUser) _tableUser.emplace();
    if (const auto table = GetTable())
        for (int c = 0; c < 4; ++c) (*_tableUser)[static_cast<std::size_t>(c)] = table->GetChair(c);
    if (isInBoxRoom()) _currentBoxRound = GetCurrentRound();
}

std::shared_ptr<native::RoomUser> GameClientEx::getTableUser(int chair) const {
    if (!_tableUser || chair < 0 || chair >= 4) return nullptr;
    return (*_tableUser)[static_cast<std::size_t>(chair)];
}

// Relies on the round stored by updateTableInfo; before that has run in a private room the answer
// is false.
bool GameClientEx::waitForResult() { return isInBoxRoom() && _currentBoxRound.value_or(0) > 0; }

std::string GameClientEx::getGameOptionString() const {
    return std::to_string(_gamePlayer) + "人，" + (_playWithBuHuXiaoHu ? "不胡小胡" : "可胡小胡") +
           (_playWithAnGangFanKai ? "，暗杠翻开" : "，暗杠不翻开");
}

// Only a known rule of 0 selects the first text; an unset rule reads the same as any other value.
std::string GameClientEx::getPayRule() const { return _payRule && *_payRule == 0 ? "房主支付" : "AA支付"; }

void GameClientEx::setShareHost(std::string host) { shareHost() = std::move(host); }
const std::string& GameClientEx::getShareHost() { return shareHost(); }

std::string GameClientEx::getShareLink() const {
    // The config and plaza objects may be absent; their ids then appear as 0 in the link.
    const std::int64_t appId = native::theConfigMgr ? native::theConfigMgr->GetAppId() : 0;
    const std::int64_t boxId = native::thePlazaController ? native::thePlazaController->getBoxId() : 0;
    return shareHost() + "/wx/wx_fx.html?gameid=" + std::to_string(GameShare::GAME_ID) +
           "&appid=" + std::to_string(appId) + "&boxid=" + std::to_string(boxId) + "&command=entergamebox";
}

// The member pointer picks which per-chair list to read, so the getters below share the checks. No
// result yet, a negative chair or a list too short for the chair gives 0.
int GameClientEx::endCount(const std::vector<std::uint8_t> GameResult::*field, int chair) const {
    if (!_gameEndResult || chair < 0) return 0;
    const auto& list = (*_gameEndResult).*field;
    return static_cast<std::size_t>(chair) < list.size() ? list[static_cast<std::size_t>(chair)] : 0;
}

int GameClientEx::getZimoCount(int chair) const { return endCount(&GameResult::zimoCount, chair); }
int GameClientEx::getMingGangCount(int chair) const { return endCount(&GameResult::mingGangCount, chair); }
int GameClientEx::getAnGangCount(int chair) const { return endCount(&GameResult::anGangCount, chair); }
int GameClientEx::getDianPaoCount(int chair) const { return endCount(&GameResult::dianPaoCount, chair); }
int GameClientEx::getJiePaoCount(int chair) const { return endCount(&GameResult::jiePaoCount, chair); }

}  // namespace lomj

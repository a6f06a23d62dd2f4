/*
 * Keeps the client's copy of one mahjong table in step with the server. Packets are decoded,
 * checked, applied to the state and then announced through at most one handler per event id. A
 * scene packet rebuilds the whole state, a hand start clears it for a new deal, and the packets in
 * between change it step by step, so they must be applied in order of arrival. Requests read the
 * same state to refuse moves and to turn tiles into hand positions, but the table itself changes
 * only when the server's packet comes back. A handler may destroy the client, so members may be
 * touched after an event only if raiseGameEvent returned true.
 */
#include "lomj/models/core/GameClient.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameOpcode.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "lomj/models/core/GameShare.h"

namespace lomj {
namespace {

// The getters return references, so an out-of-range chair needs an empty object that outlives the
// call.
const CardList kNoCards;
const std::vector<MeldRecord> kNoMelds;

void log(const std::string& text) { engine::Log::line("GameClient: " + text); }

// Takes tiles off a counter but stops at zero: 1 less 3 gives 0, not -2.
void fall(int& count, int by) { count = std::max(0, count - by); }

bool isKong(std::uint8_t action) {
    return action == GameLogic::Action_Gang || action == GameLogic::Action_BuGang ||
           action == GameLogic::Action_AnGang;
}

}  // namespace

GameClient::GameClient(std::shared_ptr<native::GameFrameTransport> transport)
    : native::GameFrame(std::move(transport)) {
    // The fields get their empty values before a packet can reach the handlers, which capture a
    // plain this pointer and must not run once the client is gone.
    Reset();
    RegisterScriptHandler(EventType::EVENT_GAME_OPCODE,
                          PacketHandler([this](const native::ServerPacket& p) { HandleGameOpcode(p); }));
    RegisterScriptHandler(EventType::EVENT_GAME_SCENE_OPCODE, PacketHandler([this](const native::ServerPacket& p) {
                              HandleFrameGameSceneOpcode(p);
                          }));
}

GameClient::~GameClient() = default;

// A second handler for an id replaces the first, and an empty one removes the entry.
void GameClient::registerGameEventHandler(int id, GameEventHandler handler) {
    if (handler)
        _sigGameEvent[id] = std::move(handler);
    else
        _sigGameEvent.erase(id);
}

// Returns false only when the client was destroyed during the call; an event without a handler, or
// a handler that throws, still returns true.
bool GameClient::raiseGameEvent(int id, const GameEventArgs& args) {
    auto it = _sigGameEvent.find(id);
    if (it == _sigGameEvent.end()) return true;
    auto handler = it->second;  // the handler may replace itself
    // Taken before the call, because _life itself cannot be read once the handler has destroyed
    // the client.
    const std::weak_ptr<int> life = _life;
    // Exceptions end here so that the packet reader can finish its own work, for example onGameEnd
    // leaving the playing scene. The catch blocks use only the id and a free function, never a
    // member, since the client may already be gone.
    try {
        handler(args);
    } catch (const std::exception& e) {
        log("handler of game event " + std::to_string(id) + " failed: " + e.what());
    } catch (...) {
        log("handler of game event " + std::to_string(id) + " failed");
    }
    return !life.expired();
}

// Clears what belongs to one hand. The own chair, the seat count, the total scores and most rule
// settings stay, and onGameStart reads several of them right after this call.
void GameClient::Reset() {
    _emptyBoxLifeTime = 0;
    _dice = {0, 0};
    _bankerChairId = GameShare::INVALID_CHAIR_ID;
    _curChairId = GameShare::INVALID_CHAIR_ID;
    _lastOutCard = Card::MJCARD_NULL;
    _lastCatchCard = Card::MJCARD_NULL;
    _qiangGangHuCard = Card::MJCARD_NULL;
    _baiDaCardList.clear();
    _baiDaCardValue = Card::MJCARD_NULL;
    _leftCardCount = 0;
    _catchStartCount = 0;
    _catchEndCount = 0;
    for (int c = 0; c < 4; ++c) {
        _handCards[c].clear();
        _outCards[c].clear();
        _pitchDatas[c].clear();
    }
    _handCardsCount.fill(0);
    _ting.fill(false);
    _tuoGuan.fill(false);
    _outCardTimes.fill(0);
    _mask9ZiXi.fill(false);
    _chaTingCards.clear();
    _tingAfterGangCards.clear();
    _canTingAfterBuGang.clear();
    _desertCards.clear();
    _willGetCards.clear();
    _guoShouHu = false;
    _guoShouPengCards.clear();
    _chiPengAfterOutCard = false;
    _isMyGangKai = false;
    _maskAction = 0;
    _leftTime = 0;
    _lastOutCardChairId = GameShare::INVALID_CHAIR_ID;
}

// The empty mask offers no claim. The readers pass true after an own draw, and false after another
// seat's discard or added kong.
std::uint8_t GameClient::CheckAction(bool) { return GameShare::ACTION_MASK_NULL; }
void GameClient::CheckCanHuCards() {}
void GameClient::CheckTingAfterCanGangCards() {}

// Null while the own chair is not one of 0 to 3. Uses without a null test stand behind isOwnChair.
CardList* GameClient::ownHand() { return _myChairId < 4 ? &_handCards[_myChairId] : nullptr; }

void GameClient::sortOwnHand() {
    if (CardList* hand = ownHand()) GameLogic::getInstance().SortCards(*hand);
}

// Called before the state is changed, because the readers then use the chair as an index into the
// four-seat arrays.
bool GameClient::seated(std::uint16_t chair, std::uint16_t subOpcode) const {
    if (chairAtTable(chair)) return true;
    log("packet " + std::to_string(subOpcode) + " refused: chair " + std::to_string(chair) +
        " is not at a table of " + std::to_string(_gamePlayer));
    return false;
}

// ---- packet dispatch -------------------------------------------------------

void GameClient::HandleGameOpcode(const native::ServerPacket& packet) {
    const std::uint16_t op = packet.GetSubOpcode();
    // Opcodes outside this range are dropped without a log line and never reach the codec.
    if (op < GameOpcode::SUB_S_GAME_START || op > GameOpcode::SUB_S_JIU_ZI_XI) return;
    const auto message = GamePacketCodec::decodeServer(packet);
    if (!message) return;  // refused and logged by the codec
    // The branch is chosen at compile time from the packet's type. A type without a branch here
    // would be ignored silently, so a new packet needs both a reader and a line in this chain.
    std::visit(
        [this](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, GameStartPacket>) onGameStart(p);
            else if constexpr (std::is_same_v<T, SendOneCardPacket>) onSendOneCard(p);
            else if constexpr (std::is_same_v<T, OutCardPacket>) onOutCard(p);
            else if constexpr (std::is_same_v<T, ActionPacket>) onAction(p);
            else if constexpr (std::is_same_v<T, TuoGuanPacket>) onTuoGuan(p);
            else if constexpr (std::is_same_v<T, ShortMsgPacket>) onShortMsg(p);
            else if constexpr (std::is_same_v<T, TingPacket>) onTing(p);
            else if constexpr (std::is_same_v<T, ChaTingPacket>) onChaTing(p);
            else if constexpr (std::is_same_v<T, GameEndPacket>) onGameEnd(p);
            else if constexpr (std::is_same_v<T, JiuZiXiPacket>) onJiuZiXi(p);
        },
        *message);
}

// ---- readers -----------------------------------------------------------------

void GameClient::onGameStart(const GameStartPacket& p) {
    // Tested ahead of Reset, so a refused start leaves the previous state untouched.
    if (!seated(p.bankerChairId, GameOpcode::SUB_S_GAME_START)) return;
    Reset();
    // The own chair normally comes with the scene packet; a hand start that
    // arrives first takes it from the frame's own user.
    if (_myChairId >= 4) _myChairId = GetMyChairId();
    // The hand goes on without the own tiles: ownHand is null, so the assignment and the sort
    // below are skipped, while the seat counts are still set.
    if (_myChairId >= 4) log("hand start before the own chair is known; own hand not kept");

    _dice = p.dice;
    _bankerChairId = p.bankerChairId;
    _baiDaCardList = p.baiDaCards;
    if (CardList* hand = ownHand()) *hand = p.handCards;
    _baiDaCardValue = p.baiDaCardValue;

    // Capped so that the loop over the seats cannot run past the per-seat arrays.
    const int players = std::min(_gamePlayer, GameShare::GAME_PLAYER);
    const int wall = _playWithZi ? GameShare::TOTAL_CARD_COUNT : GameShare::TOTAL_CARD_COUNT_NO_ZI;
    _catchStartCount = GameShare::HAND_CARD_COUNT * players;
    _catchEndCount = 0;
    // The wall depends on whether honours are played. The tiles left are one fewer than the wall
    // minus the dealt hands, while _catchStartCount covers the dealt hands alone.
    _leftCardCount = wall - _catchStartCount - 1;

    // Reset clears only the client's own list. The shared rules engine keeps the one from the last
    // hand until this call, so it comes before the sort that the engine does.
    GameLogic::getInstance().SetBaiDaCardList(_baiDaCardList);
    sortOwnHand();
    for (int c = 0; c < players; ++c) _handCardsCount[c] = GameShare::HAND_CARD_COUNT;
    _curChairId = _bankerChairId;
    // Set before the event, so that a request sent from the start handler is not refused as
    // belonging to a free table.
    SetGameScene(GameShare::GAME_SCENE_PLAYING);
    raiseGameEvent(GAME_EVENT_GAME_START, GameEventArgs{});
}

void GameClient::onSendOneCard(const SendOneCardPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_SEND_ONE_CARD)) return;
    const bool own = isOwnChair(p.chairId);
    // Another seat's draw may come without a tile. For the own seat a zero would enter the hand as
    // if it were a tile, so the packet is refused before anything changes.
    if (own && p.card == Card::MJCARD_NULL) {
        log("packet 209 refused: the own draw carries no tile");
        return;
    }
    // A draw closes the chance to rob the last added kong and ends the state that follows a chow
    // or pong.
    _qiangGangHuCard = Card::MJCARD_NULL;
    _chiPengAfterOutCard = false;
    _curChairId = p.chairId;
    _lastCatchCard = p.card;
    if (own) ownHand()->push_back(p.card);  // stays last until a sort
    _handCardsCount[p.chairId] += 1;
    fall(_leftCardCount, 1);
    if (p.fromHead)
        ++_catchStartCount;
    else
        ++_catchEndCount;
    // Worked out last, so that CheckAction sees the drawn tile in the hand and in _lastCatchCard.
    // Another seat's draw offers nothing.
    _maskAction = own ? CheckAction(true) : GameShare::ACTION_MASK_NULL;
    raiseGameEvent(GAME_EVENT_SEND_ONE_CARD, GameEventArgs()
                                                 .addInt(p.chairId)
                                                 .addBool(p.fromHead)
                                                 .addInt(p.card)
                                                 .addInt(_maskAction));
}

void GameClient::onOutCard(const OutCardPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_OUT_CARD)) return;
    _qiangGangHuCard = Card::MJCARD_NULL;
    _chiPengAfterOutCard = false;
    // Any seat's discard ends the state after an own kong. A draw leaves it set, so it still holds
    // when the replacement tile is checked.
    _isMyGangKai = false;
    const bool own = isOwnChair(p.chairId);
    if (own) {
        GameLogic::RemoveCard(*ownHand(), p.card);
        // A drawn tile stays at the end of the hand until here, where the remaining tiles are put
        // in order.
        sortOwnHand();
    }
    _lastOutCard = p.card;
    _outCards[p.chairId].push_back(p.card);
    fall(_handCardsCount[p.chairId], 1);
    _outCardTimes[p.chairId] += 1;
    _maskAction = GameShare::ACTION_MASK_NULL;
    // The own discard lifts the notes SendAction made about a passed win or pong. Another seat's
    // discard may open a claim, which is checked only after the tile is in _lastOutCard and in the
    // discard row.
    if (own) {
        _guoShouPengCards.clear();
        _guoShouHu = false;
    } else {
        _maskAction = CheckAction(false);
    }
    raiseGameEvent(GAME_EVENT_OUT_CARD, GameEventArgs()
                                            .addInt(p.chairId)
                                            .addInt(p.card)
                                            .addBool(p.actionFlag)
                                            .addInt(_maskAction));
}

void GameClient::onAction(const ActionPacket& p) {
    if (p.action == GameLogic::Action_Null) return;
    if (!seated(p.chairId, GameOpcode::SUB_S_ACTION)) return;
    // Relies on the order of the action codes: the melds lie below Action_Hu. A win changes no
    // hand, meld or turn here and is only announced.
    const bool melds = p.action < GameLogic::Action_Hu;
    // The code below calls front and pop_back on this list, which is undefined for an empty one.
    if (melds && p.cards.empty()) {
        log("packet 203 refused: a meld without tiles");
        return;
    }
    const std::uint16_t actor = p.chairId;
    const bool own = isOwnChair(actor);
    // The seat whose turn it was: the discarder when a tile is claimed, the actor itself for a
    // kong in its own turn. It must be read before _curChairId moves to the actor.
    const std::uint16_t previous = _curChairId;

    if (_gangKai && own && isKong(p.action)) _isMyGangKai = true;
    _maskAction = GameShare::ACTION_MASK_NULL;
    // A working copy, since an own claim drops its last tile further down. The event therefore
    // carries the shortened list for an own claim and the full one otherwise.
    CardList cards = p.cards;

    if (melds) {
        if (p.action != GameLogic::Action_BuGang) {
            MeldRecord meld;
            meld.pitchType = static_cast<GameLogic::_actionType>(p.action);
            // Records where the meld came from, so an actor's own chair here marks a kong made in
            // its own turn.
            meld.chairId = previous;
            meld.pitchCards = cards;
            meld.eatType = static_cast<GameLogic::_eatType>(p.eatType);
            _pitchDatas[actor].push_back(std::move(meld));
        } else {
            // An added kong makes no new record but extends the matching pong: 0x15 0x15 0x15
            // becomes four tiles and changes its type.
            const std::uint8_t added = cards.front();
            for (auto& meld : _pitchDatas[actor]) {
                if (meld.pitchType == GameLogic::Action_Peng && !meld.pitchCards.empty() &&
                    meld.pitchCards.front() == added) {
                    meld.pitchType = GameLogic::Action_BuGang;
                    meld.pitchCards.push_back(added);
                }
            }
            if (!own) {
                // The tile is remembered even when robbing is not allowed; the rule decides only
                // whether a claim is offered. An own kong is left out, as a player cannot rob
                // itself.
                _qiangGangHuCard = added;
                if (_canQiangGangHu) _maskAction = CheckAction(false);
            }
        }
        if (own && _ting[actor] &&
            (p.action == GameLogic::Action_AnGang || p.action == GameLogic::Action_Gang))
            CheckTingAfterCanGangCards();

        const int count = static_cast<int>(cards.size());
        // All the listed tiles leave the hand, as none of them came from a discard.
        if (actor == previous) {  // a kong from its own hand
            fall(_handCardsCount[actor], count);
            if (own) {
                GameLogic::RemoveCardList(*ownHand(), cards);
                sortOwnHand();
            }
        } else {  // a claim on the current chair's discard
            // One tile came from the discard row. A pong of three tiles takes two from the hand,
            // so a count of 13 becomes 11, and the discarder's row loses its last tile.
            fall(_handCardsCount[actor], count - 1);
            if (previous < 4 && !_outCards[previous].empty()) _outCards[previous].pop_back();
            if (own) {
                // This needs the claimed tile to be last in the packet. For 0x12 0x13 0x14 with
                // 0x14 claimed, the hand loses 0x12 and 0x13. The meld above was stored from the
                // full list.
                cards.pop_back();  // the claimed tile never was in the hand
                GameLogic::RemoveCardList(*ownHand(), cards);
                sortOwnHand();
            }
        }
        // A chow or pong is followed by a discard without a draw; the next draw or discard clears
        // the flag.
        if (p.action == GameLogic::Action_Chi || p.action == GameLogic::Action_Peng) _chiPengAfterOutCard = true;
        _curChairId = actor;
    }
    raiseGameEvent(GAME_EVENT_ACTION, GameEventArgs()
                                          .addInt(actor)
                                          .addInt(p.action)
                                          .addInt(p.eatType)
                                          .addCards(cards)
                                          .addInt(_maskAction)
                                          .addBool(false)
                                          .addBool(false));
}

void GameClient::onTuoGuan(const TuoGuanPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_TUO_GUAN)) return;
    _tuoGuan[p.chairId] = p.on;
    raiseGameEvent(GAME_EVENT_TUOGUAN, GameEventArgs().addInt(p.chairId).addBool(p.on));
}

void GameClient::onShortMsg(const ShortMsgPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_SHORT_MSG)) return;
    raiseGameEvent(GAME_EVENT_SHORT_MSG, GameEventArgs().addInt(p.chairId).addInt(p.msgId));
}

void GameClient::onTing(const TingPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_TING)) return;
    // Set before the checks, so that they already see the seat as ting. They run for the own chair
    // only, as they concern the own hand.
    _ting[p.chairId] = true;
    if (isOwnChair(p.chairId)) {
        CheckCanHuCards();
        if (_canTingAfterGang) CheckTingAfterCanGangCards();
    }
    raiseGameEvent(GAME_EVENT_TING, GameEventArgs().addInt(p.chairId));
}

void GameClient::onChaTing(const ChaTingPacket& p) {
    // The packet names no chair, so there is no seat test, and each answer replaces the earlier
    // list.
    _chaTingCards = p.cards;
    raiseGameEvent(GAME_EVENT_CHATING, GameEventArgs().addCards(_chaTingCards));
}

void GameClient::onJiuZiXi(const JiuZiXiPacket& p) {
    if (!seated(p.chairId, GameOpcode::SUB_S_JIU_ZI_XI)) return;
    _mask9ZiXi[p.chairId] = true;
    raiseGameEvent(GAME_EVENT_JIU_ZI_XI, GameEventArgs().addInt(p.chairId));
}

void GameClient::onGameEnd(const GameEndPacket& p) {
    GameResult result;  // a fresh copy of the template
    result.chairId = p.chairId;
    result.score.assign(p.score.begin(), p.score.end());
    result.jiuZiXiScore.assign(p.jiuZiXiScore.begin(), p.jiuZiXiScore.end());
    result.huCards.assign(p.huCards.begin(), p.huCards.end());
    result.endGameChairVec = p.endGameChairVec;
    result.huType.assign(p.huType.begin(), p.huType.end());
    result.totalResult.assign(p.totalResult.begin(), p.totalResult.end());
    result.zimoCount.assign(p.zimoCount.begin(), p.zimoCount.end());
    result.anGangCount.assign(p.anGangCount.begin(), p.anGangCount.end());
    result.mingGangCount.assign(p.mingGangCount.begin(), p.mingGangCount.end());
    result.dianPaoCount.assign(p.dianPaoCount.begin(), p.dianPaoCount.end());
    result.jiePaoCount.assign(p.jiePaoCount.begin(), p.jiePaoCount.end());
    result.card = p.card;
    // Here the hands and melds of all four seats are replaced by the packet's lists, the own hand
    // included.
    for (int c = 0; c < 4; ++c) {
        _handCards[c] = p.handCards[c];
        _pitchDatas[c] = p.pitchDatas[c];
        _totalScore[c] = p.totalResult[c];
    }
    // The scene is still the playing one while the handler runs, so its requests are not refused
    // as free. The result is moved into the event and must not be used afterwards.
    if (!raiseGameEvent(GAME_EVENT_GAME_END, GameEventArgs().addInt(p.reason).addResult(std::move(result))))
        return;  // the game was left from the result's handler
    SetGameScene(GameShare::GAME_SCENE_FREE);
}

// ---- scene packet --------------------------------------------------------------

void GameClient::HandleFrameGameSceneOpcode(const native::ServerPacket& packet) {
    // The scene known to the frame selects how the packet is decoded, so it must be right before
    // the packet is read.
    const auto scene = GamePacketCodec::decodeScene(GetGameScene(), packet);
    if (!scene) return;  // refused and logged by the codec
    // Only a packet that decoded may wipe the state; a refused one leaves the table as it was.
    Reset();
    // Needed before applyScenePlaying, which stores the own hand through ownHand and would skip it
    // without a chair.
    _myChairId = GetMyChairId();
    if (const auto* free = std::get_if<SceneFreePacket>(&*scene)) {
        applySceneHead(free->head);
        _gamePlayer = free->gamePlayer;
        return;
    }
    // Whatever is not the free scene must be the playing one, otherwise std::get throws.
    const auto& playing = std::get<ScenePlayingPacket>(*scene);
    applySceneHead(playing.head);
    applyScenePlaying(playing);
}

// Takes over the table's rules, which later hand starts rely on. It must follow Reset, which
// zeroes _emptyBoxLifeTime.
void GameClient::applySceneHead(const SceneHead& h) {
    _baseScore = h.baseScore;
    _readyTime = h.readyTime;
    _outCardTime = h.outCardTime;
    _actionTime = h.actionTime;
    _playWithBaiDa = h.playWithBaiDa;
    _canEatCard = h.canEatCard;
    _canDianPao = h.canDianPao;
    _playWithZi = h.playWithZi;
    _baoTing = h.baoTing;
    _forceHu = h.forceHu;
    _yiPaoDuoXiang = h.yiPaoDuoXiang;
    _canQiangGangHu = h.canQiangGangHu;
    _queYiMen = h.queYiMen;
    _canTingAfterGang = h.canTingAfterGang;
    _gangKai = h.gangKai;
    _dianGangBaoPei = h.dianGangBaoPei;
    _bigHu = h.bigHu;
    _7DuiHu = h.play7DuiHu;
    _boxMode = h.boxMode;
    _emptyBoxLifeTime = h.emptyBoxLifeTime;
    _dianPaoJiaFan = h.dianPaoJiaFan;
    _payRule = h.payRule;
    _playWithGuoShouHu = h.playWithGuoShouHu;
    _playWithGuoShouPeng = h.playWithGuoShouPeng;
    _playWithBuHuXiaoHu = h.playWithBuHuXiaoHu;
    _playWithAnGangFanKai = h.playWithAnGangFanKai;
    _playWithHunYiSe = h.playWithHunYiSe;
    _playWithHaiDiLao = h.playWithHaiDiLao;
    _totalScore = h.totalScore;
    GameLogic& logic = GameLogic::getInstance();
    logic.SetPlayWithZi(_playWithZi);
    logic.SetPlay7DuiHu(_7DuiHu);
    // The scene head has no switch for this hand type, so it is turned on for every table.
    logic.SetPlay13YaoHu(true);
}

// Restores a hand in progress, for instance after a reconnect. No event is raised here, and
// _maskAction keeps the zero from Reset.
void GameClient::applyScenePlaying(const ScenePlayingPacket& p) {
    _dice = p.dice;
    _baiDaCardList = p.baiDaCards;
    GameLogic::getInstance().SetBaiDaCardList(_baiDaCardList);
    _bankerChairId = p.bankerChairId;
    _curChairId = p.curChairId;
    _lastOutCard = p.lastOutCard;
    _lastCatchCard = p.lastCatchCard;
    _qiangGangHuCard = p.qiangGangHuCard;
    _leftCardCount = p.leftCardCount;
    _catchStartCount = p.catchStartCount;
    _catchEndCount = p.catchEndCount;
    // Requests send positions in this list, so sorting it here would change what a position means.
    if (CardList* hand = ownHand()) *hand = p.handCards;  // kept in the order received
    _chaTingCards = p.chaTingCards;
    _tingAfterGangCards = p.tingAfterGangCards;
    for (int c = 0; c < 4; ++c) {
        _outCards[c] = p.outCards[c];
        _tuoGuan[c] = p.tuoGuan[c];
        _ting[c] = p.ting[c];
        _handCardsCount[c] = p.handCardsCount[c];
        _pitchDatas[c] = p.pitchDatas[c];
        _outCardTimes[c] = p.outCardTimes[c];
        _mask9ZiXi[c] = p.mask9ZiXi[c];
    }
    _isWaitOutCard = p.isWaitOutCard;
    _leftTime = p.leftTime;
    _chiPengAfterOutCard = p.chiPengAfterOutCard;
    _guoShouHu = p.guoShouHu;
    _guoShouPengCards = p.guoShouPengCards;
    _lastOutCardChairId = p.lastOutCardChairId;
    _isMyGangKai = p.isMyGangKai;
    _baiDaCardValue = p.baiDaCardValue;
    _gamePlayer = p.gamePlayer;
}

// ---- requests ------------------------------------------------------------------

int GameClient::FindCard2Index(const CardList& list, std::uint8_t tile) {
    // Positions count from one and 100 means not found, so callers subtract one before sending. In
    // 0x11 0x15 0x15 the tile 0x15 gives 2 and is sent as 1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == tile) return static_cast<int>(i) + 1;
    return 100;
}

bool GameClient::refuseWhenFree() const { return GetGameScene() == GameShare::GAME_SCENE_FREE; }

bool GameClient::SendOutCard(std::uint8_t tile, bool ting) {
    if (refuseWhenFree() || _myChairId >= 4 || _curChairId != _myChairId) return false;
    // After ting only the tile just drawn may go. The test compares the code, not the position, so
    // an equal tile elsewhere in the hand passes too.
    if (_ting[_myChairId] && tile != _lastCatchCard) return false;
    const int index = FindCard2Index(_handCards[_myChairId], tile);
    if (index == 100) {
        log("discard of tile " + std::to_string(tile) + " refused: not in the hand");
        return false;
    }
    // The hand is not touched here; the tile leaves it in onOutCard when the server reports the
    // discard.
    return SendGamePacket(GamePacketCodec::encode(
        ClientMessage(OutCardRequest{static_cast<std::uint8_t>(index - 1), ting})));
}

bool GameClient::SendAction(std::uint8_t action, const CardList& tiles, std::uint8_t eatType) {
    if (refuseWhenFree()) return false;
    const bool ownTurn = _myChairId < 4 && _curChairId == _myChairId;
    // A tile open to robbing takes precedence over the last discard.
    const std::uint8_t claimTile = _qiangGangHuCard != Card::MJCARD_NULL ? _qiangGangHuCard : _lastOutCard;
    // Choosing something else while a win or pong is offered counts as passing it. This is noted
    // before the tiles are looked up, so it stays even if the claim is refused below.
    if (!ownTurn) {
        if (_playWithGuoShouHu && (_maskAction & GameShare::ACTION_MASK_HU) && action != GameLogic::Action_Hu)
            _guoShouHu = true;
        // A tile open to robbing is no pong offer, so it is not noted, and each passed tile is
        // listed once.
        if (_playWithGuoShouPeng && (_maskAction & GameShare::ACTION_MASK_PENG) &&
            action != GameLogic::Action_Peng && _qiangGangHuCard == Card::MJCARD_NULL &&
            !GameLogic::CheckCardExit(_guoShouPengCards, _lastOutCard))
            _guoShouPengCards.push_back(_lastOutCard);
    }
    // A copy, because the claimed tile is added and used slots are blanked below.
    CardList hand = _myChairId < 4 ? _handCards[_myChairId] : CardList{};
    // The claimed tile goes behind the hand, so with 13 tiles held its position is 13. In the own
    // turn there is no claimed tile, and a baiDa tile is not added.
    if (!ownTurn && claimTile != Card::MJCARD_NULL && !GameLogic::getInstance().IsBaiDaCard(claimTile)) {
        const bool robbed = action == GameLogic::Action_Hu && _qiangGangHuCard != Card::MJCARD_NULL;
        hand.push_back(robbed ? _qiangGangHuCard : _lastOutCard);
    }
    ActionRequest request;
    request.action = action;
    request.eatType = eatType;
    // With 0x15 0x15 0x21 in the hand and 0x15 discarded, the list is 0x15 0x15 0x21 0x15, and a
    // pong naming 0x15 three times sends positions 0, 1 and 3. Without tiles the request carries
    // the action alone.
    for (std::uint8_t t : tiles) {
        const int index = FindCard2Index(hand, t);
        if (index == 100) {  // a partial claim would be a different claim: send none
            log("claim " + std::to_string(action) + " refused: tile " + std::to_string(t) + " is not in the hand");
            return false;
        }
        hand[index - 1] = Card::MJCARD_NULL;  // a repeated tile takes the next copy
        request.positions.push_back(static_cast<std::uint8_t>(index - 1));
    }
    return SendGamePacket(GamePacketCodec::encode(ClientMessage(request)));
}

bool GameClient::SendTuoGuan(bool on) {
    if (refuseWhenFree()) return false;
    // _tuoGuan changes only when the server's packet reaches onTuoGuan, not here.
    return SendGamePacket(GamePacketCodec::encode(ClientMessage(TuoGuanRequest{on})));
}

bool GameClient::SendShortMsg(std::uint8_t msgId) {
    if (refuseWhenFree()) return false;
    return SendGamePacket(GamePacketCodec::encode(ClientMessage(ShortMsgRequest{msgId})));
}

bool GameClient::SendChaTing() {
    // The chair test must precede the _ting lookup, which it keeps within the four seats. The
    // answer arrives through onChaTing.
    if (refuseWhenFree() || !_baoTing || _myChairId >= 4 || !_ting[_myChairId]) return false;
    return SendGamePacket(GamePacketCodec::encode(ClientMessage(ChaTingRequest{})));
}

// Not tied to the scene, unlike the requests above, so it also goes out at a free table.
void GameClient::sendInit() {
    SendFrameInit(false, GamePacketCodec::encode(ClientMessage(InitRequest{GameShare::MOBILE_PROTO_GAME_VER_0})));
}

// ---- per-seat getters ---------------------------------------------------------

const CardList& GameClient::GetHandCards(std::size_t chair) const { return chair < 4 ? _handCards[chair] : kNoCards; }
// The reference shows the live row, which later packets change; copy it to keep a snapshot. As the
// chair is unsigned, a -1 becomes a huge number and gets the empty list.
const CardList& GameClient::GetOutCards(std::size_t chair) const { return chair < 4 ? _outCards[chair] : kNoCards; }
const std::vector<MeldRecord>& GameClient::GetPitchCards(std::size_t chair) const {
    return chair < 4 ? _pitchDatas[chair] : kNoMelds;
}
// An unknown chair reads as zero tiles, which a caller cannot tell from an empty hand.
int GameClient::GetHandCardCount(std::size_t chair) const { return chair < 4 ? _handCardsCount[chair] : 0; }
int GameClient::GetOutCardTimes(std::size_t chair) const { return chair < 4 ? _outCardTimes[chair] : 0; }
bool GameClient::GetTing(std::size_t chair) const { return chair < 4 && _ting[chair]; }
bool GameClient::GetTuoGuan(std::size_t chair) const { return chair < 4 && _tuoGuan[chair]; }
bool GameClient::GetMask9ZiXi(std::size_t chair) const { return chair < 4 && _mask9ZiXi[chair]; }

}  // namespace lomj

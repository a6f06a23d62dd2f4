#pragma once
// The game's protocol client and its model of the table, seen from the
// player's own seat. It is the native game frame of the running game: it
// decodes every server packet into the table state (seats, the own hand in
// the order the server uses for hand positions, melds, discards, the wall,
// wild tiles, the room's rules), raises its numbered game events for the
// controller, and builds the player's requests.
//
// Packets from outside are checked before anything changes: a packet the
// codec refuses, a chair beyond the table's player count, or a claim that
// names no tile leaves the state as it was, with a log line.
//
// The claim mask and the ready-hand lists are computed by the extension
// (GameClientEx) through the virtual hooks below; here they answer nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameEventArgs.h"
#include "lomj/models/core/GamePacket.h"
#include "lomj/models/core/GameResult.h"
#include "lomj/models/core/MeldRecord.h"
#include "native/GameFrame.h"

namespace lomj {

class GameClient : public native::GameFrame {
public:
    enum GameEventId {
        GAME_EVENT_GAME_START = 1,
        GAME_EVENT_SEND_ONE_CARD = 2,
        GAME_EVENT_OUT_CARD = 3,
        GAME_EVENT_ACTION = 4,
        GAME_EVENT_TING = 5,
        GAME_EVENT_TUOGUAN = 6,
        GAME_EVENT_CHATING = 7,
        GAME_EVENT_SHORT_MSG = 8,
        GAME_EVENT_GAME_END = 9,
        GAME_EVENT_JIU_ZI_XI = 10,
    };
    using GameEventHandler = std::function<void(const GameEventArgs&)>;

    explicit GameClient(std::shared_ptr<native::GameFrameTransport> transport);
    ~GameClient() override;

    // One handler per event id: a second registration replaces the first,
    // an empty handler removes it.
    void registerGameEventHandler(int id, GameEventHandler handler);

    // Sets every per-hand field back to its start value.
    void Reset();

    // Frame event handlers (bound at construction).
    void HandleGameOpcode(const native::ServerPacket& packet);
    void HandleFrameGameSceneOpcode(const native::ServerPacket& packet);

    // ---- requests; each returns false when refused (nothing is sent) ----
    bool SendOutCard(std::uint8_t tile, bool ting);
    bool SendAction(std::uint8_t action, const CardList& tiles, std::uint8_t eatType);
    bool SendTuoGuan(bool on);
    bool SendShortMsg(std::uint8_t msgId);
    bool SendChaTing();
    void sendInit();
    // First position of the tile in the list, counted from 1; 100 if absent.
    static int FindCard2Index(const CardList& list, std::uint8_t tile);

    // ---- per-seat getters (empty, 0 or false for a chair of 4 or more) ----
    const CardList& GetHandCards(std::size_t chair) const;
    const CardList& GetOutCards(std::size_t chair) const;
    const std::vector<MeldRecord>& GetPitchCards(std::size_t chair) const;
    int GetHandCardCount(std::size_t chair) const;
    int GetOutCardTimes(std::size_t chair) const;
    bool GetTing(std::size_t chair) const;
    bool GetTuoGuan(std::size_t chair) const;
    bool GetMask9ZiXi(std::size_t chair) const;

    // ---- rule switches ----
    bool GetPlayWithBaiDaCard() const { return _playWithBaiDa; }
    bool GetCanEatCard() const { return _canEatCard; }
    bool GetCanDianPao() const { return _canDianPao; }
    bool GetPlayWithZi() const { return _playWithZi; }
    bool GetBaoTing() const { return _baoTing; }
    bool GetForceHu() const { return _forceHu; }
    bool GetYiPaoDuoXiang() const { return _yiPaoDuoXiang; }
    bool GetCanQiangGangHu() const { return _canQiangGangHu; }
    bool GetQueYiMen() const { return _queYiMen; }
    bool GetCanTingAfterGang() const { return _canTingAfterGang; }
    bool GetGangKai() const { return _gangKai; }
    bool GetDianGangBaoPei() const { return _dianGangBaoPei; }
    bool GetBigHu() const { return _bigHu; }
    bool Get7DuiHu() const { return _7DuiHu; }
    bool GetBoxMode() const { return _boxMode; }
    bool GetDianPaoJiaFan() const { return _dianPaoJiaFan; }
    bool GetBuHuXiaoHu() const { return _playWithBuHuXiaoHu; }
    bool GetAnGangFanKai() const { return _playWithAnGangFanKai; }
    bool GetHunYiSe() const { return _playWithHunYiSe; }
    bool GetHaiDiLao() const { return _playWithHaiDiLao; }
    bool GetGuoShouHuRule() const { return _playWithGuoShouHu; }
    bool GetGuoShouPengRule() const { return _playWithGuoShouPeng; }

    // ---- table values ----
    std::uint32_t GetBaseScore() const { return _baseScore; }
    int GetReadyTime() const { return _readyTime; }
    int GetOutCardTime() const { return _outCardTime; }
    int GetActionTime() const { return _actionTime; }
    std::uint32_t GetEmptyBoxLifeTime() const { return _emptyBoxLifeTime; }
    // Unset until the first scene packet.
    std::optional<std::uint32_t> GetPayRule() const { return _payRule; }
    int GetGamePlayer() const { return _gamePlayer; }
    const std::array<std::uint8_t, 2>& GetDice() const { return _dice; }
    bool GetWaitOutCard() const { return _isWaitOutCard; }
    std::uint16_t GetBankerChairId() const { return _bankerChairId; }
    std::uint16_t GetCurChairId() const { return _curChairId; }
    std::uint8_t GetLastOutCard() const { return _lastOutCard; }
    std::uint8_t GetLastCatchCard() const { return _lastCatchCard; }
    std::uint8_t GetQiangGangHuCard() const { return _qiangGangHuCard; }
    const CardList& GetBaiDaCardList() const { return _baiDaCardList; }
    std::uint8_t GetBaiDaCardValue() const { return _baiDaCardValue; }
    int GetCatchStartCount() const { return _catchStartCount; }
    int GetCatchEndCount() const { return _catchEndCount; }
    int GetLeftCardCount() const { return _leftCardCount; }
    int GetLeftTime() const { return _leftTime; }
    const CardList& GetChaTingCards() const { return _chaTingCards; }
    const CardList& GetTingAfterGangCards() const { return _tingAfterGangCards; }
    bool GetChiPengAfterOutCard() const { return _chiPengAfterOutCard; }
    const CardList& GetDesertCards() const { return _desertCards; }
    const std::vector<CardList>& GetWillGetCards() const { return _willGetCards; }
    std::uint16_t GetLastOutCardChairId() const { return _lastOutCardChairId; }
    bool GetIsGangKai() const { return _isMyGangKai; }
    std::uint8_t GetMaskAction() const { return _maskAction; }
    bool GetGuoShouHu() const { return _guoShouHu; }
    const CardList& GetGuoShouPengCards() const { return _guoShouPengCards; }
    std::int32_t GetTotalScore(std::size_t chair) const { return chair < 4 ? _totalScore[chair] : 0; }

protected:
    // Claim mask after a draw (selfDraw) or on the claim tile; 0 here.
    virtual std::uint8_t CheckAction(bool selfDraw);
    // Refill _chaTingCards after the own ready declaration; nothing here.
    virtual void CheckCanHuCards();
    // Refill _tingAfterGangCards; nothing here.
    virtual void CheckTingAfterCanGangCards();

    // Calls the event's handler, if any; false when the handler destroyed
    // this client, so the caller must not touch it any more.
    bool raiseGameEvent(int id, const GameEventArgs& args);
    bool isOwnChair(std::uint16_t chair) const { return chair < 4 && chair == _myChairId; }
    bool chairAtTable(std::uint16_t chair) const { return chair < _gamePlayer && chair < 4; }
    CardList* ownHand();

    // ---- table state (names as the game's views and extensions know them) ----
    std::uint16_t _myChairId = 65535;
    std::uint32_t _baseScore = 1;
    int _readyTime = 30, _outCardTime = 30, _actionTime = 10;
    bool _playWithBaiDa = false, _canEatCard = false, _canDianPao = false, _playWithZi = false,
         _baoTing = false, _forceHu = false, _yiPaoDuoXiang = false, _canQiangGangHu = false,
         _queYiMen = false, _canTingAfterGang = false, _gangKai = false, _dianGangBaoPei = false,
         _bigHu = false, _7DuiHu = false, _boxMode = false, _dianPaoJiaFan = false,
         _playWithGuoShouHu = false, _playWithGuoShouPeng = false, _playWithBuHuXiaoHu = false,
         _playWithAnGangFanKai = false, _playWithHunYiSe = false, _playWithHaiDiLao = false;
    std::optional<std::uint32_t> _payRule;
    std::uint32_t _emptyBoxLifeTime = 0;
    int _gamePlayer = 4;
    std::array<std::int32_t, 4> _totalScore{};
    bool _isWaitOutCard = false;
    std::array<std::uint8_t, 2> _dice{};
    std::uint16_t _bankerChairId = 65535;
    std::uint16_t _curChairId = 65535;
    std::uint8_t _lastOutCard = 0;
    std::uint8_t _lastCatchCard = 0;
    std::uint8_t _qiangGangHuCard = 0;
    CardList _baiDaCardList;
    std::uint8_t _baiDaCardValue = 0;
    int _leftCardCount = 0;
    int _catchStartCount = 0, _catchEndCount = 0;
    std::array<CardList, 4> _handCards;
    std::array<int, 4> _handCardsCount{};
    std::array<CardList, 4> _outCards;
    std::array<std::vector<MeldRecord>, 4> _pitchDatas;
    std::array<bool, 4> _ting{};
    std::array<bool, 4> _tuoGuan{};
    std::array<int, 4> _outCardTimes{};
    std::array<bool, 4> _mask9ZiXi{};
    CardList _chaTingCards;
    CardList _tingAfterGangCards;
    CardList _canTingAfterBuGang;
    CardList _desertCards;
    std::vector<CardList> _willGetCards;
    bool _guoShouHu = false;
    CardList _guoShouPengCards;
    bool _chiPengAfterOutCard = false;
    bool _isMyGangKai = false;
    std::uint8_t _maskAction = 0;
    int _leftTime = 0;
    std::uint16_t _lastOutCardChairId = 65535;
    std::map<int, GameEventHandler> _sigGameEvent;
    std::shared_ptr<int> _life = std::make_shared<int>(0);

private:
    void onGameStart(const GameStartPacket& p);
    void onSendOneCard(const SendOneCardPacket& p);
    void onOutCard(const OutCardPacket& p);
    void onAction(const ActionPacket& p);
    void onTuoGuan(const TuoGuanPacket& p);
    void onShortMsg(const ShortMsgPacket& p);
    void onTing(const TingPacket& p);
    void onChaTing(const ChaTingPacket& p);
    void onGameEnd(const GameEndPacket& p);
    void onJiuZiXi(const JiuZiXiPacket& p);
    void applySceneHead(const SceneHead& h);
    void applyScenePlaying(const ScenePlayingPacket& p);
    // Refuses (with a log line) a packet naming a chair beyond the table.
    bool seated(std::uint16_t chair, std::uint16_t subOpcode) const;
    bool refuseWhenFree() const;
    void sortOwnHand();
};

}  // namespace lomj

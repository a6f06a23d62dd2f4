/*
 * Gives the game code and the codec a common set of values, grouped into three variants: client
 * requests, server packets and scene packets. For the first two groups the type held by the
 * variant decides the sub-opcode. The two scene records share one sub-opcode and are told apart by
 * a scene state that is passed beside the packet. The records check nothing themselves: ranges and
 * list limits are tested only when the codec reads a body. A member added here does not travel
 * until the codec's fields function names it too.
 */
#pragma once
// The game's packets as plain records, one per sub-opcode and direction,
// with their fields in wire order. GamePacketCodec turns them into packet
// bodies and back; the client and the local table service share both.
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/MeldRecord.h"

namespace lomj {

using TileList = CardList;
// One entry per chair, indexed by chair id. The length is fixed, so the codec writes all four
// entries with no count in front, even when gamePlayer is below 4.
template <typename T>
using SeatArray = std::array<T, 4>;

// ---- client to server -------------------------------------------------

struct OutCardRequest {  // SUB_C_OUT_CARD
    // Any byte value passes the codec, so the receiver has to test it against the hand before
    // using it as an index.
    std::uint8_t position = 0;
    bool ting = false;
    // Compares member by member, as in the other records, so a record that was encoded and decoded
    // again can be checked against the original with one ==.
    bool operator==(const OutCardRequest&) const = default;
};

struct ActionRequest {  // SUB_C_ACTION
    // Holds a GameLogic::_actionType value as a plain byte; decoding accepts 0 to 6.
    std::uint8_t action = 0;
    // Decoded as raw bytes with only their number limited; unlike a TileList, the values are not
    // tested as tile codes.
    std::vector<std::uint8_t> positions;
    std::uint8_t eatType = 0;
    bool operator==(const ActionRequest&) const = default;
};

struct TuoGuanRequest {  // SUB_C_TUO_GUAN
    bool on = false;
    bool operator==(const TuoGuanRequest&) const = default;
};

struct ShortMsgRequest {  // SUB_C_SHORT_MSG
    std::uint8_t msgId = 0;
    bool operator==(const ShortMsgRequest&) const = default;
};

// The body is empty, so a single byte in it is enough for the packet to be refused as too long.
struct ChaTingRequest {  // SUB_C_CHA_TING, no fields
    bool operator==(const ChaTingRequest&) const = default;
};

struct InitRequest {  // init request (1000)
    // The codec passes any version through; comparing it is left to the receiver.
    std::uint8_t protocolVersion = 1;
    bool operator==(const InitRequest&) const = default;
};

using ClientMessage = std::variant<OutCardRequest, ActionRequest, TuoGuanRequest, ShortMsgRequest,
                                   ChaTingRequest, InitRequest>;

// ---- server to client -------------------------------------------------

struct GameStartPacket {  // SUB_S_GAME_START
    std::array<std::uint8_t, 2> dice{};
    // Must name a real chair here, whereas ScenePlayingPacket also accepts "no chair" for its
    // banker.
    std::uint16_t bankerChairId = 0;
    TileList baiDaCards;
    TileList handCards;
    std::uint8_t baiDaCardValue = 0;
    bool operator==(const GameStartPacket&) const = default;
};

struct OutCardPacket {  // SUB_S_OUT_CARD
    std::uint16_t chairId = 0;
    // Has to be set before sending: the default 0 means "no tile" and is not accepted for a
    // discard when the body is read.
    std::uint8_t card = 0;
    bool actionFlag = false;
    bool operator==(const OutCardPacket&) const = default;
};

struct ActionPacket {  // SUB_S_ACTION
    std::uint16_t chairId = 0;
    std::uint8_t action = 0;
    std::uint8_t eatType = 0;
    TileList cards;
    // Must stay in the record although nothing uses it: without these bytes the body would no
    // longer match the field order, and the reader would find it too short or too long.
    std::uint16_t unused16 = 0;  // read and not used
    std::uint8_t unused8 = 0;    // read and not used
    bool operator==(const ActionPacket&) const = default;
};

struct TuoGuanPacket {  // SUB_S_TUO_GUAN
    std::uint16_t chairId = 0;
    bool on = false;
    bool operator==(const TuoGuanPacket&) const = default;
};

struct ShortMsgPacket {  // SUB_S_SHORT_MSG
    std::uint16_t chairId = 0;
    std::uint8_t msgId = 0;
    bool operator==(const ShortMsgPacket&) const = default;
};

struct TingPacket {  // SUB_S_TING
    std::uint16_t chairId = 0;
    bool operator==(const TingPacket&) const = default;
};

struct ChaTingPacket {  // SUB_S_CHA_TING
    TileList cards;
    bool operator==(const ChaTingPacket&) const = default;
};

struct GameEndPacket {  // SUB_S_GAME_END
    std::uint8_t reason = 0;
    // 65535 means no chair, for a hand that ends without one to name.
    std::uint16_t chairId = 65535;
    // Signed, as are jiuZiXiScore and totalResult, so that a loss can be carried as a negative
    // number.
    SeatArray<std::int32_t> score{};
    SeatArray<std::int32_t> jiuZiXiScore{};
    SeatArray<TileList> handCards;
    SeatArray<TileList> huCards;
    std::vector<std::uint16_t> endGameChairVec;
    SeatArray<std::vector<MeldRecord>> pitchDatas;
    SeatArray<std::uint32_t> huType{};
    SeatArray<std::int32_t> totalResult{};
    SeatArray<std::uint8_t> zimoCount{};
    SeatArray<std::uint8_t> anGangCount{};
    SeatArray<std::uint8_t> mingGangCount{};
    SeatArray<std::uint8_t> dianPaoCount{};
    SeatArray<std::uint8_t> jiePaoCount{};
    std::uint8_t card = 0;
    bool operator==(const GameEndPacket&) const = default;
};

struct SendOneCardPacket {  // SUB_S_SEND_ONE_CARD
    std::uint16_t chairId = 0;
    // May be 0 when the receiver is not shown the tile, so test for 0 before treating it as a
    // code.
    std::uint8_t card = 0;
    bool fromHead = true;
    bool operator==(const SendOneCardPacket&) const = default;
};

struct JiuZiXiPacket {  // SUB_S_JIU_ZI_XI
    std::uint16_t chairId = 0;
    bool operator==(const JiuZiXiPacket&) const = default;
};

// The head both forms of the scene packet start with: times, base score and
// the room's rule switches, then the running totals.
struct SceneHead {
    std::uint32_t baseScore = 1;
    std::uint16_t readyTime = 30;
    std::uint16_t outCardTime = 30;
    std::uint16_t actionTime = 10;
    bool playWithBaiDa = false;
    bool canEatCard = false;
    bool canDianPao = false;
    bool playWithZi = false;
    bool baoTing = false;
    bool forceHu = false;
    bool yiPaoDuoXiang = false;
    bool canQiangGangHu = false;
    bool queYiMen = false;
    bool canTingAfterGang = false;
    bool gangKai = false;
    bool dianGangBaoPei = false;
    bool bigHu = false;
    bool play7DuiHu = false;
    bool boxMode = false;
    std::uint32_t emptyBoxLifeTime = 0;
    bool dianPaoJiaFan = false;
    std::uint32_t payRule = 0;
    bool playWithGuoShouHu = false;
    bool playWithGuoShouPeng = false;
    bool playWithBuHuXiaoHu = false;
    bool playWithAnGangFanKai = false;
    bool playWithHunYiSe = false;
    bool playWithHaiDiLao = false;
    SeatArray<std::int32_t> totalScore{};
    bool operator==(const SceneHead&) const = default;
};

struct SceneFreePacket {  // scene packet while the table is free
    SceneHead head;
    std::uint16_t gamePlayer = 4;
    bool operator==(const SceneFreePacket&) const = default;
};

struct ScenePlayingPacket {  // scene packet while a hand is running
    // The same head as in SceneFreePacket, first in both, so the room's settings are read in one
    // way whatever the table's state.
    SceneHead head;
    std::array<std::uint8_t, 2> dice{};
    TileList baiDaCards;
    std::uint16_t bankerChairId = 65535;
    std::uint16_t curChairId = 65535;
    // This tile and the two after it may be 0 for "none".
    std::uint8_t lastOutCard = 0;
    std::uint8_t lastCatchCard = 0;
    std::uint8_t qiangGangHuCard = 0;
    std::uint16_t leftCardCount = 0;
    std::uint16_t catchStartCount = 0;
    std::uint16_t catchEndCount = 0;
    TileList handCards;
    TileList chaTingCards;
    TileList tingAfterGangCards;
    SeatArray<TileList> outCards;
    // std::array<bool, 4> holds real bool objects, which the codec needs because it binds each
    // entry to a bool reference; a std::vector<bool> would not allow that.
    SeatArray<bool> tuoGuan{};
    SeatArray<bool> ting{};
    // Only the number of tiles for each chair; the tiles themselves travel in handCards, which is
    // a single list.
    SeatArray<std::uint16_t> handCardsCount{};
    SeatArray<std::vector<MeldRecord>> pitchDatas;
    bool isWaitOutCard = false;
    std::uint16_t leftTime = 0;
    bool chiPengAfterOutCard = false;
    bool guoShouHu = false;
    TileList guoShouPengCards;
    std::uint16_t lastOutCardChairId = 65535;
    SeatArray<std::uint16_t> outCardTimes{};
    bool isMyGangKai = false;
    std::uint8_t baiDaCardValue = 0;
    SeatArray<bool> mask9ZiXi{};
    std::uint16_t gamePlayer = 4;
    bool operator==(const ScenePlayingPacket&) const = default;
};

using ServerMessage = std::variant<GameStartPacket, OutCardPacket, ActionPacket, TuoGuanPacket,
                                   ShortMsgPacket, TingPacket, ChaTingPacket, GameEndPacket,
                                   SendOneCardPacket, JiuZiXiPacket>;
using SceneMessage = std::variant<SceneFreePacket, ScenePlayingPacket>;

}  // namespace lomj

/*
 * Turns packet records into bodies and back from one description of the field order, so that the
 * two directions cannot drift apart. The function fields names each member in wire order and calls
 * a Writer or a Reader, which offer the same method names; the Writer just writes, while the
 * Reader also checks tiles, chairs, ranges and counts. Encoding visits the variant, takes the
 * sub-opcode from the type and fills a new packet. Decoding searches the variant for the type with
 * the packet's sub-opcode, reads the whole body, and gives a value only if the Reader's verdict is
 * empty. Scene packets skip that search, because the caller's scene state selects the record.
 */
#include "lomj/models/core/GamePacketCodec.h"

#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameLogic.h"
#include "lomj/models/core/GameOpcode.h"
#include "lomj/models/core/GameShare.h"
#include "native/ByteArchive.h"

namespace lomj {
namespace {

// The limits rely on the numeric order of GameLogic's enums: actions run from 0 to 6, runs from 0
// to 3 and melds from 1 to 5. A kind added after the present last one is refused on reading until
// its limit is moved.
constexpr std::uint8_t kMaxActionKind = GameLogic::Action_Hu;
constexpr std::uint8_t kMaxEatType = GameLogic::ET_RIGHT;
constexpr std::uint8_t kMinPitchType = GameLogic::Action_Chi;  // a meld is never a pass or a win
constexpr std::uint8_t kMaxPitchType = GameLogic::Action_AnGang;
// Reading and writing pass the same encoding to the archive. The packets here carry numbers and
// lists of numbers, no text.
constexpr auto kEncoding = native::ByteArchive::ENCODE_GB2312;

// Writes fields in order; the field functions below drive it.
class Writer {
public:
    // Keeps a reference, so the archive must outlive the writer; writeBody holds both as locals in
    // that order.
    explicit Writer(native::ByteArchive& ar) : ar_(ar) {}
    void u8(const std::uint8_t& v) { ar_.WriteUInt8(v); }
    void u16(const std::uint16_t& v) { ar_.WriteUInt16(v); }
    void u32(const std::uint32_t& v) { ar_.WriteUInt32(v); }
    void s32(const std::int32_t& v) { ar_.WriteInt32(v); }
    void boolean(const bool& v) { ar_.WriteBoolean(v); }
    // This and the methods down to pitchType write a plain number. They have separate names
    // because fields calls them for both directions, and the Reader attaches a different check to
    // each name.
    void tileOrNull(const std::uint8_t& v) { u8(v); }
    void tile(const std::uint8_t& v) { u8(v); }
    void chair(const std::uint16_t& v) { u16(v); }
    void chairOrNone(const std::uint16_t& v) { u16(v); }
    void players(const std::uint16_t& v) { u16(v); }
    // A template so that the member may be a plain byte, as in ActionRequest, or an enum; either
    // way one byte is written.
    template <typename E>
    void action(const E& v) { u8(static_cast<std::uint8_t>(v)); }
    template <typename E>
    void eatType(const E& v) { u8(static_cast<std::uint8_t>(v)); }
    template <typename E>
    void pitchType(const E& v) { u8(static_cast<std::uint8_t>(v)); }
    // The limit is accepted to match the Reader's signature and is not applied. A list longer than
    // the limit is still written, and the receiving Reader then refuses the packet.
    void tiles(const TileList& list, std::size_t) { bytes(list); }
    void bytes(const std::vector<std::uint8_t>& list, std::size_t = 0) {
        // Every list starts with a 16-bit count and then its entries, which is the form that
        // Reader::count expects.
        ar_.WriteUInt16(static_cast<std::uint16_t>(list.size()));
        for (auto v : list) ar_.WriteUInt8(v);
    }
    void chairs(const std::vector<std::uint16_t>& list, std::size_t) {
        ar_.WriteUInt16(static_cast<std::uint16_t>(list.size()));
        for (auto v : list) ar_.WriteUInt16(v);
    }
    // The caller passes the function that handles one meld, so this class and the Reader deal only
    // with the count and the loop, and the order of a meld's fields stays in meldFields.
    template <typename Fn>
    void melds(const std::vector<MeldRecord>& list, Fn meld) {
        ar_.WriteUInt16(static_cast<std::uint16_t>(list.size()));
        for (const auto& m : list) meld(*this, m);
    }

private:
    native::ByteArchive& ar_;
};

// Reads fields in order and checks each; the first problem is kept.
class Reader {
public:
    explicit Reader(native::ByteArchive& ar) : ar_(ar) {}

    void u8(std::uint8_t& v) { v = ar_.ReadUInt8(); }
    void u16(std::uint16_t& v) { v = ar_.ReadUInt16(); }
    void u32(std::uint32_t& v) { v = ar_.ReadUInt32(); }
    void s32(std::int32_t& v) { v = ar_.ReadInt32(); }
    void boolean(bool& v) { v = ar_.ReadBoolean(); }

    // Accepts 0 for "no tile" as well as a real code; tile below does not.
    void tileOrNull(std::uint8_t& v) {
        u8(v);
        if (v != 0 && !GamePacketCodec::isTile(v)) refuse("byte " + std::to_string(v) + " is not a tile");
    }
    void tile(std::uint8_t& v) {
        u8(v);
        if (!GamePacketCodec::isTile(v)) refuse("byte " + std::to_string(v) + " is not a tile");
    }
    void chair(std::uint16_t& v) {
        u16(v);
        if (v >= GameShare::GAME_PLAYER) refuse("chair " + std::to_string(v) + " outside the table");
    }
    void chairOrNone(std::uint16_t& v) {
        u16(v);
        // INVALID_CHAIR_ID lies outside the table and needs its own exception, since the range
        // test alone would refuse it.
        if (v >= GameShare::GAME_PLAYER && v != GameShare::INVALID_CHAIR_ID)
            refuse("chair " + std::to_string(v) + " outside the table");
    }
    template <typename E>
    void action(E& v) { ranged(v, 0, kMaxActionKind, "action kind"); }
    void players(std::uint16_t& v) {
        u16(v);
        // 0 is refused too: a table has at least one player.
        if (v < 1 || v > GameShare::GAME_PLAYER) refuse("player count " + std::to_string(v) + " beyond the table");
    }
    template <typename E>
    void eatType(E& v) { ranged(v, 0, kMaxEatType, "eat type"); }
    template <typename E>
    void pitchType(E& v) { ranged(v, kMinPitchType, kMaxPitchType, "meld kind"); }

    // Clears the list first, so the result holds only what this packet carries. A bad tile is
    // still appended, but good() then ends the loop, and decodeAs throws the whole record away.
    void tiles(TileList& list, std::size_t max) {
        list.clear();
        const std::size_t n = count(max);
        for (std::size_t i = 0; i < n && good(); ++i) {
            std::uint8_t v = 0;
            tile(v);
            list.push_back(v);
        }
    }
    void bytes(std::vector<std::uint8_t>& list, std::size_t max) {
        list.clear();
        const std::size_t n = count(max);
        for (std::size_t i = 0; i < n && good(); ++i) list.push_back(ar_.ReadUInt8());
    }
    void chairs(std::vector<std::uint16_t>& list, std::size_t max) {
        list.clear();
        const std::size_t n = count(max);
        for (std::size_t i = 0; i < n && good(); ++i) {
            std::uint16_t v = 0;
            // Entries may be "no chair" here, unlike the single chair fields that use chair.
            chairOrNone(v);
            list.push_back(v);
        }
    }
    template <typename Fn>
    void melds(std::vector<MeldRecord>& list, Fn meld) {
        list.clear();
        // The limit is fixed here rather than passed in, since every meld list has the same one.
        const std::size_t n = count(GamePacketCodec::kMaxMelds);
        for (std::size_t i = 0; i < n && good(); ++i) {
            MeldRecord m;
            meld(*this, m);
            list.push_back(std::move(m));
        }
    }

    // The loops test this before each entry, so a truncated or refused body stops at once instead
    // of running to the announced count. Single fields are still read after a problem; their
    // values are dropped with the record.
    bool good() const { return problem_.empty() && ar_.IsOk(); }
    // Why the body is refused, empty when it is sound and fully read.
    std::string verdict() const {
        // The order matters: a kept problem arose while the archive was still sound, so it is the
        // first cause. Leftover bytes are looked at last, because they mean something only when
        // every field was read properly.
        if (!problem_.empty()) return problem_;
        if (!ar_.IsOk()) return "short packet";
        if (ar_.Remaining() != 0) return "too long by " + std::to_string(ar_.Remaining()) + " bytes";
        return {};
    }

private:
    std::size_t count(std::size_t max) {
        const std::uint16_t n = ar_.ReadUInt16();
        // Tested before any entry is read, so a count such as 65535 cannot make a list grow.
        // Returning 0 leaves the list empty, and the refusal is already recorded.
        if (n > max) {
            refuse("count " + std::to_string(n) + " beyond " + std::to_string(max));
            return 0;
        }
        // If the count itself was cut off, n is not a real number from the packet and no entries
        // may be read from it.
        return ar_.IsOk() ? n : 0;
    }
    // Reads into a byte and compares that before the cast, so the test works the same for enum and
    // byte members. With bounds 1 and 5, a meld kind of 0 or 6 is refused.
    template <typename E>
    void ranged(E& v, std::uint8_t lo, std::uint8_t hi, const char* what) {
        std::uint8_t raw = 0;
        u8(raw);
        if (raw < lo || raw > hi) refuse(std::string(what) + " " + std::to_string(raw) + " out of range");
        // The value is stored even when refused; it never leaves decodeAs, which returns nothing
        // in that case.
        v = static_cast<E>(raw);
    }
    void refuse(std::string why) {
        // Only the first problem is kept, and none once the archive has failed. A tile read past
        // the end is thus reported as "short packet" and not as a bad tile.
        if (problem_.empty() && ar_.IsOk()) problem_ = std::move(why);
    }

    native::ByteArchive& ar_;
    std::string problem_;
};

// ---- field order of every packet: one definition for both directions ----

template <typename Ar, typename M>
void meldFields(Ar& ar, M& m) {
    // The order for one meld, shared by the end-of-hand packet and the running scene. A change
    // here alters the body of both.
    ar.pitchType(m.pitchType);
    ar.chairOrNone(m.chairId);
    ar.tiles(m.pitchCards, GamePacketCodec::kMaxMeldCards);
    ar.eatType(m.eatType);
    ar.boolean(m.ting);
}

// With a Writer, P is a const record and the loops bind const references; with a Reader it is
// mutable and the same lines fill the members. The order of the calls is the wire format: swapping
// two lines changes it for both directions at once, and a peer built with the old order misreads
// the body.
template <typename Ar, typename P>
void fields(Ar& ar, P& p) {
    using T = std::remove_const_t<P>;
    if constexpr (std::is_same_v<T, OutCardRequest>) {
        ar.u8(p.position);
        ar.boolean(p.ting);
    } else if constexpr (std::is_same_v<T, ActionRequest>) {
        ar.action(p.action);
        // Allows one entry more than a hand list. The positions are only limited in number, not
        // compared with a hand.
        ar.bytes(p.positions, GamePacketCodec::kMaxHandCards + 1);
        ar.eatType(p.eatType);
    } else if constexpr (std::is_same_v<T, TuoGuanRequest>) {
        ar.boolean(p.on);
    } else if constexpr (std::is_same_v<T, ShortMsgRequest>) {
        ar.u8(p.msgId);
    } else if constexpr (std::is_same_v<T, ChaTingRequest>) {
    } else if constexpr (std::is_same_v<T, InitRequest>) {
        ar.u8(p.protocolVersion);
    } else if constexpr (std::is_same_v<T, GameStartPacket>) {
        // The dice are two bare bytes with no count, as their number is fixed.
        ar.u8(p.dice[0]);
        ar.u8(p.dice[1]);
        ar.chair(p.bankerChairId);
        ar.tiles(p.baiDaCards, GamePacketCodec::kMaxTileKinds);
        ar.tiles(p.handCards, GamePacketCodec::kMaxHandCards);
        ar.tileOrNull(p.baiDaCardValue);
    } else if constexpr (std::is_same_v<T, OutCardPacket>) {
        ar.chair(p.chairId);
        ar.tile(p.card);
        ar.boolean(p.actionFlag);
    } else if constexpr (std::is_same_v<T, ActionPacket>) {
        ar.chair(p.chairId);
        ar.action(p.action);
        ar.eatType(p.eatType);
        ar.tiles(p.cards, GamePacketCodec::kMaxHandCards);
        ar.u16(p.unused16);
        ar.u8(p.unused8);
    } else if constexpr (std::is_same_v<T, TuoGuanPacket>) {
        ar.chair(p.chairId);
        ar.boolean(p.on);
    } else if constexpr (std::is_same_v<T, ShortMsgPacket>) {
        ar.chair(p.chairId);
        ar.u8(p.msgId);
    } else if constexpr (std::is_same_v<T, TingPacket> || std::is_same_v<T, JiuZiXiPacket>) {
        ar.chair(p.chairId);
    } else if constexpr (std::is_same_v<T, ChaTingPacket>) {
        ar.tiles(p.cards, GamePacketCodec::kMaxTileKinds);
    } else if constexpr (std::is_same_v<T, GameEndPacket>) {
        ar.u8(p.reason);
        ar.chairOrNone(p.chairId);
        for (auto& v : p.score) ar.s32(v);
        for (auto& v : p.jiuZiXiScore) ar.s32(v);
        for (auto& v : p.handCards) ar.tiles(v, GamePacketCodec::kMaxHandCards);
        // Bounded by the number of tile kinds and not by the hand size, unlike handCards just
        // before it.
        for (auto& v : p.huCards) ar.tiles(v, GamePacketCodec::kMaxTileKinds);
        ar.chairs(p.endGameChairVec, GamePacketCodec::kMaxChairs);
        // The lambda is generic because it gets a Writer with a const meld in one direction and a
        // Reader with a mutable one in the other.
        for (auto& v : p.pitchDatas) ar.melds(v, [](auto& a, auto& m) { meldFields(a, m); });
        for (auto& v : p.huType) ar.u32(v);
        for (auto& v : p.totalResult) ar.s32(v);
        for (auto& v : p.zimoCount) ar.u8(v);
        for (auto& v : p.anGangCount) ar.u8(v);
        for (auto& v : p.mingGangCount) ar.u8(v);
        for (auto& v : p.dianPaoCount) ar.u8(v);
        for (auto& v : p.jiePaoCount) ar.u8(v);
        ar.tileOrNull(p.card);
    } else if constexpr (std::is_same_v<T, SendOneCardPacket>) {
        ar.chair(p.chairId);
        ar.tileOrNull(p.card);  // another player's draw may hide the tile
        ar.boolean(p.fromHead);
    } else if constexpr (std::is_same_v<T, SceneHead>) {
        ar.u32(p.baseScore);
        ar.u16(p.readyTime);
        ar.u16(p.outCardTime);
        ar.u16(p.actionTime);
        ar.boolean(p.playWithBaiDa);
        ar.boolean(p.canEatCard);
        ar.boolean(p.canDianPao);
        ar.boolean(p.playWithZi);
        ar.boolean(p.baoTing);
        ar.boolean(p.forceHu);
        ar.boolean(p.yiPaoDuoXiang);
        ar.boolean(p.canQiangGangHu);
        ar.boolean(p.queYiMen);
        ar.boolean(p.canTingAfterGang);
        ar.boolean(p.gangKai);
        ar.boolean(p.dianGangBaoPei);
        ar.boolean(p.bigHu);
        ar.boolean(p.play7DuiHu);
        ar.boolean(p.boxMode);
        ar.u32(p.emptyBoxLifeTime);
        ar.boolean(p.dianPaoJiaFan);
        ar.u32(p.payRule);
        ar.boolean(p.playWithGuoShouHu);
        ar.boolean(p.playWithGuoShouPeng);
        ar.boolean(p.playWithBuHuXiaoHu);
        ar.boolean(p.playWithAnGangFanKai);
        ar.boolean(p.playWithHunYiSe);
        ar.boolean(p.playWithHaiDiLao);
        for (auto& v : p.totalScore) ar.s32(v);
    } else if constexpr (std::is_same_v<T, SceneFreePacket>) {
        // Calls this same template for the head, so its fields come first and are spelled out once
        // for both scene forms.
        fields(ar, p.head);
        ar.players(p.gamePlayer);
    } else if constexpr (std::is_same_v<T, ScenePlayingPacket>) {
        fields(ar, p.head);
        ar.u8(p.dice[0]);
        ar.u8(p.dice[1]);
        ar.tiles(p.baiDaCards, GamePacketCodec::kMaxTileKinds);
        ar.chairOrNone(p.bankerChairId);
        ar.chairOrNone(p.curChairId);
        ar.tileOrNull(p.lastOutCard);
        ar.tileOrNull(p.lastCatchCard);
        ar.tileOrNull(p.qiangGangHuCard);
        ar.u16(p.leftCardCount);
        ar.u16(p.catchStartCount);
        ar.u16(p.catchEndCount);
        ar.tiles(p.handCards, GamePacketCodec::kMaxHandCards);
        ar.tiles(p.chaTingCards, GamePacketCodec::kMaxTileKinds);
        ar.tiles(p.tingAfterGangCards, GamePacketCodec::kMaxTileKinds);
        for (auto& v : p.outCards) ar.tiles(v, GamePacketCodec::kMaxDiscards);
        for (auto& v : p.tuoGuan) ar.boolean(v);
        for (auto& v : p.ting) ar.boolean(v);
        for (auto& v : p.handCardsCount) ar.u16(v);
        for (auto& v : p.pitchDatas) ar.melds(v, [](auto& a, auto& m) { meldFields(a, m); });
        ar.boolean(p.isWaitOutCard);
        ar.u16(p.leftTime);
        ar.boolean(p.chiPengAfterOutCard);
        ar.boolean(p.guoShouHu);
        ar.tiles(p.guoShouPengCards, GamePacketCodec::kMaxTileKinds);
        ar.chairOrNone(p.lastOutCardChairId);
        for (auto& v : p.outCardTimes) ar.u16(v);
        ar.boolean(p.isMyGangKai);
        ar.tileOrNull(p.baiDaCardValue);
        for (auto& v : p.mask9ZiXi) ar.boolean(v);
        ar.players(p.gamePlayer);
    } else {
        // The condition depends on T, so it fails only when a type without a branch is used. That
        // is why ChaTingRequest has an empty branch: it has no fields but must be known here.
        static_assert(!sizeof(T), "packet without a field order");
    }
}

// Ties each record type to its sub-opcode at compile time; encoding and the decoding search both
// use it, so they always agree. A type not named here falls through to the scene sub-opcode, so a
// new packet needs a line here as well as in fields.
template <typename T>
constexpr std::uint16_t subOpcodeOf() {
    using namespace GameOpcode;
    if constexpr (std::is_same_v<T, OutCardRequest>) return SUB_C_OUT_CARD;
    else if constexpr (std::is_same_v<T, ActionRequest>) return SUB_C_ACTION;
    else if constexpr (std::is_same_v<T, TuoGuanRequest>) return SUB_C_TUO_GUAN;
    else if constexpr (std::is_same_v<T, ShortMsgRequest>) return SUB_C_SHORT_MSG;
    else if constexpr (std::is_same_v<T, ChaTingRequest>) return SUB_C_CHA_TING;
    else if constexpr (std::is_same_v<T, InitRequest>) return SUB_C_INIT;
    else if constexpr (std::is_same_v<T, GameStartPacket>) return SUB_S_GAME_START;
    else if constexpr (std::is_same_v<T, OutCardPacket>) return SUB_S_OUT_CARD;
    else if constexpr (std::is_same_v<T, ActionPacket>) return SUB_S_ACTION;
    else if constexpr (std::is_same_v<T, TuoGuanPacket>) return SUB_S_TUO_GUAN;
    else if constexpr (std::is_same_v<T, ShortMsgPacket>) return SUB_S_SHORT_MSG;
    else if constexpr (std::is_same_v<T, TingPacket>) return SUB_S_TING;
    else if constexpr (std::is_same_v<T, ChaTingPacket>) return SUB_S_CHA_TING;
    else if constexpr (std::is_same_v<T, GameEndPacket>) return SUB_S_GAME_END;
    else if constexpr (std::is_same_v<T, SendOneCardPacket>) return SUB_S_SEND_ONE_CARD;
    else if constexpr (std::is_same_v<T, JiuZiXiPacket>) return SUB_S_JIU_ZI_XI;
    else return GamePacketCodec::kSceneSubOpcode;
}

// Reads a complete body as one given type. The result is all or nothing: a refused packet is
// logged with its sub-opcode and the reason, and no half-filled record reaches the caller.
template <typename T, typename Packet>
std::optional<T> decodeAs(const Packet& packet) {
    native::ByteArchive ar(packet, kEncoding);
    Reader reader(ar);
    T value{};
    fields(reader, value);
    // Asked only after fields has finished, because surplus bytes can be recognised only once
    // every field has been read.
    if (std::string why = reader.verdict(); !why.empty()) {
        engine::Log::line("GamePacketCodec: packet " + std::to_string(packet.GetSubOpcode()) +
                          " refused: " + why);
        return std::nullopt;
    }
    return value;
}

// Tries the variant's types in order by recursion at compile time. For request 3, index 0 has 1
// and index 1 has 2, so index 2, TuoGuanRequest, is decoded.
template <typename Variant, typename Packet, std::size_t I = 0>
std::optional<Variant> decodeBySubOpcode(const Packet& packet) {
    if constexpr (I == std::variant_size_v<Variant>) {
        // Past the last type: no alternative has this sub-opcode.
        return std::nullopt;
    } else {
        using T = std::variant_alternative_t<I, Variant>;
        if (packet.GetSubOpcode() == subOpcodeOf<T>()) {
            if (auto v = decodeAs<T>(packet)) return Variant(std::move(*v));
            // The sub-opcode matched but the body was refused. The search ends here, and the
            // caller gets the same empty result as for an unknown sub-opcode.
            return std::nullopt;
        }
        return decodeBySubOpcode<Variant, Packet, I + 1>(packet);
    }
}

// Expects a freshly made packet, since the fields are written to it through the archive and the
// reader refuses a body with anything extra.
template <typename Packet, typename T>
void writeBody(Packet& packet, const T& value) {
    native::ByteArchive ar(packet, kEncoding);
    Writer writer(ar);
    fields(writer, value);
}

}  // namespace

bool GamePacketCodec::isTile(std::uint8_t code) { return Card::isTile(code); }

native::ClientPacket GamePacketCodec::encode(const ClientMessage& message) {
    return std::visit(
        [](const auto& m) {
            // m is a const reference, so decay_t strips it down to the plain record type that
            // subOpcodeOf compares with.
            native::ClientPacket packet(0, 0, subOpcodeOf<std::decay_t<decltype(m)>>());
            writeBody(packet, m);
            return packet;
        },
        message);
}

// Takes only the types of ServerMessage; scene records go through encodeScene.
native::ServerPacket GamePacketCodec::encode(const ServerMessage& message) {
    return std::visit(
        [](const auto& m) {
            native::ServerPacket packet(subOpcodeOf<std::decay_t<decltype(m)>>());
            writeBody(packet, m);
            return packet;
        },
        message);
}

// Both scene records leave with the same sub-opcode and nothing in the body tells which one it is,
// so the sender must also pass on the value of sceneStateOf.
native::ServerPacket GamePacketCodec::encodeScene(const SceneMessage& message) {
    return std::visit(
        [](const auto& m) {
            native::ServerPacket packet(kSceneSubOpcode);
            writeBody(packet, m);
            return packet;
        },
        message);
}

// Gives the state that decodeScene needs to pick the same record type again.
int GamePacketCodec::sceneStateOf(const SceneMessage& message) {
    return std::holds_alternative<SceneFreePacket>(message) ? GameShare::GAME_SCENE_FREE
                                                            : GameShare::GAME_SCENE_PLAYING;
}

std::optional<ClientMessage> GamePacketCodec::decodeClient(const native::ClientPacket& packet) {
    auto message = decodeBySubOpcode<ClientMessage>(packet);
    if (!message) {
        // An empty result can mean an unknown request or a refused body. decodeAs has already
        // logged the second, so the sub-opcode is compared again and only an unknown one gets this
        // line. A new request must be added to this list too, or its refusals are also logged as
        // unknown.
        bool known = false;
        for (std::uint16_t op : {GameOpcode::SUB_C_OUT_CARD, GameOpcode::SUB_C_ACTION,
                                 GameOpcode::SUB_C_TUO_GUAN, GameOpcode::SUB_C_SHORT_MSG,
                                 GameOpcode::SUB_C_CHA_TING, GameOpcode::SUB_C_INIT})
            known = known || op == packet.GetSubOpcode();
        if (!known)
            engine::Log::line("GamePacketCodec: request " + std::to_string(packet.GetSubOpcode()) +
                              " unknown, dropped");
    }
    return message;
}

// An unknown sub-opcode gives an empty result without a log line; a refused body is logged by
// decodeAs.
std::optional<ServerMessage> GamePacketCodec::decodeServer(const native::ServerPacket& packet) {
    return decodeBySubOpcode<ServerMessage>(packet);
}

// The packet's sub-opcode is not looked at: gameScene alone decides how the body is read, and any
// state other than GAME_SCENE_FREE is read as a running hand.
std::optional<SceneMessage> GamePacketCodec::decodeScene(int gameScene, const native::ServerPacket& packet) {
    if (gameScene == GameShare::GAME_SCENE_FREE) {
        if (auto v = decodeAs<SceneFreePacket>(packet)) return SceneMessage(std::move(*v));
        return std::nullopt;
    }
    // A free-table body passed with the wrong state is refused here: its last two bytes are taken
    // as the dice, and the count of baiDaCards then finds nothing left, which gives "short
    // packet".
    if (auto v = decodeAs<ScenePlayingPacket>(packet)) return SceneMessage(std::move(*v));
    return std::nullopt;
}

}  // namespace lomj

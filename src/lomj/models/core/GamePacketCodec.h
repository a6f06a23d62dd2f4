#pragma once
// The one codec of the game's packets, both directions. The protocol client
// and the local table service both use it, so the two sides can never
// disagree on a field's order or type.
//
// Packets come from outside, so decoding is strict: a body that is short,
// has bytes left over, holds a count beyond what a table can have, a chair
// outside 0-3 (65535 only where a field may name no chair), a byte that is
// not a tile code (0 only where a field may name no tile), or an action kind
// or eat type out of range is refused with a log line and gives nothing.
#include <optional>
#include <string>

#include "lomj/models/core/GamePacket.h"
#include "native/ClientPacket.h"
#include "native/ServerPacket.h"

namespace lomj {

class GamePacketCodec {
public:
    // Limits on counted lists (the most a table can hold).
    static constexpr std::size_t kMaxHandCards = 14;
    static constexpr std::size_t kMaxMeldCards = 4;
    static constexpr std::size_t kMaxMelds = 4;
    static constexpr std::size_t kMaxTileKinds = 34;  // wild tiles, waits
    static constexpr std::size_t kMaxDiscards = 136;
    static constexpr std::size_t kMaxChairs = 4;
    // Scene packets carry no sub-opcode of their own; this one is used.
    static constexpr std::uint16_t kSceneSubOpcode = 0;

    // True for the 34 codes of tiles in play.
    static bool isTile(std::uint8_t code);

    static native::ClientPacket encode(const ClientMessage& message);
    static native::ServerPacket encode(const ServerMessage& message);
    static native::ServerPacket encodeScene(const SceneMessage& message);
    // The frame's table state that goes with a scene message (0 or 100).
    static int sceneStateOf(const SceneMessage& message);

    // Requests, as the table service reads them. Unknown sub-opcodes give
    // nothing (with a log line).
    static std::optional<ClientMessage> decodeClient(const native::ClientPacket& packet);
    // Server packets 201-210. Unknown sub-opcodes give nothing, silently: the
    // client ignores them.
    static std::optional<ServerMessage> decodeServer(const native::ServerPacket& packet);
    // The scene packet, in the form the frame's table state selects.
    static std::optional<SceneMessage> decodeScene(int gameScene, const native::ServerPacket& packet);
};

}  // namespace lomj

// libFuzzer target for the game packet decoder and the client's handling of
// what it accepts. Input: one selector byte, then the packet body.
// Whatever the decoder accepts must re-encode to a body that decodes to the
// same value; the client must take any packet without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "lomj/models/core/GameClient.h"
#include "lomj/models/core/GamePacketCodec.h"
#include "native/GameFrameLoopback.h"

namespace {

template <typename Decoded, typename Encode, typename Decode>
void roundTrip(const Decoded& decoded, Encode encode, Decode decode) {
    if (!decoded) return;
    const auto again = decode(encode(*decoded));
    if (!again || !(*again == *decoded)) std::abort();
}

lomj::GameClient& client() {
    static auto transport = [] {
        auto t = std::make_shared<native::GameFrameLoopback>();
        t->setMyChairId(1);
        return t;
    }();
    static lomj::GameClient instance(transport);
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    const std::vector<std::uint8_t> body(data + 1, data + size);

    const auto op = static_cast<std::uint16_t>(201 + selector % 10);
    const native::ServerPacket packet(op, body);
    roundTrip(lomj::GamePacketCodec::decodeServer(packet),
              [](const lomj::ServerMessage& m) { return lomj::GamePacketCodec::encode(m); },
              [](const native::ServerPacket& p) { return lomj::GamePacketCodec::decodeServer(p); });

    const int scene = (selector & 0x80) ? 100 : 0;
    const native::ServerPacket scenePacket(0, body);
    roundTrip(lomj::GamePacketCodec::decodeScene(scene, scenePacket),
              [](const lomj::SceneMessage& m) { return lomj::GamePacketCodec::encodeScene(m); },
              [scene](const native::ServerPacket& p) { return lomj::GamePacketCodec::decodeScene(scene, p); });

    static const std::uint16_t requests[] = {1, 2, 3, 4, 5, 6, 1000};
    native::ClientPacket request(0, 0, requests[selector % 7]);
    request.body() = body;
    roundTrip(lomj::GamePacketCodec::decodeClient(request),
              [](const lomj::ClientMessage& m) { return lomj::GamePacketCodec::encode(m); },
              [](const native::ClientPacket& p) { return lomj::GamePacketCodec::decodeClient(p); });

    // The client keeps its state across inputs, so sequences are explored.
    lomj::GameClient& c = client();
    c.SetGameScene(scene);
    if (selector & 0x40)
        c.HandleFrameGameSceneOpcode(scenePacket);
    else
        c.HandleGameOpcode(packet);
    return 0;
}

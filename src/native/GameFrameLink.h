#pragma once
// The transport's handle on its frame. Every delivery is posted to the main
// thread queue, so a packet never arrives inside the call that sent the
// request, and it is dropped when the frame has gone in the meantime.
#include <cstdint>
#include <memory>

#include "native/EventArg.h"
#include "native/ServerPacket.h"

namespace native {

class GameFrame;

class GameFrameLink {
public:
    GameFrameLink() = default;
    GameFrameLink(GameFrame* frame, std::weak_ptr<void> alive) : frame_(frame), alive_(std::move(alive)) {}

    // A game packet (EVENT_GAME_OPCODE).
    void deliverGamePacket(ServerPacket packet) const;
    // The scene packet: the frame first takes the table state (0 free,
    // 100 playing), then raises EVENT_GAME_SCENE_OPCODE.
    void deliverScenePacket(std::uint8_t gameScene, ServerPacket packet) const;
    // FRAME_INIT_COMPLETE.
    void deliverInitComplete() const;
    // A table or user event (the frame's EventType value) with its arguments.
    void deliverEvent(int eventType, EventArgs args) const;

    bool frameAlive() const { return !alive_.expired(); }

private:
    template <typename Fn>
    void post(Fn fn) const;

    GameFrame* frame_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace native

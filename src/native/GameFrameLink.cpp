/*
 * Turns each delivery into a closure that calls the matching receive method of the frame, and
 * passes it through one shared private template, post. A link without a frame drops the delivery
 * at once.
 */
#include "native/GameFrameLink.h"

#include "engine/MainThreadQueue.h"
#include "native/GameFrame.h"

namespace native {

template <typename Fn>
void GameFrameLink::post(Fn fn) const {
    if (frame_ == nullptr) return;
    engine::MainThreadQueue::instance().post(
        [frame = frame_, alive = alive_, fn = std::move(fn)]() mutable {
            // Tested when the closure runs, not when it is queued: frame is a raw pointer, and the
            // frame may have been destroyed in between.
            if (alive.expired()) return;
            fn(*frame);
        });
}

void GameFrameLink::deliverGamePacket(ServerPacket packet) const {
    post([packet = std::move(packet)](GameFrame& frame) { frame.receiveGamePacket(packet); });
}

void GameFrameLink::deliverScenePacket(std::uint8_t gameScene, ServerPacket packet) const {
    post([gameScene, packet = std::move(packet)](GameFrame& frame) {
        frame.receiveScenePacket(gameScene, packet);
    });
}

void GameFrameLink::deliverInitComplete() const {
    post([](GameFrame& frame) { frame.receiveInitComplete(); });
}

void GameFrameLink::deliverEvent(int eventType, EventArgs args) const {
    post([eventType, args = std::move(args)](GameFrame& frame) {
        frame.receiveEvent(static_cast<GameFrame::EventType>(eventType), args);
    });
}

}  // namespace native

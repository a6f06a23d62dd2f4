#pragma once
// A transport for tests and tools: it records every request the frame
// sends and lets the caller play the server, pushing packets that reach the
// frame on the next main-thread step (as from a real server).
#include <cstdint>
#include <vector>

#include "native/ClientPacket.h"
#include "native/GameFrameLink.h"
#include "native/GameFrameTransport.h"

namespace native {

class GameFrameLoopback : public GameFrameTransport {
public:
    struct Sent {
        bool init = false;  // sent with SendFrameInit
        bool lookOn = false;
        ClientPacket packet{0, 0, 0};
    };

    void attach(const GameFrameLink& link) override { link_ = link; }
    void sendGamePacket(const ClientPacket& packet) override;
    void sendFrameInit(bool lookOn, const ClientPacket& packet) override;
    std::uint16_t myChairId() const override { return myChair_; }
    void detach() override { detached_ = true; }

    void setMyChairId(std::uint16_t chair) { myChair_ = chair; }

    const std::vector<Sent>& sent() const { return sent_; }
    void clearSent() { sent_.clear(); }
    bool detached() const { return detached_; }

    // Server side: queued for the next main-thread step.
    void pushGamePacket(ServerPacket packet) const { link_.deliverGamePacket(std::move(packet)); }
    void pushScenePacket(std::uint8_t gameScene, ServerPacket packet) const {
        link_.deliverScenePacket(gameScene, std::move(packet));
    }
    void pushInitComplete() const { link_.deliverInitComplete(); }

private:
    GameFrameLink link_;
    std::vector<Sent> sent_;
    std::uint16_t myChair_ = 65535;
    bool detached_ = false;
};

}  // namespace native

#pragma once
// The game frame's transport to a chair of a local table. It may exist
// before its player has a seat (the game makes its frame before it sits
// down): until the table binds it, requests are dropped with a log line.
// Requests go to the table's inbox (handled on its next clock step, never
// inside the send call); answers come back through the frame's link, which
// posts them to the main thread queue. Once the table is gone, or the seat
// given up, requests are dropped.
#include <cstdint>
#include <memory>

#include "native/GameFrameLink.h"
#include "native/GameFrameTransport.h"

namespace native {

class MahjongTable;

class TableSeatTransport : public GameFrameTransport {
public:
    TableSeatTransport() = default;

    // The table seats the transport's player in the chair.
    void bind(std::weak_ptr<MahjongTable> table, std::uint16_t chair);
    void unbind();
    bool bound() const { return !table_.expired(); }

    void attach(const GameFrameLink& link) override;
    void sendGamePacket(const ClientPacket& packet) override;
    void sendFrameInit(bool lookOn, const ClientPacket& packet) override;
    std::uint16_t myChairId() const override;
    std::shared_ptr<RoomUser> myself() const override;
    std::shared_ptr<GameTable> table() const override;
    int currentRound() const override;
    std::int64_t ownerUserId() const override;
    void sendGetReady() override;
    void sendUserChat(int kind, const std::string& text, int flags) override;
    void sendSafeStandUp() override;
    void sendStandUpReq(const std::string& text) override;
    void sendStandUpAns(std::uint16_t applicantChair, bool agree) override;
    void detach() override;

private:
    template <typename Request>
    void post(Request request, const char* what);

    std::weak_ptr<MahjongTable> table_;
    std::uint16_t chair_ = 65535;
    GameFrameLink link_;
    bool attached_ = false;
};

}  // namespace native

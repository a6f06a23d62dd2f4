#pragma once
// The game frame's transport to one chair of a local table: requests go to
// the table's inbox (handled on its next clock step, never inside the send
// call) and answers come back through the frame's link, which posts them to
// the main thread queue. Once the table is gone the requests are dropped.
#include <cstdint>
#include <memory>

#include "native/GameFrameLink.h"
#include "native/GameFrameTransport.h"

namespace native {

class MahjongTable;

class TableSeatTransport : public GameFrameTransport {
public:
    TableSeatTransport(std::weak_ptr<MahjongTable> table, std::uint16_t chair) : table_(std::move(table)), chair_(chair) {}

    void attach(const GameFrameLink& link) override;
    void sendGamePacket(const ClientPacket& packet) override;
    void sendFrameInit(bool lookOn, const ClientPacket& packet) override;
    std::uint16_t myChairId() const override { return chair_; }
    void sendGetReady() override;
    void sendUserChat(int kind, const std::string& text, int flags) override;
    void sendSafeStandUp() override;
    void sendStandUpReq(const std::string& text) override;
    void sendStandUpAns(std::uint16_t applicantChair, bool agree) override;
    void detach() override;

    std::uint16_t chair() const { return chair_; }

private:
    std::weak_ptr<MahjongTable> table_;
    std::uint16_t chair_;
};

}  // namespace native

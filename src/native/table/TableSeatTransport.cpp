#include "native/table/TableSeatTransport.h"

#include "native/table/MahjongTable.h"

namespace native {

void TableSeatTransport::attach(const GameFrameLink& link) {
    if (auto table = table_.lock()) table->bindLink(chair_, link);
}

void TableSeatTransport::sendGamePacket(const ClientPacket& packet) {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::GamePacketRequest{packet});
}

void TableSeatTransport::sendFrameInit(bool, const ClientPacket&) {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::InitRequest{});
}

void TableSeatTransport::sendGetReady() {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::ReadyRequest{});
}

void TableSeatTransport::sendUserChat(int, const std::string& text, int) {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::ChatRequest{text});
}

void TableSeatTransport::sendSafeStandUp() {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::StandUpRequest{});
}

void TableSeatTransport::sendStandUpReq(const std::string& text) {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::DismissRequest{text});
}

void TableSeatTransport::sendStandUpAns(std::uint16_t applicantChair, bool agree) {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::DismissAnswer{applicantChair, agree});
}

void TableSeatTransport::detach() {
    if (auto table = table_.lock()) table->post(chair_, MahjongTable::FrameGone{});
}

}  // namespace native

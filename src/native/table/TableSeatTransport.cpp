/*
 * Forwards the game frame's calls to a table as request objects and reads the table's state back
 * for the frame. The table is held weakly, so each call locks it first and falls back to a log
 * line or an empty answer when it has gone. The frame's link and the seat can arrive in either
 * order.
 */
#include "native/table/TableSeatTransport.h"

#include "engine/Log.h"
#include "native/table/MahjongTable.h"

namespace native {

// Whichever of bind() and attach() comes second hands the link to the table. A link attached
// earlier is kept in link_ until this call.
void TableSeatTransport::bind(std::weak_ptr<MahjongTable> table, std::uint16_t chair) {
    table_ = std::move(table);
    chair_ = chair;
    if (auto t = table_.lock(); t && attached_) t->bindLink(chair_, link_);
}

// link_ and attached_ stay as they are, so a later bind() passes the same frame to the next table.
void TableSeatTransport::unbind() {
    table_.reset();
    chair_ = 65535;
}

void TableSeatTransport::attach(const GameFrameLink& link) {
    link_ = link;
    attached_ = true;
    if (auto t = table_.lock()) t->bindLink(chair_, link_);
}

// The lock keeps the table alive for the length of the post.
template <typename Request>
void TableSeatTransport::post(Request request, const char* what) {
    if (auto t = table_.lock()) {
        t->post(chair_, MahjongTable::Request(std::move(request)));
        return;
    }
    engine::Log::line(std::string("TableSeatTransport: ") + what + " dropped: no seat at a table");
}

void TableSeatTransport::sendGamePacket(const ClientPacket& packet) {
    post(MahjongTable::GamePacketRequest{packet}, "game request");
}
void TableSeatTransport::sendFrameInit(bool, const ClientPacket&) { post(MahjongTable::InitRequest{}, "init request"); }
void TableSeatTransport::sendGetReady() { post(MahjongTable::ReadyRequest{}, "ready"); }
void TableSeatTransport::sendUserChat(int, const std::string& text, int) { post(MahjongTable::ChatRequest{text}, "chat"); }
void TableSeatTransport::sendSafeStandUp() { post(MahjongTable::StandUpRequest{}, "stand-up"); }
void TableSeatTransport::sendStandUpReq(const std::string& text) {
    post(MahjongTable::DismissRequest{text}, "dismissal request");
}
void TableSeatTransport::sendStandUpAns(std::uint16_t applicantChair, bool agree) {
    post(MahjongTable::DismissAnswer{applicantChair, agree}, "dismissal answer");
}

void TableSeatTransport::detach() {
    if (auto t = table_.lock()) t->post(chair_, MahjongTable::FrameGone{});
    // Cleared even without a table, so that a later bind() does not hand over the link of a frame
    // that has left.
    attached_ = false;
}

// chair_ keeps its old number when the table dies without unbind(), hence the check; 65535 means
// no chair.
std::uint16_t TableSeatTransport::myChairId() const { return bound() ? chair_ : 65535; }

std::shared_ptr<RoomUser> TableSeatTransport::myself() const {
    auto t = table_.lock();
    return t ? t->user(chair_) : nullptr;
}

std::shared_ptr<GameTable> TableSeatTransport::table() const {
    auto t = table_.lock();
    return t ? t->gameTable() : nullptr;
}

int TableSeatTransport::currentRound() const {
    auto t = table_.lock();
    return t ? t->currentRound() : 0;
}

std::int64_t TableSeatTransport::ownerUserId() const {
    auto t = table_.lock();
    return t ? t->ownerUserId() : 0;
}

}  // namespace native

/*
 * Seats room sessions at mahjong tables and carries table events back to them. Each session has a
 * seat entry, keyed by its address, that holds its transport, table and chair. Sitting down finds
 * or creates a table, and hooks then route the table's events to the session by table and chair.
 * Private tables are also kept by room id so that several sessions can meet at one. Tables are let
 * go through a posted task, because a release can start inside a table's own call.
 */
#include "native/table/LocalTableService.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "lomj/models/core/GameDefine.h"
#include "native/GameRoom.h"
#include "native/NativeDefine.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"
#include "native/table/MahjongTable.h"
#include "native/table/TableSeatTransport.h"

namespace native {

namespace {

TableRules defaultRules(const RoomSession&, bool privateRoom) {
    TableRules rules;
    rules.privateRoom = privateRoom;
    rules.baoTing = privateRoom;
    return rules;
}

// Drops a table on a later step, never inside one of its own calls; its
// hooks into the service are cut at once.
void releaseLater(std::shared_ptr<MahjongTable> table) {
    if (!table) return;
    // A count of 1 means the caller handed over the last reference. A table still held by another
    // seat or by boxTables_ keeps its hooks. Inside the seat-released hook the locked pointer adds
    // a reference, so the running hook is not replaced.
    if (table.use_count() == 1) {
        table->setRoomEvents(nullptr);
        table->setSeatReleased(nullptr);
    }
    engine::MainThreadQueue::instance().post([table = std::move(table)]() mutable { table.reset(); });
}

}  // namespace

LocalTableService::LocalTableService(std::uint64_t seed, engine::Scheduler* scheduler)
    : seed_(seed), scheduler_(scheduler), rules_(defaultRules) {}

LocalTableService::~LocalTableService() {
    // The hooks capture this service, and a table may be held elsewhere for longer, so they are
    // cut here.
    for (auto& [key, seat] : seats_)
        if (seat.table) {
            seat.table->setRoomEvents(nullptr);
            seat.table->setSeatReleased(nullptr);
        }
    for (auto& [id, table] : boxTables_) {
        table->setRoomEvents(nullptr);
        table->setSeatReleased(nullptr);
    }
}

LocalTableService::Seat& LocalTableService::seatOf(const std::shared_ptr<RoomSession>& session) {
    Seat& seat = seats_[session.get()];
    // A new entry also counts as expired, and resetting it is harmless. For a reused address this
    // drops the old table, chair and transport.
    if (seat.session.expired()) seat = Seat{};  // an earlier session at the same address
    seat.session = session;
    // Made once per entry, so the frame may ask for its transport before or after sitting down and
    // gets the same one.
    if (!seat.transport) seat.transport = std::make_shared<TableSeatTransport>();
    return seat;
}

std::shared_ptr<GameFrameTransport> LocalTableService::createFrameTransport(const std::shared_ptr<RoomSession>& session) {
    if (!session) return nullptr;
    return seatOf(session).transport;
}

std::shared_ptr<MahjongTable> LocalTableService::tableOf(const RoomSession& session) const {
    auto it = seats_.find(&session);
    return it == seats_.end() ? nullptr : it->second.table;
}

void LocalTableService::hookTable(const std::shared_ptr<MahjongTable>& table) {
    // The table stores these hooks, so a strong pointer in them would keep the table alive for
    // good.
    std::weak_ptr<MahjongTable> weak = table;
    table->setRoomEvents([this, weak](std::uint16_t chair, int eventId, const EventArgs& args) {
        auto t = weak.lock();
        for (auto& [key, seat] : seats_)
            if (seat.table == t && seat.chair == chair)
                if (auto session = seat.session.lock()) session->postEvent(eventId, args);
    });
    table->setSeatReleased([this, weak](std::uint16_t chair) {
        auto t = weak.lock();
        for (auto& [key, seat] : seats_)
            if (seat.table == t && seat.chair == chair) {
                // Only the table and chair are given up. The entry keeps its session and
                // transport, so the player can sit down again.
                releaseLater(std::move(seat.table));
                seat.table = nullptr;
                seat.chair = 65535;
            }
    });
    auto* scheduler = scheduler_ ? scheduler_ : engine::Director::getInstance()->getScheduler();
    table->attach(*scheduler);
}

std::shared_ptr<MahjongTable> LocalTableService::tableFor(const std::shared_ptr<RoomSession>& session, bool privateRoom) {
    const std::int64_t roomId = session->GetId();
    // Sessions in the same private room share its table until that is dismissed; the next request
    // then replaces it. Otherwise each call makes a new table.
    if (privateRoom) {
        auto it = boxTables_.find(roomId);
        if (it != boxTables_.end() && !it->second->dismissed()) return it->second;
    }
    const int id = nextTableId_++;
    // The id goes into the seed, so tables of one service differ while the same seed and order of
    // creation repeat them. Seed 2 and id 5 give 2000011.
    auto table = MahjongTable::create(rules_(*session, privateRoom), seed_ * 1000003ULL + static_cast<std::uint64_t>(id), id);
    hookTable(table);
    if (privateRoom) boxTables_[roomId] = table;
    return table;
}

void LocalTableService::onSitDown(const std::shared_ptr<RoomSession>& session, int, int chairId, const std::string&) {
    using namespace lomj::GameDefine;
    if (!session) return;
    Seat& seat = seatOf(session);
    if (seat.table) {  // already seated: the same answer again
        session->postEvent(RoomSession::EventType::USER_SITDOWN, {static_cast<int>(SIT_DOWN_ERR_SUCCESS)});
        return;
    }
    const auto room = session->GetGameRoom();
    const bool privateRoom = room && room->HasRoomOption(native::GameDefine::ROOM_OPT_GAMEBOX_TABLE);
    auto table = tableFor(session, privateRoom);
    auto user = session->GetMyself();
    // A session without a user gets a default one, stored back so that the session and the table
    // share the same object.
    if (!user) {
        user = std::make_shared<RoomUser>();
        user->nickName = "Player";
        session->setMyself(user);
    }
    // Chairs run from 0 to 3. A request for 2 stays 2, while -1 or 4 becomes a request for any
    // chair.
    const auto wanted = chairId < 0 || chairId >= 4 ? MahjongTable::kAnyChair : static_cast<std::uint16_t>(chairId);
    const std::uint16_t chair = table->seat(wanted, user, seat.transport);
    // From seat(), kAnyChair means that no chair was given. The code then depends on the request:
    // table full for any chair, chair occupied for a particular one.
    if (chair == MahjongTable::kAnyChair) {
        const int code = wanted == MahjongTable::kAnyChair ? SIT_DOWN_ERR_TABLE_PLAYER_FULL : SIT_DOWN_ERR_CHAIR_OCCUPIED;
        engine::Log::line("LocalTableService: sit-down refused with code " + std::to_string(code));
        session->postEvent(RoomSession::EventType::USER_SITDOWN, {code});
        return;
    }
    // Recorded before the bots are added, so events raised while they join already find this
    // session.
    seat.table = table;
    seat.chair = chair;
    session->postEvent(RoomSession::EventType::USER_SITDOWN, {static_cast<int>(SIT_DOWN_ERR_SUCCESS)});
    if (!privateRoom) table->fillWithBots();  // a private room waits for its players first
}

void LocalTableService::onDismissBox(const std::shared_ptr<RoomSession>& session) {
    // Uses find rather than seatOf, so a session that never sat down does not gain an entry here.
    auto it = seats_.find(session.get());
    if (it == seats_.end() || !it->second.table) {
        engine::Log::line("LocalTableService: dismissal refused: the session has no table");
        return;
    }
    it->second.table->ownerDismiss(it->second.chair);
}

void LocalTableService::onSessionClosed(RoomSession& session) {
    auto it = seats_.find(&session);
    if (it == seats_.end()) return;
    // The request needs the table and chair, so it goes out before the table is moved away and the
    // entry erased.
    if (it->second.table) it->second.table->post(it->second.chair, MahjongTable::StandUpRequest{});
    if (it->second.transport) it->second.transport->unbind();
    releaseLater(std::move(it->second.table));
    seats_.erase(it);
}

}  // namespace native

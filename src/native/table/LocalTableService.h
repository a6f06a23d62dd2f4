#pragma once
// The table service of the local service world: it plays game 301 at the
// tables of the rooms that room sessions sit down in. Registered at
// start-up with theSessionMgr->SetTableService.
//
// A normal room gives each sit-down a table of its own, with bots in the
// other chairs. A private room (room option ROOM_OPT_GAMEBOX_TABLE) keeps
// one table per room, shared by every session that sits down in it; once
// the players present are all ready, bots take the chairs nobody took. Its rounds and the player count
// come from the rules hook (8 rounds of 4 players unless it says otherwise).
// Tables run on the director's scheduler, so everything they answer comes
// on later steps of the virtual clock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "native/TableService.h"
#include "native/table/TableRules.h"

namespace engine {
class Scheduler;
}

namespace native {

class MahjongTable;
class TableSeatTransport;

class LocalTableService : public TableService {
public:
    using RulesHook = std::function<TableRules(const RoomSession& session, bool privateRoom)>;

    explicit LocalTableService(std::uint64_t seed, engine::Scheduler* scheduler = nullptr);
    ~LocalTableService() override;

    void onSitDown(const std::shared_ptr<RoomSession>& session, int tableId, int chairId,
                   const std::string& password) override;
    void onDismissBox(const std::shared_ptr<RoomSession>& session) override;
    void onSessionClosed(RoomSession& session) override;
    std::shared_ptr<GameFrameTransport> createFrameTransport(const std::shared_ptr<RoomSession>& session) override;

    void setRulesHook(RulesHook hook) { rules_ = std::move(hook); }
    // The table the session sits at, or null.
    std::shared_ptr<MahjongTable> tableOf(const RoomSession& session) const;

private:
    struct Seat {
        std::weak_ptr<RoomSession> session;
        std::shared_ptr<TableSeatTransport> transport;
        std::shared_ptr<MahjongTable> table;
        std::uint16_t chair = 65535;
    };

    std::shared_ptr<MahjongTable> tableFor(const std::shared_ptr<RoomSession>& session, bool privateRoom);
    void hookTable(const std::shared_ptr<MahjongTable>& table);
    Seat& seatOf(const std::shared_ptr<RoomSession>& session);

    std::uint64_t seed_;
    engine::Scheduler* scheduler_;
    int nextTableId_ = 1;
    RulesHook rules_;
    std::map<const RoomSession*, Seat> seats_;
    std::map<std::int64_t, std::shared_ptr<MahjongTable>> boxTables_;  // by room id
};

}  // namespace native

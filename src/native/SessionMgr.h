#pragma once
// Factory and registry of room sessions (theSessionMgr), and holder of the
// table service the app registers.
#include "native/RoomSession.h"
#include "native/TableService.h"

#include <cstdint>
#include <map>
#include <memory>

namespace native {

class SessionMgr {
public:
    // A new session on the room, or null for an unknown room. A session
    // already open on the room is closed and replaced.
    std::shared_ptr<RoomSession> CreateRoomSession(const std::shared_ptr<RoomInfo>& room);
    std::shared_ptr<RoomSession> GetRoomSession(std::int64_t id) const;
    void RemoveRoomSession(std::int64_t id);
    void CloseAll();
    std::size_t sessionCount() const { return sessions_.size(); }

    void SetTableService(std::shared_ptr<TableService> service) { tableService_ = std::move(service); }
    TableService* GetTableService() const { return tableService_.get(); }

private:
    std::map<std::int64_t, std::shared_ptr<RoomSession>> sessions_;
    std::shared_ptr<TableService> tableService_;
};

}  // namespace native

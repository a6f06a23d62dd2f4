/*
 * Keeps at most one session per room id. Creating and removing are recorded even when the room is
 * null or the id has no session.
 */
#include "native/SessionMgr.h"

#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace native {

std::shared_ptr<RoomSession> SessionMgr::CreateRoomSession(const std::shared_ptr<RoomInfo>& room) {
    if (theNativeControl)
        theNativeControl->record("SessionMgr::CreateRoomSession", {room ? std::to_string(room->GetId()) : "nil"});
    if (!room) return nullptr;
    if (auto old = GetRoomSession(room->GetId())) old->Close();
    auto session = std::make_shared<RoomSession>(room);
    sessions_[room->GetId()] = session;
    return session;
}

std::shared_ptr<RoomSession> SessionMgr::GetRoomSession(std::int64_t id) const {
    auto it = sessions_.find(id);
    return it == sessions_.end() ? nullptr : it->second;
}

void SessionMgr::RemoveRoomSession(std::int64_t id) {
    if (theNativeControl) theNativeControl->record("SessionMgr::RemoveRoomSession", {std::to_string(id)});
    sessions_.erase(id);
}

void SessionMgr::CloseAll() {
    // The map is moved into a local first, so a Close that comes back to this registry cannot
    // disturb the loop; clear() then leaves the moved-from member surely empty.
    auto sessions = std::move(sessions_);
    sessions_.clear();
    for (auto& [id, s] : sessions) s->Close();
}

}  // namespace native

#pragma once
// The seam to the table service that plays the games at the tables of a
// room. The native core does not know the game: the app registers a service
// at start-up (theSessionMgr->SetTableService) and room sessions hand it the
// player's seat requests. Without a service a sit-down is refused.
#include <memory>
#include <string>

namespace native {

class GameFrameTransport;
class RoomSession;

class TableService {
public:
    virtual ~TableService() = default;
    // The player asks for a seat (INVALID_CHAIR_ID for any). The service
    // answers through the session: its USER_SITDOWN event and table events.
    virtual void onSitDown(const std::shared_ptr<RoomSession>& session, int tableId, int chairId,
                           const std::string& password) = 0;
    // The owner dismisses a private room before its first hand.
    virtual void onDismissBox(const std::shared_ptr<RoomSession>& session) = 0;
    // The session closed: the player's seat is released.
    virtual void onSessionClosed(RoomSession& session) = 0;
    // The carrier of the game's packets at the session's table (the game
    // frame binds to it); null when the service does not play that room.
    virtual std::shared_ptr<GameFrameTransport> createFrameTransport(const std::shared_ptr<RoomSession>& session) {
        (void)session;
        return nullptr;
    }
};

}  // namespace native

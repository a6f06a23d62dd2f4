#pragma once
// Room entry (theRoomController): enter a room, a room node or a fast-start
// game; the runtime then starts the game module on the room's session.
#include "native/GameTreeNode.h"
#include "native/RoomInfo.h"
#include "native/ScriptEventSource.h"

#include <memory>

namespace native {

class RoomController : public ScriptEventSource {
public:
    struct EventType {
        enum : int {
            EVENT_ENTER_GAMEBOX_ERROR = 300,  // (code, box code)
            EVENT_ADD_RECHARGE_MESSAGE_LAYER,
            EVENT_ADD_UPDATA_ACCOUNT_LAYER,
            EVENT_SWITCH_TABLE_SCENE,
        };
    };

    void Reset();
    // A room short of the player's wealth raises the plaza controller's
    // EVENT_ADD_QUICK_RECHARGE_LAYER instead.
    void EnterRoom(const std::shared_ptr<RoomInfo>& room);
    void TryEnterRoom(const std::shared_ptr<GameTreeNode>& node);
    // Chooses the richest room of the game the player can afford.
    void FastStartGame(const std::shared_ptr<GameTreeNode>& gameNode);
    bool IsEntering() const { return entering_; }

private:
    bool entering_ = false;
};

}  // namespace native

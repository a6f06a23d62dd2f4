#pragma once
// The texts the player sees when a sit-down is refused, when the table
// kicks him out or when the game is dismissed, and the functions that pick
// them. The texts are shown as they stand: their $ScoreType$ and
// $CustomerService$ placeholders are not filled.
#include <string>

#include "lomj/models/core/GameDefine.h"

namespace lomj::MessageDefine {

// The table-kick and dismissal reasons are GameDefine's own, reachable here too.
using namespace GameDefine;

// Room kick reasons; nothing reads them.
enum KickedOutRoomReason : int {
    KICKED_OUT_ROOM_NONE = 0,
    KICKED_OUT_ROOM_BYSYSTEM = 1,
    KICKED_OUT_ROOM_BYMASTER = 2,
    KICKED_OUT_ROOM_NOT_MEET_SETTING = 3,
    KICKED_OUT_ROOM_NOT_TEAM_MEMBER = 4,
    KICKED_OUT_ROOM_NOT_SPECIFIC_TEAM = 5,
    KICKED_OUT_ROOM_FLEE = 6,
    KICKED_OUT_ROOM_CUSTOM = 255,
};

// The text of a sit-down text key ("STRING_FRAME_" + the code's name),
// empty for an unknown key.
std::string text(const std::string& key);

// The text of a refused sit-down; "换座失败！" for a code without one.
std::string handleMessageSitDown(int code);
// The text of a kick reason; unknown codes name themselves.
std::string handleMessageKickedBySystem(int code);
// The text of a dismissal reason; unknown codes name themselves.
std::string handleMessageGameDismiss(int code);

}  // namespace lomj::MessageDefine

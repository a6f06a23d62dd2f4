#pragma once
// The texts the player sees when a sit-down is refused, when the table
// kicks him out or when the game is dismissed, and the functions that pick
// them. The texts are shown as they stand: their $ScoreType$ and
// $CustomerService$ placeholders are not filled.
#include <string>

namespace lomj::MessageDefine {

// Kick reasons (the same names and values as GameDefine's).
enum KickedOutTableReason : int {
    KICKED_OUT_TABLE_LESSTHANROOMMINSCORE = 1,
    KICKED_OUT_TABLE_GREATERTHANROOMMAXSCORE = 2,
    KICKED_OUT_TABLE_LOCK_WEALTH_FAILURE = 3,
    KICKED_OUT_TABLE_PLAYER_LEFT = 4,
    KICKED_OUT_TABLE_MIN_ROUND_COMPLETED = 5,
    KICKED_OUT_TABLE_LESSTHANROOMMINROUND = 6,
    KICKED_OUT_TABLE_GREATERTHANROOMMAXROUND = 7,
    KICKED_OUT_TABLE_LESSTHANTABLEMINSCORE = 8,
    KICKED_OUT_TABLE_GREATERTHANTABLEMAXSCORE = 9,
    KICKED_OUT_TABLE_HAS_PARTY_MEMBER_CANNOT_SIT = 10,
    KICKED_OUT_TABLE_NO_PLAY_WEALTH_RIGHT = 11,
    KICKED_OUT_TABLE_NO_PLAY_RIGHT = 12,
    KICKED_OUT_TABLE_LONG_TIME_NO_GAME = 13,
    KICKED_OUT_TABLE_ROOM_CLOSED = 14,
    KICKED_OUT_TABLE_BOX_PREDISMISS = 15,
    KICKED_OUT_TABLE_UNKNOWN = 255,
};

enum GameDismissReason : int {
    GAME_DISMISS_ALLAGREE = 1,
    GAME_DISMISS_MASTER = 2,
    GAME_DISMISS_SYSTEM = 3,
};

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

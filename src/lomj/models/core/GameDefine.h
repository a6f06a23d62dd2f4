#pragma once
// The game's shared definitions besides its protocol constants: sit-down
// answer codes, kick and dismissal reasons, gender and user-field numbers,
// share results, seat view ids, clock sources, and the views' settings.
#include <cstdint>

#include "engine/Geometry.h"

namespace lomj::GameDefine {

// Answer codes of a sit-down request.
enum SitDownResult : int {
    SIT_DOWN_ERR_FAILED = -1,
    SIT_DOWN_ERR_SUCCESS = 0,
    SIT_DOWN_ERR_NOT_ALLOWED = 1,
    SIT_DOWN_ERR_NO_CHAIR = 2,
    SIT_DOWN_ERR_NOT_FIT_ROOMROUND = 3,
    SIT_DOWN_ERR_TABLE_PLAYER_FULL = 4,
    SIT_DOWN_ERR_NOTFIT_TABLE_SCORE = 5,
    SIT_DOWN_ERR_NOTFIT_TABLE_IP = 6,
    SIT_DOWN_ERR_NOT_FIT_ROOMSCORE = 7,
    SIT_DOWN_ERR_TABLE_LOCKED = 8,
    SIT_DOWN_ERR_TABLEPASS_WRONG = 9,
    SIT_DOWN_ERR_NOTFIT_TABLE_BREAKRATE = 10,
    SIT_DOWN_ERR_CHAIR_OCCUPIED = 11,
    SIT_DOWN_ERR_YOUR_SCORE_TOO_LOW = 12,
    SIT_DOWN_ERR_YOUR_SCORE_TOO_HIGH = 13,
    SIT_DOWN_ERR_GAME_ALREADY_START = 14,
    SIT_DOWN_ERR_PARTY_MEMBER_ERROR = 15,
    SIT_DOWN_ERR_PARTY_CHAIR_NOT_ENOUGH = 16,
    SIT_DOWN_ERR_YOUR_IP_NOTFIT = 17,
    SIT_DOWN_ERR_YOUR_WINRATE_TOO_LOW = 18,
    SIT_DOWN_ERR_YOUR_FLEERATE_TOO_HIGH = 19,
    SIT_DOWN_ERR_USER_IP_NOTFIT = 20,
    SIT_DOWN_ERR_USER_WINRATE_TOO_LOW = 21,
    SIT_DOWN_ERR_USER_FLEERATE_TOO_HIGH = 22,
    SIT_DOWN_ERR_NO_PLAY_WEALTH_RIGHT = 23,
    SIT_DOWN_ERR_NO_TABLE = 24,
    SIT_DOWN_ERR_USER_SCORE_TOO_LOW = 25,
    SIT_DOWN_ERR_USER_SCORE_TOO_HIGH = 26,
    SIT_DOWN_ERR_NO_PLAY_RIGHT = 27,
    SIT_DOWN_ERR_NEED_VIP = 28,
    SIT_DOWN_ERR_TABLE_NOT_EXIST = 29,
    SIT_DOWN_ERR_YOUR_IN_BLACK_LIST = 30,
};

// Reasons of the frame's kicked-by-system event.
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

// Reasons of the frame's game-dismissed event.
enum GameDismissReason : int {
    GAME_DISMISS_ALLAGREE = 1,
    GAME_DISMISS_MASTER = 2,
    GAME_DISMISS_SYSTEM = 3,
};

// Room option of a private-room (game box) table: bit 27.
inline constexpr std::uint32_t ROOM_OPT_GAMEBOX_TABLE = 134217728;

enum GenderType : int { GENDER_UNKNOWN = 0, GENDER_MALE = 1, GENDER_FEMALE = 2 };
enum UserAttributes : int { USER_ATTR_GENDER = 5 };
enum UserGameFields : int {
    USER_GAME_FIELD_GENDER = 4,
    USER_GAME_FIELD_WEALTH = 13,
    USER_GAME_FIELD_LATITUDE = 68,
    USER_GAME_FIELD_LONGITUDE = 69,
};
enum ShareResult : int { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };
// Seat positions on the screen; the player's own is always ME.
enum ViewId : int { ME = 1, RIGHT = 2, TOP = 3, LEFT = 4 };
// What the turn clock counts down for.
enum ClockSource : int { Ready = 1, OutCard = 2, Action = 3 };

// Where the views look image names up: loose files or frames of loaded sprite sheets.
enum class ResType { Local, Plist };

// Settings of the table views. The controller changes a few of them in a
// private room, so they live in one instance that each game start resets.
struct GameConf {
    const char* Altas_Lost = "lomj/images/atlasfont/num_custom_5.png";
    const char* Altas_Win = "lomj/images/atlasfont/num_custom_6.png";
    const char* FontName = "Helvetica-Bold";
    bool ShowOffline = false;
    bool ShowOwner = false;
    bool NewCardPos = false;
    bool MyFallCardsScale = false;  // unset until a private room sets it
    engine::Color3B Card_Disable{125, 125, 125};
    engine::Color3B Card_Enable{255, 255, 255};
    engine::Color3B Card_Selected{150, 150, 150};
    engine::Color3B Card_Normal{255, 255, 255};
    ResType TextureResType = ResType::Plist;
};

// The running game's settings, and their reset at a game start.
GameConf& gameConf();
void resetGameConf();

}  // namespace lomj::GameDefine

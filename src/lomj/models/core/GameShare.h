#pragma once
// The mahjong game's constant table: game identity, table size, tile counts,
// waiting times, table states, end reasons, win-kind and claim bits,
// message-box kinds, room message flags and protocol versions. The protocol
// client, the codec and the table service all read these.
#include <cstdint>

namespace lomj::GameShare {

inline constexpr int GAME_ID = 301;
inline constexpr const char* GAME_NAME_CN = "Lovan麻将";
inline constexpr const char* GAME_NAME = "lomj";

inline constexpr int GAME_PLAYER = 4;
inline constexpr int TOTAL_CARD_COUNT = 136;
inline constexpr int TOTAL_CARD_COUNT_NO_ZI = 108;
inline constexpr int HAND_CARD_COUNT = 13;
inline constexpr int HAND_CARD_COUNT_MAX = 14;
inline constexpr std::uint16_t INVALID_CHAIR_ID = 65535;
inline constexpr std::uint16_t INVALID_INDEX = 65535;
inline constexpr std::uint16_t INVALID_VIEW_ID = 65535;

inline constexpr int TIME_WAIT_START = 30;
inline constexpr int TIME_WAIT_OUTCARD = 30;
inline constexpr int TIME_WAIT_ACTION = 10;

inline constexpr int GAME_SCENE_FREE = 0;
inline constexpr int GAME_SCENE_PLAYING = 100;

inline constexpr std::uint8_t GER_NORMAL = 0;
inline constexpr std::uint8_t GER_DISMISS = 1;
inline constexpr std::uint8_t GER_USER_LEFT = 2;

inline constexpr std::uint32_t ROOM_OPT_GAMEBOX_TABLE = 134217728;

inline constexpr int MSGBOX_TYPE_OK = 1;
inline constexpr int MSGBOX_TYPE_OK_CANCEL = 2;
inline constexpr int MSGBOX_RESULT_OK = 1;
inline constexpr int MSGBOX_RESULT_CANCEL = 2;

// Win kinds: one seat's value in the game-end packet is the sum of its kinds.
inline constexpr std::uint32_t HU_TYPE_NULL = 0;
inline constexpr std::uint32_t HU_TYPE_PING_HU = 1;
inline constexpr std::uint32_t HU_TYPE_QING_YI_SE = 2;
inline constexpr std::uint32_t HU_TYPE_7_DUI = 4;
inline constexpr std::uint32_t HU_TYPE_7_ZI_QUAN = 8;
inline constexpr std::uint32_t HU_TYPE_HAI_DI_LAO = 16;
inline constexpr std::uint32_t HU_TYPE_HU_YI_SE = 32;
inline constexpr std::uint32_t HU_TYPE_ZI_QING = 64;
inline constexpr std::uint32_t HU_TYPE_GANG_KAI = 128;
inline constexpr std::uint32_t HU_TYPE_13_DUAN = 256;
inline constexpr std::uint32_t HU_TYPE_13_YAO = 512;
inline constexpr std::uint32_t HU_TYPE_QIAN_3 = 1024;
inline constexpr std::uint32_t HU_TYPE_HOU_4 = 2048;
inline constexpr std::uint32_t HU_TYPE_TIAN_HU = 4096;
inline constexpr std::uint32_t HU_TYPE_DI_HU = 8192;
inline constexpr std::uint32_t HU_TYPE_SHUA_DIAO = 16384;
inline constexpr std::uint32_t HU_TYPE_HUN_SHUA_HUN = 32768;
inline constexpr std::uint32_t HU_TYPE_NO_BAIDA = 65536;

// Claim bits of the action mask that travels with the game events.
inline constexpr std::uint8_t ACTION_MASK_NULL = 0;
inline constexpr std::uint8_t ACTION_MASK_CHI = 1;
inline constexpr std::uint8_t ACTION_MASK_PENG = 2;
inline constexpr std::uint8_t ACTION_MASK_GANG = 4;
inline constexpr std::uint8_t ACTION_MASK_HU = 8;
inline constexpr std::uint8_t ACTION_MASK_TING = 16;

// Room message flags: the display kind is flags & _MSG_FLAG_SHOWMASK.
inline constexpr int _MSG_FLAG_SHOWMASK = 15;
inline constexpr int _MSG_FLAG_SHOW_INFO = 0;
inline constexpr int _MSG_FLAG_SHOW_POPUP = 1;
inline constexpr int _MSG_FLAG_SHOW_GAME = 2;
inline constexpr int _MSG_FLAG_SHOW_TIP = 3;
inline constexpr int _MSG_FLAG_SHOW_SCROLLER = 4;

// en_ProtocolVersion: the client always sends the mobile version.
inline constexpr std::uint8_t MOBILE_PROTO_GAME_VER_0 = 1;
inline constexpr std::uint8_t PC_PROTO_GAME_VER_0 = 100;

}  // namespace lomj::GameShare

#pragma once
// Sub-opcodes of the game's packets, both directions, plus the init request
// which the frame carries but which is not one of the game's own opcodes.
#include <cstdint>

namespace lomj::GameOpcode {

// Client to server.
inline constexpr std::uint16_t SUB_C_OUT_CARD = 1;
inline constexpr std::uint16_t SUB_C_ACTION = 2;
inline constexpr std::uint16_t SUB_C_TUO_GUAN = 3;
inline constexpr std::uint16_t SUB_C_SHORT_MSG = 4;
inline constexpr std::uint16_t SUB_C_CHA_TING = 5;
inline constexpr std::uint16_t SUB_C_SCORE_TIMES = 6;  // defined only; never built
inline constexpr std::uint16_t SUB_C_INIT = 1000;      // init request (frame)

// Server to client.
inline constexpr std::uint16_t SUB_S_GAME_START = 201;
inline constexpr std::uint16_t SUB_S_OUT_CARD = 202;
inline constexpr std::uint16_t SUB_S_ACTION = 203;
inline constexpr std::uint16_t SUB_S_TUO_GUAN = 204;
inline constexpr std::uint16_t SUB_S_SHORT_MSG = 205;
inline constexpr std::uint16_t SUB_S_TING = 206;
inline constexpr std::uint16_t SUB_S_CHA_TING = 207;
inline constexpr std::uint16_t SUB_S_GAME_END = 208;
inline constexpr std::uint16_t SUB_S_SEND_ONE_CARD = 209;
inline constexpr std::uint16_t SUB_S_JIU_ZI_XI = 210;

}  // namespace lomj::GameOpcode

/*
 * Ties a symbolic name to each text that addEvent and postEvent match on. Payloads travel as
 * std::any, so the posted type is part of an event's contract: a subscriber must cast to exactly
 * that type, and a changed type in a post still compiles but fails at the cast.
 */
#pragma once
// The names of the game's event bus. Views subscribe by these texts, so each
// is distinct; the controller, the voice module and the views post them.
#include <string_view>
#include <utility>
#include <vector>

namespace lomj::GameEvents {

inline constexpr const char* E_GAME_INIT = "e_game_user_init";
inline constexpr const char* E_USER_COME = "e_user_come";
inline constexpr const char* E_USER_LEFT = "e_user_left";
inline constexpr const char* E_USER_READY = "e_user_ready";
inline constexpr const char* E_STAND_UP_REQ = "e_stand_up_req";
inline constexpr const char* E_STAND_UP_ANS = "e_stand_up_ans";
// Carries a chair number, not the user; it is INVALID_CHAIR_ID when the event came without a user.
// E_USER_ONLINE does the same.
inline constexpr const char* E_USER_OFFLINE = "e_user_offline";
inline constexpr const char* E_USER_ONLINE = "e_user_online";
inline constexpr const char* E_USER_UPDATE = "e_user_update";
inline constexpr const char* E_SITDOWN_SUCCESS = "e_sitdown_success";
inline constexpr const char* E_SITDOWN_FAILED = "e_sitdown_failed";
// Posted for text lines only, since voice lines are filtered out first.
inline constexpr const char* E_GAME_USER_CHAT = "e_user_chat";
inline constexpr const char* E_FRAME_RESET = "e_frame_reset";
inline constexpr const char* E_FRAME_REINIT = "e_frame_reinit";
// Carries the base score as a long long.
inline constexpr const char* E_GAME_START = "e_game_start";
inline constexpr const char* E_GAME_SEND_ONE_CARD = "e_game_send_one_card";
inline constexpr const char* E_GAME_ACTION = "e_game_action";
inline constexpr const char* E_GAME_CALL_USER = "e_game_call_user";
// Carries a JSON array of chair and flag, read by position, unlike the keyed objects of
// E_GAME_ACTION or E_GAME_OUT_CARD.
inline constexpr const char* E_GAME_TRUSTEE = "e_game_trustee";
inline constexpr const char* E_GAME_SCORE_TIMES = "e_game_score_times";
inline constexpr const char* E_GAME_OUT_CARD = "e_game_out_card";
inline constexpr const char* E_GAME_BEYONG_FRAUD_HU = "e_game_beyong_fraud_hu";
inline constexpr const char* E_GAME_HAND_CARD = "e_game_hand_card";
inline constexpr const char* E_GAME_TING = "e_game_ting";
// Carries a GameResult by value, posted after the result layer was added.
inline constexpr const char* E_GAME_END = "e_game_end";
inline constexpr const char* E_GAME_JIU_ZI_XI = "e_game_jiu_zi_xi";
inline constexpr const char* E_APP_WILL_CLOSE = "e_app_will_close";
inline constexpr const char* E_APP_FACE_DOWNLOADED = "e_app_face_downloaded";
inline constexpr const char* E_APP_DID_ENTER_BACKGROUND = "e_app_did_enter_background";
inline constexpr const char* E_APP_WILL_ENTER_FOREGROUND = "e_app_will_enter_foreground";
inline constexpr const char* E_BEGIN_TING = "e_begin_ting";
inline constexpr const char* E_TIMER_SHOW = "e_timer_show";
// Also posted on a frame reinit, just ahead of E_FRAME_REINIT.
inline constexpr const char* E_TIMER_CLOSE = "e_timer_close";
// After a frame reinit this goes out only without a table, outside a box room and with no game
// result pending.
inline constexpr const char* E_GAME_RESET = "e_game_reset";
inline constexpr const char* E_CLICK_BACK = "e_click_back";
inline constexpr const char* E_CHAT_BTN = "e_user_chat_btn";
inline constexpr const char* E_CHAT_VOICE = "e_user_voice";
inline constexpr const char* E_CLICK_LOOK = "e_click_look";
inline constexpr const char* E_SHOW_TING_CARDS = "e_show_ting_cards";
inline constexpr const char* E_HIDE_TING_CARDS = "e_hide_ting_cards";
inline constexpr const char* E_PLAYER_SHOW = "e_player_show";
// Carries a native::EventArg; a nil value from the room session arrives as an empty string.
inline constexpr const char* E_BOX_DISMISS = "e_box_dismiss";
inline constexpr const char* E_TABLE_UPDATE = "e_table_update";
inline constexpr const char* E_CLICK_RULE = "e_click_rule";
inline constexpr const char* E_START_ANIM_ENDED = "e_start_anim_ended";
inline constexpr const char* E_ACTION_PASS = "e_action_pass";
inline constexpr const char* E_START_PLAY_VOICE = "e_start_play_voice";
inline constexpr const char* E_STOP_PLAY_VOICE = "e_stop_play_voice";
inline constexpr const char* E_GAME_SHOW_BOX = "e_game_show_box_result";

// Every (symbolic name, text) pair, in table order.
const std::vector<std::pair<std::string_view, std::string_view>>& all();

}  // namespace lomj::GameEvents

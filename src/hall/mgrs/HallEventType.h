/*
 * Defines the event ids once, as a macro list that takes another macro and applies it to each name
 * and number. The class below expands the list into compile-time constants, and its source file
 * expands the same list into the name map, so the two start out in agreement. Code that knows its
 * event at compile time uses the constants and never touches the map; code that has only a name as
 * text goes through find(). Run-time changes made by add() reach the map alone and last until
 * resetAdded() rebuilds it from the list.
 */
#pragma once
// The event hub's numeric ids. Screens, request functions and the native
// adapters name events by these constants; the hub itself accepts any number
// (activity pages subscribe on ids formed from their activity id).
#include <map>
#include <optional>
#include <string>

namespace hall {

using HallEventId = int;

// Every id of the four ranges: lobby 0-66, web API answers 1001-1048,
// activity API 2001-2002, match-room daemons 3001-3013.
#define HALL_EVENT_TYPES(X)                                              \
    X(EVENT_LOGIN_SUCCESS, 0)                                            \
    X(EVENT_PLAZA_INIT_FINISHED, 1)                                      \
    X(EVENT_USER_UPDATE, 2)                                              \
    X(EVENT_UPDATE_GAMEBOXINFO, 3)                                       \
    X(EVENT_MODIFY_PASSWORD, 4)                                          \
    X(EVENT_RECEIVE_GAME_TREE_BEFORE, 5)                                 \
    X(EVENT_RECEIVE_GAME_TREE, 6)                                        \
    X(EVENT_CHECK_BANK_PASS_INIT, 7)                                     \
    X(EVENT_LOGIN_BANK, 8)                                               \
    X(EVENT_DEPOSIT_WEALTH, 9)                                           \
    X(EVENT_WITHDRAW_WEALTH, 10)                                         \
    X(EVENT_MODIFY_BANK_PASS, 11)                                        \
    X(EVENT_CUSTOM_FACE_DOWNLOADED, 12)                                  \
    X(EVENT_ENTER_GAMEBOX_ERROR, 13)                                     \
    X(EVENT_QUERY_GAMEBOXINFO, 14)                                       \
    X(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, 15)                           \
    X(EVENT_IAP_PLUGIN_CALL_BACK, 16)                                    \
    X(EVENT_PLAZA_MESSAGE, 17)                                           \
    X(EVENT_BUY_ITEM, 18)                                                \
    X(EVENT_BINDED_MOBILE, 19)                                           \
    X(EVENT_MODIFY_NICKNAME, 20)                                         \
    X(EVENT_EXCHANGE_PRIZE_SUCCEED, 21)                                  \
    X(EVENT_RECEIVE_REWARD_BTN_CLICK, 22)                                \
    X(EVENT_ITEM_UPDATE, 23)                                             \
    X(EVENT_USER_JOIN_BOX, 24)                                           \
    X(EVENT_NEW_LETTER, 25)                                              \
    X(EVENT_UNREAD_LETTER_COUNT, 26)                                     \
    X(EVENT_REFRESH_FIRST_RECHARGE, 27)                                  \
    X(EVENT_MORE_BOTTOM_BTN_CLICK, 28)                                   \
    X(EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE, 29)                            \
    X(EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK, 30)                            \
    X(EVENT_GAME_REPLAY_DOWNLOADED, 31)                                  \
    X(EVENT_ROOM_BACK_HALL, 32)                                          \
    X(EVENT_ACTIVITY_ITEM_CHANGED, 33)                                   \
    X(EVENT_SIGN_MATCH_SUCCESS, 34)                                      \
    X(EVENT_SIGN_MATCH_ERROR, 35)                                        \
    X(EVNET_MATCHER_CHANGED, 36)                                         \
    X(EVENT_MATCH_CLOSED, 37)                                            \
    X(EVENT_MATCH_CAN_SIGN, 38)                                          \
    X(EVENT_ROOM_INFO_UPDATED, 39)                                       \
    X(EVENT_MATCH_SIGN_ERROR, 40)                                        \
    X(EVENT_MATCH_SIGN_SUCCESS, 41)                                      \
    X(EVENT_MATCH_SIGN_FAILED, 42)                                       \
    X(EVENT_UNREGIST, 43)                                                \
    X(EVENT_APP_RESET, 44)                                               \
    X(EVENT_EXIT_APP, 45)                                                \
    X(EVENT_START_APP, 46)                                               \
    X(EVENT_USER_MATCH_ROOM_SIGNED, 47)                                  \
    X(EVENT_MATCH_QUIT_SUCCESS, 48)                                      \
    X(EVENT_SWITCH_HALL_SCENE, 49)                                       \
    X(EVENT_MATCH_LOGIN_SUCCESS, 50)                                     \
    X(EVENT_MATCHER_COUNT_CHANGED, 51)                                   \
    X(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, 52)                          \
    X(EVENT_EXCHANGE_RECORD_TEXT_CLICKED, 53)                            \
    X(EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED, 54)     \
    X(EVENT_EXCHANGE_AWARD_DETAIL, 55)                                   \
    X(EVENT_MAIL_DETAIL_CLOSED, 56)                                      \
    X(EVENT_VERIFY_CODE_CALL_BACK, 57)                                   \
    X(EVENT_CONNECT_CLOSED, 58)                                          \
    X(EVENT_BINGD_MOBILE_SUCCESS, 59)                                    \
    X(EVENT_EXCHANGE_PRIZE_DETAIL_EXCHANGE_BTN_CLICKED, 60)              \
    X(EVENT_QUERY_ROOMS_OPENED, 61)                                      \
    X(EVENT_QUEST_AWARD_COUNT_CHANGED, 62)                               \
    X(EVENT_USER_AGREED_AGREEMENT, 63)                                   \
    X(EVENT_SERVER_TIME, 64)                                             \
    X(EVENT_BUY_MALL, 65)                                                \
    X(EVENT_CLOSE_PAY_LAYER, 66)                                         \
    X(EVENT_RANDOM_NICK_NAME, 1001)                                      \
    X(EVENT_USER_LOGIN_INFO, 1002)                                       \
    X(EVENT_LOTTERY_DRAW_RESULT, 1003)                                   \
    X(EVENT_LOTTERY_BTN_CLICK, 1004)                                     \
    X(EVENT_GET_BIND_MOBILE, 1005)                                       \
    X(EVENT_PRIZE_DETAIL, 1006)                                          \
    X(EVENT_AWARD_TICKET_LIST, 1007)                                     \
    X(EVENT_TASK, 1008)                                                  \
    X(EVENT_USER_VIP_RANK, 1009)                                         \
    X(EVENT_GAME_WIN_ROUND_RANK, 1010)                                   \
    X(EVENT_CHECK_BIND_INVITE_CODE, 1011)                                \
    X(EVENT_PRIZE_RECORD_LIST, 1012)                                     \
    X(EVENT_PRIZE_RECORD_NEXT_LIST, 1013)                                \
    X(EVENT_PRIZE_LIST, 1014)                                            \
    X(EVENT_PRIZE_LIST_NEXT_LIST, 1015)                                  \
    X(EVENT_PRIZE_ECHANGE, 1016)                                         \
    X(EVENT_TASK_REWARD, 1017)                                           \
    X(EVENT_SIGNININFO, 1018)                                            \
    X(EVENT_SIGNIN, 1019)                                                \
    X(EVENT_AUCTION_SEARCH, 1020)                                        \
    X(EVENT_AUCTION_MINE_LIST, 1021)                                     \
    X(EVENT_AUCTION_PACKAGE, 1022)                                       \
    X(EVENT_LOTTERY_FEE_TYPE, 1023)                                      \
    X(EVENT_CHECK_VIRGIN_RECHARGE, 1024)                                 \
    X(EVENT_BOX_RECORD_LIST, 1025)                                       \
    X(EVENT_AWARD_TICKET_EXCHANGE, 1026)                                 \
    X(EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE, 1027)                    \
    X(EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE, 1028)                  \
    X(EVENT_LOGIN_CHECK_SMS_VERIFY_CODE, 1029)                           \
    X(EVENT_MAIL_ID_DETAIL, 1030)                                        \
    X(EVENT_MAIL_LIST_DETAIL, 1031)                                      \
    X(EVENT_MAIL_ID_DELETE, 1032)                                        \
    X(EVENT_MAIL_LIST_DELETE, 1033)                                      \
    X(EVENT_MAIL_ID_RECEIVE, 1034)                                       \
    X(EVENT_MAIL_LIST_RECEIVE, 1035)                                     \
    X(EVENT_MAIL_ID_READ, 1036)                                          \
    X(EVENT_MAIL_LIST_READ, 1037)                                        \
    X(EVENT_AWARD_TICKET_NEXT_LIST, 1038)                                \
    X(EVENT_GET_VERIFY_CODE, 1039)                                       \
    X(EVENT_GUEST_REGISTER, 1040)                                        \
    X(EVENT_GET_RELIEF_WEALTH_INFO, 1041)                                \
    X(EVENT_GET_RELIEF_WEALTH, 1042)                                     \
    X(EVENT_LOGIN_GET_USERIDS_WITH_TOKEN, 1043)                          \
    X(EVENT_CHECK_UPDATE, 1044)                                          \
    X(EVENT_TASK_ONE_KEY_COLLECTION, 1045)                               \
    X(EVENT_CHECK_IS_RECHARGED, 1046)                                    \
    X(EVENT_TASK_ACITVE, 1047)                                           \
    X(EVENT_TASK_GIFT, 1048)                                             \
    X(EVENT_ACTIVITY_API_1, 2001)                                        \
    X(EVENT_ACTIVITY_API_1_WHETHER_EXCHANGE, 2002)                       \
    X(EVENT_ROOM_CONNECT_SUCCESS, 3001)                                  \
    X(EVENT_ROOM_CONNECT_CLOSED, 3002)                                   \
    X(EVENT_ROOM_CONNECT_FAILED, 3003)                                   \
    X(EVENT_ROOM_LOGIN_SUCCESS, 3004)                                    \
    X(EVENT_ROOM_LOGIN_ERROR, 3005)                                      \
    X(EVENT_ROOM_INFO_INIT_FINISHED, 3006)                               \
    X(EVENT_ROOM_MATCH_STATUS, 3007)                                     \
    X(EVENT_ROOM_SIGN_MATCH, 3008)                                       \
    X(EVENT_ROOM_QUIT_MATCH, 3009)                                       \
    X(EVENT_ROOM_USER_UPDATE, 3010)                                      \
    X(EVENT_ROOM_LOGIN_OTHER_WHERE, 3011)                                \
    X(EVENT_ROOM_MSG, 3012)                                              \
    X(EVENT_ROOM_MATCH_ENDED, 3013)

// The table of ids: compile-time constants plus a name -> number map that can
// grow at run time (the activity plug-in adds EVENT_ACTIVITY_CHANGED).
class HallEventType {
public:
// Turns one list entry into one constant: X(EVENT_BUY_MALL, 65) becomes a static constexpr
// HallEventId EVENT_BUY_MALL equal to 65. The semicolon belongs to this macro because the entries
// have no separator between them; the map's version of the macro ends in a comma for the same
// reason. Being static constexpr, the constants need no definition in a source file.
#define HALL_EVENT_TYPE_CONSTANT(name, value) static constexpr HallEventId name = value;
    // A new id needs only a new entry in the list, with a backslash on every line but the last. A
    // repeated name fails to compile here as a redeclared member, but a repeated number compiles
    // silently, and the hub, which sees only numbers, would then deliver both events to the same
    // handlers. The list macro stays defined after this point because the source file expands it
    // again.
    HALL_EVENT_TYPES(HALL_EVENT_TYPE_CONSTANT)
#undef HALL_EVENT_TYPE_CONSTANT

    // Added to the table by the activity dialog once its layout has loaded.
    static constexpr HallEventId EVENT_ACTIVITY_CHANGED = 10001;

    // Every name of the table with its id, the run-time additions included.
    static const std::map<std::string, HallEventId>& all();

    // Looks up the exact, case-sensitive spelling used in the list and gives nullopt for an
    // unknown name. Test the optional itself rather than the number in it, since 0 is a real id:
    // find("EVENT_LOGIN_SUCCESS") holds 0, and value_or(0) would turn an unknown name into a login
    // event. EVENT_ACTIVITY_CHANGED is a constant outside the list, so its name is found only
    // after add() has been called for it, and no longer after resetAdded().
    static std::optional<HallEventId> find(const std::string& name);

    // Adds (or re-points) a name at run time.
    static void add(const std::string& name, HallEventId id);

    // Drops the run-time additions (a fresh app context).
    static void resetAdded();

private:
    // The one mutable way to the map, kept private so that changes go through add() and
    // resetAdded() while all() hands out a const view. The reference stays valid for later calls,
    // but resetAdded() assigns a whole new content, so iterators and element references taken from
    // all() must not be kept across it. Access takes no lock, so a change must not overlap with a
    // lookup on another thread.
    static std::map<std::string, HallEventId>& table();
};

}  // namespace hall

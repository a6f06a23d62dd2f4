/*
 * Gives hall code compile-time numbers to compare with what native objects report, grouped by the
 * kind of answer. A number has meaning only inside its own group: 4 is a wrong verification code
 * for a bank login, a taken name for a nickname change and an incorrect password for a password
 * change. UserDefine and UpdateDefine spell their numbers out, and the asserts after the struct
 * compare them one by one with the native core, so a difference stops the build. The other groups
 * take their values from native constants by name and follow them on the next build.
 */
#pragma once
// Enumerations the hall shares with the native lobby protocol: result codes of
// bank, password and nickname operations, user types, the numbered fields of
// update notices, login types, room-login results and more. The hall compares
// what native objects report with these names. The two groups with values of
// their own are checked against the native core's below; the other six are
// the native core's values.
#include "native/NativeDefine.h"

namespace hall {

// Serves as a scope only: it holds nested types and no data, so no object of it is needed. The
// constants are static constexpr and can be used in case labels and static_assert. Most are plain
// int, so the compiler does not notice when a code from one group is compared with an answer that
// belongs to another; picking the right nested struct and prefix is up to the caller.
struct ServiceString {
    // Bank, account and user-type values of the plaza session's answers.
    struct UserDefine {
        // Bank verification.
        static constexpr int BANK_VERIFY_TYPE_PWD = 0;
        // Zero is a real choice in this pair, the password, so a zero cannot be read as "no type
        // set".
        static constexpr int BANK_VERIFY_TYPE_SMS = 1;
        // Deposit results.
        static constexpr int DEPOSIT_WEALTH_ERR_SUCCESS = 0;
        // In each result group of this struct 0 is success and -1 the general failure, while
        // positive codes give a particular reason. A test for result > 0 would therefore miss the
        // general failure; compare with the success code instead.
        static constexpr int DEPOSIT_WEALTH_ERR_FAILED = -1;
        // Too little wealth is 9 for a deposit but 8 for a withdrawal, where 9 means a wrong
        // verification code. A message table shared by the two operations would show the wrong
        // text.
        static constexpr int DEPOSIT_WEALTH_ERR_NOTENOUGH = 9;
        // The same number, 11, reports a wrong access token when it comes from a withdrawal.
        static constexpr int DEPOSIT_WEALTH_ERR_LOCKED = 11;
        // Gender.
        static constexpr int GENDER_UNKNOWN = 0;
        // Both known genders are non-zero, so a plain truth test tells known from unknown, not
        // male from female.
        static constexpr int GENDER_MALE = 1;
        static constexpr int GENDER_FEMALE = 2;
        // Guardian type.
        static constexpr int GUARDIAN_TYPE_NOT_AUTHORIZED = 0;
        // Three states, not two: a test for "not adult" takes in both 0, not authorized, and 1,
        // juvenile. Code that means only juveniles has to compare with this constant.
        static constexpr int GUARDIAN_TYPE_JUVENILE = 1;
        static constexpr int GUARDIAN_TYPE_ADULT = 2;
        // Bank login results.
        static constexpr int LOGIN_BANK_ERR_SUCCESS = 0;
        static constexpr int LOGIN_BANK_ERR_FAILED = -1;
        // A bank password that was never set is 2 here but 15 in the password change and
        // withdrawal groups. The value 1 has no name in this group, so a switch over these codes
        // needs a default branch.
        static constexpr int LOGIN_BANK_ERR_BANKPASS_UNINIT = 2;
        // The wrong-password answer is 3 for a bank login and 7 for a withdrawal.
        static constexpr int LOGIN_BANK_ERR_PASSWORD_WRONG = 3;
        // Wrong and expired are separate answers, 4 and 5 here, 9 and 10 in the withdrawal group.
        // Keeping them apart lets the caller tell a mistyped code from one that came too late.
        static constexpr int LOGIN_BANK_ERR_VERIFY_CODE_WRONG = 4;
        static constexpr int LOGIN_BANK_ERR_VERIFY_CODE_EXPIRED = 5;
        // Bank password change results.
        static constexpr int MODIFY_BANK_PWD_ERR_SUCCESS = 0;
        static constexpr int MODIFY_BANK_PWD_ERR_FAILED = -1;
        // This 7 concerns the bank password; the account password change below reports an
        // incorrect password as 4.
        static constexpr int MODIFY_BANK_PWD_ERR_INCORRECT = 7;
        // Matches the withdrawal group's 15, not the bank login's 2. The named codes jump from 7
        // to 15, so code must not loop over them or use them as table positions.
        static constexpr int MODIFY_BANK_PWD_ERR_UNINIT = 15;
        // Nickname change results.
        static constexpr int MODIFY_NICKNAME_ERR_SUCCESS = 0;
        static constexpr int MODIFY_NICKNAME_ERR_FAILED = -1;
        // The nickname codes are the one result group here that runs without a gap, from -1 to 4.
        // The -1 still rules out using a result directly as an array index.
        static constexpr int MODIFY_NICKNAME_ERR_NO_ITEM = 1;
        static constexpr int MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR = 2;
        static constexpr int MODIFY_NICKNAME_ERR_TOO_LONG = 3;
        // In this group 4 is a name already in use, an answer about the chosen text, whereas 1 is
        // about a missing item; the two call for different advice to the player.
        static constexpr int MODIFY_NICKNAME_ERR_EXIST = 4;
        // Password change results.
        static constexpr int MODIFY_PWD_ERR_SUCCESS = 0;
        static constexpr int MODIFY_PWD_ERR_FAILED = -1;
        // For the account password, not the bank password, whose change reports the same situation
        // as 7.
        static constexpr int MODIFY_PWD_ERR_INCORRECT = 4;
        // User types.
        static constexpr int UT_GUEST = -100;
        // Guest and robot are the two negative types, so a test for type < 0 takes in both. To
        // single out guests, compare with UT_GUEST itself.
        static constexpr int UT_ROBOT = -50;
        static constexpr int UT_NORMAL = 0;
        static constexpr int UT_MEMBER = 1;
        // Member types rise with the grade: 1, 2, 3. An ordered comparison works among them, but
        // type > 0 alone also lets UT_MASTER through.
        static constexpr int UT_MEDIUM_MEMBER = 2;
        static constexpr int UT_HIGH_MEMBER = 3;
        // Not the next grade after UT_HIGH_MEMBER: that one is 3 and this is 6, with 4 and 5 left
        // unnamed. Equality tests against the three named member types miss those numbers.
        static constexpr int UT_MEMBER_MAX = 6;
        // Compare by equality, not as a bit. In two's complement the negative types -100 and -50
        // also have the bit of value 256 set, so type & UT_MASTER would be non-zero for guests and
        // robots as well.
        static constexpr int UT_MASTER = 256;
        // Withdrawal results.
        static constexpr int WITHDRAW_WEALTH_ERR_SUCCESS = 0;
        static constexpr int WITHDRAW_WEALTH_ERR_FAILED = -1;
        // The withdrawal codes run from 7 to 12 and then jump to 15. Three kinds of credential
        // have their own answers: the password, the verification code and the access token.
        static constexpr int WITHDRAW_WEALTH_ERR_PASSWORD_WRONG = 7;
        // The balance answer sits between the password and verification code answers, so a range
        // test from 7 to 12 for "credential refused" would wrongly include it.
        static constexpr int WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH = 8;
        static constexpr int WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG = 9;
        static constexpr int WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED = 10;
        // Wrong and expired tokens, 11 and 12, are told apart in the same way as verification
        // codes, 9 and 10.
        static constexpr int WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG = 11;
        static constexpr int WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED = 12;
        // Means that no bank password exists yet, which differs from 7, where one exists but did
        // not match.
        static constexpr int WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT = 15;
    };

    // Numbered fields of update notices (theMyself::IsFieldUpdate and the
    // room and private-room records).
    struct UpdateDefine {
        // Game-room fields.
        static constexpr int GAMEROOM_FIELD_POPULATION = 0;
        // These are running numbers, not bits. Status is 1 and valid time is 2, yet 3 is the
        // separate invalid-time field and not the two together, so the numbers must not be joined
        // with |.
        static constexpr int GAMEROOM_FIELD_STATUS = 1;
        static constexpr int GAMEROOM_FIELD_VALID_TIME = 2;
        static constexpr int GAMEROOM_FIELD_INVALID_TIME = 3;
        static constexpr int GAMEROOM_FIELD_MATCHER_COUNT = 4;
        // The number tells which field changed, not what it now holds: 5 stands for the mode
        // field, while the mode itself is a value such as HallConstants::MATCH_MODE_LOOP, which is
        // 2.
        static constexpr int GAMEROOM_FIELD_MATCH_MODE = 5;
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_TYPE = 6;
        // The fee is spread over three fields, type 6, value 7 and count 8, each with its own
        // number. Code that shows the fee as a whole has to look at all three.
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_VALUE = 7;
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_COUNT = 8;
        static constexpr int GAMEROOM_FIELD_MATCH_SIGN_MODE = 9;
        // Mode and value of the sign-up rule are separate fields, 9 and 10, so watching one does
        // not report a change of the other.
        static constexpr int GAMEROOM_FIELD_MATCH_SIGN_VALUE = 10;
        static constexpr int GAMEROOM_FIELD_ROBOT_POPULATION = 11;
        // The population counters are not side by side: the general one is 0 and the split ones
        // are 11 to 14. A range test over the latter leaves out the first.
        static constexpr int GAMEROOM_FIELD_REAL_POPULATION = 12;
        static constexpr int GAMEROOM_FIELD_PC_POPULATION = 13;
        static constexpr int GAMEROOM_FIELD_MOBILE_POPULATION = 14;
        static constexpr int GAMEROOM_FIELD_ENTER_ROOM_METHOD = 15;
        static constexpr int GAMEROOM_FIELD_MATCH_DETAIL = 16;
        static constexpr int GAMEROOM_FIELD_MATCH_REWARD_DETAIL = 17;
        static constexpr int GAMEROOM_FIELD_MATCH_NAME = 18;
        static constexpr int GAMEROOM_FIELD_MATCH_OBJECT_TYPE = 19;
        // Last of the room fields, which run from 0 to 20 without a gap. No end marker follows
        // them, so code that walks them has to use this name as its inclusive bound.
        static constexpr int GAMEROOM_FIELD_ROOM_OPTION = 20;
        // Private-room fields.
        static constexpr int USER_BOX_FIELD_CREATE_TIME = 0;
        // Numbering starts again at 0 for this kind of record. The number 1 is the game id here,
        // the status of a game room and the name of a user, so a field number has to stay with the
        // record it came from.
        static constexpr int USER_BOX_FIELD_GAME_ID = 1;
        static constexpr int USER_BOX_FIELD_ROOM_ID = 2;
        static constexpr int USER_BOX_FIELD_SETUP_ROUND = 3;
        static constexpr int USER_BOX_FIELD_PLAYER_COUNT = 4;
        static constexpr int USER_BOX_FIELD_TABLE_FLAG = 5;
        // One past the last field, not a field itself: a loop with i < USER_BOX_END visits 0 to 5.
        // A field added at the end has to move this value and the native one together.
        static constexpr int USER_BOX_END = 6;
        // User fields.
        static constexpr int USER_FIELD_ID = 0;
        // User fields run from 0 to 41, which is 42 numbers. That is more than the bits of a
        // 32-bit word, so one such word cannot hold a changed flag for each of them.
        static constexpr int USER_FIELD_NAME = 1;
        static constexpr int USER_FIELD_TYPE = 2;
        // The nickname, 3, and the name, 1, are separate fields; a view that shows the nickname
        // should not wait for a change of the name.
        static constexpr int USER_FIELD_NICKNAME = 3;
        static constexpr int USER_FIELD_GENDER = 4;
        static constexpr int USER_FIELD_FACE_ID = 5;
        static constexpr int USER_FIELD_BIRTHDAY = 6;
        static constexpr int USER_FIELD_TELEPHONE = 7;
        static constexpr int USER_FIELD_EMAIL = 8;
        static constexpr int USER_FIELD_ADDRESS = 9;
        static constexpr int USER_FIELD_IDENTITY_NUM = 10;
        static constexpr int USER_FIELD_TENCENTQQ = 11;
        static constexpr int USER_FIELD_CUSTOMFACE = 12;
        // Wealth is 13, gold 35 and diamonds 37. They are separate numbers far apart, so a display
        // of several balances has to test each one.
        static constexpr int USER_FIELD_WEALTH = 13;
        static constexpr int USER_FIELD_SIGNATURE = 14;
        static constexpr int USER_FIELD_XP = 15;
        static constexpr int USER_FIELD_HAPPYBEAN = 16;
        static constexpr int USER_FIELD_AREA_ID = 17;
        static constexpr int USER_FIELD_LEVEL = 18;
        static constexpr int USER_FIELD_CHARM = 19;
        static constexpr int USER_FIELD_AWARD_TICKET = 20;
        static constexpr int USER_FIELD_RIGHT = 21;
        static constexpr int USER_FIELD_GROUPNAME = 22;
        static constexpr int USER_FIELD_GROUPID = 23;
        static constexpr int USER_FIELD_NUMBER = 24;
        static constexpr int USER_FIELD_WEALTHDAYDIFF = 25;
        static constexpr int USER_FIELD_STATUS = 26;
        static constexpr int USER_FIELD_AGE = 27;
        static constexpr int USER_FIELD_CONTACT_VERIFY_TYPE = 28;
        // The spelling of this name is shared with the native core. The assert below uses it on
        // both sides, so renaming only one of them fails to build.
        static constexpr int USER_FIELD_VIP_EXIPRE_TIME = 29;
        static constexpr int USER_FIELD_BANK_PWD_INITED = 30;
        // Reports that the verification type changed; the type itself is compared with
        // UserDefine::BANK_VERIFY_TYPE_PWD or BANK_VERIFY_TYPE_SMS.
        static constexpr int USER_FIELD_BANK_VERIFY_TYPE = 31;
        static constexpr int USER_FIELD_IF_BIND_MOBILE = 32;
        static constexpr int USER_FIELD_VIP_GRADE = 33;
        static constexpr int USER_FIELD_VIP_XP = 34;
        static constexpr int USER_FIELD_GOLD = 35;
        static constexpr int USER_FIELD_IF_REALNAME_AUTH = 36;
        static constexpr int USER_FIELD_DIAMOND = 37;
        static constexpr int USER_FIELD_GUARDIAN_TYPE = 38;
        // The VIP fields are scattered over 29, 33, 34 and 39. A range from 33 to 39 would also
        // take in gold, diamonds and other fields that have nothing to do with VIP.
        static constexpr int USER_FIELD_VIP_TYPE = 39;
        static constexpr int USER_FIELD_ACTIVE_SCORE = 40;
        // Highest user field number. The weekly score is a field of its own, apart from the
        // running score at 40.
        static constexpr int USER_FIELD_ACTIVE_SCORE_WEEKLY = 41;
        // Room-user field.
        static constexpr int USER_GAME_FIELD_MATCH_INST_INDEX = 34;
    };

    // Game-tree node types, node and room options, private-room table states,
    // match flags and lobby message types and flags.
    struct GameDefine {
        // The native:: prefix is required: inside this struct a bare GameDefine would name the
        // struct itself. Since each value is taken from the native constant, no assert is needed
        // for this group, but removing or renaming a native constant stops the build here.
        static constexpr int GTI_CATEGORY = native::GameDefine::GTI_CATEGORY;
        static constexpr int GTI_GAME = native::GameDefine::GTI_GAME;
        static constexpr int GTI_STATION = native::GameDefine::GTI_STATION;
        static constexpr int GTI_ROOM = native::GameDefine::GTI_ROOM;
        static constexpr int CATEGORY_TYPE_MATCH = native::GameDefine::CATEGORY_TYPE_MATCH;
        // The option constants are unsigned, unlike the node types above, which are int and name
        // one kind each. The numbers are the native core's, so code should use the names and not
        // assume a particular bit.
        static constexpr unsigned GT_NODE_OPT_FLAG_FAST_START = native::GameDefine::GT_NODE_OPT_FLAG_FAST_START;
        static constexpr unsigned GT_NODE_OPT_SHOW_GAMEBOX = native::GameDefine::GT_NODE_OPT_SHOW_GAMEBOX;
        static constexpr unsigned ROOM_OPT_MATCH_TABLE_FOR_USER = native::GameDefine::ROOM_OPT_MATCH_TABLE_FOR_USER;
        static constexpr int BOX_TABLE_STATE_WAITING = native::GameDefine::BOX_TABLE_STATE_WAITING;
        // HallConstants has a constant of the same name written as 2. It is asserted against this
        // same native constant, so the two names cannot drift apart.
        static constexpr int MATCH_SIGN_MODE_MATCHERS = native::GameDefine::MATCH_SIGN_MODE_MATCHERS;
        // Separate from the sign mode above despite the similar name: this flag and the next one
        // are unsigned and concern a user, while the mode says how a match starts.
        static constexpr unsigned USER_MATCH_FLAG_MATCHER = native::GameDefine::USER_MATCH_FLAG_MATCHER;
        static constexpr unsigned USER_MATCH_FLAG_FINISHED = native::GameDefine::USER_MATCH_FLAG_FINISHED;
        // Message types and the message flags below are different sets. Both are int, so the
        // compiler accepts a type where a flag is meant.
        static constexpr int MSG_TYPE_SYSTEM = native::GameDefine::MSG_TYPE_SYSTEM;
        static constexpr int MSG_TYPE_MATCH = native::GameDefine::MSG_TYPE_MATCH;
        static constexpr int MSG_TYPE_ITEM_USE = native::GameDefine::MSG_TYPE_ITEM_USE;
        // A bit: set when a message belongs in the broadcast bar.
        static constexpr int MSG_FLAG_SHOW_SCROLLER = native::GameDefine::MSG_FLAG_SHOW_SCROLLER;
        // A flag value compared by equality.
        static constexpr int MSG_FLAG_SHOW_INFO = native::GameDefine::MSG_FLAG_SHOW_INFO;
    };

    // Login types of the plaza controller.
    struct GlobalDef {
        // Says by which route a login is made. It is not a user type: LOGIN_T_GUEST and
        // UserDefine::UT_GUEST are separate constants and must not stand in for each other.
        static constexpr int LOGIN_T_USER_NAME = native::GlobalDef::LOGIN_T_USER_NAME;
        static constexpr int LOGIN_T_GUEST = native::GlobalDef::LOGIN_T_GUEST;
        static constexpr int LOGIN_T_MOBILE = native::GlobalDef::LOGIN_T_MOBILE;
        static constexpr int LOGIN_T_THIRD_PLATFORM = native::GlobalDef::LOGIN_T_THIRD_PLATFORM;
    };

    // Room-login result codes.
    struct LoginResult {
        // Answers to entering a room, not to a bank login; those are the LOGIN_BANK_ERR codes of
        // UserDefine. The numbers are not visible here, so compare by name and do not rely on
        // their order.
        static constexpr int LOGIN_ERR_SUCCESS = native::LoginResult::LOGIN_ERR_SUCCESS;
        static constexpr int LOGIN_ERR_USER_NOT_EXIST = native::LoginResult::LOGIN_ERR_USER_NOT_EXIST;
        // About the account password. The room's own password has two further codes below, one for
        // when it is needed and one for when it is wrong.
        static constexpr int LOGIN_ERR_PASS_WRONG = native::LoginResult::LOGIN_ERR_PASS_WRONG;
        static constexpr int LOGIN_ERR_FULL = native::LoginResult::LOGIN_ERR_FULL;
        static constexpr int LOGIN_ERR_NO_RIGHT = native::LoginResult::LOGIN_ERR_NO_RIGHT;
        // LOGIN_ERR_LOCKED_IN_GAME below is a separate code, so a check for this one alone does
        // not cover a player who is locked in a game.
        static constexpr int LOGIN_ERR_LOCKED = native::LoginResult::LOGIN_ERR_LOCKED;
        static constexpr int LOGIN_ERR_CLIENT_MISMATCH = native::LoginResult::LOGIN_ERR_CLIENT_MISMATCH;
        // Keeps the native spelling, which has to match letter for letter for the line to compile.
        static constexpr int LOGIN_ERR_LOCK_WELATH_FAILED = native::LoginResult::LOGIN_ERR_LOCK_WELATH_FAILED;
        // Four refusals have their own names: the general one here, and those for the user, the
        // address and guests. In a switch over them, two names with equal native values would fail
        // to build as duplicate case labels.
        static constexpr int LOGIN_ERR_NOT_ALLOWED = native::LoginResult::LOGIN_ERR_NOT_ALLOWED;
        static constexpr int LOGIN_ERR_USER_NOT_ALLOWED = native::LoginResult::LOGIN_ERR_USER_NOT_ALLOWED;
        static constexpr int LOGIN_ERR_IP_NOT_ALLOWED = native::LoginResult::LOGIN_ERR_IP_NOT_ALLOWED;
        static constexpr int LOGIN_ERR_OUT_OF_TIME_RANGE = native::LoginResult::LOGIN_ERR_OUT_OF_TIME_RANGE;
        static constexpr int LOGIN_ERR_MATCH_NOT_BEGIN = native::LoginResult::LOGIN_ERR_MATCH_NOT_BEGIN;
        static constexpr int LOGIN_ERR_NEED_ROOMPASS = native::LoginResult::LOGIN_ERR_NEED_ROOMPASS;
        static constexpr int LOGIN_ERR_ROOMPASS_WRONG = native::LoginResult::LOGIN_ERR_ROOMPASS_WRONG;
        static constexpr int LOGIN_ERR_GUEST_NOT_ALLOWED = native::LoginResult::LOGIN_ERR_GUEST_NOT_ALLOWED;
        static constexpr int LOGIN_ERR_LOCKED_IN_GAME = native::LoginResult::LOGIN_ERR_LOCKED_IN_GAME;
        static constexpr int LOGIN_ERR_NOT_REAL_AUTH_NAME = native::LoginResult::LOGIN_ERR_NOT_REAL_AUTH_NAME;
        static constexpr int LOGIN_ERR_ACCESS_TOKEN_WRONG = native::LoginResult::LOGIN_ERR_ACCESS_TOKEN_WRONG;
    };

    // Task states.
    struct QuestDefine {
        // The two states named here need not be the full set, so code that tests for one should
        // not conclude that the other applies.
        static constexpr int QUEST_STATUS_ACCEPT = native::QuestDefine::QUEST_STATUS_ACCEPT;
        static constexpr int QUEST_STATUS_SUCCESS = native::QuestDefine::QUEST_STATUS_SUCCESS;
    };

    // Attribute ids of a profile change sent to the plaza.
    struct UserAttr {
        // Ids for sending a change, unlike UpdateDefine::USER_FIELD_FACE_ID and USER_FIELD_GENDER,
        // which number the fields of an update notice. Nothing ties the two sets together, so one
        // must not be passed for the other.
        static constexpr unsigned USER_ATTR_FACEID = native::UserAttr::USER_ATTR_FACEID;
        static constexpr unsigned USER_ATTR_GENDER = native::UserAttr::USER_ATTR_GENDER;
    };

    // Result codes of an item purchase.
    struct BuyItemResult {
        // Purchases have their own success name. Comparing with the constant of this group keeps
        // the check right without assuming that success is the same number everywhere.
        static constexpr int BUY_ITEM_ERR_SUCCESS = native::BuyItemResult::BUY_ITEM_ERR_SUCCESS;
        static constexpr int BUY_ITEM_ERR_CANT_FIND = native::BuyItemResult::BUY_ITEM_ERR_CANT_FIND;
        static constexpr int BUY_ITEM_ERR_DENYED = native::BuyItemResult::BUY_ITEM_ERR_DENYED;
        // A shortage has two codes, this one and the next, depending on what there is too little
        // of; a check for a single one misses the other.
        static constexpr int BUY_ITEM_ERR_NOT_ENOUGH_TQ = native::BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_TQ;
        static constexpr int BUY_ITEM_ERR_NOT_ENOUGH_WEALTH = native::BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_WEALTH;
        // Locked wealth is reported apart from a shortage. The deposit code for locked wealth, 11,
        // belongs to UserDefine and is not tied to this one.
        static constexpr int BUY_ITEM_ERR_WEALTH_LOCKED = native::BuyItemResult::BUY_ITEM_ERR_WEALTH_LOCKED;
    };
};

// The native core reports the same values.
static_assert(ServiceString::UserDefine::BANK_VERIFY_TYPE_PWD == native::UserDefine::BANK_VERIFY_TYPE_PWD);
// Each assert compares one number written above with the native constant of the same name, in each
// source file that includes this header. A constant added to UserDefine or UpdateDefine is
// unchecked until it gets a line of its own here.
static_assert(ServiceString::UserDefine::BANK_VERIFY_TYPE_SMS == native::UserDefine::BANK_VERIFY_TYPE_SMS);
static_assert(ServiceString::UserDefine::DEPOSIT_WEALTH_ERR_SUCCESS == native::UserDefine::DEPOSIT_WEALTH_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::DEPOSIT_WEALTH_ERR_FAILED == native::UserDefine::DEPOSIT_WEALTH_ERR_FAILED);
static_assert(ServiceString::UserDefine::DEPOSIT_WEALTH_ERR_NOTENOUGH == native::UserDefine::DEPOSIT_WEALTH_ERR_NOTENOUGH);
static_assert(ServiceString::UserDefine::DEPOSIT_WEALTH_ERR_LOCKED == native::UserDefine::DEPOSIT_WEALTH_ERR_LOCKED);
static_assert(ServiceString::UserDefine::GENDER_UNKNOWN == native::UserDefine::GENDER_UNKNOWN);
static_assert(ServiceString::UserDefine::GENDER_MALE == native::UserDefine::GENDER_MALE);
static_assert(ServiceString::UserDefine::GENDER_FEMALE == native::UserDefine::GENDER_FEMALE);
static_assert(ServiceString::UserDefine::GUARDIAN_TYPE_NOT_AUTHORIZED == native::UserDefine::GUARDIAN_TYPE_NOT_AUTHORIZED);
static_assert(ServiceString::UserDefine::GUARDIAN_TYPE_JUVENILE == native::UserDefine::GUARDIAN_TYPE_JUVENILE);
static_assert(ServiceString::UserDefine::GUARDIAN_TYPE_ADULT == native::UserDefine::GUARDIAN_TYPE_ADULT);
// Bank login codes are checked apart from the other bank groups because their numbers differ: 2,
// 3, 4 and 5 here against 15, 7, 9 and 10 for a withdrawal.
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_SUCCESS == native::UserDefine::LOGIN_BANK_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_FAILED == native::UserDefine::LOGIN_BANK_ERR_FAILED);
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_BANKPASS_UNINIT == native::UserDefine::LOGIN_BANK_ERR_BANKPASS_UNINIT);
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG == native::UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG);
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_WRONG == native::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_WRONG);
static_assert(ServiceString::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_EXPIRED == native::UserDefine::LOGIN_BANK_ERR_VERIFY_CODE_EXPIRED);
static_assert(ServiceString::UserDefine::MODIFY_BANK_PWD_ERR_SUCCESS == native::UserDefine::MODIFY_BANK_PWD_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::MODIFY_BANK_PWD_ERR_FAILED == native::UserDefine::MODIFY_BANK_PWD_ERR_FAILED);
static_assert(ServiceString::UserDefine::MODIFY_BANK_PWD_ERR_INCORRECT == native::UserDefine::MODIFY_BANK_PWD_ERR_INCORRECT);
static_assert(ServiceString::UserDefine::MODIFY_BANK_PWD_ERR_UNINIT == native::UserDefine::MODIFY_BANK_PWD_ERR_UNINIT);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_SUCCESS == native::UserDefine::MODIFY_NICKNAME_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_FAILED == native::UserDefine::MODIFY_NICKNAME_ERR_FAILED);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_NO_ITEM == native::UserDefine::MODIFY_NICKNAME_ERR_NO_ITEM);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR == native::UserDefine::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_TOO_LONG == native::UserDefine::MODIFY_NICKNAME_ERR_TOO_LONG);
static_assert(ServiceString::UserDefine::MODIFY_NICKNAME_ERR_EXIST == native::UserDefine::MODIFY_NICKNAME_ERR_EXIST);
static_assert(ServiceString::UserDefine::MODIFY_PWD_ERR_SUCCESS == native::UserDefine::MODIFY_PWD_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::MODIFY_PWD_ERR_FAILED == native::UserDefine::MODIFY_PWD_ERR_FAILED);
static_assert(ServiceString::UserDefine::MODIFY_PWD_ERR_INCORRECT == native::UserDefine::MODIFY_PWD_ERR_INCORRECT);
// The spacing of the user types matters as well as their names, since -100, -50 and 256 follow no
// pattern that a reader could check by eye.
static_assert(ServiceString::UserDefine::UT_GUEST == native::UserDefine::UT_GUEST);
static_assert(ServiceString::UserDefine::UT_ROBOT == native::UserDefine::UT_ROBOT);
static_assert(ServiceString::UserDefine::UT_NORMAL == native::UserDefine::UT_NORMAL);
static_assert(ServiceString::UserDefine::UT_MEMBER == native::UserDefine::UT_MEMBER);
static_assert(ServiceString::UserDefine::UT_MEDIUM_MEMBER == native::UserDefine::UT_MEDIUM_MEMBER);
static_assert(ServiceString::UserDefine::UT_HIGH_MEMBER == native::UserDefine::UT_HIGH_MEMBER);
static_assert(ServiceString::UserDefine::UT_MEMBER_MAX == native::UserDefine::UT_MEMBER_MAX);
static_assert(ServiceString::UserDefine::UT_MASTER == native::UserDefine::UT_MASTER);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_SUCCESS == native::UserDefine::WITHDRAW_WEALTH_ERR_SUCCESS);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_FAILED == native::UserDefine::WITHDRAW_WEALTH_ERR_FAILED);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_PASSWORD_WRONG == native::UserDefine::WITHDRAW_WEALTH_ERR_PASSWORD_WRONG);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH == native::UserDefine::WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG == native::UserDefine::WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED == native::UserDefine::WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG == native::UserDefine::WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED == native::UserDefine::WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED);
static_assert(ServiceString::UserDefine::WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT == native::UserDefine::WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT);
// Update fields are most easily upset by an insertion: a native field added in the middle would
// shift the later numbers, and the asserts would then fail from that point on.
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_POPULATION == native::UpdateDefine::GAMEROOM_FIELD_POPULATION);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_STATUS == native::UpdateDefine::GAMEROOM_FIELD_STATUS);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_VALID_TIME == native::UpdateDefine::GAMEROOM_FIELD_VALID_TIME);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_INVALID_TIME == native::UpdateDefine::GAMEROOM_FIELD_INVALID_TIME);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCHER_COUNT == native::UpdateDefine::GAMEROOM_FIELD_MATCHER_COUNT);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_MODE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_MODE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_TYPE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_TYPE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_VALUE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_VALUE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_COUNT == native::UpdateDefine::GAMEROOM_FIELD_MATCH_FEE_COUNT);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_SIGN_MODE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_SIGN_MODE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_SIGN_VALUE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_SIGN_VALUE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_ROBOT_POPULATION == native::UpdateDefine::GAMEROOM_FIELD_ROBOT_POPULATION);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_REAL_POPULATION == native::UpdateDefine::GAMEROOM_FIELD_REAL_POPULATION);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_PC_POPULATION == native::UpdateDefine::GAMEROOM_FIELD_PC_POPULATION);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MOBILE_POPULATION == native::UpdateDefine::GAMEROOM_FIELD_MOBILE_POPULATION);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_ENTER_ROOM_METHOD == native::UpdateDefine::GAMEROOM_FIELD_ENTER_ROOM_METHOD);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_DETAIL == native::UpdateDefine::GAMEROOM_FIELD_MATCH_DETAIL);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_REWARD_DETAIL == native::UpdateDefine::GAMEROOM_FIELD_MATCH_REWARD_DETAIL);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_NAME == native::UpdateDefine::GAMEROOM_FIELD_MATCH_NAME);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_MATCH_OBJECT_TYPE == native::UpdateDefine::GAMEROOM_FIELD_MATCH_OBJECT_TYPE);
static_assert(ServiceString::UpdateDefine::GAMEROOM_FIELD_ROOM_OPTION == native::UpdateDefine::GAMEROOM_FIELD_ROOM_OPTION);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_CREATE_TIME == native::UpdateDefine::USER_BOX_FIELD_CREATE_TIME);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_GAME_ID == native::UpdateDefine::USER_BOX_FIELD_GAME_ID);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_ROOM_ID == native::UpdateDefine::USER_BOX_FIELD_ROOM_ID);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_SETUP_ROUND == native::UpdateDefine::USER_BOX_FIELD_SETUP_ROUND);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_PLAYER_COUNT == native::UpdateDefine::USER_BOX_FIELD_PLAYER_COUNT);
static_assert(ServiceString::UpdateDefine::USER_BOX_FIELD_TABLE_FLAG == native::UpdateDefine::USER_BOX_FIELD_TABLE_FLAG);
// Covers the end marker too, so a private-room field appended on the native side, which moves its
// marker, is noticed here even if no existing field changed its number.
static_assert(ServiceString::UpdateDefine::USER_BOX_END == native::UpdateDefine::USER_BOX_END);
static_assert(ServiceString::UpdateDefine::USER_FIELD_ID == native::UpdateDefine::USER_FIELD_ID);
static_assert(ServiceString::UpdateDefine::USER_FIELD_NAME == native::UpdateDefine::USER_FIELD_NAME);
static_assert(ServiceString::UpdateDefine::USER_FIELD_TYPE == native::UpdateDefine::USER_FIELD_TYPE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_NICKNAME == native::UpdateDefine::USER_FIELD_NICKNAME);
static_assert(ServiceString::UpdateDefine::USER_FIELD_GENDER == native::UpdateDefine::USER_FIELD_GENDER);
static_assert(ServiceString::UpdateDefine::USER_FIELD_FACE_ID == native::UpdateDefine::USER_FIELD_FACE_ID);
static_assert(ServiceString::UpdateDefine::USER_FIELD_BIRTHDAY == native::UpdateDefine::USER_FIELD_BIRTHDAY);
static_assert(ServiceString::UpdateDefine::USER_FIELD_TELEPHONE == native::UpdateDefine::USER_FIELD_TELEPHONE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_EMAIL == native::UpdateDefine::USER_FIELD_EMAIL);
static_assert(ServiceString::UpdateDefine::USER_FIELD_ADDRESS == native::UpdateDefine::USER_FIELD_ADDRESS);
static_assert(ServiceString::UpdateDefine::USER_FIELD_IDENTITY_NUM == native::UpdateDefine::USER_FIELD_IDENTITY_NUM);
static_assert(ServiceString::UpdateDefine::USER_FIELD_TENCENTQQ == native::UpdateDefine::USER_FIELD_TENCENTQQ);
static_assert(ServiceString::UpdateDefine::USER_FIELD_CUSTOMFACE == native::UpdateDefine::USER_FIELD_CUSTOMFACE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_WEALTH == native::UpdateDefine::USER_FIELD_WEALTH);
static_assert(ServiceString::UpdateDefine::USER_FIELD_SIGNATURE == native::UpdateDefine::USER_FIELD_SIGNATURE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_XP == native::UpdateDefine::USER_FIELD_XP);
static_assert(ServiceString::UpdateDefine::USER_FIELD_HAPPYBEAN == native::UpdateDefine::USER_FIELD_HAPPYBEAN);
static_assert(ServiceString::UpdateDefine::USER_FIELD_AREA_ID == native::UpdateDefine::USER_FIELD_AREA_ID);
static_assert(ServiceString::UpdateDefine::USER_FIELD_LEVEL == native::UpdateDefine::USER_FIELD_LEVEL);
static_assert(ServiceString::UpdateDefine::USER_FIELD_CHARM == native::UpdateDefine::USER_FIELD_CHARM);
static_assert(ServiceString::UpdateDefine::USER_FIELD_AWARD_TICKET == native::UpdateDefine::USER_FIELD_AWARD_TICKET);
static_assert(ServiceString::UpdateDefine::USER_FIELD_RIGHT == native::UpdateDefine::USER_FIELD_RIGHT);
static_assert(ServiceString::UpdateDefine::USER_FIELD_GROUPNAME == native::UpdateDefine::USER_FIELD_GROUPNAME);
static_assert(ServiceString::UpdateDefine::USER_FIELD_GROUPID == native::UpdateDefine::USER_FIELD_GROUPID);
static_assert(ServiceString::UpdateDefine::USER_FIELD_NUMBER == native::UpdateDefine::USER_FIELD_NUMBER);
static_assert(ServiceString::UpdateDefine::USER_FIELD_WEALTHDAYDIFF == native::UpdateDefine::USER_FIELD_WEALTHDAYDIFF);
static_assert(ServiceString::UpdateDefine::USER_FIELD_STATUS == native::UpdateDefine::USER_FIELD_STATUS);
static_assert(ServiceString::UpdateDefine::USER_FIELD_AGE == native::UpdateDefine::USER_FIELD_AGE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_CONTACT_VERIFY_TYPE == native::UpdateDefine::USER_FIELD_CONTACT_VERIFY_TYPE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_VIP_EXIPRE_TIME == native::UpdateDefine::USER_FIELD_VIP_EXIPRE_TIME);
static_assert(ServiceString::UpdateDefine::USER_FIELD_BANK_PWD_INITED == native::UpdateDefine::USER_FIELD_BANK_PWD_INITED);
static_assert(ServiceString::UpdateDefine::USER_FIELD_BANK_VERIFY_TYPE == native::UpdateDefine::USER_FIELD_BANK_VERIFY_TYPE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_IF_BIND_MOBILE == native::UpdateDefine::USER_FIELD_IF_BIND_MOBILE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_VIP_GRADE == native::UpdateDefine::USER_FIELD_VIP_GRADE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_VIP_XP == native::UpdateDefine::USER_FIELD_VIP_XP);
static_assert(ServiceString::UpdateDefine::USER_FIELD_GOLD == native::UpdateDefine::USER_FIELD_GOLD);
static_assert(ServiceString::UpdateDefine::USER_FIELD_IF_REALNAME_AUTH == native::UpdateDefine::USER_FIELD_IF_REALNAME_AUTH);
static_assert(ServiceString::UpdateDefine::USER_FIELD_DIAMOND == native::UpdateDefine::USER_FIELD_DIAMOND);
static_assert(ServiceString::UpdateDefine::USER_FIELD_GUARDIAN_TYPE == native::UpdateDefine::USER_FIELD_GUARDIAN_TYPE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_VIP_TYPE == native::UpdateDefine::USER_FIELD_VIP_TYPE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_ACTIVE_SCORE == native::UpdateDefine::USER_FIELD_ACTIVE_SCORE);
static_assert(ServiceString::UpdateDefine::USER_FIELD_ACTIVE_SCORE_WEEKLY == native::UpdateDefine::USER_FIELD_ACTIVE_SCORE_WEEKLY);
// A room user's field 34 and the profile field USER_FIELD_VIP_XP, also 34, are both right, because
// they belong to different records. Do not test one kind of record with the other's constant.
static_assert(ServiceString::UpdateDefine::USER_GAME_FIELD_MATCH_INST_INDEX == native::UpdateDefine::USER_GAME_FIELD_MATCH_INST_INDEX);

}  // namespace hall

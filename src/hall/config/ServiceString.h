#pragma once
// Enumerations the hall shares with the native lobby protocol: result codes of
// bank, password and nickname operations, user types, the numbered fields of
// update notices, login types, room-login results and more. The hall compares
// what native objects report with these names, so the native core reports the
// same values.

namespace hall {

struct ServiceString {
    // Bank, account and user-type values of the plaza session's answers.
    struct UserDefine {
        // Bank verification.
        static constexpr int BANK_VERIFY_TYPE_PWD = 0;
        static constexpr int BANK_VERIFY_TYPE_SMS = 1;
        // Deposit results.
        static constexpr int DEPOSIT_WEALTH_ERR_SUCCESS = 0;
        static constexpr int DEPOSIT_WEALTH_ERR_FAILED = -1;
        static constexpr int DEPOSIT_WEALTH_ERR_NOTENOUGH = 9;
        static constexpr int DEPOSIT_WEALTH_ERR_LOCKED = 11;
        // Gender.
        static constexpr int GENDER_UNKNOWN = 0;
        static constexpr int GENDER_MALE = 1;
        static constexpr int GENDER_FEMALE = 2;
        // Guardian type.
        static constexpr int GUARDIAN_TYPE_NOT_AUTHORIZED = 0;
        static constexpr int GUARDIAN_TYPE_JUVENILE = 1;
        static constexpr int GUARDIAN_TYPE_ADULT = 2;
        // Bank login results.
        static constexpr int LOGIN_BANK_ERR_SUCCESS = 0;
        static constexpr int LOGIN_BANK_ERR_FAILED = -1;
        static constexpr int LOGIN_BANK_ERR_BANKPASS_UNINIT = 2;
        static constexpr int LOGIN_BANK_ERR_PASSWORD_WRONG = 3;
        static constexpr int LOGIN_BANK_ERR_VERIFY_CODE_WRONG = 4;
        static constexpr int LOGIN_BANK_ERR_VERIFY_CODE_EXPIRED = 5;
        // Bank password change results.
        static constexpr int MODIFY_BANK_PWD_ERR_SUCCESS = 0;
        static constexpr int MODIFY_BANK_PWD_ERR_FAILED = -1;
        static constexpr int MODIFY_BANK_PWD_ERR_INCORRECT = 7;
        static constexpr int MODIFY_BANK_PWD_ERR_UNINIT = 15;
        // Nickname change results.
        static constexpr int MODIFY_NICKNAME_ERR_SUCCESS = 0;
        static constexpr int MODIFY_NICKNAME_ERR_FAILED = -1;
        static constexpr int MODIFY_NICKNAME_ERR_NO_ITEM = 1;
        static constexpr int MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR = 2;
        static constexpr int MODIFY_NICKNAME_ERR_TOO_LONG = 3;
        static constexpr int MODIFY_NICKNAME_ERR_EXIST = 4;
        // Password change results.
        static constexpr int MODIFY_PWD_ERR_SUCCESS = 0;
        static constexpr int MODIFY_PWD_ERR_FAILED = -1;
        static constexpr int MODIFY_PWD_ERR_INCORRECT = 4;
        // User types.
        static constexpr int UT_GUEST = -100;
        static constexpr int UT_ROBOT = -50;
        static constexpr int UT_NORMAL = 0;
        static constexpr int UT_MEMBER = 1;
        static constexpr int UT_MEDIUM_MEMBER = 2;
        static constexpr int UT_HIGH_MEMBER = 3;
        static constexpr int UT_MEMBER_MAX = 6;
        static constexpr int UT_MASTER = 256;
        // Withdrawal results.
        static constexpr int WITHDRAW_WEALTH_ERR_SUCCESS = 0;
        static constexpr int WITHDRAW_WEALTH_ERR_FAILED = -1;
        static constexpr int WITHDRAW_WEALTH_ERR_PASSWORD_WRONG = 7;
        static constexpr int WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH = 8;
        static constexpr int WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG = 9;
        static constexpr int WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED = 10;
        static constexpr int WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG = 11;
        static constexpr int WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED = 12;
        static constexpr int WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT = 15;
    };

    // Numbered fields of update notices (theMyself::IsFieldUpdate and the
    // room and private-room records).
    struct UpdateDefine {
        // Game-room fields.
        static constexpr int GAMEROOM_FIELD_POPULATION = 0;
        static constexpr int GAMEROOM_FIELD_STATUS = 1;
        static constexpr int GAMEROOM_FIELD_VALID_TIME = 2;
        static constexpr int GAMEROOM_FIELD_INVALID_TIME = 3;
        static constexpr int GAMEROOM_FIELD_MATCHER_COUNT = 4;
        static constexpr int GAMEROOM_FIELD_MATCH_MODE = 5;
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_TYPE = 6;
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_VALUE = 7;
        static constexpr int GAMEROOM_FIELD_MATCH_FEE_COUNT = 8;
        static constexpr int GAMEROOM_FIELD_MATCH_SIGN_MODE = 9;
        static constexpr int GAMEROOM_FIELD_MATCH_SIGN_VALUE = 10;
        static constexpr int GAMEROOM_FIELD_ROBOT_POPULATION = 11;
        static constexpr int GAMEROOM_FIELD_REAL_POPULATION = 12;
        static constexpr int GAMEROOM_FIELD_PC_POPULATION = 13;
        static constexpr int GAMEROOM_FIELD_MOBILE_POPULATION = 14;
        static constexpr int GAMEROOM_FIELD_ENTER_ROOM_METHOD = 15;
        static constexpr int GAMEROOM_FIELD_MATCH_DETAIL = 16;
        static constexpr int GAMEROOM_FIELD_MATCH_REWARD_DETAIL = 17;
        static constexpr int GAMEROOM_FIELD_MATCH_NAME = 18;
        static constexpr int GAMEROOM_FIELD_MATCH_OBJECT_TYPE = 19;
        static constexpr int GAMEROOM_FIELD_ROOM_OPTION = 20;
        // Private-room fields.
        static constexpr int USER_BOX_FIELD_CREATE_TIME = 0;
        static constexpr int USER_BOX_FIELD_GAME_ID = 1;
        static constexpr int USER_BOX_FIELD_ROOM_ID = 2;
        static constexpr int USER_BOX_FIELD_SETUP_ROUND = 3;
        static constexpr int USER_BOX_FIELD_PLAYER_COUNT = 4;
        static constexpr int USER_BOX_FIELD_TABLE_FLAG = 5;
        static constexpr int USER_BOX_END = 6;
        // User fields.
        static constexpr int USER_FIELD_ID = 0;
        static constexpr int USER_FIELD_NAME = 1;
        static constexpr int USER_FIELD_TYPE = 2;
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
        static constexpr int USER_FIELD_VIP_EXIPRE_TIME = 29;
        static constexpr int USER_FIELD_BANK_PWD_INITED = 30;
        static constexpr int USER_FIELD_BANK_VERIFY_TYPE = 31;
        static constexpr int USER_FIELD_IF_BIND_MOBILE = 32;
        static constexpr int USER_FIELD_VIP_GRADE = 33;
        static constexpr int USER_FIELD_VIP_XP = 34;
        static constexpr int USER_FIELD_GOLD = 35;
        static constexpr int USER_FIELD_IF_REALNAME_AUTH = 36;
        static constexpr int USER_FIELD_DIAMOND = 37;
        static constexpr int USER_FIELD_GUARDIAN_TYPE = 38;
        static constexpr int USER_FIELD_VIP_TYPE = 39;
        static constexpr int USER_FIELD_ACTIVE_SCORE = 40;
        static constexpr int USER_FIELD_ACTIVE_SCORE_WEEKLY = 41;
        // Room-user field.
        static constexpr int USER_GAME_FIELD_MATCH_INST_INDEX = 34;
    };

    // Game-tree node types, node and room options, private-room table states,
    // match flags and lobby message types and flags.
    struct GameDefine {
        static constexpr int GTI_CATEGORY = 1;
        static constexpr int GTI_GAME = 2;
        static constexpr int GTI_STATION = 3;
        static constexpr int GTI_ROOM = 4;
        static constexpr int CATEGORY_TYPE_MATCH = 2;
        static constexpr unsigned GT_NODE_OPT_FLAG_FAST_START = 0x1;
        static constexpr unsigned GT_NODE_OPT_SHOW_GAMEBOX = 0x2;
        static constexpr unsigned ROOM_OPT_MATCH_TABLE_FOR_USER = 0x10;
        static constexpr int BOX_TABLE_STATE_WAITING = 0;
        static constexpr int MATCH_SIGN_MODE_MATCHERS = 2;
        static constexpr unsigned USER_MATCH_FLAG_MATCHER = 0x1;
        static constexpr unsigned USER_MATCH_FLAG_FINISHED = 0x2;
        static constexpr int MSG_TYPE_SYSTEM = 0;
        static constexpr int MSG_TYPE_MATCH = 1;
        static constexpr int MSG_TYPE_ITEM_USE = 2;
        // A bit: set when a message belongs in the broadcast bar.
        static constexpr unsigned MSG_FLAG_SHOW_SCROLLER = 0x1;
        // A flag value compared by equality.
        static constexpr unsigned MSG_FLAG_SHOW_INFO = 0x2;
    };

    // Login types of the plaza controller.
    struct GlobalDef {
        static constexpr int LOGIN_T_USER_NAME = 0;
        static constexpr int LOGIN_T_GUEST = 1;
        static constexpr int LOGIN_T_MOBILE = 2;
        static constexpr int LOGIN_T_THIRD_PLATFORM = 3;
    };

    // Room-login result codes.
    struct LoginResult {
        static constexpr int LOGIN_ERR_SUCCESS = 0;
        static constexpr int LOGIN_ERR_USER_NOT_EXIST = 1;
        static constexpr int LOGIN_ERR_PASS_WRONG = 2;
        static constexpr int LOGIN_ERR_FULL = 3;
        static constexpr int LOGIN_ERR_NO_RIGHT = 4;
        static constexpr int LOGIN_ERR_LOCKED = 5;
        static constexpr int LOGIN_ERR_CLIENT_MISMATCH = 6;
        static constexpr int LOGIN_ERR_LOCK_WELATH_FAILED = 7;
        static constexpr int LOGIN_ERR_NOT_ALLOWED = 8;
        static constexpr int LOGIN_ERR_USER_NOT_ALLOWED = 9;
        static constexpr int LOGIN_ERR_IP_NOT_ALLOWED = 10;
        static constexpr int LOGIN_ERR_OUT_OF_TIME_RANGE = 11;
        static constexpr int LOGIN_ERR_MATCH_NOT_BEGIN = 12;
        static constexpr int LOGIN_ERR_NEED_ROOMPASS = 13;
        static constexpr int LOGIN_ERR_ROOMPASS_WRONG = 14;
        static constexpr int LOGIN_ERR_GUEST_NOT_ALLOWED = 15;
        static constexpr int LOGIN_ERR_LOCKED_IN_GAME = 16;
        static constexpr int LOGIN_ERR_NOT_REAL_AUTH_NAME = 17;
        static constexpr int LOGIN_ERR_ACCESS_TOKEN_WRONG = 18;
    };

    // Task states.
    struct QuestDefine {
        static constexpr int QUEST_STATUS_ACCEPT = 1;
        static constexpr int QUEST_STATUS_SUCCESS = 2;
    };

    // Attribute ids of a profile change sent to the plaza.
    struct UserAttr {
        static constexpr int USER_ATTR_GENDER = 5;
        static constexpr int USER_ATTR_FACEID = 6;
    };

    // Result codes of an item purchase.
    struct BuyItemResult {
        static constexpr int BUY_ITEM_ERR_SUCCESS = 0;
        static constexpr int BUY_ITEM_ERR_CANT_FIND = 1;
        static constexpr int BUY_ITEM_ERR_DENYED = 2;
        static constexpr int BUY_ITEM_ERR_NOT_ENOUGH_TQ = 3;
        static constexpr int BUY_ITEM_ERR_NOT_ENOUGH_WEALTH = 4;
        static constexpr int BUY_ITEM_ERR_WEALTH_LOCKED = 5;
    };
};

}  // namespace hall

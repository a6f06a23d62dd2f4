#pragma once
// The hall's own named constants: message-box and busy-overlay flags, payment
// result codes, server switch options, match stages, guide button actions and
// the like. Read by name everywhere in the hall; nothing changes them.
//
// The default bank password that an upgraded guest account receives is not a
// constant here: it is a packaged setting (ConfigMgr::getDefaultBankPassword).

#include "native/NativeDefine.h"

namespace hall {

struct HallConstants {
    // Results of the native busy overlay.
    static constexpr int WAITINGLAYER_RESULT_OK = 1;
    static constexpr int WAITINGLAYER_RESULT_TIMEOUT = 2;
    static constexpr int WAITINGLAYER_RESULT_CANCEL = 3;
    static constexpr int WAITINGLAYER_RESULT_CLOSE = 4;

    // Account values and key-value store keys.
    static constexpr const char* EMPTY_MD5_STRING = "d41d8cd98f00b204e9800998ecf8427e";
    static constexpr const char* KEY_APP_SPM = "appSpm";
    static constexpr const char* KEY_GUEST_SERIAL = "GuestSerial";

    // Style word and result of the native message box. OK results and the
    // OK-only style share the value 1, so either comparison holds.
    static constexpr int MSGBOX_TYPE_MASK = 15;
    static constexpr int MSGBOX_DEF_MASK = 3840;
    static constexpr int MSGBOX_TYPE_OK = 1;
    static constexpr int MSGBOX_TYPE_OK_CANCEL = 2;
    static constexpr int MSGBOX_DEFBUTTON1 = 256;
    static constexpr int MSGBOX_DEFBUTTON2 = 512;
    static constexpr int MSGBOX_NO_LAYER_COLOR = 65536;
    static constexpr int MSGBOX_RESULT_OK = 1;
    static constexpr int MSGBOX_RESULT_CANCEL = 2;

    // Codes a payment plug-in reports to its callback.
    static constexpr int kPaySuccess = 0;
    static constexpr int kPayFail = 1;
    static constexpr int kPayCancel = 2;
    static constexpr int kPayTimeOut = 3;
    static constexpr int kPayNetworkError = 4;
    static constexpr int kPayProductionInforIncomplete = 5;
    static constexpr int kPayInitSuccess = 6;
    static constexpr int kPayInitFail = 7;
    static constexpr int kPayNowPaying = 8;
    static constexpr int kPayRechargeSuccess = 9;

    // States of an auction-house order.
    static constexpr int AUCTION_ITEM_STATE_NO_SELL = 0;
    static constexpr int AUCTION_ITEM_STATE_SELLING = 1;
    static constexpr int AUCTION_ITEM_STATE_SOLD = 2;
    static constexpr int AUCTION_ITEM_STATE_CANCEL = 3;

    // Item prototypes and the wealth needed to buy the broadcast horn.
    static constexpr int ITEM_BIG_HORN = 2;
    static constexpr int ITEM_RENAME_CARD = 27;
    static constexpr long long BUY_BIG_HORN_MIN_WEALITH = 300000;

    // Kinds of a match room's entry fee.
    static constexpr int MATCH_FEE_TYPE_WEALTH = 1;
    static constexpr int MATCH_FEE_TYPE_ITEM = 2;
    static constexpr int MATCH_FEE_TYPE_UNACCEPT = 3;
    static constexpr int MATCH_FEE_TYPE_CONTINUE = 4;
    static constexpr int MATCH_FEE_TYPE_DIAMOND = 5;

    // How a match starts.
    static constexpr int MATCH_SIGN_MODE_NONE = 0;
    static constexpr int MATCH_SIGN_MODE_TIMECTRL = 1;
    static constexpr int MATCH_SIGN_MODE_MATCHERS = 2;

    // Stage of a match instance (low eight bits) and its paused flag.
    static constexpr int MATCH_STATUS_STAGE_MASK = 255;
    static constexpr int MATCH_STATUS_STAGE_NOTOPEN = 0;
    static constexpr int MATCH_STATUS_STAGE_PREPARE = 1;
    static constexpr int MATCH_STATUS_STAGE_ACCEPTSIGN = 2;
    static constexpr int MATCH_STATUS_STAGE_MATCHING = 3;
    static constexpr int MATCH_STATUS_STAGE_ENDING = 4;
    static constexpr int MATCH_STATUS_PAUSED = 256;

    // A match room's mode.
    static constexpr int MATCH_MODE_NONE = 0;
    static constexpr int MATCH_MODE_NORMAL = 1;
    static constexpr int MATCH_MODE_LOOP = 2;
    static constexpr int MATCH_MODE_ELITE = 3;
    static constexpr int MATCH_MODE_NEW_CHALLENGE = 4;

    // Room entry methods.
    static constexpr int ENTER_ROOM_METHOD_NORMAL = 0;
    static constexpr int ENTER_ROOM_METHOD_DIRECT = 1;

    // Server switch options, one bit each, tested with
    // ConfigMgr::HasSwitchOption. Most _HIDE bits hide a feature when set,
    // _SHOW and _OPEN bits enable one; POPUP_HIDE enables the pop-up chain.
    static constexpr unsigned SWITCH_OPT_COLLECTION_LOTTERY_SHOW = 1u << 0;
    static constexpr unsigned SWITCH_OPT_PLAZA_MSG_BAR = 1u << 1;
    static constexpr unsigned SWITCH_OPT_RECOMMEND = 1u << 2;
    static constexpr unsigned SWITCH_OPT_DIAMOND_HIDE = 1u << 3;
    static constexpr unsigned SWITCH_OPT_CHANNEL_HIDE = 1u << 4;
    static constexpr unsigned SWITCH_OPT_FIRST_RECHARGE = 1u << 5;
    static constexpr unsigned SWITCH_OPT_WIFI_HIDE = 1u << 6;
    static constexpr unsigned SWITCH_OPT_3RD_LOGIN_PRESENT = 1u << 7;
    static constexpr unsigned SWITCH_OPT_POPUP_HIDE = 1u << 8;
    static constexpr unsigned SWITCH_OPT_EXCHANGE_HIDE = 1u << 9;
    static constexpr unsigned SWITCH_OPT_ANTI_ADDITION_HIDE = 1u << 10;
    static constexpr unsigned SWITCH_OPT_BIND_PHONE_HIDE = 1u << 11;
    static constexpr unsigned SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE = 1u << 12;
    static constexpr unsigned SWITCH_OPT_VERSION_BTN_HIDE = 1u << 13;
    static constexpr unsigned SWITCH_OPT_SWITCHACCOUNT_HIDE = 1u << 14;
    static constexpr unsigned SWITCH_OPT_RENAMW_HIDE = 1u << 15;
    static constexpr unsigned SWITCH_OPT_MOBILE_LOGIN_HIDE = 1u << 16;
    static constexpr unsigned SWITCH_OPT_SERVICE_HIDE = 1u << 17;
    static constexpr unsigned SWITCH_OPT_TICKET_HIDE = 1u << 18;
    static constexpr unsigned SWITCH_OPT_FIRST_GUEST_LOGIN_TIP_HIDE = 1u << 19;
    static constexpr unsigned SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW = 1u << 20;
    static constexpr unsigned SWITCH_OPT_GUEST_GUIDE_HIDE = 1u << 21;
    static constexpr unsigned SWITCH_OPT_MOBILE_LOGIN_LEFT = 1u << 22;
    static constexpr unsigned SWITCH_OPT_ACCOUNT_LOGIN_HIDE = 1u << 23;
    static constexpr unsigned SWITCH_OPT_MONTHCARD_BTN_SHOW = 1u << 24;
    static constexpr unsigned SWITCH_OPT_LOGIN_SCENCE_SERVICE_HIDE = 1u << 25;
    static constexpr unsigned SWITCH_OPT_STORE_RATING_OPEN = 1u << 26;
    static constexpr unsigned SWITCH_OPT_GAME_BOX_SHARE_HIDE = 1u << 27;
    static constexpr unsigned SWITCH_OPT_SIGN_HIDE = 1u << 28;
    static constexpr unsigned SWITCH_OPT_RELIEF_WEALTH_HIDE = 1u << 29;
    static constexpr unsigned SWITCH_OPT_REPLACE_ORDER_SHOW = 1u << 30;

    // What a guide page's button does.
    static constexpr int GUIDE_BTN_CLICK_EVENT_CLOSE = 0;
    static constexpr int GUIDE_BTN_CLICK_EVENT_NEXT_PAGE = 1;
    static constexpr int GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE = 2;
    static constexpr int GUIDE_BTN_CLICK_EVENT_LOAD_SCRIPT_SRC = 3;
    static constexpr int GUIDE_BTN_CLICK_APP_URL = 4;
    static constexpr int GUIDE_BTN_CLICK_GOTO_URL = 5;

    // Result of a match sign-up as a room session reports it.
    static constexpr int SIGN_MATCH_ERR_SUCCESS = 0;
    static constexpr int SIGN_MATCH_ERR_PREPARE = 1;
    static constexpr int SIGN_MATCH_ERR_MATCHING = 2;
    static constexpr int SIGN_MATCH_ERR_NO_QUALIFICATION = 3;
    static constexpr int SIGN_MATCH_ERR_WEALTH_LOCKED = 4;
    static constexpr int SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH = 5;
    static constexpr int SIGN_MATCH_ERR_ITEM_NOT_ENOUGH = 6;
    static constexpr int SIGN_MATCH_ERR_HAS_NO_ITEM = 7;
    static constexpr int SIGN_MATCH_ERR_ENDED = 8;
    static constexpr int SIGN_MATCH_ERR_NO_INSTANCE = 9;
    static constexpr int SIGN_MATCH_ERR_CLIENT_MATCHER_FULL = 10;
    static constexpr int SIGN_MATCH_ERR_CURR_IP_MATCHERS_FULL = 11;
    static constexpr int SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH = 12;

    // Result of leaving a match.
    static constexpr int QUIT_MATCH_ERR_SUCCESS = 0;
    static constexpr int QUIT_MATCH_ERR_NOT_ALLOW = 1;
    static constexpr int QUIT_MATCH_ERR_MATCHING = 2;

    // Values of the native app type: the ordinary app, the desktop edition
    // started from a desktop lobby, the partner desktop edition.
    static constexpr int APP_CLIENT_NORMAL = 0;
    static constexpr int APP_CLIENT_JIV = 1;
    static constexpr int APP_CLIENT_VELK = 2;
};

// Values the native core reports or takes are the same.
static_assert(HallConstants::WAITINGLAYER_RESULT_OK == native::WAITINGLAYER_RESULT_OK);
static_assert(HallConstants::WAITINGLAYER_RESULT_TIMEOUT == native::WAITINGLAYER_RESULT_TIMEOUT);
static_assert(HallConstants::WAITINGLAYER_RESULT_CANCEL == native::WAITINGLAYER_RESULT_CANCEL);
static_assert(HallConstants::WAITINGLAYER_RESULT_CLOSE == native::WAITINGLAYER_RESULT_CLOSE);
static_assert(HallConstants::MSGBOX_TYPE_MASK == native::MSGBOX_TYPE_MASK);
static_assert(HallConstants::MSGBOX_DEF_MASK == native::MSGBOX_DEF_MASK);
static_assert(HallConstants::MSGBOX_TYPE_OK == native::MSGBOX_TYPE_OK);
static_assert(HallConstants::MSGBOX_TYPE_OK_CANCEL == native::MSGBOX_TYPE_OK_CANCEL);
static_assert(HallConstants::MSGBOX_DEFBUTTON1 == native::MSGBOX_DEFBUTTON1);
static_assert(HallConstants::MSGBOX_DEFBUTTON2 == native::MSGBOX_DEFBUTTON2);
static_assert(HallConstants::MSGBOX_NO_LAYER_COLOR == native::MSGBOX_NO_LAYER_COLOR);
static_assert(HallConstants::MSGBOX_RESULT_OK == native::MSGBOX_RESULT_OK);
static_assert(HallConstants::MSGBOX_RESULT_CANCEL == native::MSGBOX_RESULT_CANCEL);
static_assert(HallConstants::ITEM_BIG_HORN == native::ITEM_BIG_HORN);
static_assert(HallConstants::ITEM_RENAME_CARD == native::ITEM_RENAME_CARD);
static_assert(HallConstants::MATCH_FEE_TYPE_WEALTH == native::MatchDefine::MATCH_FEE_TYPE_WEALTH);
static_assert(HallConstants::MATCH_FEE_TYPE_ITEM == native::MatchDefine::MATCH_FEE_TYPE_ITEM);
static_assert(HallConstants::MATCH_FEE_TYPE_UNACCEPT == native::MatchDefine::MATCH_FEE_TYPE_UNACCEPT);
static_assert(HallConstants::MATCH_FEE_TYPE_CONTINUE == native::MatchDefine::MATCH_FEE_TYPE_CONTINUE);
static_assert(HallConstants::MATCH_FEE_TYPE_DIAMOND == native::MatchDefine::MATCH_FEE_TYPE_DIAMOND);
static_assert(HallConstants::MATCH_SIGN_MODE_NONE == native::GameDefine::MATCH_SIGN_MODE_NONE);
static_assert(HallConstants::MATCH_SIGN_MODE_TIMECTRL == native::GameDefine::MATCH_SIGN_MODE_TIMECTRL);
static_assert(HallConstants::MATCH_SIGN_MODE_MATCHERS == native::GameDefine::MATCH_SIGN_MODE_MATCHERS);
static_assert(HallConstants::MATCH_STATUS_STAGE_MASK == native::MatchDefine::MATCH_STATUS_STAGE_MASK);
static_assert(HallConstants::MATCH_STATUS_STAGE_NOTOPEN == native::MatchDefine::MATCH_STATUS_STAGE_NOTOPEN);
static_assert(HallConstants::MATCH_STATUS_STAGE_PREPARE == native::MatchDefine::MATCH_STATUS_STAGE_PREPARE);
static_assert(HallConstants::MATCH_STATUS_STAGE_ACCEPTSIGN == native::MatchDefine::MATCH_STATUS_STAGE_ACCEPTSIGN);
static_assert(HallConstants::MATCH_STATUS_STAGE_MATCHING == native::MatchDefine::MATCH_STATUS_STAGE_MATCHING);
static_assert(HallConstants::MATCH_STATUS_STAGE_ENDING == native::MatchDefine::MATCH_STATUS_STAGE_ENDING);
static_assert(HallConstants::MATCH_STATUS_PAUSED == native::MatchDefine::MATCH_STATUS_PAUSED);
static_assert(HallConstants::MATCH_MODE_NONE == native::MatchDefine::MATCH_MODE_NONE);
static_assert(HallConstants::MATCH_MODE_NORMAL == native::MatchDefine::MATCH_MODE_NORMAL);
static_assert(HallConstants::MATCH_MODE_LOOP == native::MatchDefine::MATCH_MODE_LOOP);
static_assert(HallConstants::MATCH_MODE_ELITE == native::MatchDefine::MATCH_MODE_ELITE);
static_assert(HallConstants::MATCH_MODE_NEW_CHALLENGE == native::MatchDefine::MATCH_MODE_NEW_CHALLENGE);
static_assert(HallConstants::SIGN_MATCH_ERR_SUCCESS == native::MatchDefine::SIGN_MATCH_ERR_SUCCESS);
static_assert(HallConstants::QUIT_MATCH_ERR_SUCCESS == native::MatchDefine::QUIT_MATCH_ERR_SUCCESS);
static_assert(HallConstants::QUIT_MATCH_ERR_NOT_ALLOW == native::MatchDefine::QUIT_MATCH_ERR_NOT_ALLOW);
static_assert(HallConstants::QUIT_MATCH_ERR_MATCHING == native::MatchDefine::QUIT_MATCH_ERR_MATCHING);
static_assert(HallConstants::APP_CLIENT_NORMAL == native::APP_CLIENT_NORMAL);
static_assert(HallConstants::APP_CLIENT_JIV == native::APP_CLIENT_JIV);
static_assert(HallConstants::APP_CLIENT_VELK == native::APP_CLIENT_VELK);

}  // namespace hall

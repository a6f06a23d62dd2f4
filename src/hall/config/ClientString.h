#pragma once
// Texts the hall shows to the player (toasts, message boxes, labels), each
// under an upper-case key. Screens read them by name (ClientString::STRING_X)
// or, when a key is chosen at run time (a result code's name), through get().
//
// A text may hold placeholders, a name between two dollar signs ("$ErrorId$");
// fill() replaces every occurrence before the text is shown.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// X(key, text) for every text of the table.
#define HALL_CLIENT_STRINGS(X)                                                                   \
    X(STRING_CLIENT_NAME, "Tazu游戏中心")                                                     \
    X(STRING_CONNECT_FAILED, "连接失败，请您检查网络连接是否正常！")                           \
    X(STRING_LOGIN_PASS_WRONG, "用户名或密码错误，请检查后重新输入！")                         \
    X(STRING_ROOM_FULL, "房间已满，请选择其他房间！")                                          \
    X(STRING_ROOM_NO_RIGHT, "您无权限进入该游戏房间！")                                        \
    X(STRING_ROOM_USER_LOCKED, "登录账号被禁，请联系管理员。")                                 \
    X(STRING_ROOM_WEALTH_LOCKED, "您的金蛋被锁，如有疑问，请联系客服解锁！")                   \
    X(STRING_ROOM_NOT_ALLOWED_IN, "本房间正在维护，请尝试其他房间，对您造成的不便敬请谅解！") \
    X(STRING_ROOM_USER_NOT_ALLOWED, "您的账号不允许进入该房间，如有疑问，请与客服联系！")     \
    X(STRING_ROOM_IP_NOT_ALLOWED, "您的IP不允许进入该房间，如有疑问，请与客服联系！")         \
    X(STRING_ROOM_OUT_OF_TIME_RANGE, "该房间还未正式开放，暂时无法进入！")                     \
    X(STRING_ROOM_LOGIN_ERROR, "无法登录房间，错误号: $ErrorId$，详情请咨询客服！")            \
    X(STRING_ROOM_NOT_SUPPORT, "此房间暂不支持，请更换房间")                                   \
    X(STRING_ROOM_LOGIN_OTHER_WHERE, "您的账号在其他地方登录，如非本人操作，请尽快修改密码")   \
    X(STRING_ROOM_KICKED_OUT_ROOM, "您的被踢出房间")                                           \
    X(STRING_ROOM_FORCE_STANDUP, "确认退出当前桌子?")                                          \
    X(STRING_ROOM_MATCHING_TABLE, "正在配桌...")                                               \
    X(STRING_ROOM_CLICK_AND_START, "点击换桌按钮开始配桌")                                     \
    X(STRING_ROOM_LOGIN_NORIGHT, "登录账号被禁，请联系客服")                                   \
    X(STRING_ROOM_CLIENT_MISMATCH, "您的账号已被锁定机器，请与客服联系！")                     \
    X(STRING_ROOM_MATCH_NOT_BEGIN, "比赛未开始，敬请关注！")                                   \
    X(STRING_ROOM_NEED_ROOMPASS, "请输入房间密码！")                                           \
    X(STRING_ROOM_ROOMPASS_WRONG, "您的房间密码输入错误，请确认后重新进入该房间！")           \
    X(STRING_ROOM_GUEST_NOT_ALLOWED, "游客不允许进入该房间，请升级账号！")                     \
    X(STRING_ROOM_LOCKED_IN_GAME, "锁定在游戏中！")                                            \
    X(STRING_ROOM_NOT_REAL_AUTH_NAME, "您没有实名认证,请先实名认证！")                         \
    X(STRING_ROOM_ACCESS_TOKEN_WRONG, "您的登录信息过时，请重新登录")                         \
    /* login, accounts and mobile numbers */                                                     \
    X(STRING_START_FROM_PLAZA, "请从游戏大厅启动游戏！")                                       \
    X(STRING_FIRST_GUEST_LOGIN_TIP, "游客账号仅保存在本机，更换或重装后将无法找回，建议尽快升级账号！") \
    X(STRING_MUST_CHECK_AGREEMENT_FIST, "请先阅读并同意用户协议！")                            \
    X(STRING_GET_ACCOUNT_LIST_FAILED, "获取账号列表失败，请稍后再试！")                        \
    X(STRING_LOGIN_ERR_USER_NOT_EXIST, "账号不存在，请检查后重新输入！")                       \
    X(STRING_LOGIN_OTHER_WHERE, "您的账号在其他地方登录，如非本人操作，请尽快修改密码！")     \
    X(STRING_LOGIN_MOBILE_NUMBER_ERROR, "手机号码有误，请重新输入！")                          \
    X(STRING_LOGIN_MOBILE_VERIFY_TIP, "验证码已发送至手机$mobileNum$，请注意查收")             \
    X(STRING_MOBILE_NUM_INVALID, "请输入有效的手机号码！")                                     \
    X(STRING_MOBILE_NUMBER_MUST_INT, "手机号码只能包含数字！")                                 \
    X(STRING_MOBILE_PHONE_NO_BIND, "该手机号码未绑定账号！")                                   \
    X(STRING_WRONG_MOBILE_NUMBER, "手机号码格式错误，请重新输入！")                            \
    X(STRING_GET_SMS_VERIFY_CODE_FAILED, "获取短信验证码失败，请稍后再试！")                   \
    X(STRING_ENTER_VERIFYCODE, "请输入验证码！")                                               \
    X(STRING_ENTER_REGISTER_INFO, "请填写完整的注册信息！")                                    \
    X(STRING_USER_INFO_PHONE_EMPTY, "手机号码不能为空！")                                      \
    X(STRING_USER_INFO_HELP_103, "验证码错误，请重新输入！")                                   \
    X(STRING_USER_INFO_HELP_104, "验证码已过期，请重新获取！")                                 \
    X(STRING_USER_INFO_LOGIN, "登录信息已失效，请重新登录！")                                  \
    X(STRING_USER_INFO_SESSIONKEY, "会话已过期，请重新登录！")                                 \
    X(STRING_BIND_MOBILE_SUCCEED, "恭喜您，手机$MobileNumber$绑定成功！")                      \
    X(STRING_BINDED, "已绑定")                                                                 \
    X(STRING_BINDED_MOBILE, "您已绑定手机号码！")                                              \
    X(STRING_UNBOUND, "未绑定")                                                                \
    X(STRING_UPGRADE_ACCOUNT_SUCCESS, "恭喜您，账号升级成功！")                                \
    /* passwords */                                                                              \
    X(STRING_ENTER_OLD_PWD, "请输入原密码！")                                                  \
    X(STRING_ENTER_NEW_PWD, "请输入新密码！")                                                  \
    X(STRING_ENTER_NEW_PWD_AGAIN, "请再次输入新密码！")                                        \
    X(STRING_PWD_LENGTH_RANGE, "密码长度须为6-18位！")                                         \
    X(STRING_WRONG_PWD_CHAR, "密码只能由字母、数字和下划线组成！")                             \
    X(STRING_TWO_PWD_NOT_SAME, "两次输入的密码不一致！")                                       \
    X(STRING_NEW_OLD_PWD_MUST_NOT_SAME, "新密码不能与原密码相同！")                            \
    X(STRING_MODIFY_PWD_SUCCESS, "密码修改成功，请牢记新密码！")                               \
    X(STRING_MODIFY_PWD_ERR_INCORRECT, "原密码错误，请重新输入！")                             \
    X(STRING_MODIFY_PWD_ERR_FAILED, "密码修改失败，请稍后再试！")                              \
    /* nickname, avatar and package */                                                           \
    X(STRING_INPUT_NICKNAME, "请输入昵称！")                                                   \
    X(STRING_GET_NICKNAME_CARD, "您还没有改名卡，是否前往商城购买？")                          \
    X(STRING_GUEST_CANT_BUY_PROP_TIP, "游客账号不能购买该道具，请先升级账号！")                \
    X(MODIFY_NICKNAME_ERR_SUCCESS, "昵称修改成功！")                                           \
    X(MODIFY_NICKNAME_ERR_FAILED, "昵称修改失败，请稍后再试！")                                \
    X(MODIFY_NICKNAME_ERR_NO_ITEM, "您没有改名卡，无法修改昵称！")                             \
    X(MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR, "昵称含有非法字符，请重新输入！")                  \
    X(MODIFY_NICKNAME_ERR_TOO_LONG, "昵称太长，请重新输入！")                                  \
    X(MODIFY_NICKNAME_ERR_EXIST, "该昵称已被使用，请换一个！")                                 \
    X(STRING_FACE_MODIFY_SUCCESS, "头像修改成功！")                                            \
    X(STRING_PACKAGE_EXPIREDTIME_D, "$d$天后过期")                                             \
    /* bank */                                                                                   \
    X(STRING_BANK_PWD_ERROR, "银行密码错误，请重新输入！")                                     \
    X(STRING_INIT_BANK_PWD, "您还没有设置银行密码，请先设置！")                                \
    X(STRING_DEPOSIT_WEALTH_ERR_SUCCESS, "存入成功！")                                         \
    X(STRING_DEPOSIT_WEALTH_ERR_FAILED, "存入失败，请稍后再试！")                              \
    X(STRING_DEPOSIT_WEALTH_ERR_LOCKED, "您的金蛋被锁定，暂时无法存入！")                      \
    X(STRING_DEPOSIT_WEALTH_ERR_NOTENOUGH, "携带的金蛋不足，无法存入！")                       \
    X(WITHDRAW_WEALTH_ERR_SUCCESS, "取出成功！")                                               \
    X(STRING_WITHDRAW_WEALTH_ERR_FAILED, "取出失败，请稍后再试！")                             \
    X(STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH, "银行中的金蛋不足，无法取出！")             \
    X(STRING_WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT, "您还没有设置银行密码，请先设置！")          \
    X(STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG, "验证码错误，请重新输入！")                \
    X(STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED, "验证码已过期，请重新获取！")            \
    X(STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG, "登录信息有误，请重新登录后再试！")       \
    X(STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED, "登录信息已过期，请重新登录后再试！")   \
    X(STRING_WITHDRAW_BANK_PWD_ERROR, "银行密码错误，取出失败！")                              \
    X(STRING_MODEFY_BANK_PWD_SUCCESS, "银行密码修改成功，请牢记新密码！")                      \
    X(STRING_MODIFY_BANK_PWD_ERR_INCORRECT, "原银行密码错误，请重新输入！")                    \
    X(STRING_MODIFY_BANK_PWD_ERR_UNINIT, "您还没有设置银行密码！")                             \
    X(STRING_MODIFY_BANK_PWD_ERR_FAILED, "银行密码修改失败，请稍后再试！")                     \
    /* payment and shop */                                                                       \
    X(STRING_PAY_SUCCESS, "支付成功！")                                                        \
    X(STRING_PAY_FAIL, "支付失败！")                                                           \
    X(STRING_PAY_CANCEL, "支付已取消！")                                                       \
    X(STRING_PAY_NETWORK_ERROR, "网络错误，支付失败！")                                        \
    X(STRING_PAY_PRODUCTION_INFOR_INCOMPLETE, "商品信息不完整，无法支付！")                    \
    X(STRING_PAY_NOW_PAYING, "正在支付，请稍候...")                                            \
    X(STRING_REPLACE_ORDER_SUCCESS, "补单成功！")                                              \
    X(STRING_REPLACE_ORDER_ERROR, "补单失败，请联系客服！")                                    \
    X(STRING_REPLACING_ORDER, "正在补单，请稍候...")                                           \
    X(STRING_GOTO_RECHARGE, "您的余额不足，是否前往充值？")                                    \
    X(STRING_WEALTH_NOT_ENOUGH_RECHARGE, "您的金蛋不足，是否前往充值？")                       \
    X(STRING_TQ_NOT_ENOUGH_RECHARGE, "您的通宝不足，是否前往充值？")                           \
    X(STRING_QUICK_RECHARGE_TIP_EXCHARGE, "是否花费$TQCount$通宝兑换$itemName$？")             \
    X(STRING_QUICK_RECHARGE_TIP_RECHARGE, "是否充值$TQCount$通宝购买$itemName$？")             \
    X(STRING_EXCHANGE_WEALTH_ERROR, "兑换金蛋失败，请稍后再试！")                              \
    X(STRING_EXCHANGE_DIAMOND_ERROR, "兑换钻石失败，请稍后再试！")                             \
    X(STRING_ITEM_NO_FIND, "未找到该道具！")                                                   \
    X(STRING_NO_ENOUGH_WEALTH_BUY_BIG_HORN, "您的金蛋不足30万，无法购买喇叭！")                \
    X(STRING_WECHAT_USER_BUY_RENAME_CARD, "微信登录用户请购买改名卡后修改昵称！")              \
    X(STRING_TQ, "通宝")                                                                       \
    /* auction house */                                                                          \
    X(STRING_AUCTION_BUY_PROPS_SUCCESS, "购买成功！")                                          \
    X(STRING_AUCTION_BUY_PROPS_FAIL, "购买失败，请稍后再试！")                                 \
    X(STRING_AUCTION_ITEM_TEXT, "【$GameName$】拍卖行订单：$OrderNumber$")                     \
    X(STRING_AUCTION_PACKAGE_ITEM_NO_ENOUGH, "背包中的道具数量不足！")                         \
    X(STRING_AUCTION_REVOKE_MSG, "确定要撤销该订单吗？")                                       \
    X(STRING_AUCTION_REVOKE_SUCCESS_MSG, "撤销成功！")                                         \
    X(STRING_AUCTION_REVOKE_FAIL_MSG, "撤销失败，请稍后再试！")                                \
    X(STRING_AUCTION_SEARCH_NO_ITEM, "没有找到相关的商品！")                                   \
    X(STRING_AUCTION_TRADER_PURCHASER, "买家")                                                 \
    X(STRING_AUCTION_TRADER_SELLER, "卖家")                                                    \
    X(STRING_AUCTION_WRONG_PARAM, "请输入正确的数量和价格！")                                  \
    X(STRING_COPY_RIGHT, "已复制到剪贴板！")                                                   \
    /* prizes and award tickets */                                                               \
    X(STRING_AWARD_TICKET_NOT_ENOUGH, "您的奖券不足！")                                        \
    X(STRING_WHETHER_EXCHANGE_AWARD, "是否花费$awardCount$奖券兑换$awardName$？")              \
    X(STRING_EXCHANGE_SUCCEED, "兑换成功！")                                                   \
    X(STRING_REQUEST_AWARD_FAID, "获取奖品列表失败，请稍后再试！")                             \
    X(STRING_REQUEST_AWARD_RECORD_FAID, "获取兑换记录失败，请稍后再试！")                      \
    X(STRING_REQUEST_PRIZE_DETAIL_FAID, "获取奖品详情失败，请稍后再试！")                      \
    X(STRING_INFOR_INCOMPLETE, "请填写完整的收货信息！")                                       \
    /* units and general texts */                                                                \
    X(STRING_SCORE_TYPE_WEALTH, "金蛋")                                                        \
    X(STRING_SCORE_TYPE_DIAMOND, "钻石")                                                       \
    X(STRING_SCORE_TYPE_TICKET, "奖券")                                                        \
    X(STRING_SCORE_TYPE_REWARD, "奖励")                                                        \
    X(STRING_CHN_GE, "个")                                                                     \
    X(STRING_FAILED_TO_GET_DATA, "获取数据失败，请稍后再试！")                                 \
    X(STRING_PLEASE_LOOK_FORWARD_TO, "敬请期待！")                                             \
    /* games, rooms and matches */                                                               \
    X(STRING_DOWNLOAD_WITH_LTE, "您正在使用移动网络，下载将消耗流量，是否继续？")              \
    X(STRING_GAMEAPP_UPDATE_STATUS_ERROR, "游戏更新失败，请检查网络后重试！")                  \
    X(STRING_CHECK_VERISON, "当前已是最新版本！")                                              \
    X(STRING_CHECK_VERISON_MAY_UPDATE, "发现新版本，是否立即更新？")                           \
    X(STRING_READY_TO_REPAIR, "修复将清除已下载的资源并重新启动，是否继续？")                  \
    X(STRING_START_GAME_FAILD, "启动游戏失败，请稍后再试！")                                   \
    X(STRING_SWITCH_OTHER_GAMEROOM, "您正在其他房间游戏中，是否切换？")                        \
    X(STRING_ROOM_CONNECT_CLOSED2, "与房间的连接已断开，请重新进入！")                         \
    X(STRING_GAME_REPLAY_DOWNLOADED_FAILED, "回放下载失败，请稍后再试！")                      \
    X(STRING_MATCH_NOT_OPEN, "比赛未开放")                                                     \
    X(STRING_MATCH_PREPARE, "比赛准备中")                                                      \
    X(STRING_MATCH_ACCEPT_SIGN, "报名中")                                                      \
    X(STRING_MATCH_MATCHING, "比赛进行中")                                                     \
    X(STRING_MATCH_PAUSED, "比赛已暂停")                                                       \
    X(STRING_MATCH_ENDING, "比赛已结束")                                                       \
    X(STRING_MATCH_NOT_START, "比赛尚未开始，请稍候！")                                        \
    X(STRING_MATCH_FREE, "免费")                                                               \
    X(STRING_MATCH_FEE_TYPE_UNACCEPT, "暂不接受报名")                                          \
    X(STRING_MATCH_FEE_TYPE_CONTINUE, "续赛")                                                  \
    X(STRING_MATCHERS_MATCH_INFO, "满$requireCount$人开赛")                                    \
    X(STRING_MATCH_SIGN_SUCCESS, "报名成功，请耐心等待比赛开始！")                             \
    X(STRING_SIGN_MATCH_ERR_MATCHING, "比赛正在进行中，无法报名！")                            \
    X(STRING_SIGN_MATCH_ERR_NO_QUALIFICATION, "您没有参赛资格！")                              \
    X(STRING_SIGN_MATCH_ERR_WEALTH_LOCKED, "您的金蛋被锁定，无法报名！")                       \
    X(STRING_SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH, "您的金蛋不足，无法报名！")                     \
    X(STRING_SIGN_MATCH_ERR_ITEM_NOT_ENOUGH, "您的道具不足，无法报名！")                       \
    X(STRING_SIGN_MATCH_ERR_HAS_NO_ITEM, "您没有报名所需的道具！")                             \
    X(STRING_SIGN_MATCH_ERR_ENDED, "比赛已结束，无法报名！")                                   \
    X(STRING_SIGN_MATCH_ERR_NO_INSTANCE, "当前没有可报名的比赛！")                             \
    X(STRING_SIGN_MATCH_ERR_CLIENT_MATCHER_FULL, "本机报名人数已满！")                         \
    X(STRING_SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH, "您的钻石不足，无法报名！")                    \
    X(STRING_SIGN_MATCH_ERR_FAILED, "报名失败，请稍后再试！")                                  \
    X(STRING_QUIT_MATCH_SUCCESS, "退赛成功！")                                                 \
    X(STRING_QUIT_MATCH_NOT_ALLOW, "当前不允许退赛！")                                         \
    X(STRING_QUIT_MATCH_MATCHING, "比赛进行中，无法退赛！")                                    \
    X(STRING_QUIT_MATCH_FAILED, "退赛失败，请稍后再试！")                                      \
    /* sharing */                                                                                \
    X(STRING_SHARE_SUCCESS, "分享成功！")                                                      \
    X(STRING_SHARE_FILD, "分享失败！")                                                         \
    X(STRING_SHARE_CANCEL, "分享已取消！")                                                     \
    X(STRING_SHARE_ERROR, "分享出错，请稍后再试！")                                            \
    /* rewards, events and messages */                                                           \
    X(STRING_SIGN_TIP, "今日已签到，明天再来吧！")                                             \
    X(STRING_RELIEF_WEALTH_TESK, "金蛋不足时可领取救济金$Wealth$金蛋")                         \
    X(STRING_RELIEF_WEALTH_GUEST_GUIDE_UPDATE, "游客账号无法领取救济金，请先升级账号！")       \
    X(STRING_LOTTERY_TO_PRIZE, "恭喜您抽中了$prizeName$！")                                    \
    X(STRING_NO_LOTTERY_PALY_GAME_AGAIN, "抽奖次数已用完，再玩几局游戏可获得抽奖机会！")       \
    X(STRING_NO_LOTTERY_TORROW_AGAIN, "今日抽奖次数已用完，明天再来吧！")                      \
    X(STRING_MAIL_DEL_TIME1, "$d$天后删除")                                                    \
    X(STRING_MAIL_DEL_TIME2, "$h$小时后删除")                                                  \
    X(STRING_MAIL_DELETE_SUCCESS, "邮件删除成功！")                                            \
    X(STRING_MAIL_DELETE_FAIL, "邮件删除失败，请稍后再试！")                                   \
    X(STRING_MAIL_NO_RECEIVED, "附件尚未领取，确定要删除吗？")                                 \
    X(STRING_GET_MAIL_ATTACH_FAILED, "领取附件失败，请稍后再试！")                             \
    X(STRING_PLAZA_MESSAGE_NO_HORN, "您没有喇叭，是否前往购买？")                              \
    X(STRING_PLAZA_MESSAGE_MSG_EMPTY, "发送内容不能为空！")                                    \
    X(STRING_PLAZA_MESSAGE_STRING_LEN_LONG, "发送内容太长，请精简后再发送！")                  \
    X(STRING_PLAZA_MESSAGE_SEND_OUT_TIP, "喇叭消息已发出！")                                   \
    X(STRING_RANK_EDIT_STATUS_SUCCESS, "状态修改成功！")                                       \
    X(STRING_RANK_EDIT_STATUS_FAILED, "状态修改失败，请稍后再试！")                            \
    X(STRING_RANK_PROCLAIM_EDIT_SUCCESS, "宣言修改成功！")                                     \
    X(STRING_RANK_PROCLAIM_EDIT_FAILED, "宣言修改失败，请稍后再试！")                          \
    X(STRING_INVITE_CODE_NULL, "请输入邀请码！")                                               \
    X(STRING_BIND_INVITE_CODE_SUCCESS, "邀请码绑定成功！")                                     \
    X(STRING_BIND_INVITE_CODE_FAILD, "邀请码绑定失败，请检查后重新输入！")                     \
    X(STRING_BINDED_INVITE_CODE, "您已绑定过邀请码！")                                         \
    X(STRING_GAMEBOX_COPY_RIGHT, "公众号$PubilcNum$已复制到剪贴板！")

namespace hall {

class ClientString {
public:
#define HALL_CLIENT_STRING_MEMBER(key, text) static constexpr const char* key = text;
    HALL_CLIENT_STRINGS(HALL_CLIENT_STRING_MEMBER)
#undef HALL_CLIENT_STRING_MEMBER

    // Text under a key chosen at run time; an empty text and a log line for a
    // key the table does not hold.
    static const std::string& get(std::string_view key);
    static bool has(std::string_view key);
    // Every key and its text.
    static const std::map<std::string, std::string, std::less<>>& all();

    // The text with every "$name$" of the given names replaced by its value;
    // placeholders not given, and texts without them, stay as they are.
    static std::string fill(std::string_view text,
                            std::initializer_list<std::pair<std::string_view, std::string>> values);
    // Replaces every occurrence of one placeholder ("$name$") in place.
    static void fillOne(std::string& text, std::string_view name, std::string_view value);
};

}  // namespace hall

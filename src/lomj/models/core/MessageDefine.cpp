/*
 * Turns numeric reasons for a refused sit-down, a kick or a dismissal into the text shown to the
 * player. The sit-down rows serve two lookups, by code and by key, while the other two reasons
 * have a map each. The functions share no changing state and can be called in any order. They
 * differ on unknown input: text gives an empty string, a sit-down code gives a fixed sentence, and
 * the other two build a string from the function's name and the code.
 */
#include "lomj/models/core/MessageDefine.h"

#include <map>
#include <utility>

namespace lomj::MessageDefine {
namespace {

// One row answers both lookups, so code and key must each stay unique: the scans stop at the first
// match.
struct SitDownText {
    int code;
    const char* key;
    const char* text;
};

// The 27 codes with a text of their own, under their keys; every other
// code (-1 and 28-30 among them) gets the fallback.
const SitDownText kSitDown[] = {
    {1, "STRING_FRAME_SIT_DOWN_ERR_NOT_ALLOWED", "系统不允许您入座！"},
    {2, "STRING_FRAME_SIT_DOWN_ERR_NO_CHAIR", "没有合适的座位！"},
    {3, "STRING_FRAME_SIT_DOWN_ERR_NOT_FIT_ROOMROUND", "您的游戏局数不符合该房间规定！"},
    {4, "STRING_FRAME_SIT_DOWN_ERR_TABLE_PLAYER_FULL", "该桌子人已满，无法进入！"},
    {5, "STRING_FRAME_SIT_DOWN_ERR_NOTFIT_TABLE_SCORE", "您的$ScoreType$不符合桌子的设置！"},
    {6, "STRING_FRAME_SIT_DOWN_ERR_NOTFIT_TABLE_IP", "您的IP不符合桌子的设置！"},
    {7, "STRING_FRAME_SIT_DOWN_ERR_NOT_FIT_ROOMSCORE", "您的$ScoreType$不符合房间规定！"},
    {8, "STRING_FRAME_SIT_DOWN_ERR_TABLE_LOCKED", "该桌子已锁！"},
    {9, "STRING_FRAME_SIT_DOWN_ERR_TABLEPASS_WRONG", "密码错误，请重新输入！"},
    {10, "STRING_FRAME_SIT_DOWN_ERR_NOTFIT_TABLE_BREAKRATE", "您的断线率不符合桌子的设置！"},
    {11, "STRING_FRAME_SIT_DOWN_ERR_CHAIR_OCCUPIED", "该座位已有玩家，请选择其他座位"},
    {12, "STRING_FRAME_SIT_DOWN_ERR_YOUR_SCORE_TOO_LOW", "您的$ScoreType$太低，与玩家的设置不符"},
    {13, "STRING_FRAME_SIT_DOWN_ERR_YOUR_SCORE_TOO_HIGH", "您的$ScoreType$太高，与玩家的设置不符！"},
    {14, "STRING_FRAME_SIT_DOWN_ERR_GAME_ALREADY_START", "该桌游戏已经开始！"},
    {15, "STRING_FRAME_SIT_DOWN_ERR_PARTY_MEMBER_ERROR", "队伍人员有误！"},
    {16, "STRING_FRAME_SIT_DOWN_ERR_PARTY_CHAIR_NOT_ENOUGH", "队伍人员不足！"},
    {17, "STRING_FRAME_SIT_DOWN_ERR_YOUR_IP_NOTFIT", "您的IP不符合要求，无法入座！"},
    {18, "STRING_FRAME_SIT_DOWN_ERR_YOUR_WINRATE_TOO_LOW", "您的胜率太低，与玩家设置不符！"},
    {19, "STRING_FRAME_SIT_DOWN_ERR_YOUR_FLEERATE_TOO_HIGH", "您的逃跑率太高，与玩家设置不符！"},
    {20, "STRING_FRAME_SIT_DOWN_ERR_USER_IP_NOTFIT", "玩家IP与您设置的不符！"},
    {21, "STRING_FRAME_SIT_DOWN_ERR_USER_WINRATE_TOO_LOW", "玩家的胜率太低，与您设置不符！"},
    {22, "STRING_FRAME_SIT_DOWN_ERR_USER_FLEERATE_TOO_HIGH", "玩家的逃跑率太高，与您设置不符！"},
    {23, "STRING_FRAME_SIT_DOWN_ERR_NO_PLAY_WEALTH_RIGHT",
     "您无法在金蛋场内游戏，如有疑问请与我们客服$CustomerService$联系！"},
    {24, "STRING_FRAME_SIT_DOWN_ERR_NO_TABLE", "您的$ScoreType$不符合桌子的设置！"},
    {25, "STRING_FRAME_SIT_DOWN_ERR_USER_SCORE_TOO_LOW", "玩家的$ScoreType$太低，与您的设置不符！"},
    {26, "STRING_FRAME_SIT_DOWN_ERR_USER_SCORE_TOO_HIGH", ">玩家的$ScoreType$太高，与您的设置不符！"},
    {27, "STRING_FRAME_SIT_DOWN_ERR_NO_PLAY_RIGHT",
     "您的账号没有权限游戏，如有疑问请与我们客服$CustomerService$联系！"},
};

// This sentence does not contain the code, so an unknown sit-down code cannot be told from the
// text.
const char* const kSitDownFallback = "换座失败！";

// Codes 16 to 254 have no entry and get the generated text. The map is built during static
// initialisation, so static objects in other source files must not depend on it while they are
// being constructed.
const std::map<int, const char*> kKicked = {
    {1, "你的金蛋不满足房间要求，请重新选择！"},
    {2, "你的金蛋不满足房间要求，请重新选择！"},
    {3, "你的金蛋不满足房间要求，请重新选择！"},
    {4, "用户退出，本桌游戏解散，请重新入座！"},
    {5, "本局游戏已结束，请重新进入包厢！"},
    {6, "你的游戏局数低于房间最小限制，请重新选择！"},
    {7, "你的游戏局数高于房间最大限制，请重新选择！"},
    {8, "你的分数低于桌子的最小限制，请重新选择！"},
    {9, "你的分数高于桌子的最大限制，请重新选择！"},
    {10, "您的队友不符合入座条件，请您重新选择！"},
    {11, "您的帐号没有财富游戏权限，请咨询客服解答相关事宜！"},
    {12, "您的游戏权限不足，无法开始游戏，请联系客服咨询解答！"},
    {13, "您长时间未开始游戏，系统请你离开座位，休息一下！"},
    {14, "游戏房间关闭，请您选择其他房间进行游戏，谢谢！"},
    {15, "包厢提前解散！"},
    {255, "有玩家逃跑，本桌游戏结束，请您重新开始游戏！"},
};

// Codes 2 and 3 share one text, so the player cannot tell them apart.
const std::map<int, const char*> kDismissed = {
    {1, "所有玩家都同意解散游戏，本桌游戏结束！"},
    {2, "您当前游戏存在异常情况，系统解散了游戏！"},
    {3, "您当前游戏存在异常情况，系统解散了游戏！"},
};

}  // namespace

// The comparison is by content and exact, including case. An empty result means that the key is
// unknown.
std::string text(const std::string& key) {
    for (const auto& row : kSitDown)
        if (key == row.key) return row.text;
    return {};
}

std::string handleMessageSitDown(int code) {
    for (const auto& row : kSitDown)
        if (row.code == code) return row.text;
    return kSitDownFallback;
}

std::string handleMessageKickedBySystem(int code) {
    auto it = kKicked.find(code);
    // An unlisted code such as 16 gives "handleMessageKickedBySystem-16". find is used because
    // operator[] cannot be called on a const map and would add entries to a mutable one.
    return it != kKicked.end() ? it->second : "handleMessageKickedBySystem-" + std::to_string(code);
}

std::string handleMessageGameDismiss(int code) {
    auto it = kDismissed.find(code);
    // Code 0 has no entry, so it gives "handleMessageGameDismiss-0".
    return it != kDismissed.end() ? it->second : "handleMessageGameDismiss-" + std::to_string(code);
}

}  // namespace lomj::MessageDefine

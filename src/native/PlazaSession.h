#pragma once
// The lobby ("plaza") server session (thePlazaSession): the player's
// requests to the lobby and the lobby's events. Every request is answered on
// a later step of the main loop, never inside the call.
#include "native/PropertyData.h"
#include "native/ScriptEventSource.h"

#include <cstdint>
#include <string>

namespace native {

class PlazaSession : public ScriptEventSource {
public:
    struct EventType {
        enum : int {
            EVENT_LOGIN_SUCCESS = 100,
            EVENT_PLAZA_INIT_FINISHED,
            EVENT_USER_UPDATE,
            EVENT_UPDATE_GAMEBOXINFO,        // (GameBoxInfo, added)
            EVENT_MODIFY_PASSWORD,           // (code)
            EVENT_RECEIVE_GAME_TREE_BEFORE,
            EVENT_RECEIVE_GAME_TREE,
            EVENT_CHECK_BANK_PASS_INIT,      // (flag)
            EVENT_LOGIN_BANK,                // (code, balance)
            EVENT_DEPOSIT_WEALTH,            // (code)
            EVENT_WITHDRAW_WEALTH,           // (code)
            EVENT_MODIFY_BANK_PASS,          // (code)
            EVENT_QUERY_GAMEBOXINFO,         // (value)
            EVENT_PLAZA_MESSAGE,             // (type, flags, text)
            EVENT_BUY_ITEM,                  // (code)
            EVENT_MODIFY_NICKNAME,           // (code)
            EVENT_ITEM_UPDATE,               // (itemId)
            EVENT_USER_JOIN_BOX,             // (value, roomId, gameId)
            EVENT_NEW_LETTER,                // (four values)
            EVENT_UNREAD_LETTER_COUNT,       // (a, b)
            EVENT_USER_MOBILE_LOGIN_TOKEN,   // (two values)
            EVENT_ROOM_INFO_UPDATED,
            EVENT_USER_MATCH_ROOM_SIGNED,    // (json array of room ids)
            EVENT_QUERY_ROOMS_OPENED,
            EVENT_QUERY_QUEST_REWARD_COUNT,  // (userId, count)
            EVENT_QUEST_REWARD_COUNT_CHANGE, // (userId, change)
            EVENT_SERVER_TIME,               // (time)
            EVENT_BUY_MALL,                  // (code)
            EVENT_USER_GET_BANK_WEALTH,      // (balance)
            EVENT_PLAZA_SYS_MSGS,
        };
    };

    void SendGetUserBankWealth(std::int64_t userId);
    void SendQuestShareWechat(std::int64_t questId);
    void SendModifyPassword(const std::string& oldPassword, const std::string& newPassword);
    void SendModifyNickname(const std::string& nickname);
    void SendModifyProfile(const PropertyData& data);
    // currency: 0 the paid coin, 1 wealth.
    void SendBuyMallItem(int mallId, int count, int currency);
    void SendBuyItemPacket(int itemId, int count, bool useDiamond = false);
    void SendCheckBankPassInit(std::int64_t userId);
    void SendLoginBank(const std::string& password, int verifyType);
    void SendDepositWealth(std::int64_t amount);
    void SendWithdrawWealth(const std::string& password, std::int64_t amount, int verifyType = 0);
    void SendModifyBankPass(const std::string& oldPassword, const std::string& newPassword);
    void SendSpeakOverAll(const std::string& text);
    void SendSysSync();
    void SendUpdateBoxList();
    int GetNetworkLag() const { return networkLag_; }
    void SetNetworkLag(int ms) { networkLag_ = ms; }

    bool IsConnected() const { return connected_; }
    void setConnected(bool on) { connected_ = on; }

private:
    int networkLag_ = 40;
    bool connected_ = false;
};

}  // namespace native

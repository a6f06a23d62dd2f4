#pragma once
// The record of the logged-in user (theMyself): identity, balances,
// avatar, bank password remembered on this device, items and private rooms.
// During a user-update event IsFieldUpdate tells which numbered fields
// (UpdateDefine::USER_FIELD_*) that update changed.
#include "native/GameBoxInfo.h"
#include "native/UserItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace native {

class Myself {
public:
    using GameBoxMap = std::map<std::int64_t, std::shared_ptr<GameBoxInfo>>;

    std::int64_t GetId() const { return id_; }
    const std::string& GetSessionKey() const { return sessionKey_; }
    const std::string& GetAccount() const { return account_; }
    const std::string& GetNickname() const { return nickname_; }
    const std::string& GetPasswd() const { return passwd_; }
    void SetPasswd(const std::string& digest) { passwd_ = digest; }
    std::int64_t GetWealth() const { return wealth_; }
    std::int64_t GetGold() const { return gold_; }
    std::int64_t GetDiamond() const { return diamond_; }
    std::int64_t GetAwardTicket() const { return awardTicket_; }
    std::int64_t GetActiveScore() const { return activeScore_; }
    std::int64_t GetWeeklyActiveScore() const { return weeklyActiveScore_; }
    const std::string& GetCustomFace() const { return customFace_; }
    int GetFaceId() const { return faceId_; }
    int GetUserType() const { return userType_; }
    void SetUserType(int type) { userType_ = type; }
    int GetGenderType() const { return gender_; }
    void SetGender(int gender) { gender_ = gender; }
    int GetGuardianType() const { return guardianType_; }
    const std::string& GetBankPasswd() const { return bankPasswd_; }
    void SetBankPasswd(const std::string& text) { bankPasswd_ = text; }
    bool IsBindMobile() const { return bindMobile_; }
    bool IsFirstLogin() const { return firstLogin_; }

    bool IsFieldUpdate(int field) const { return updated_.count(field) != 0; }

    std::optional<UserItem> GetItemByID(int itemId) const;
    const GameBoxMap& GetGameboxInfoMap() const { return boxes_; }
    std::shared_ptr<GameBoxInfo> FindGameBoxInfo(std::int64_t code) const;

    // --- written by the lobby session ------------------------------------
    void Clear();
    void SetId(std::int64_t id) { id_ = id; }
    void SetSessionKey(const std::string& key) { sessionKey_ = key; }
    void SetAccount(const std::string& name) { account_ = name; }
    void SetNickname(const std::string& name) { nickname_ = name; }
    void SetWealth(std::int64_t v) { wealth_ = v; }
    void SetGold(std::int64_t v) { gold_ = v; }
    void SetDiamond(std::int64_t v) { diamond_ = v; }
    void SetAwardTicket(std::int64_t v) { awardTicket_ = v; }
    void SetActiveScore(std::int64_t v) { activeScore_ = v; }
    void SetWeeklyActiveScore(std::int64_t v) { weeklyActiveScore_ = v; }
    void SetCustomFace(const std::string& v) { customFace_ = v; }
    void SetFaceId(int v) { faceId_ = v; }
    void SetGuardianType(int v) { guardianType_ = v; }
    void SetBindMobile(bool v) { bindMobile_ = v; }
    void SetFirstLogin(bool v) { firstLogin_ = v; }
    void SetItem(const UserItem& item);
    void RemoveItem(int itemId) { items_.erase(itemId); }
    const std::map<int, UserItem>& items() const { return items_; }
    void PutGameBox(std::shared_ptr<GameBoxInfo> box);
    void RemoveGameBox(std::int64_t code) { boxes_.erase(code); }

    // The fields of the update being delivered; empty between updates.
    void SetUpdatedFields(std::set<int> fields) { updated_ = std::move(fields); }
    void ClearUpdatedFields() { updated_.clear(); }

private:
    std::int64_t id_ = 0;
    std::string sessionKey_;
    std::string account_;
    std::string nickname_;
    std::string passwd_;
    std::int64_t wealth_ = 0;
    std::int64_t gold_ = 0;
    std::int64_t diamond_ = 0;
    std::int64_t awardTicket_ = 0;
    std::int64_t activeScore_ = 0;
    std::int64_t weeklyActiveScore_ = 0;
    std::string customFace_;
    int faceId_ = 0;
    int userType_ = 0;
    int gender_ = 0;
    int guardianType_ = 0;
    std::string bankPasswd_;
    bool bindMobile_ = false;
    bool firstLogin_ = false;
    std::map<int, UserItem> items_;
    GameBoxMap boxes_;
    std::set<int> updated_;
};

}  // namespace native

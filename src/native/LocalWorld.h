#pragma once
// The embedded local service world: an in-process stand-in for the lobby,
// room and bank servers. It loads its data from res/world/ (accounts, game
// tree with rooms, game modules, item prototypes and mall, system messages),
// answers every native request on a later step of the main loop, and is
// deterministic for a seed (session keys, guest ids, private-room codes).
//
// Server-side state (balances, bank, items, private rooms) lives here; the
// client-side user record (theMyself) changes only when an update "arrives".
#include "native/EventArg.h"
#include "native/GameAppInfo.h"
#include "native/GameBoxInfo.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace native {

class RoomInfo;
class RoomSession;
class GameTreeNode;

class LocalWorld {
public:
    // An account as the lobby server keeps it.
    struct Account {
        std::int64_t userId = 0;
        std::string userName;
        std::string passwdDigest;  // MD5 hex of the password; "" = none
        std::string nickname;
        int userType = 0;
        int gender = 0;
        int faceId = 0;
        std::string customFace;
        std::int64_t wealth = 0;
        std::int64_t bank = 0;
        std::int64_t gold = 0;
        std::int64_t diamond = 0;
        std::int64_t awardTicket = 0;
        std::int64_t activeScore = 0;
        std::int64_t weeklyActiveScore = 0;
        std::string bankPasswdDigest;  // "" = bank password not set up
        std::string guestSerial;
        std::string mobile;
        std::string mobileToken;
        std::string thirdPlatformId;
        std::string thirdToken;
        bool bindMobile = false;
        bool locked = false;
        bool freeRename = true;
        int guardianType = 0;
        int logins = 0;
        std::map<int, std::int64_t> items;
        std::set<std::int64_t> signedMatchRooms;
    };

    // What a lobby login carries (set on the plaza controller).
    struct LoginRequest {
        int type = 0;
        std::string userName;
        std::string passwdDigest;
        std::int64_t userId = 0;
        std::string token;
        std::string mobile;
        std::string platformId;
        std::string guestSerial;
    };

    // A private room the world keeps.
    struct Box {
        std::int64_t code = 0;
        std::int64_t gameId = 0;
        std::int64_t roomId = 0;
        std::int64_t ownerId = 0;
        int rounds = 0;
        std::int64_t baseScore = 0;
        std::string options;
        int chairCount = 4;
        std::int64_t createTime = 0;
        std::set<std::int64_t> members;
    };

    // An entry of the mall.
    struct MallEntry {
        int mallId = 0;
        int itemId = 0;  // 0: a pack of wealth or diamonds
        std::int64_t wealth = 0;
        std::int64_t diamond = 0;
        std::int64_t price = 0;    // in wealth
        std::int64_t tqPrice = 0;  // in the paid coin
    };

    explicit LocalWorld(std::uint64_t seed);

    // Reads res/world/world.json (a missing or bad file leaves an empty world
    // with a log line).
    void Load();
    void LoadFromJson(const nlohmann::json& world);

    // --- lobby connection -------------------------------------------------
    void login(const LoginRequest& request);
    // The lobby connection drops and comes back: init finished again.
    void reconnect();
    bool loggedIn() const { return currentUserId_ != 0; }
    std::int64_t currentUserId() const { return currentUserId_; }
    void logout();

    // --- plaza session requests -------------------------------------------
    void getBankWealth();
    void checkBankPassInit();
    void loginBank(const std::string& password, int verifyType);
    void deposit(std::int64_t amount);
    void withdraw(const std::string& password, std::int64_t amount);
    void modifyBankPass(const std::string& oldPassword, const std::string& newPassword);
    void buyMallItem(int mallId, int count, int currency);
    void buyItem(int itemId, int count);
    void speakOverAll(const std::string& text);
    void modifyPassword(const std::string& oldPassword, const std::string& newPassword);
    void modifyNickname(const std::string& nickname);
    void modifyProfile(const std::map<std::uint32_t, std::uint32_t>& attributes);
    void sysSync();
    void updateBoxList();

    // --- game modules -------------------------------------------------------
    std::shared_ptr<GameAppInfo> gameApp(std::int64_t gameId) const;
    void checkUpdateGame(std::int64_t gameId);
    void updateGameApp(std::int64_t gameId);
    bool isGameReady(std::int64_t gameId) const;

    // --- private rooms --------------------------------------------------------
    void createBox(std::int64_t gameId, int rounds, std::int64_t baseScore, const std::string& options,
                   int chairCount);
    void enterBox(std::int64_t code);
    const Box* findBox(std::int64_t code) const;

    // --- rooms and matches ------------------------------------------------------
    // The room login of a session: answers on the session.
    void roomLogin(const std::shared_ptr<RoomSession>& session, std::int64_t userId, bool credentialsOk);
    void signMatch(const std::shared_ptr<RoomSession>& session);
    void quitMatch(const std::shared_ptr<RoomSession>& session);
    // Locks the player's wealth while a game runs (deposits are refused).
    void setInGame(bool on) { inGame_ = on; }
    void setBoxDiamondCost(std::int64_t diamonds) { boxDiamondCost_ = diamonds; }

    // --- control surface -----------------------------------------------------------
    Account* account(std::int64_t userId);
    const Account* account(std::int64_t userId) const;
    Account* accountByName(const std::string& name);
    Account& addAccount(Account account);
    void setBankPassword(std::int64_t userId, const std::string& plain);
    // A lobby message from elsewhere (another player's horn, a notice).
    void pushPlazaMessage(int type, int flags, const std::string& text);
    // Server-side change of the player's balances, delivered as an update.
    void grant(std::int64_t wealth, std::int64_t gold, std::int64_t diamond);
    // The match of a room moves to a stage (MatchDefine::MATCH_STATUS_STAGE_*),
    // as its schedule would: the room's open session hears EVENT_MATCH_STATUS.
    void setMatchStage(std::int64_t roomId, int stage, std::int64_t remainSeconds);
    // A room message (EVENT_ROOM_MSG) on the room's open session.
    void sendRoomMessage(std::int64_t roomId, int type, int flags, const std::string& text);
    // The match ends (EVENT_MATCH_ENDED); sign-ups of it are dropped.
    void endMatch(std::int64_t roomId);
    // The account logged in elsewhere: the lobby connection ends and the
    // plaza controller asks for the login scene.
    void kickToLogin();
    const std::vector<MallEntry>& mall() const { return mall_; }
    std::uint64_t seed() const { return seed_; }

    // --- web API side (the local web API answers from the same accounts) ------
    // The session key of the current login; empty when nobody is logged in.
    const std::string& sessionKey() const { return sessionKey_; }
    // True when the pair names the logged-in user and this login's key.
    bool sessionValid(std::int64_t userId, const std::string& key) const;
    std::vector<Account*> accountsWhere(const std::function<bool(const Account&)>& test);
    // A fresh login token (deterministic for the seed).
    std::string newToken() { return randomHex(32); }
    // A new account's id, stable for its key across runs.
    std::int64_t newAccountId(const std::string& key) const { return guestIdFor(key); }
    std::int64_t newAccountWealth() const { return newGuestWealth_; }
    // Saves the accounts after a change made through the control surface and,
    // when the change touched the logged-in user, delivers these fields.
    void accountsChanged(std::int64_t userId, std::set<int> fields = {});

private:
    int forced(const std::string& operation, int computed) const;
    static Account accountFromJson(const nlohmann::json& j);
    static nlohmann::json accountToJson(const Account& acc);
    static std::string statePath();
    void loadState();
    // Writes the accounts' server-side state (owner-only, atomic) after a
    // change, so balances survive an app restart.
    void saveState() const;
    void refuseLogin(const std::string& text);
    void deliverLogin(Account& acc, const LoginRequest& request);
    void deliverInitialData();
    void fillObjects();
    // Copies the account's values into theMyself and raises the user update
    // with these fields, on a later step.
    void postUserUpdate(std::set<int> fields);
    void postPlaza(int eventId, EventArgs args = {});
    void postItemUpdate(int itemId);
    void copyToMyself(const Account& acc);
    std::shared_ptr<GameBoxInfo> boxInfo(const Box& box) const;
    std::string randomHex(std::size_t digits);
    std::int64_t guestIdFor(const std::string& serial) const;
    void loadTreeNode(const nlohmann::json& j, const std::shared_ptr<GameTreeNode>& parent);
    Account* current();

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    nlohmann::json data_;
    std::map<std::int64_t, Account> accounts_;
    std::map<std::int64_t, std::shared_ptr<GameAppInfo>> apps_;
    std::vector<MallEntry> mall_;
    std::map<std::int64_t, Box> boxes_;
    std::int64_t currentUserId_ = 0;
    std::string sessionKey_;
    int currentLoginType_ = 0;
    bool bankLoggedIn_ = false;
    bool inGame_ = false;
    std::int64_t tokenLifetime_ = 30 * 24 * 3600;
    std::int64_t newGuestWealth_ = 20000;
    std::string newAccountBankPassword_;
    bool persistent_ = false;
    std::int64_t boxDiamondCost_ = 0;  // diamonds a private room costs its creator
};

}  // namespace native

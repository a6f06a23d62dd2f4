/*
 * Plays the game's server inside the client: it holds accounts, mall entries, game modules,
 * private rooms and match sign-ups, and answers the client's requests from them. World data comes
 * in through Load or LoadFromJson; login then chooses the current account, on which most later
 * requests act. A typical request computes a result code, lets forced() replace it, changes the
 * account only if the computed success stands, and reports the answer as an event. Events and
 * updates of the client's global objects mostly go through postNative, and the code relies on
 * those tasks running in the order they were posted. Accounts are written to a state file only
 * while persistent_ is set, which Load does.
 */
#include "native/LocalWorld.h"

#include <cctype>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "native/ConfigMgr.h"
#include "native/CoreMessage.h"
#include "native/MD5String.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeDefine.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/RoomController.h"
#include "native/RoomSession.h"
#include "native/ScoreType.h"
#include "native/SessionMgr.h"
#include "native/TimeRange.h"

#include <algorithm>

namespace native {

namespace {

using nlohmann::json;
using PS = PlazaSession::EventType;
namespace UD = UpdateDefine;

// Reads one field and falls back to def when j is not an object, the key is absent or the value
// has another JSON type. The match is strict: the text "5" is no number and the number 1 is no
// boolean. A fractional number read as an integer loses its fraction, so 2.7 becomes 2.
template <typename T>
T get(const json& j, const char* key, T def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    if (it == j.end()) return def;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : def;
    } else if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : def;
    } else {
        return it->is_number() ? it->template get<T>() : def;
    }
}

// Gives a null JSON value, after a log line, when the file is empty, missing or malformed. Callers
// test is_object or is_array, which are false for null, so a bad file leaves its part of the world
// empty and the rest still loads.
json readWorldFile(const std::string& name) {
    auto& files = engine::FileUtils::instance();
    std::string path = "world/" + name;
    std::string text = files.getStringFromFile(path);
    if (text.empty()) {
        engine::Log::line("LocalWorld: " + path + " not found");
        return json();
    }
    // The third argument turns exceptions off; bad input then yields a discarded value, which has
    // to be tested before use.
    auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::line("LocalWorld: " + path + " is not valid JSON; ignored");
        return json();
    }
    return j;
}

// Maps the kind word of the tree data to its GTI constant. 0 stands for an unknown word and makes
// loadTreeNode skip that node together with everything below it.
int nodeType(const std::string& kind) {
    if (kind == "station") return GameDefine::GTI_STATION;
    if (kind == "category") return GameDefine::GTI_CATEGORY;
    if (kind == "game") return GameDefine::GTI_GAME;
    if (kind == "room") return GameDefine::GTI_ROOM;
    return 0;
}

// Combines the bits with OR, so a repeated word changes nothing, and unknown words or entries that
// are not strings add nothing. Anything but an array, a missing field included, gives 0.
std::uint32_t nodeOptions(const json& j) {
    std::uint32_t bits = 0;
    if (!j.is_array()) return bits;
    for (const auto& o : j) {
        if (!o.is_string()) continue;
        if (o == "FAST_START") bits |= GameDefine::GT_NODE_OPT_FLAG_FAST_START;
        if (o == "SHOW_GAMEBOX") bits |= GameDefine::GT_NODE_OPT_SHOW_GAMEBOX;
    }
    return bits;
}

// Counts characters, not bytes. UTF-8 continuation bytes have the form 10xxxxxx, so only bytes
// whose top two bits differ from that start a character: two Chinese characters of three bytes
// each count as 2, not 6.
std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// The one generator seeded here feeds session keys, mobile tokens and private-room codes, so the
// same seed, data and sequence of requests give the same values again.
LocalWorld::LocalWorld(std::uint64_t seed) : seed_(seed), rng_(seed) {}

// Gathers the separate files into one JSON object, so LoadFromJson sees the same shape whether the
// data comes from files or straight from a caller. The keys assigned here overwrite keys of the
// same name in world.json.
void LocalWorld::Load() {
    json world = readWorldFile("world.json");
    if (!world.is_object()) world = json::object();
    world["accounts"] = readWorldFile("accounts.json");
    world["tree"] = readWorldFile("game_tree.json");
    world["games"] = readWorldFile("games.json");
    json items = readWorldFile("items.json");
    world["items"] = items.is_object() && items.contains("items") ? items["items"] : json::array();
    world["mall"] = items.is_object() && items.contains("mall") ? items["mall"] : json::array();
    world["systemMessages"] = readWorldFile("system_messages.json");
    LoadFromJson(world);
    // The server side remembers its accounts across app runs.
    persistent_ = true;
    // Has to follow LoadFromJson, which clears accounts_. A saved account replaces the loaded one
    // with the same user id, while accounts that appear only in accounts.json stay as loaded.
    loadState();
}

// Replaces the data and rebuilds accounts, modules and mall entries from it. The token lifetime
// and guest wealth keep their present values when their keys are absent, whereas the bank password
// for new accounts falls back to empty and the private-room cost to 0.
void LocalWorld::LoadFromJson(const json& world) {
    data_ = world.is_object() ? world : json::object();
    accounts_.clear();
    apps_.clear();
    mall_.clear();
    tokenLifetime_ = get<std::int64_t>(data_, "tokenLifetimeSeconds", tokenLifetime_);
    newGuestWealth_ = get<std::int64_t>(data_, "newGuestWealth", newGuestWealth_);
    newAccountBankPassword_ = get<std::string>(data_, "newAccountBankPassword", "");
    boxDiamondCost_ = get<std::int64_t>(data_, "boxDiamondCost", 0);
    // value() returns a copy, which the const reference keeps alive for the whole if statement. It
    // throws on anything but an object, so the first line of this method must have made data_ one.
    if (const auto& list = data_.value("accounts", json()); list.is_array()) {
        for (const auto& a : list) {
            Account acc = accountFromJson(a);
            // A missing or non-numeric id arrives here as 0, the value that also means nobody is
            // logged in, so such an entry cannot be kept. When two entries share an id, the later
            // one wins.
            if (acc.userId <= 0) {
                engine::Log::line("LocalWorld: account without a user id skipped");
                continue;
            }
            accounts_[acc.userId] = acc;
        }
    }
    if (const auto& list = data_.value("games", json()); list.is_array()) {
        for (const auto& g : list) {
            auto app = std::make_shared<GameAppInfo>();
            app->gameId = get<std::int64_t>(g, "gameId", 0);
            app->appName = get<std::string>(g, "appName", "");
            app->appVersion = get<std::string>(g, "appVersion", "1.0.0");
            app->builtIn = get<bool>(g, "builtIn", false);
            // builtIn has to be read first because it is the default here: a built-in module
            // counts as installed unless the data says otherwise.
            app->installed = get<bool>(g, "installed", app->builtIn);
            app->hasUpdate = get<bool>(g, "hasUpdate", false);
            app->updateChecked = app->builtIn;
            app->roomEntry = get<std::string>(g, "roomEntry", "");
            app->fastStart = get<bool>(g, "fastStart", false);
            app->replayEntry = get<std::string>(g, "replayEntry", "");
            if (app->gameId > 0) apps_[app->gameId] = app;
        }
    }
    if (const auto& list = data_.value("mall", json()); list.is_array()) {
        for (const auto& m : list) {
            MallEntry e;
            e.mallId = get<int>(m, "mallId", 0);
            e.itemId = get<int>(m, "itemId", 0);
            e.wealth = get<std::int64_t>(m, "wealth", 0);
            e.diamond = get<std::int64_t>(m, "diamond", 0);
            e.price = get<std::int64_t>(m, "price", 0);
            e.tqPrice = get<std::int64_t>(m, "tqPrice", 0);
            // Entries that share a mallId are all kept, but buyMallItem takes the first match in
            // the order of the data.
            if (e.mallId > 0) mall_.push_back(e);
        }
    }
}

// --- helpers -------------------------------------------------------------

LocalWorld::Account LocalWorld::accountFromJson(const json& a) {
    // Defaults apply field by field, so a partial record still loads. Two of them depend on fields
    // read earlier: nickname falls back to userName, and bindMobile to whether a mobile number is
    // present, so those reads must stay in front.
    Account acc;
    acc.userId = get<std::int64_t>(a, "userId", 0);
    acc.userName = get<std::string>(a, "userName", "");
    acc.passwdDigest = get<std::string>(a, "passwdDigest", "");
    acc.nickname = get<std::string>(a, "nickname", acc.userName);
    acc.userType = get<int>(a, "userType", UserDefine::UT_NORMAL);
    acc.gender = get<int>(a, "gender", 0);
    acc.faceId = get<int>(a, "faceId", 0);
    acc.customFace = get<std::string>(a, "customFace", "");
    acc.wealth = get<std::int64_t>(a, "wealth", 0);
    acc.bank = get<std::int64_t>(a, "bank", 0);
    acc.gold = get<std::int64_t>(a, "gold", 0);
    acc.diamond = get<std::int64_t>(a, "diamond", 0);
    acc.awardTicket = get<std::int64_t>(a, "awardTicket", 0);
    acc.activeScore = get<std::int64_t>(a, "activeScore", 0);
    acc.weeklyActiveScore = get<std::int64_t>(a, "weeklyActiveScore", 0);
    acc.bankPasswdDigest = get<std::string>(a, "bankPasswdDigest", "");
    acc.guestSerial = get<std::string>(a, "guestSerial", "");
    acc.mobile = get<std::string>(a, "mobile", "");
    acc.mobileToken = get<std::string>(a, "mobileToken", "");
    acc.thirdPlatformId = get<std::string>(a, "thirdPlatformId", "");
    acc.thirdToken = get<std::string>(a, "thirdToken", "");
    acc.bindMobile = get<bool>(a, "bindMobile", !acc.mobile.empty());
    acc.locked = get<bool>(a, "locked", false);
    acc.freeRename = get<bool>(a, "freeRename", true);
    acc.guardianType = get<int>(a, "guardianType", UserDefine::GUARDIAN_TYPE_ADULT);
    acc.logins = get<int>(a, "logins", 0);
    // Items are keyed by the item id as text: {"12": 3} means three of item 12, and atoi turns the
    // key back into a number. Entries whose count is not an integer are dropped.
    if (auto it = a.find("items"); a.is_object() && it != a.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_number_integer()) acc.items[std::atoi(k.c_str())] = v.get<std::int64_t>();
    if (auto it = a.find("signedMatchRooms"); a.is_object() && it != a.end() && it->is_array())
        for (const auto& r : *it)
            if (r.is_number_integer()) acc.signedMatchRooms.insert(r.get<std::int64_t>());
    return acc;
}

// Writes the same keys accountFromJson reads. A field added to only one of the two would be lost,
// or reset to its default, on the next save and load. JSON object keys are strings, hence the
// conversion of the item ids.
json LocalWorld::accountToJson(const Account& acc) {
    json items = json::object();
    for (const auto& [id, count] : acc.items) items[std::to_string(id)] = count;
    return {{"userId", acc.userId}, {"userName", acc.userName}, {"passwdDigest", acc.passwdDigest},
            {"nickname", acc.nickname}, {"userType", acc.userType}, {"gender", acc.gender},
            {"faceId", acc.faceId}, {"customFace", acc.customFace}, {"wealth", acc.wealth}, {"bank", acc.bank},
            {"gold", acc.gold}, {"diamond", acc.diamond}, {"awardTicket", acc.awardTicket},
            {"activeScore", acc.activeScore}, {"weeklyActiveScore", acc.weeklyActiveScore},
            {"bankPasswdDigest", acc.bankPasswdDigest}, {"guestSerial", acc.guestSerial}, {"mobile", acc.mobile},
            {"mobileToken", acc.mobileToken}, {"thirdPlatformId", acc.thirdPlatformId},
            {"thirdToken", acc.thirdToken}, {"bindMobile", acc.bindMobile}, {"locked", acc.locked},
            {"freeRename", acc.freeRename}, {"guardianType", acc.guardianType}, {"logins", acc.logins},
            {"items", items}, {"signedMatchRooms", acc.signedMatchRooms}};
}

std::string LocalWorld::statePath() {
    return engine::FileUtils::instance().getWritablePath() + "localworld/state.json";
}

// Lays the saved accounts over those already in memory. Without a state file, as before the first
// save, it changes nothing.
void LocalWorld::loadState() {
    auto& files = engine::FileUtils::instance();
    std::string path = statePath();
    if (!files.isFileExist(path)) return;
    auto j = json::parse(files.getStringFromFile(path), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("accounts") || !j["accounts"].is_array()) {
        engine::Log::line("LocalWorld: saved server state is unreadable; kept aside as state.json.bad");
        // The bad file is moved because the next saveState writes to the same path and would
        // overwrite its content.
        files.renameFile(path, path + ".bad");
        return;
    }
    for (const auto& a : j["accounts"]) {
        Account acc = accountFromJson(a);
        if (acc.userId > 0) accounts_[acc.userId] = acc;
    }
}

// Rewrites the complete account list on each call. Private rooms, the session key and the bank
// login are not part of the state, so they end with the process.
void LocalWorld::saveState() const {
    if (!persistent_) return;
    json list = json::array();
    for (const auto& [id, acc] : accounts_) list.push_back(accountToJson(acc));
    auto& files = engine::FileUtils::instance();
    files.createDirectory(files.getWritablePath() + "localworld/");
    if (!files.writeStringToFile(json{{"version", 1}, {"accounts", list}}.dump(), statePath()))
        engine::Log::line("LocalWorld: saving the server state failed");
}

// Lets an answer code held by theNativeControl for this operation stand in for the computed one.
// The bank, buying, password and rename methods compare the result with their own code before
// touching an account, so a forced refusal leaves balances alone and a forced success does not
// carry out what the rules refused.
int LocalWorld::forced(const std::string& operation, int computed) const {
    if (!theNativeControl) return computed;
    return theNativeControl->takeAnswerCode(operation).value_or(computed);
}

// Gives null for an unknown id. Queued tasks keep the id and look the account up again through
// this method instead of holding the pointer, since the accounts may have been reloaded by the
// time they run.
LocalWorld::Account* LocalWorld::account(std::int64_t userId) {
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? nullptr : &it->second;
}

const LocalWorld::Account* LocalWorld::account(std::int64_t userId) const {
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? nullptr : &it->second;
}

// Account names match without regard to the case of ASCII letters, as a
// phone keyboard capitalises the first letter of a typed name.
LocalWorld::Account* LocalWorld::accountByName(const std::string& name) {
    auto same = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    // The test for an empty name matters because an account loaded without a userName has an empty
    // one and would otherwise match.
    for (auto& [id, acc] : accounts_)
        if (!name.empty() && same(acc.userName, name)) return &acc;
    return nullptr;
}

// Replaces an account that has the same id. The reference returned is to the stored account, not
// to the argument, so later changes through it reach the world.
LocalWorld::Account& LocalWorld::addAccount(Account acc) {
    auto id = acc.userId;
    accounts_[id] = std::move(acc);
    return accounts_[id];
}

LocalWorld::Account* LocalWorld::current() { return account(currentUserId_); }

// Holds only for the user now logged in, with the key of the latest login. The test against 0
// keeps the logged-out state, where currentUserId_ is 0, from matching a request that carries id
// 0.
bool LocalWorld::sessionValid(std::int64_t userId, const std::string& key) const {
    return userId != 0 && userId == currentUserId_ && !sessionKey_.empty() && key == sessionKey_;
}

// The pointers lead into accounts_, so a change made through them changes the world directly.
// accountsChanged then saves it and refreshes the client where needed.
std::vector<LocalWorld::Account*> LocalWorld::accountsWhere(const std::function<bool(const Account&)>& test) {
    std::vector<Account*> found;
    for (auto& [id, acc] : accounts_)
        if (test(acc)) found.push_back(&acc);
    return found;
}

// Only the logged-in user has a copy on the client to refresh; a change to another account, or one
// without a field to report, is just saved.
void LocalWorld::accountsChanged(std::int64_t userId, std::set<int> fields) {
    if (userId == currentUserId_ && !fields.empty())
        postUserUpdate(std::move(fields));  // saves too
    else
        saveState();
}

// Stores the digest, not the text. An empty password clears it, which the bank methods read as not
// set up. Nothing is saved here, so a call that saves has to follow for the change to reach the
// state file.
void LocalWorld::setBankPassword(std::int64_t userId, const std::string& plain) {
    if (auto* acc = account(userId)) acc->bankPasswdDigest = plain.empty() ? "" : MD5String(plain);
}

// Each digit takes the low four bits of one generator step, so a 32-digit key uses up 32 steps of
// the seeded sequence.
std::string LocalWorld::randomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < digits; ++i) out += kHex[rng_() & 15];
    return out;
}

// Turns a serial into a user id: the hash gives a starting point, and ids held by accounts with
// another serial are stepped over. The search ends at a free id or at the account that already
// carries this serial, which is how a returning guest is found.
std::int64_t LocalWorld::guestIdFor(const std::string& serial) const {
    // FNV-1a: the same serial gets the same id in every run of the world.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : serial) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // The remainder runs from 0 to 699999, so the search starts between 200000 and 899999: a
    // remainder of 5 gives 200005, and 200006 is tried next if another serial holds that one.
    std::int64_t id = 200000 + static_cast<std::int64_t>(h % 700000);
    while (accounts_.count(id) && accounts_.at(id).guestSerial != serial) ++id;
    return id;
}

// thePlazaSession is read when the task runs, not when it is posted, so an event whose session has
// gone by then is dropped.
void LocalWorld::postPlaza(int eventId, EventArgs args) {
    postNative([eventId, args = std::move(args)] {
        if (thePlazaSession) thePlazaSession->fireEvent(eventId, args);
    });
}

// Brings the client's copy in line with the account but raises no event; the callers do that.
// Items the account has lost are removed too, because setting the held ones alone would leave the
// old ones showing. The bank balance is not copied: it travels as an argument of the bank events.
void LocalWorld::copyToMyself(const Account& acc) {
    if (!theMyself) return;
    theMyself->SetId(acc.userId);
    theMyself->SetAccount(acc.userName);
    theMyself->SetNickname(acc.nickname);
    theMyself->SetUserType(acc.userType);
    theMyself->SetGender(acc.gender);
    theMyself->SetFaceId(acc.faceId);
    theMyself->SetCustomFace(acc.customFace);
    theMyself->SetWealth(acc.wealth);
    theMyself->SetGold(acc.gold);
    theMyself->SetDiamond(acc.diamond);
    theMyself->SetAwardTicket(acc.awardTicket);
    theMyself->SetActiveScore(acc.activeScore);
    theMyself->SetWeeklyActiveScore(acc.weeklyActiveScore);
    theMyself->SetBindMobile(acc.bindMobile);
    theMyself->SetGuardianType(acc.guardianType);
    for (const auto& [id, item] : theMyself->items())
        if (!acc.items.count(id)) theMyself->RemoveItem(id);
    for (const auto& [id, count] : acc.items) theMyself->SetItem(UserItem{id, count, 0});
}

// Saves at once and refreshes the client in a queued task. The user id is captured now and
// compared with theMyself later, so an update queued for one user is not applied after another has
// logged in.
void LocalWorld::postUserUpdate(std::set<int> fields) {
    saveState();
    std::int64_t uid = currentUserId_;
    postNative([this, uid, fields = std::move(fields)] {
        const Account* acc = account(uid);
        if (!acc || !theMyself || theMyself->GetId() != uid) return;
        copyToMyself(*acc);
        // The changed fields are set just before the event and cleared right after it, so handlers
        // can ask what changed and a later event does not show old marks.
        theMyself->SetUpdatedFields(fields);
        if (thePlazaSession) thePlazaSession->fireEvent(PS::EVENT_USER_UPDATE);
        theMyself->ClearUpdatedFields();
    });
}

// Does for one item what postUserUpdate does for the account fields. The count is read when the
// task runs, so the newest one is shown even if it changed again after posting, and an item with
// no entry left is removed on the client.
void LocalWorld::postItemUpdate(int itemId) {
    saveState();
    std::int64_t uid = currentUserId_;
    postNative([this, uid, itemId] {
        const Account* acc = account(uid);
        if (!acc || !theMyself || theMyself->GetId() != uid) return;
        auto it = acc->items.find(itemId);
        if (it == acc->items.end())
            theMyself->RemoveItem(itemId);
        else
            theMyself->SetItem(UserItem{itemId, it->second, 0});
        if (thePlazaSession) thePlazaSession->fireEvent(PS::EVENT_ITEM_UPDATE, {itemId});
    });
}

// --- login -----------------------------------------------------------------

void LocalWorld::refuseLogin(const std::string& text) {
    // Both steps share one task, so the connection is already marked as down when the message
    // appears.
    postNative([text] {
        if (thePlazaSession) thePlazaSession->setConnected(false);
        showCoreMessage(text);
    });
}

// Finds the account for one of four login types and hands it to deliverLogin. Name and mobile
// logins need an existing account; guest and third-party logins create one on first use. Each
// refusal ends the method through refuseLogin before any login state has changed.
void LocalWorld::login(const LoginRequest& request) {
    if (theNativeControl) {
        // A forced code other than success refuses the login before any account is looked at; a
        // forced success still goes through the normal checks below.
        if (auto code = theNativeControl->takeAnswerCode("connectPlaza"); code && *code != LoginResult::LOGIN_ERR_SUCCESS) {
            refuseLogin("登录失败（错误码 " + std::to_string(*code) + "）");
            return;
        }
    }
    Account* acc = nullptr;
    switch (request.type) {
    case GlobalDef::LOGIN_T_USER_NAME:
        acc = accountByName(request.userName);
        if (!acc) return refuseLogin("用户不存在");
        // The stored digest is tested for being empty first, so an account without a password
        // cannot be entered by name, even when the request carries no digest either.
        if (acc->passwdDigest.empty() || acc->passwdDigest != request.passwdDigest) return refuseLogin("密码错误");
        break;
    case GlobalDef::LOGIN_T_MOBILE:
        acc = account(request.userId);
        // The token compared here is the one kept in the account, which deliverLogin creates for
        // an account with a mobile number. An account without a token is refused, whatever the
        // request holds.
        if (!acc || acc->mobileToken.empty() || acc->mobileToken != request.token)
            return refuseLogin("登录凭证已失效，请重新登录");
        break;
    case GlobalDef::LOGIN_T_GUEST: {
        if (request.guestSerial.empty()) return refuseLogin("游客登录失败");
        // The id follows from the serial, so a guest who comes back finds the account made
        // earlier, and a new account is built only when the lookup fails.
        std::int64_t id = guestIdFor(request.guestSerial);
        acc = account(id);
        if (!acc) {
            Account guest;
            guest.userId = id;
            // Name, nickname and face all derive from the id: 234567 gives guest234567, a nickname
            // ending in 34567 and face 7.
            guest.userName = "guest" + std::to_string(id);
            guest.nickname = "游客" + std::to_string(id % 100000);
            guest.userType = UserDefine::UT_GUEST;
            guest.guestSerial = request.guestSerial;
            guest.wealth = newGuestWealth_;
            guest.faceId = static_cast<int>(id % 10);
            guest.passwdDigest = std::string(EMPTY_MD5_STRING);
            if (!newAccountBankPassword_.empty()) guest.bankPasswdDigest = MD5String(newAccountBankPassword_);
            acc = &addAccount(guest);
        }
        break;
    }
    case GlobalDef::LOGIN_T_THIRD_PLATFORM: {
        if (request.platformId.empty() || request.token.empty()) return refuseLogin("第三方登录失败");
        for (auto& [id, a] : accounts_)
            if (a.thirdPlatformId == request.platformId) acc = &a;
        // A platform id that is already known must bring the token stored with its account; an
        // unknown one creates an account and stores the token it brought.
        if (acc && acc->thirdToken != request.token) return refuseLogin("登录凭证已失效，请重新登录");
        if (!acc) {
            Account fresh;
            // The prefix keeps a platform id from hashing like a guest serial with the same text.
            fresh.userId = guestIdFor("third:" + request.platformId);
            fresh.userName = "wx" + std::to_string(fresh.userId);
            fresh.nickname = "玩家" + std::to_string(fresh.userId % 100000);
            fresh.thirdPlatformId = request.platformId;
            fresh.thirdToken = request.token;
            fresh.wealth = newGuestWealth_;
            if (!newAccountBankPassword_.empty()) fresh.bankPasswdDigest = MD5String(newAccountBankPassword_);
            acc = &addAccount(fresh);
        }
        break;
    }
    default:
        return refuseLogin("不支持的登录方式");
    }
    // Tested here once for all login types, after the credentials, so the lock is reported only
    // when those were right.
    if (acc->locked) return refuseLogin("账号已被锁定");
    deliverLogin(*acc, request);
}

// Switches the world to this account at once but fills the client's objects in a queued task.
// Clearing bankLoggedIn_ means that the bank password has to be given again after each login.
void LocalWorld::deliverLogin(Account& acc, const LoginRequest& request) {
    ++acc.logins;
    currentUserId_ = acc.userId;
    currentLoginType_ = request.type;
    bankLoggedIn_ = false;
    if (request.type == GlobalDef::LOGIN_T_MOBILE || request.type == GlobalDef::LOGIN_T_USER_NAME) {
        // A token is created once and then kept, so one handed to the client at an earlier login
        // goes on working. Accounts without a mobile number get none.
        if (acc.mobileToken.empty() && !acc.mobile.empty()) acc.mobileToken = randomHex(32);
    }
    saveState();
    std::string sessionKey = randomHex(32);
    // Replaces the key of an earlier login, which sessionValid refuses from now on.
    sessionKey_ = sessionKey;
    std::int64_t uid = acc.userId;
    // logins was raised at the top of this method, so 1 means the first login. The answer is
    // worked out here and captured, because the count may have changed again before the task runs.
    bool firstLogin = acc.logins == 1;
    int type = request.type;
    // switchOptions in the world data wins over the value the config manager holds now; with
    // neither, the switches are 0.
    std::uint64_t switches = get<std::uint64_t>(data_, "switchOptions", theConfigMgr ? theConfigMgr->GetSwitchOptions() : 0);
    postNative([this, uid, sessionKey, firstLogin, type, switches] {
        Account* a = account(uid);
        if (!a || !theMyself) return;
        // Clear has to come before the new user's values are set, or parts of the previous user
        // could remain among them.
        theMyself->Clear();
        copyToMyself(*a);
        theMyself->SetSessionKey(sessionKey);
        theMyself->SetFirstLogin(firstLogin);
        theMyself->SetPasswd(a->passwdDigest);
        if (thePlazaController) {
            thePlazaController->setUserId(uid);
            thePlazaController->setLoginType(type);
            // Credentials of an earlier login never carry over to this one.
            std::string token;
            if (type == GlobalDef::LOGIN_T_MOBILE || type == GlobalDef::LOGIN_T_USER_NAME) token = a->mobileToken;
            if (type == GlobalDef::LOGIN_T_THIRD_PLATFORM) token = a->thirdToken;
            thePlazaController->setAccessToken(token);
            thePlazaController->setLoginMobilephoneNum(a->mobile);
            thePlazaController->setInitFinished(false);
            thePlazaController->setReconnectTimes(-1);
        }
        if (theConfigMgr) {
            theConfigMgr->SetCurrentUserId(uid);
            theConfigMgr->SetSwitchOptions(switches);
            // A remembered bank password of this account comes back with it.
            if (auto saved = theConfigMgr->FindAccount(uid)) theMyself->SetBankPasswd(saved->bankPasswd);
        }
        if (thePlazaSession) thePlazaSession->setConnected(true);
        if (thePlazaController) thePlazaController->saveAccount();
        engine::Log::line("LocalWorld: user " + std::to_string(uid) + " logged in");
        // Fired last, when the user, the controller and the configuration have all been set,
        // because handlers of the success event may read any of them.
        if (thePlazaSession) thePlazaSession->fireEvent(PS::EVENT_LOGIN_SUCCESS);
    });
    // Posted after the login task, so it follows the success event. It carries only the user id
    // and the number; the token itself went to the controller in that task. A name login may also
    // have created a token but raises no such event.
    if (type == GlobalDef::LOGIN_T_MOBILE && !acc.mobileToken.empty())
        postPlaza(PS::EVENT_USER_MOBILE_LOGIN_TOKEN, {uid, acc.mobile});
    deliverInitialData();
}

// Rebuilds the object manager from data_: item prototypes, then the game tree with its categories,
// games and rooms, then the system messages. It runs again on each login and reconnect, so it has
// to start by clearing what the previous run added.
void LocalWorld::fillObjects() {
    if (!theObjectMgr) return;
    theObjectMgr->Clear();
    if (const auto& items = data_.value("items", json()); items.is_array()) {
        for (const auto& i : items) {
            ItemPrototype p;
            p.itemId = get<int>(i, "itemId", 0);
            if (p.itemId <= 0) continue;
            p.name = get<std::string>(i, "name", "");
            p.intro = get<std::string>(i, "intro", "");
            p.price = get<std::int64_t>(i, "price", 0);
            p.tqPrice = get<std::int64_t>(i, "tqPrice", 0);
            // An item without an image of its own uses its item id as the image id.
            p.imageId = get<int>(i, "imageId", p.itemId);
            p.mallid = get<int>(i, "mallid", 0);
            p.onsale = get<bool>(i, "onsale", true);
            p.hotFlag = get<bool>(i, "hotFlag", false);
            p.newFlag = get<bool>(i, "newFlag", false);
            p.canUse = get<bool>(i, "canUse", false);
            theObjectMgr->AddItemPrototype(std::move(p));
        }
    }
    const auto& tree = data_.value("tree", json());
    if (tree.is_object()) {
        // The root is built here and not by loadTreeNode because it has no parent to attach to.
        // Its kind is not checked, and a room object on it is not read; only its children go
        // through loadTreeNode.
        auto root = std::make_shared<GameTreeNode>();
        root->type = nodeType(get<std::string>(tree, "type", "station"));
        root->id = get<std::int64_t>(tree, "id", 0);
        root->name = get<std::string>(tree, "name", "");
        theObjectMgr->SetGameTree(root);
        if (auto it = tree.find("children"); it != tree.end() && it->is_array())
            for (const auto& c : *it) loadTreeNode(c, root);
    }
    std::vector<std::shared_ptr<PlazaSysMsg>> msgs;
    if (const auto& list = data_.value("systemMessages", json()); list.is_array()) {
        for (const auto& m : list) {
            auto msg = std::make_shared<PlazaSysMsg>();
            msg->content = get<std::string>(m, "content", "");
            msg->repeatCount = get<int>(m, "repeat", 1);
            msg->type = GameDefine::MSG_TYPE_SYSTEM;
            msg->flags = get<int>(m, "flags", GameDefine::MSG_FLAG_SHOW_SCROLLER);
            std::string range = get<std::string>(m, "range", "~");
            // A range that does not parse is logged, but the message is still kept; only a message
            // with empty content is left out.
            if (!msg->range.Parse(range)) engine::Log::line("LocalWorld: bad show time \"" + range + "\" of a system message");
            if (!msg->content.empty()) msgs.push_back(msg);
        }
    }
    theObjectMgr->SetPlazaSysMsgs(std::move(msgs));
}

// Adds one node and, by calling itself, the tree below it. Depending on its kind the node is also
// registered as a category, game or room, so it can be found without walking the tree.
// theObjectMgr must be set, which fillObjects checks before it starts.
void LocalWorld::loadTreeNode(const json& j, const std::shared_ptr<GameTreeNode>& parent) {
    if (!j.is_object()) return;
    auto node = std::make_shared<GameTreeNode>();
    node->type = nodeType(get<std::string>(j, "type", ""));
    if (node->type == 0) {
        engine::Log::line("LocalWorld: game-tree node of unknown kind skipped");
        return;
    }
    node->id = get<std::int64_t>(j, "id", 0);
    node->data = get<std::int64_t>(j, "data", 0);
    node->name = get<std::string>(j, "name", "");
    node->sort = get<int>(j, "sort", 0);
    node->uiBehaveId = get<std::int64_t>(j, "uiBehaveId", 0);
    node->validWealthRange = get<std::string>(j, "validWealthRange", "");
    node->blackChannel = get<std::string>(j, "blackChannel", "");
    node->options = nodeOptions(j.value("options", json()));
    node->categoryType = get<std::string>(j, "categoryType", "") == "match" ? GameDefine::CATEGORY_TYPE_MATCH
                                                                           : GameDefine::CATEGORY_TYPE_NORMAL;
    parent->AddChild(node);
    if (node->type == GameDefine::GTI_CATEGORY) {
        auto cat = std::make_shared<CategoryInfo>();
        cat->type = node->categoryType;
        cat->id = node->id;
        theObjectMgr->AddCategory(node->id, cat);
    }
    if (node->type == GameDefine::GTI_GAME) {
        auto game = std::make_shared<GameInfo>();
        game->id = node->data;
        game->name = node->name;
        // This link is weak: the tree owns the node, so GetGameTreeNode gives null once the tree
        // has been replaced.
        game->node = node;
        // A game may stand at several places in the tree. The first node met is the one
        // registered, and later ones stay plain tree nodes.
        if (!theObjectMgr->GetGame(game->id)) theObjectMgr->AddGame(game);
    }
    // A station may carry a room object as well and then counts as a room. A room node without
    // that object remains in the tree but is not registered as a room.
    if (node->type == GameDefine::GTI_ROOM || node->type == GameDefine::GTI_STATION) {
        if (auto it = j.find("room"); it != j.end() && it->is_object()) {
            const json& r = *it;
            auto room = std::make_shared<RoomInfo>();
            room->id = node->data;
            room->name = get<std::string>(r, "name", node->name);
            room->gameId = get<std::int64_t>(r, "gameId", 0);
            std::string kind = get<std::string>(r, "kind", "normal");
            // An unknown word is treated as a normal room. kind has to be settled here because the
            // default score type and the gamebox option bit below depend on it.
            room->kind = kind == "match" ? RoomInfo::KIND_MATCH : kind == "gamebox" ? RoomInfo::KIND_GAMEBOX : RoomInfo::KIND_NORMAL;
            room->scoreType = get<int>(r, "scoreType", room->kind == RoomInfo::KIND_MATCH ? ScoreType::MATCH : ScoreType::WEALTH);
            room->minScore = get<std::int64_t>(r, "minScore", 0);
            room->maxScore = get<std::int64_t>(r, "maxScore", 0);
            room->displayField1 = get<std::string>(r, "displayField1", "");
            room->displayField2 = get<std::string>(r, "displayField2", "");
            room->matchName = get<std::string>(r, "matchName", "");
            room->matchMode = get<int>(r, "matchMode", 0);
            room->matchStage = get<int>(r, "matchStage", 0);
            room->matchSignMode = get<int>(r, "matchSignMode", 0);
            room->matchSignValue = get<std::int64_t>(r, "matchSignValue", 0);
            room->matcherCount = get<int>(r, "matcherCount", 0);
            room->matchFeeType = get<int>(r, "matchFeeType", 0);
            room->matchFeeValue = get<std::int64_t>(r, "matchFeeValue", 0);
            room->matchFeeCount = get<std::int64_t>(r, "matchFeeCount", 0);
            room->validTime = get<std::int64_t>(r, "validTime", 0);
            room->invalidTime = get<std::int64_t>(r, "invalidTime", 0);
            room->rewardDetail = get<std::string>(r, "rewardDetail", "");
            room->matchDetail = get<std::string>(r, "matchDetail", "");
            room->roomOption = get<std::uint32_t>(r, "roomOption", 0);
            // Adds the gamebox table bit even when the data leaves it out, so the room's options
            // agree with its kind.
            if (room->kind == RoomInfo::KIND_GAMEBOX) room->roomOption |= GameDefine::ROOM_OPT_GAMEBOX_TABLE;
            room->population = get<int>(r, "population", 0);
            room->chairCount = get<int>(r, "chairCount", 4);
            room->node = node;
            theObjectMgr->AddRoom(room);
        }
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array())
        for (const auto& c : *it) loadTreeNode(c, node);
}

// Login and reconnect both end here. The posts have to keep this order: fillObjects stands between
// the before event and the game-tree event, whose handlers expect the new tree, and the
// init-finished step comes last, after messages and match sign-ups have been reported.
void LocalWorld::deliverInitialData() {
    std::int64_t uid = currentUserId_;
    postPlaza(PS::EVENT_RECEIVE_GAME_TREE_BEFORE);
    postNative([this] { fillObjects(); });
    postPlaza(PS::EVENT_RECEIVE_GAME_TREE);
    postPlaza(PS::EVENT_PLAZA_SYS_MSGS);
    postPlaza(PS::EVENT_UNREAD_LETTER_COUNT, {0, 0});
    postNative([this, uid] {
        const Account* acc = account(uid);
        if (!acc || !thePlazaSession) return;
        // The signed rooms go out together as one JSON array argument, and a user without sign-ups
        // gets no event.
        json ids = json::array();
        for (auto id : acc->signedMatchRooms) ids.push_back(id);
        if (!ids.empty()) thePlazaSession->fireEvent(PS::EVENT_USER_MATCH_ROOM_SIGNED, {ids});
    });
    postNative([] {
        if (thePlazaController) {
            // The flag is set before the event is fired, so handlers already find the start-up
            // marked as finished. The reconnect value returns to -1, as after a login.
            thePlazaController->setInitFinished(true);
            thePlazaController->setReconnectTimes(-1);
        }
        if (thePlazaSession) thePlazaSession->fireEvent(PS::EVENT_PLAZA_INIT_FINISHED);
    });
}

// Plays a lost and regained connection for the logged-in user: down at once, up again in a queued
// task, then all start-up data once more. deliverLogin is not involved, so the session key, login
// count and bank login stay as they are. Without a user nothing happens.
void LocalWorld::reconnect() {
    if (!currentUserId_) return;
    if (thePlazaController) {
        thePlazaController->setInitFinished(false);
        thePlazaController->setReconnectTimes(1);
    }
    if (thePlazaSession) thePlazaSession->setConnected(false);
    postNative([] {
        if (thePlazaSession) thePlazaSession->setConnected(true);
    });
    deliverInitialData();
}

// Takes effect at once, without a queued task. The loaders accept no account with id 0, so
// current() finds none afterwards and later requests are refused or ignored.
void LocalWorld::logout() {
    currentUserId_ = 0;
    sessionKey_.clear();
    bankLoggedIn_ = false;
    if (thePlazaSession) thePlazaSession->setConnected(false);
    if (thePlazaController) thePlazaController->setInitFinished(false);
}

// --- bank ------------------------------------------------------------------

void LocalWorld::getBankWealth() {
    const Account* acc = current();
    postPlaza(PS::EVENT_USER_GET_BANK_WEALTH, {acc ? acc->bank : 0});
}

void LocalWorld::checkBankPassInit() {
    const Account* acc = current();
    // forced() works on integers, so yes and no travel as 1 and 0, and any nonzero forced code is
    // reported as true.
    int inited = forced("SendCheckBankPassInit", acc && !acc->bankPasswdDigest.empty() ? 1 : 0);
    postPlaza(PS::EVENT_CHECK_BANK_PASS_INIT, {inited != 0});
}

// The first check that fails gives the code: no user, no bank password set, another verify type
// than the password, then a wrong password.
void LocalWorld::loginBank(const std::string& password, int verifyType) {
    Account* acc = current();
    int code = UserDefine::LOGIN_BANK_ERR_SUCCESS;
    if (!acc) code = UserDefine::LOGIN_BANK_ERR_FAILED;
    else if (acc->bankPasswdDigest.empty()) code = UserDefine::LOGIN_BANK_ERR_BANKPASS_UNINIT;
    else if (verifyType != UserDefine::BANK_VERIFY_TYPE_PWD) code = UserDefine::LOGIN_BANK_ERR_FAILED;
    else if (MD5String(password) != acc->bankPasswdDigest) code = UserDefine::LOGIN_BANK_ERR_PASSWORD_WRONG;
    int answer = forced("SendLoginBank", code);
    // Both the computed and the final code must be success, so a forced success is reported
    // without opening the bank. Once set, the flag lets withdraw accept an empty password until
    // the next login or logout.
    if (answer == UserDefine::LOGIN_BANK_ERR_SUCCESS && code == answer) bankLoggedIn_ = true;
    postPlaza(PS::EVENT_LOGIN_BANK, {answer, acc ? acc->bank : 0});
}

// Moves carried wealth into the bank. The amount must be positive, as a negative one would move
// money the other way, and no larger than the wealth carried; during a game that wealth is locked.
// With 500 carried and 100 in the bank, a deposit of 200 leaves 300 in each.
void LocalWorld::deposit(std::int64_t amount) {
    Account* acc = current();
    int code = UserDefine::DEPOSIT_WEALTH_ERR_SUCCESS;
    if (!acc || amount <= 0) code = UserDefine::DEPOSIT_WEALTH_ERR_FAILED;
    else if (inGame_) code = UserDefine::DEPOSIT_WEALTH_ERR_LOCKED;
    else if (amount > acc->wealth) code = UserDefine::DEPOSIT_WEALTH_ERR_NOTENOUGH;
    int answer = forced("SendDepositWealth", code);
    // The computed code is success only if an account was found, so acc needs no further null test
    // inside this block.
    if (answer == code && code == UserDefine::DEPOSIT_WEALTH_ERR_SUCCESS) {
        acc->wealth -= amount;
        acc->bank += amount;
        postUserUpdate({UD::USER_FIELD_WEALTH});
        postPlaza(PS::EVENT_USER_GET_BANK_WEALTH, {acc->bank});
    }
    // Posted after the balance updates, so the client already shows the new amounts when it learns
    // the result.
    postPlaza(PS::EVENT_DEPOSIT_WEALTH, {answer});
}

// The reverse of deposit, with a password check in front. A password that is given gets compared
// even after a bank login, so a wrong one fails where an empty one would pass. With 300 in the
// bank, a request for 400 is refused and nothing moves.
void LocalWorld::withdraw(const std::string& password, std::int64_t amount) {
    Account* acc = current();
    int code = UserDefine::WITHDRAW_WEALTH_ERR_SUCCESS;
    if (!acc || amount <= 0) code = UserDefine::WITHDRAW_WEALTH_ERR_FAILED;
    else if (acc->bankPasswdDigest.empty()) code = UserDefine::WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT;
    // An empty password is accepted inside a bank login of this session.
    else if (password.empty() ? !bankLoggedIn_ : MD5String(password) != acc->bankPasswdDigest)
        code = UserDefine::WITHDRAW_WEALTH_ERR_PASSWORD_WRONG;
    else if (amount > acc->bank) code = UserDefine::WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH;
    int answer = forced("SendWithdrawWealth", code);
    if (answer == code && code == UserDefine::WITHDRAW_WEALTH_ERR_SUCCESS) {
        acc->bank -= amount;
        acc->wealth += amount;
        postUserUpdate({UD::USER_FIELD_WEALTH});
        postPlaza(PS::EVENT_USER_GET_BANK_WEALTH, {acc->bank});
    }
    postPlaza(PS::EVENT_WITHDRAW_WEALTH, {answer});
}

// Changes a bank password that already exists. An account without one gets the uninitialised code;
// a first password comes from the account data, from account creation or from setBankPassword.
void LocalWorld::modifyBankPass(const std::string& oldPassword, const std::string& newPassword) {
    Account* acc = current();
    int code = UserDefine::MODIFY_BANK_PWD_ERR_SUCCESS;
    if (!acc || newPassword.empty()) code = UserDefine::MODIFY_BANK_PWD_ERR_FAILED;
    else if (acc->bankPasswdDigest.empty()) code = UserDefine::MODIFY_BANK_PWD_ERR_UNINIT;
    else if (MD5String(oldPassword) != acc->bankPasswdDigest) code = UserDefine::MODIFY_BANK_PWD_ERR_INCORRECT;
    int answer = forced("SendModifyBankPass", code);
    if (answer == code && code == UserDefine::MODIFY_BANK_PWD_ERR_SUCCESS) {
        acc->bankPasswdDigest = MD5String(newPassword);
        saveState();
    }
    postPlaza(PS::EVENT_MODIFY_BANK_PASS, {answer});
}

// --- mall and items -----------------------------------------------------------

void LocalWorld::buyMallItem(int mallId, int count, int currency) {
    // Currency 0 pays in gold at tqPrice and currency 1 in wealth at price. The cost is worked out
    // only after the entry has been found and the count is known to lie between 1 and 99, since a
    // count of 0 or below would make a purchase free or pay the buyer.
    Account* acc = current();
    auto it = std::find_if(mall_.begin(), mall_.end(), [&](const MallEntry& e) { return e.mallId == mallId; });
    int code = BuyItemResult::BUY_ITEM_ERR_SUCCESS;
    std::int64_t cost = 0;
    if (!acc || it == mall_.end()) code = BuyItemResult::BUY_ITEM_ERR_CANT_FIND;
    else if (count < 1 || count > 99 || (currency != 0 && currency != 1)) code = BuyItemResult::BUY_ITEM_ERR_DENYED;
    else {
        std::int64_t unit = currency == 0 ? it->tqPrice : it->price;
        cost = unit * count;
        // A unit price of 0 or less means that the entry is not sold for this currency, which is
        // refused before any balance is compared.
        if (unit <= 0) code = BuyItemResult::BUY_ITEM_ERR_DENYED;
        else if (currency == 0 && cost > acc->gold) code = BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_TQ;
        else if (currency == 1 && inGame_) code = BuyItemResult::BUY_ITEM_ERR_WEALTH_LOCKED;
        else if (currency == 1 && cost > acc->wealth) code = BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_WEALTH;
    }
    int answer = forced("SendBuyMallItem", code);
    if (answer == code && code == BuyItemResult::BUY_ITEM_ERR_SUCCESS) {
        // A set, so an entry paid for with wealth that also contains wealth reports the field
        // once.
        std::set<int> fields;
        if (currency == 0) {
            acc->gold -= cost;
            fields.insert(UD::USER_FIELD_GOLD);
        } else {
            acc->wealth -= cost;
            fields.insert(UD::USER_FIELD_WEALTH);
        }
        // The contents are multiplied by the count: an entry holding 1000 wealth and 5 diamonds,
        // bought three times, adds 3000 wealth and 15 diamonds.
        if (it->wealth > 0) {
            acc->wealth += it->wealth * count;
            fields.insert(UD::USER_FIELD_WEALTH);
        }
        if (it->diamond > 0) {
            acc->diamond += it->diamond * count;
            fields.insert(UD::USER_FIELD_DIAMOND);
        }
        postUserUpdate(fields);
        if (it->itemId > 0) {
            // The index operator starts a missing entry at 0, so a first purchase needs no case of
            // its own.
            acc->items[it->itemId] += count;
            postItemUpdate(it->itemId);
        }
    }
    postPlaza(PS::EVENT_BUY_MALL, {answer});
}

// Buys straight from the item list, where the item's data and not the caller chooses the currency:
// wealth if the item has a price in it, otherwise gold at tqPrice. An item with price 0 and
// tqPrice 20 costs 60 gold for a count of 3.
void LocalWorld::buyItem(int itemId, int count) {
    Account* acc = current();
    const json* proto = nullptr;
    if (const auto& items = data_.value("items", json()); items.is_array()) {
        // Walks data_ itself and not items: items is a copy that ends with this if statement, and
        // proto, which is read further down, would then point at freed memory.
        for (const auto& i : data_["items"])
            if (get<int>(i, "itemId", 0) == itemId) proto = &i;
        (void)items;
    }
    int code = BuyItemResult::BUY_ITEM_ERR_SUCCESS;
    std::int64_t price = proto ? get<std::int64_t>(*proto, "price", 0) : 0;
    std::int64_t tqPrice = proto ? get<std::int64_t>(*proto, "tqPrice", 0) : 0;
    bool wealthPrice = price > 0;
    std::int64_t cost = (wealthPrice ? price : tqPrice) * count;
    if (!acc || !proto) code = BuyItemResult::BUY_ITEM_ERR_CANT_FIND;
    else if (count < 1 || count > 99 || !get<bool>(*proto, "onsale", true) || (price <= 0 && tqPrice <= 0))
        code = BuyItemResult::BUY_ITEM_ERR_DENYED;
    else if (wealthPrice && inGame_) code = BuyItemResult::BUY_ITEM_ERR_WEALTH_LOCKED;
    else if (wealthPrice && cost > acc->wealth) code = BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_WEALTH;
    else if (!wealthPrice && cost > acc->gold) code = BuyItemResult::BUY_ITEM_ERR_NOT_ENOUGH_TQ;
    int answer = forced("SendBuyItemPacket", code);
    if (answer == code && code == BuyItemResult::BUY_ITEM_ERR_SUCCESS) {
        if (wealthPrice) acc->wealth -= cost;
        else acc->gold -= cost;
        acc->items[itemId] += count;
        postUserUpdate({wealthPrice ? UD::USER_FIELD_WEALTH : UD::USER_FIELD_GOLD});
        postItemUpdate(itemId);
    }
    postPlaza(PS::EVENT_BUY_ITEM, {answer});
}

// Uses up one horn and sends the text back as a plaza message led by the nickname. A missing horn
// and a nonzero forced code both show the same notice and leave the count alone; the forced code
// is asked for only when a horn is there.
void LocalWorld::speakOverAll(const std::string& text) {
    Account* acc = current();
    if (!acc) return;
    auto horn = acc->items.find(ITEM_BIG_HORN);
    if (horn == acc->items.end() || horn->second <= 0 || forced("SendSpeakOverAll", 0) != 0) {
        postNative([] { showCoreMessage("喇叭数量不足"); });
        return;
    }
    // The entry is erased when it reaches 0, because postItemUpdate removes the item on the client
    // only when the account has no entry for it.
    if (--horn->second <= 0) acc->items.erase(horn);
    postItemUpdate(ITEM_BIG_HORN);
    postPlaza(PS::EVENT_PLAZA_MESSAGE,
              {GameDefine::MSG_TYPE_ITEM_USE, GameDefine::MSG_FLAG_SHOW_SCROLLER, acc->nickname + "：" + text});
}

void LocalWorld::pushPlazaMessage(int type, int flags, const std::string& text) {
    postPlaza(PS::EVENT_PLAZA_MESSAGE, {type, flags, text});
}

// Adds the amounts as given, so a negative one takes away and 0 leaves its field out of the
// update. When all three are 0, or nobody is logged in, nothing is saved or sent.
void LocalWorld::grant(std::int64_t wealth, std::int64_t gold, std::int64_t diamond) {
    Account* acc = current();
    if (!acc) return;
    std::set<int> fields;
    if (wealth) { acc->wealth += wealth; fields.insert(UD::USER_FIELD_WEALTH); }
    if (gold) { acc->gold += gold; fields.insert(UD::USER_FIELD_GOLD); }
    if (diamond) { acc->diamond += diamond; fields.insert(UD::USER_FIELD_DIAMOND); }
    if (!fields.empty()) postUserUpdate(fields);
}

// --- profile ---------------------------------------------------------------

void LocalWorld::modifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    // Compares the digest of the old password with the stored one and requires a new password that
    // is not empty. The save is made directly, because no field reported through postUserUpdate
    // changes here.
    Account* acc = current();
    int code = UserDefine::MODIFY_PWD_ERR_SUCCESS;
    if (!acc || newPassword.empty()) code = UserDefine::MODIFY_PWD_ERR_FAILED;
    else if (MD5String(oldPassword) != acc->passwdDigest) code = UserDefine::MODIFY_PWD_ERR_INCORRECT;
    int answer = forced("SendModifyPassword", code);
    if (answer == code && code == UserDefine::MODIFY_PWD_ERR_SUCCESS) {
        acc->passwdDigest = MD5String(newPassword);
        saveState();
    }
    postPlaza(PS::EVENT_MODIFY_PASSWORD, {answer});
}

// Tests the new name in a fixed order, and the first failure gives the code: no user or an empty
// name, a forbidden character, more than 12 characters, a name held by another account, and
// neither a free rename nor a rename card.
void LocalWorld::modifyNickname(const std::string& nickname) {
    Account* acc = current();
    int code = UserDefine::MODIFY_NICKNAME_ERR_SUCCESS;
    // Refuses ASCII control codes and spaces. The cast matters: bytes of multi-byte UTF-8
    // characters are 0x80 or above and would be negative as signed char, so the comparison with
    // 0x20 would refuse Chinese names.
    bool invalid = std::any_of(nickname.begin(), nickname.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7f; });
    // The own account is left out, so a user's present nickname is not reported as taken.
    bool taken = std::any_of(accounts_.begin(), accounts_.end(), [&](const auto& kv) {
        return kv.first != currentUserId_ && kv.second.nickname == nickname;
    });
    // count() is asked first because the index operator alone would add an empty entry for the
    // card to the account.
    bool hasCard = acc && acc->items.count(ITEM_RENAME_CARD) && acc->items[ITEM_RENAME_CARD] > 0;
    if (!acc || nickname.empty()) code = UserDefine::MODIFY_NICKNAME_ERR_FAILED;
    else if (invalid) code = UserDefine::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR;
    else if (utf8Length(nickname) > 12) code = UserDefine::MODIFY_NICKNAME_ERR_TOO_LONG;
    else if (taken) code = UserDefine::MODIFY_NICKNAME_ERR_EXIST;
    else if (!acc->freeRename && !hasCard) code = UserDefine::MODIFY_NICKNAME_ERR_NO_ITEM;
    int answer = forced("SendModifyNickname", code);
    if (answer == code && code == UserDefine::MODIFY_NICKNAME_ERR_SUCCESS) {
        acc->nickname = nickname;
        // The free rename is spent before any card, so a user who has both keeps the cards for
        // later. Each further rename takes one card.
        if (acc->freeRename) {
            acc->freeRename = false;
        } else {
            if (--acc->items[ITEM_RENAME_CARD] <= 0) acc->items.erase(ITEM_RENAME_CARD);
            postItemUpdate(ITEM_RENAME_CARD);
        }
    }
    postPlaza(PS::EVENT_MODIFY_NICKNAME, {answer});
    // Posted after the answer, so the client's copy takes the new name only once the result has
    // been reported. This call also does the saving, which the free-rename path has not done up to
    // here.
    if (answer == code && code == UserDefine::MODIFY_NICKNAME_ERR_SUCCESS) postUserUpdate({UD::USER_FIELD_NICKNAME});
}

// Applies the attributes one by one. An unknown attribute or a gender above 2 is logged and
// skipped without holding back the others; values are unsigned, so there is no lower bound to
// test. All accepted changes go out in one update.
void LocalWorld::modifyProfile(const std::map<std::uint32_t, std::uint32_t>& attributes) {
    Account* acc = current();
    if (!acc) return;
    std::set<int> fields;
    for (const auto& [attr, value] : attributes) {
        if (attr == UserAttr::USER_ATTR_FACEID) {
            acc->faceId = static_cast<int>(value);
            fields.insert(UD::USER_FIELD_FACE_ID);
        } else if (attr == UserAttr::USER_ATTR_GENDER && value <= 2) {
            acc->gender = static_cast<int>(value);
            fields.insert(UD::USER_FIELD_GENDER);
        } else {
            engine::Log::line("LocalWorld: profile attribute " + std::to_string(attr) + " ignored");
        }
    }
    if (!fields.empty()) postUserUpdate(fields);
}

void LocalWorld::sysSync() { postPlaza(PS::EVENT_SERVER_TIME, {nativeTime()}); }

// Sends one update for each private room the current user belongs to. The info object is made now,
// so the queued task does not depend on the room still being in boxes_.
void LocalWorld::updateBoxList() {
    for (const auto& [code, box] : boxes_) {
        if (!box.members.count(currentUserId_)) continue;
        auto info = boxInfo(box);
        postNative([info] {
            if (theMyself) theMyself->PutGameBox(info);
            if (thePlazaSession) thePlazaSession->fireEvent(PS::EVENT_UPDATE_GAMEBOXINFO, {info, true});
        });
    }
}

// --- game modules -------------------------------------------------------------

std::shared_ptr<GameAppInfo> LocalWorld::gameApp(std::int64_t gameId) const {
    auto it = apps_.find(gameId);
    return it == apps_.end() ? nullptr : it->second;
}

// A built-in module is ready at once. Any other must be installed with no update pending: one that
// is installed but has hasUpdate set is not ready until updateGameApp has finished.
bool LocalWorld::isGameReady(std::int64_t gameId) const {
    auto app = gameApp(gameId);
    return app && (app->builtIn || (app->installed && !app->hasUpdate));
}

// Marks the module as checked and reports it; whether there is an update was already settled by
// the world data. The task shares ownership of the module, so it can still finish after the world
// has been reloaded.
void LocalWorld::checkUpdateGame(std::int64_t gameId) {
    auto app = gameApp(gameId);
    if (!app) return;
    postNative([app] {
        app->updateChecked = true;
        if (thePlazaController)
            thePlazaController->fireEvent(PlazaController::EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, {app});
    });
}

// Plays a download as three tasks, each posting the next, so other queued work can run between the
// reports. The outcome is fixed at the start: a nonzero forced code makes the third step report
// failure.
void LocalWorld::updateGameApp(std::int64_t gameId) {
    auto app = gameApp(gameId);
    if (!app) return;
    bool fail = forced("updateGameApp", 0) != 0;
    app->updateChecked = true;
    // One progress report per step: 0 and 50 percent, then the outcome.
    std::weak_ptr<GameAppInfo> weak = app;
    auto report = [](const std::shared_ptr<GameAppInfo>& a, int status, int percent) {
        a->updateStatus = status;
        a->updatePercent = percent;
        if (thePlazaController)
            thePlazaController->fireEvent(PlazaController::EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, {a});
    };
    postNative([weak, fail, report] {
        // Each step takes the module from a weak pointer, so the sequence ends quietly if a reload
        // has dropped the module in the meantime.
        auto a = weak.lock();
        if (!a) return;
        report(a, GameAppInfo::UPDATE_STATUS_DOWNLOADING, 0);
        postNative([weak, fail, report] {
            auto a = weak.lock();
            if (!a) return;
            report(a, GameAppInfo::UPDATE_STATUS_DOWNLOADING, 50);
            postNative([weak, fail, report] {
                auto a = weak.lock();
                if (!a) return;
                // installed and hasUpdate are left as they were, so isGameReady answers as it did
                // before the attempt.
                if (fail) return report(a, GameAppInfo::UPDATE_STATUS_FAILED, 50);
                a->installed = true;
                a->hasUpdate = false;
                report(a, GameAppInfo::UPDATE_STATUS_FINISHED, 100);
            });
        });
    });
}

// --- private rooms ------------------------------------------------------------------

std::shared_ptr<GameBoxInfo> LocalWorld::boxInfo(const Box& box) const {
    // Builds a separate copy for the client. Later changes to the box, such as a new member, do
    // not show in it until another info object is sent.
    auto info = std::make_shared<GameBoxInfo>();
    info->boxCode = box.code;
    info->gameId = box.gameId;
    info->roomId = box.roomId;
    info->createTime = box.createTime;
    info->tableFlag = GameDefine::BOX_TABLE_STATE_WAITING;
    info->userCount = static_cast<int>(box.members.size());
    info->setupRound = box.rounds;
    info->ownerUserId = box.ownerId;
    return info;
}

const LocalWorld::Box* LocalWorld::findBox(std::int64_t code) const {
    auto it = boxes_.find(code);
    return it == boxes_.end() ? nullptr : &it->second;
}

// Opens a private room for the current user and enters it. All refusals come before the payment,
// so a refused request costs nothing. The room is searched for in the object manager, so the game
// tree must have been loaded and must hold a gamebox room for this game.
void LocalWorld::createBox(std::int64_t gameId, int rounds, std::int64_t baseScore, const std::string& options,
                           int chairCount) {
    Account* acc = current();
    std::shared_ptr<RoomInfo> room;
    if (theObjectMgr)
        for (const auto& [id, r] : theObjectMgr->rooms())
            if (r->GetGameId() == gameId && r->GetKind() == RoomInfo::KIND_GAMEBOX) room = r;
    int code = forced("tryCreateGameBox", 0);
    if (!acc || !room || rounds <= 0 || code != 0) {
        postNative([] { showCoreMessage("创建房间失败"); });
        return;
    }
    if (boxDiamondCost_ > 0 && acc->diamond < boxDiamondCost_) {
        // Short of diamonds: the hall offers to go and buy some.
        postNative([] {
            if (theRoomController)
                theRoomController->fireEvent(RoomController::EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER);
        });
        return;
    }
    // A cost of 0 or less makes private rooms free, and then no balance update is sent.
    if (boxDiamondCost_ > 0) {
        acc->diamond -= boxDiamondCost_;
        postUserUpdate({UD::USER_FIELD_DIAMOND});
    }
    Box box;
    // The remainder plus 100000 gives a six-digit code from 100000 to 999999, and a new one is
    // drawn while the code belongs to an existing room.
    do {
        box.code = 100000 + static_cast<std::int64_t>(rng_() % 900000);
    } while (boxes_.count(box.code));
    box.gameId = gameId;
    box.roomId = room->GetId();
    box.ownerId = acc->userId;
    box.rounds = rounds;
    box.baseScore = baseScore;
    box.options = options;
    box.chairCount = chairCount > 0 ? chairCount : room->chairCount;
    box.createTime = nativeTime();
    boxes_[box.code] = box;
    // The owner becomes a member only here, through the same path as other players, which also
    // sends the client its events. The box must already be stored, because enterBox finds it by
    // its code.
    enterBox(box.code);
}

// Seats the current user in the private room with this code. The error event carries 1 when the
// room is unknown or nobody is logged in and 2 when the room is full, followed by the code.
void LocalWorld::enterBox(std::int64_t code) {
    Account* acc = current();
    auto it = boxes_.find(code);
    if (!acc || it == boxes_.end()) {
        postNative([code] {
            showCoreMessage("房间不存在，请核对房间号");
            if (theRoomController)
                theRoomController->fireEvent(RoomController::EventType::EVENT_ENTER_GAMEBOX_ERROR, {1, code});
        });
        return;
    }
    Box& box = it->second;
    // Members may come back to a full room: with 4 chairs and 4 members, a fifth user is refused
    // while any of the four gets through.
    if (!box.members.count(acc->userId) && static_cast<int>(box.members.size()) >= box.chairCount) {
        postNative([code] {
            showCoreMessage("房间人数已满");
            if (theRoomController)
                theRoomController->fireEvent(RoomController::EventType::EVENT_ENTER_GAMEBOX_ERROR, {2, code});
        });
        return;
    }
    box.members.insert(acc->userId);
    // Made after the insert, so its user count includes the one who is entering.
    auto info = boxInfo(box);
    std::int64_t roomId = box.roomId, gameId = box.gameId;
    postNative([info, code, roomId, gameId] {
        if (theMyself) theMyself->PutGameBox(info);
        if (thePlazaController) thePlazaController->setBoxId(code);
        if (thePlazaSession) {
            thePlazaSession->fireEvent(PS::EVENT_UPDATE_GAMEBOXINFO, {info, true});
            thePlazaSession->fireEvent(PS::EVENT_USER_JOIN_BOX, {code, roomId, gameId});
        }
    });
}

// --- rooms and matches -------------------------------------------------------------

void LocalWorld::roomLogin(const std::shared_ptr<RoomSession>& session, std::int64_t userId, bool credentialsOk) {
    using RS = RoomSession::EventType;
    // The account is looked up by the given id and not taken from current(), and the outcome of
    // the credential check is passed in. The first failing test gives the code: unknown user, bad
    // credentials, then a match that is over.
    const Account* acc = account(userId);
    auto room = session->GetRoomInfo();
    int code = LoginResult::LOGIN_ERR_SUCCESS;
    std::string text;
    if (!acc) {
        code = LoginResult::LOGIN_ERR_USER_NOT_EXIST;
    } else if (!credentialsOk) {
        code = LoginResult::LOGIN_ERR_PASS_WRONG;
    } else if (room && room->GetKind() == RoomInfo::KIND_MATCH && room->GetInvalidTime() > 0 &&
               nativeTime() > room->GetInvalidTime()) {
        // Reached only for a match room whose end time is set and has passed; an invalidTime of 0
        // means no limit.
        code = LoginResult::LOGIN_ERR_OUT_OF_TIME_RANGE;
    }
    code = forced("RoomSession::Login", code);
    if (code != LoginResult::LOGIN_ERR_SUCCESS) {
        session->postEvent(RS::EVENT_LOGIN_ERROR, {code, text, 0});
        return;
    }
    // Holds copies of the account's values, so a later change of wealth or nickname does not reach
    // this room user by itself.
    auto user = std::make_shared<RoomUser>();
    user->id = acc->userId;
    user->nickName = acc->nickname;
    user->gender = acc->gender;
    user->wealth = acc->wealth;
    user->faceId = acc->faceId;
    user->customFace = acc->customFace;
    if (room && acc->signedMatchRooms.count(room->GetId())) {
        // A user who signed up earlier is marked as a matcher again and put into instance 0, the
        // only instance created below.
        user->matchFlags |= GameDefine::USER_MATCH_FLAG_MATCHER;
        user->matchInstIndex = 0;
    }
    auto gameRoom = std::make_shared<GameRoom>();
    gameRoom->id = room ? room->GetId() : 0;
    gameRoom->roomOption = room ? room->GetRoomOption() : 0;
    if (room && room->GetKind() == RoomInfo::KIND_MATCH) {
        auto match = std::make_shared<RoomMatch>();
        auto inst = std::make_shared<MatchInstance>();
        inst->index = 0;
        inst->stage = MatchDefine::MATCH_STATUS_STAGE_ACCEPTSIGN;
        // Seconds until validTime, held at 0 once that has passed; a room without a validTime gets
        // 300. With validTime 1000, a clock at 940 gives 60 and one at 1200 gives 0.
        inst->remainSeconds = room->GetValidTime() > 0 ? std::max<std::int64_t>(0, room->GetValidTime() - nativeTime()) : 300;
        // Counted afresh from the accounts at each room login, so it covers sign-ups made while no
        // session was open and includes this user if signed.
        inst->matcherCount = static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(), [&](const auto& kv) {
            return kv.second.signedMatchRooms.count(room->GetId()) != 0;
        }));
        match->instances.push_back(inst);
        gameRoom->match = match;
        if (user->matchInstIndex == 0) user->matchInstance = inst;
    }
    // The task holds the session weakly, so a queued login does not keep alive a session that has
    // been closed and released.
    std::weak_ptr<RoomSession> weak = session;
    postNative([weak, user, gameRoom] {
        if (auto s = weak.lock()) {
            s->setMyself(user);
            s->setGameRoom(gameRoom);
            s->setServerTime(nativeTime());
        }
    });
    // Posted after the task that sets the user, the room and the server time, because handlers of
    // the success event may read them.
    session->postEvent(RS::EVENT_LOGIN_SUCCESS);
    session->postEvent(RS::EVENT_INFO_INIT_FINISHED);
}

void LocalWorld::signMatch(const std::shared_ptr<RoomSession>& session) {
    using RS = RoomSession::EventType;
    // Only match rooms take sign-ups. A user who has already signed gets success again before the
    // fee is looked at, so being short of money by now does not turn the repeat into an error.
    Account* acc = current();
    auto room = session->GetRoomInfo();
    int code = MatchDefine::SIGN_MATCH_ERR_SUCCESS;
    if (!acc || !room || room->GetKind() != RoomInfo::KIND_MATCH) code = MatchDefine::SIGN_MATCH_ERR_NO_INSTANCE;
    else if (acc->signedMatchRooms.count(room->GetId())) code = MatchDefine::SIGN_MATCH_ERR_SUCCESS;
    else if (room->GetMatchFeeType() == MatchDefine::MATCH_FEE_TYPE_WEALTH && acc->wealth < room->GetMatchFeeValue())
        code = MatchDefine::SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH;
    else if (room->GetMatchFeeType() == MatchDefine::MATCH_FEE_TYPE_DIAMOND && acc->diamond < room->GetMatchFeeValue())
        code = MatchDefine::SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH;
    int answer = forced("SendUserSignMatch", code);
    // A repeated sign-up also arrives with the success code; the last test keeps it from being
    // charged and counted a second time.
    if (answer == code && code == MatchDefine::SIGN_MATCH_ERR_SUCCESS && !acc->signedMatchRooms.count(room->GetId())) {
        acc->signedMatchRooms.insert(room->GetId());
        // Needed here because a free match never reaches postUserUpdate, which would otherwise do
        // the saving.
        saveState();
        // With a wealth fee of 500, an account holding 2000 is left with 1500. A fee type other
        // than wealth or diamond takes nothing here.
        if (room->GetMatchFeeType() == MatchDefine::MATCH_FEE_TYPE_WEALTH && room->GetMatchFeeValue() > 0) {
            acc->wealth -= room->GetMatchFeeValue();
            postUserUpdate({UD::USER_FIELD_WEALTH});
        } else if (room->GetMatchFeeType() == MatchDefine::MATCH_FEE_TYPE_DIAMOND && room->GetMatchFeeValue() > 0) {
            acc->diamond -= room->GetMatchFeeValue();
            postUserUpdate({UD::USER_FIELD_DIAMOND});
        }
        std::weak_ptr<RoomSession> weak = session;
        postNative([weak] {
            auto s = weak.lock();
            if (!s) return;
            auto user = s->GetMyself();
            auto gameRoom = s->GetGameRoom();
            // If the room login has not finished or the room has no match, only the account holds
            // the sign-up; the next roomLogin sets the user's flags from it.
            if (!user || !gameRoom || !gameRoom->GetMatch()) return;
            auto inst = gameRoom->GetMatch()->GetInstance(0);
            user->matchFlags |= GameDefine::USER_MATCH_FLAG_MATCHER;
            user->matchInstIndex = 0;
            user->matchInstance = inst;
            if (inst) ++inst->matcherCount;
            // Handlers read updated to learn which field changed, so it is filled just for the
            // event and emptied right after.
            user->updated = {UD::USER_GAME_FIELD_MATCH_INST_INDEX};
            s->fireEvent(RS::EVENT_USER_UPDATE, {user});
            user->updated.clear();
            if (inst) s->fireEvent(RS::EVENT_MATCH_STATUS, {inst});
        });
    }
    session->postEvent(RS::EVENT_SIGN_MATCH, {answer});
}

void LocalWorld::quitMatch(const std::shared_ptr<RoomSession>& session) {
    using RS = RoomSession::EventType;
    // Takes back a sign-up for the session's room and returns a wealth fee in full. It is refused
    // without a user, without a room or when the user had not signed.
    Account* acc = current();
    auto room = session->GetRoomInfo();
    int code = MatchDefine::QUIT_MATCH_ERR_SUCCESS;
    if (!acc || !room || !acc->signedMatchRooms.count(room->GetId())) code = MatchDefine::QUIT_MATCH_ERR_NOT_ALLOW;
    int answer = forced("SendQuitMatch", code);
    if (answer == code && code == MatchDefine::QUIT_MATCH_ERR_SUCCESS) {
        acc->signedMatchRooms.erase(room->GetId());
        saveState();
        if (room->GetMatchFeeType() == MatchDefine::MATCH_FEE_TYPE_WEALTH && room->GetMatchFeeValue() > 0) {
            acc->wealth += room->GetMatchFeeValue();
            postUserUpdate({UD::USER_FIELD_WEALTH});
        }
        std::weak_ptr<RoomSession> weak = session;
        postNative([weak] {
            auto s = weak.lock();
            if (!s || !s->GetMyself()) return;
            auto user = s->GetMyself();
            // The flag is made unsigned before it is inverted, so the mask clears this one bit and
            // keeps the user's other match flags.
            user->matchFlags &= ~static_cast<std::uint32_t>(GameDefine::USER_MATCH_FLAG_MATCHER);
            // The test for a positive count keeps the number of matchers from dropping below 0.
            if (user->matchInstance && user->matchInstance->matcherCount > 0) --user->matchInstance->matcherCount;
            // Marks the user as belonging to no instance; 0 would not do, as it is the index of
            // the first one.
            user->matchInstIndex = RoomUser::INVALID_CHAIR_ID;
            user->matchInstance.reset();
            user->updated = {UD::USER_GAME_FIELD_MATCH_INST_INDEX};
            s->fireEvent(RS::EVENT_USER_UPDATE, {user});
            user->updated.clear();
        });
    }
    session->postEvent(RS::EVENT_QUIT_MATCH, {answer});
}

// Moves a match to another stage for the session open on this room. The session is looked up when
// the task runs, so a stage set before the room login has finished can still take effect; with no
// open session, match or instance nothing happens.
void LocalWorld::setMatchStage(std::int64_t roomId, int stage, std::int64_t remainSeconds) {
    postNative([roomId, stage, remainSeconds] {
        auto session = theSessionMgr ? theSessionMgr->GetRoomSession(roomId) : nullptr;
        if (!session || session->IsClosed() || !session->GetGameRoom() || !session->GetGameRoom()->GetMatch()) return;
        auto inst = session->GetGameRoom()->GetMatch()->GetInstance(0);
        if (!inst) return;
        inst->stage = stage;
        inst->remainSeconds = remainSeconds;
        // When play starts, the number of playing users is taken from the sign-ups as they stand
        // at that moment: 6 signed users give 6.
        if (stage == MatchDefine::MATCH_STATUS_STAGE_MATCHING) inst->matchingUserCount = inst->matcherCount;
        session->fireEvent(RoomSession::EventType::EVENT_MATCH_STATUS, {inst});
    });
}

void LocalWorld::sendRoomMessage(std::int64_t roomId, int type, int flags, const std::string& text) {
    if (!theSessionMgr) return;
    if (auto session = theSessionMgr->GetRoomSession(roomId))
        session->postEvent(RoomSession::EventType::EVENT_ROOM_MSG, {type, flags, text});
}

// Removes the room from the sign-ups of all accounts, so a later roomLogin no longer marks anyone
// as a matcher. This happens and is saved even without a session for the room, which only decides
// whether the ended event is sent.
void LocalWorld::endMatch(std::int64_t roomId) {
    for (auto& [id, acc] : accounts_) acc.signedMatchRooms.erase(roomId);
    saveState();
    if (!theSessionMgr) return;
    if (auto session = theSessionMgr->GetRoomSession(roomId))
        session->postEvent(RoomSession::EventType::EVENT_MATCH_ENDED, {0});
}

// The logout runs at once, before the event is queued, so the session has already ended when the
// login scene is asked for. Without a logged-in user nothing happens.
void LocalWorld::kickToLogin() {
    if (!currentUserId_) return;
    logout();
    postNative([] {
        if (thePlazaController) thePlazaController->fireEvent(PlazaController::EventType::EVENT_SWITCH_LOGIN_SCENE);
    });
}

}  // namespace native

/*
 * Runs ConfigMgr against real files in a private temporary folder. The fixture points the global
 * FileUtils at its own resource tree and hands the manager a callback that reads userDir_, so a
 * test picks the user by changing one string and then loading again. Per-user values live in
 * config.ini and orderJson.ini in that user's folder, while packaged values come from
 * config/config.ini among the resources. Replacing the manager stands for an app restart, so
 * whatever is seen afterwards must have come from disk. The log is shared as well, so tests that
 * look for a line clear it first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TempWritableFolder.h"
#include "hall/config/ConfigMgr.h"

namespace {

using hall::ConfigMgr;

// A world with a private writable folder, a resource tree of its own and a
// "logged-in user" whose folder the test chooses.
class ConfigSettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        resources_ = folder_.root() + "/res";
        std::filesystem::create_directories(resources_ + "/config");
        engine::FileUtils::instance().setResourceRoot(resources_);
        cfg_ = makeConfigMgr();
    }
    void TearDown() override { engine::Log::setEcho(true); }

    // Only currentUserDir is set here, and appType stays unset, which the client edition test
    // relies on. The callback captures the fixture and returns the present userDir_ on each call,
    // so a manager that already exists follows a change of user. The manager must therefore not
    // outlive the fixture.
    std::unique_ptr<ConfigMgr> makeConfigMgr() {
        ConfigMgr::Sources sources;
        sources.currentUserDir = [this] { return userDir_; };
        return std::make_unique<ConfigMgr>(sources);
    }
    // The trailing slash matters, because file names are appended to userDir_ by plain
    // concatenation. The folder itself is not created here, and loading copes with a user who has
    // no file yet.
    void loginAs(const std::string& userId) {
        userDir_ = folder_.writable() + "users/" + userId + "/";
        cfg_->loadUserConfigValue();
    }
    // The app restarts and the same user logs in again.
    void restart() {
        // A new manager drops every value held only in memory. userDir_ is left alone, so the load
        // that follows reads the same user's folder.
        cfg_ = makeConfigMgr();
        cfg_->loadUserConfigValue();
    }
    void writePackaged(const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the manager can read it. Opening it this way also truncates, so a second
        // call replaces the whole text.
        std::ofstream(resources_ + "/config/config.ini") << text;
    }
    std::string userFileText(const std::string& name) const {
        return engine::FileUtils::instance().getStringFromFile(userDir_ + name);
    }

    // Members are destroyed in reverse order, so cfg_ goes before the userDir_ its callback reads,
    // and the folder goes last. Keep folder_ first and cfg_ last.
    enginetest::TempWritableFolder folder_;
    std::string resources_;
    std::string userDir_;
    std::unique_ptr<ConfigMgr> cfg_;
};

TEST_F(ConfigSettingsFilesTest, PerUserWriteSavesExactlyTheSelectedFieldAndSurvivesARestart) {
    loginAs("1001");
    cfg_->_lastTaskClickDate = "12/31/26";
    cfg_->_lastLoginDate = "12/30/26";  // changed but never written
    cfg_->_lotteryCount = 4;
    cfg_->_lotteryTime = "20261231";
    // Each call saves the one field its selector names. The three writes go to the same file, so
    // each must also keep the keys saved before it.
    cfg_->writeStringUserConfig(hall::CONFIG_STRING_LAST_TASK_CLICK_DATE);
    cfg_->writeStringUserConfig(hall::CONFIG_STRING_LOTTERY_TIME);
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_LOTTERY_COUNT);

    restart();
    EXPECT_EQ(cfg_->_lastTaskClickDate, "12/31/26");
    EXPECT_EQ(cfg_->_lotteryTime, "20261231");
    EXPECT_EQ(cfg_->_lotteryCount, 4);
    // The field was changed in memory before the writes, so an empty value here shows that a write
    // does not save the whole object.
    EXPECT_EQ(cfg_->_lastLoginDate, "");

    // A later write of another field keeps what the file already held.
    cfg_->_lastHallScene = hall::GAME_BOX_HALL_SCENE;
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_LAST_HALL_SCENE);
    restart();
    EXPECT_EQ(cfg_->_lastHallScene, hall::GAME_BOX_HALL_SCENE);
    EXPECT_EQ(cfg_->_lastTaskClickDate, "12/31/26");
}

// The member pointer lets one loop set a different field for each selector and compare the file
// with the key expected for it.
TEST_F(ConfigSettingsFilesTest, EveryTextSelectorWritesItsOwnKey) {
    struct Case {
        int selector;
        std::string ConfigMgr::*field;
        const char* line;
    };
    // Keys cannot be derived from the field names: _lotteryTime is stored as LotteryTimeDate.
    // Changing a key here would mean that values already saved under the old one are no longer
    // found.
    const Case cases[] = {
        {hall::CONFIG_STRING_LAST_TASK_CLICK_DATE, &ConfigMgr::_lastTaskClickDate, "LastTaskClickDate=v"},
        {hall::CONFIG_STRING_LAST_ACTIVE_CLICK_DATE, &ConfigMgr::_lastActiveClickDate, "LastActiveClickDate=v"},
        {hall::CONFIG_STRING_LAST_MESSAGE_CLICK_DATE, &ConfigMgr::_lastMessageClickDate, "LastMessageClickDate=v"},
        {hall::CONFIG_STRING_LAST_RECOMMEND_CLICK_DATE, &ConfigMgr::_lastRecommendClickDate, "LastRecommendClickDate=v"},
        {hall::CONFIG_STRING_LAST_LOTTERY_CLICK_DATE, &ConfigMgr::_lastLotteryClickDate, "LastLotteryClickDate=v"},
        {hall::CONFIG_STRING_LAST_LOGIN_DATE, &ConfigMgr::_lastLoginDate, "LastLoginDate=v"},
        {hall::CONFIG_STRING_LAST_ACTIVITY_DATE, &ConfigMgr::_lastActivityDate, "LastActivityDate=v"},
        {hall::CONFIG_STRING_LAST_TASK_DATE, &ConfigMgr::_lastTaskDate, "LastTaskDate=v"},
        {hall::CONFIG_STRING_LAST_LOTTERY_DATE, &ConfigMgr::_lastLotteryDate, "LastLotteryDate=v"},
        {hall::CONFIG_STRING_LOTTERY_TIME, &ConfigMgr::_lotteryTime, "LotteryTimeDate=v"},
        {hall::CONFIG_STRING_FIRST_LOGIN_DATE, &ConfigMgr::_firstLoginDate, "FirstLoginDate=v"},
        {hall::CONFIG_STRING_LAST_POPUP_FINISH_DATE, &ConfigMgr::_lastPopupFinishDate, "LastPopupFinishDate=v"},
        {hall::CONFIG_STRING_GUEST_LOGIN_DATE, &ConfigMgr::_guestLoginDate, "GuestLoginDate=v"},
    };
    for (const auto& c : cases) {
        // A new user for each case starts with no file, so keys from earlier cases cannot show up.
        // The login has to come before the assignment, because loading resets the fields.
        loginAs("case" + std::to_string(c.selector));
        (*cfg_).*c.field = "v";
        cfg_->writeStringUserConfig(c.selector);
        // Comparing the whole text, not searching for the line, also catches an extra key or a
        // second section.
        EXPECT_EQ(userFileText("config.ini"), std::string("[Hall]\n") + c.line + "\n") << c.selector;
    }
}

TEST_F(ConfigSettingsFilesTest, SelectorsWithoutAKeyStillSaveTheFile) {
    loginAs("2002");
    cfg_->_lastLoginDate = "12/31/26";
    cfg_->_unreadLetterCount = 7;
    // These selectors have no text key. The write still goes through and leaves a file without
    // entries, even though the fields set above hold values.
    for (int selector : {0, 1, 2, 3, 4}) cfg_->writeStringUserConfig(selector);
    cfg_->writeStringUserConfig();
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_UNREADLETTER_COUNT);
    cfg_->writeBoolUserConfig(hall::CONFIG_BOOL_RECORD_BANK_PWD);
    // Existence is checked separately, since an empty text alone would not prove that a file was
    // made.
    EXPECT_TRUE(engine::FileUtils::instance().isFileExist(userDir_ + "config.ini"));
    EXPECT_EQ(userFileText("config.ini"), "");
}

TEST_F(ConfigSettingsFilesTest, AnotherUserSeesOnlyTheirOwnValues) {
    loginAs("A");
    cfg_->_firstLoginDate = "12/01/26";
    cfg_->_guestLoginCount = 2;
    cfg_->writeStringUserConfig(hall::CONFIG_STRING_FIRST_LOGIN_DATE);
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_GUEST_LOGIN_COUNT);

    // The same manager is reused, so loading B, who has no file, must put defaults over A's values
    // still in memory. Otherwise A's date and count would show under B and could be saved into B's
    // folder.
    loginAs("B");
    EXPECT_EQ(cfg_->_firstLoginDate, "");
    EXPECT_EQ(cfg_->_guestLoginCount, 0);

    loginAs("A");
    EXPECT_EQ(cfg_->_firstLoginDate, "12/01/26");
    EXPECT_EQ(cfg_->_guestLoginCount, 2);
}

TEST_F(ConfigSettingsFilesTest, SettingsFilesAreOwnerOnly) {
    loginAs("3003");
    cfg_->_lastHallScene = 1;
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_LAST_HALL_SCENE);
    cfg_->writePayOrderInfo({{"orderId", "T100"}});
    for (const char* name : {"config.ini", "orderJson.ini"}) {
        struct stat st {};
        // This must stop the test on failure: st starts zeroed, so a missing file would otherwise
        // pass the permission check below.
        ASSERT_EQ(::stat((userDir_ + name).c_str(), &st), 0) << name;
        // The mask 077 covers all group and other bits. Mode 0600 gives 0 and passes, while 0644
        // gives 044 and fails.
        EXPECT_EQ(st.st_mode & 077, 0u) << name;
    }
}

TEST_F(ConfigSettingsFilesTest, BadPerUserFileGivesDefaultsWithALogLine) {
    // The folder is set directly and not through loginAs, because the bad file must be in place
    // before the load. The directory has to be created too, as an output stream does not make one.
    userDir_ = folder_.writable() + "users/bad/";
    std::filesystem::create_directories(userDir_);
    std::ofstream(userDir_ + "config.ini") << "garbage line\n[Hall]\nLastHallScene=abc\nLotteryTodayCount=3\n"
                                           << "LastLoginDate=12/31/26\nGuestLoginCount=99999999999\n";
    engine::Log::clear();
    cfg_->loadUserConfigValue();
    // Each bad entry falls back by itself: the text abc and the oversized number give 0, while the
    // count and the date on neighbouring lines still load.
    EXPECT_EQ(cfg_->_lastHallScene, 0);
    EXPECT_TRUE(engine::Log::contains("Hall.LastHallScene is not a whole number"));
    EXPECT_TRUE(engine::Log::contains("bad line 1"));
    EXPECT_EQ(cfg_->_guestLoginCount, 0);  // out of range
    EXPECT_EQ(cfg_->_lotteryCount, 3);
    EXPECT_EQ(cfg_->_lastLoginDate, "12/31/26");
}

// userDir_ is still empty here, which is how the fixture expresses that nobody has logged in. The
// write must log and leave the writable folder empty.
TEST_F(ConfigSettingsFilesTest, WriteBeforeAnyLoginTouchesNoFile) {
    engine::Log::clear();
    cfg_->_lastHallScene = 1;
    cfg_->writeIntUserConfig(hall::CONFIG_UINT32_LAST_HALL_SCENE);
    EXPECT_TRUE(engine::Log::contains("no user is logged in"));
    EXPECT_TRUE(engine::FileUtils::instance().listFiles(folder_.writable()).empty());
}

// A number is fixed for the run once it has been looked up, even when it was only the default.
// LoginDaytoStoreRating is missing at first and gives 3, so the 9 in the second file is ignored.
// An empty text does not count as found and can still be filled in later.
TEST_F(ConfigSettingsFilesTest, PackagedSettingsKeepTheFirstValueOfTheRun) {
    writePackaged("[Public]\nPlazaSysMsgDiffTime=30\nQQGroupNum=\nHallAdRepeatTime=7\n");
    cfg_->loadConfig();
    EXPECT_EQ(cfg_->plazaSysMsgDiffTime(), 30);
    EXPECT_EQ(cfg_->hallAdRepeatTime(), 7);
    EXPECT_EQ(cfg_->loginDaytoStoreRating(), 3);  // missing key: default, kept
    EXPECT_EQ(cfg_->QQGroupNum(), "");

    // Second login of the same run, the file changed in between.
    writePackaged("[Public]\nPlazaSysMsgDiffTime=45\nQQGroupNum=618305274\nLoginDaytoStoreRating=9\n");
    cfg_->loadConfig();
    EXPECT_EQ(cfg_->plazaSysMsgDiffTime(), 30);
    EXPECT_EQ(cfg_->hallAdRepeatTime(), 7);
    EXPECT_EQ(cfg_->loginDaytoStoreRating(), 3);
    EXPECT_EQ(cfg_->QQGroupNum(), "618305274");  // an empty text is looked up again
}

TEST_F(ConfigSettingsFilesTest, MissingPackagedFileGivesDefaultsAndALine) {
    engine::Log::clear();
    // The getter works without loadConfig, so callers need not wait for a login to get a usable
    // default.
    EXPECT_EQ(cfg_->plazaSysMsgDiffTime(), 20);  // before any login too
    cfg_->loadConfig();
    EXPECT_TRUE(engine::Log::contains("config/config.ini missing or empty"));
    EXPECT_EQ(cfg_->plazaSysMsgDiffTime(), 20);
    EXPECT_EQ(cfg_->loginDaytoStoreRating(), 3);
    EXPECT_EQ(cfg_->hallAdRepeatTime(), 10);
    EXPECT_EQ(cfg_->wechatPublicNum(), "");
}

TEST_F(ConfigSettingsFilesTest, FormerBuiltInSecretsComeFromSettingsWithTheirOldValuesAsDefaults) {
    EXPECT_EQ(cfg_->getDefaultBankPassword(), "472915");
    EXPECT_EQ(cfg_->getReliefWealthSalt().size(), 16u);

    writePackaged("[Secret]\nDefaultBankPassword=135790\nReliefWealthSalt=0123456789abcdef\n");
    // A second manager is built once the file exists, because cfg_ has already answered with
    // defaults. No loadConfig call is made on it, so the settings must be found without one.
    auto other = makeConfigMgr();
    EXPECT_EQ(other->getDefaultBankPassword(), "135790");
    EXPECT_EQ(other->getReliefWealthSalt(), "0123456789abcdef");
}

TEST_F(ConfigSettingsFilesTest, PendingOrderRoundTripsAndClears) {
    loginAs("4004");
    // With no order file the result is an empty object, not a JSON null, so callers can treat it
    // as a record without fields.
    EXPECT_EQ(cfg_->loadPayOrderInfoJson(), nlohmann::json::object());

    // The name holds a line break and non-ASCII text. A raw line break would end the entry in a
    // line-based settings file, so the value has to be stored escaped to come back equal.
    nlohmann::json order = {{"orderId", "T20261231001"}, {"price", 6}, {"name", "6万金蛋\n首充"}};
    cfg_->writePayOrderInfo(order);
    restart();
    EXPECT_EQ(cfg_->loadPayOrderInfoJson(), order);

    // Writing an empty object is how a pending order is cleared. Afterwards it reads the same as
    // one that was never written.
    cfg_->writePayOrderInfo(nlohmann::json::object());
    EXPECT_EQ(cfg_->loadPayOrderInfoJson(), nlohmann::json::object());
}

TEST_F(ConfigSettingsFilesTest, MalformedPendingOrderIsIgnoredWithALine) {
    userDir_ = folder_.writable() + "users/5005/";
    std::filesystem::create_directories(userDir_);
    // The record stops after the colon, so it cannot be parsed. The caller gets the same empty
    // object as with no order, and only the log line tells the two apart.
    std::ofstream(userDir_ + "orderJson.ini") << "[Hall]\nOrderInfo={\"orderId\":\n";
    engine::Log::clear();
    EXPECT_EQ(cfg_->loadPayOrderInfoJson(), nlohmann::json::object());
    EXPECT_TRUE(engine::Log::contains("not a JSON record"));
}

TEST_F(ConfigSettingsFilesTest, ClientEditionFollowsTheNativeAppType) {
    EXPECT_FALSE(cfg_->isJivClient());  // the build offers no app type
    EXPECT_FALSE(cfg_->isVelkClient());

    struct Case {
        // An empty optional means that the source exists but reports no type. That differs from
        // the fixture's manager, which has no appType source at all, yet both must give neither
        // edition.
        std::optional<int> type;
        bool jiv, velk;
    };
    for (const Case& c : {Case{std::nullopt, false, false}, Case{0, false, false}, Case{1, true, false},
                          Case{2, false, true}}) {
        ConfigMgr::Sources s;
        // The type is copied into the callback, so it does not depend on the loop variable.
        s.appType = [t = c.type] { return t; };
        ConfigMgr mgr(s);
        EXPECT_EQ(mgr.isJivClient(), c.jiv);
        EXPECT_EQ(mgr.isVelkClient(), c.velk);
    }
}

}  // namespace

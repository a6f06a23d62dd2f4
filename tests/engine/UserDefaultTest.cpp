/*
 * Exercises the key-value settings store against a real file in a private temp folder. The
 * fixture's folder member resets the store and the file utilities before each test body and again
 * after it, so stored values do not pass from one test to the next. Tests write through the shared
 * instance, and most then drop and fetch it again, so that what they read back has come from disk.
 * The file is read when the instance is fetched, so a test that wants a special file has to write
 * it before that.
 */
#include "engine/UserDefault.h"

#include "TempWritableFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>

namespace {

using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    // A restart of the app: the store is read again from its file.
    static UserDefault* reload() {
        // Callers must take the pointer returned here in place of the one they held before the
        // reset.
        UserDefault::reset();
        return UserDefault::getInstance();
    }
    enginetest::TempWritableFolder folder_;
};

TEST_F(UserDefaultTest, EveryKindOfValueSurvivesAReload) {
    auto* ud = UserDefault::getInstance();
    ud->setBoolForKey("sound-bg-switch", false);
    ud->setIntegerForKey("sound-bg", 37);
    ud->setFloatForKey("f", 0.1f);
    ud->setDoubleForKey("d", 1.0 / 3.0);
    ud->setStringForKey("GuestSerial", "abc \"quoted\" 中文");

    ud = reload();
    // The defaults here (true, 50) differ from the stored values (false, 37), so a lost key cannot
    // pass for a kept one.
    EXPECT_FALSE(ud->getBoolForKey("sound-bg-switch", true));
    EXPECT_EQ(ud->getIntegerForKey("sound-bg", 50), 37);
    // Exact comparison is intended: neither 0.1f nor 1.0 / 3.0 is a round binary number, so the
    // file has to hold enough digits to give back the same value.
    EXPECT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("GuestSerial"), "abc \"quoted\" 中文");
}

TEST_F(UserDefaultTest, MissingKeysGiveTheCallersDefault) {
    auto* ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("sound-ef-switch", true));
    EXPECT_EQ(ud->getIntegerForKey("sound-ef", 90), 90);
    EXPECT_EQ(ud->getDoubleForKey("x", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("opt301", "none"), "none");
    EXPECT_EQ(ud->getIntegerForKey("login-count"), 0);
}

TEST_F(UserDefaultTest, TextIsConvertedWhenReadAsANumberOrBool) {
    struct Case {
        const char* stored;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // A leading number is used and the rest ignored: "12abc" gives 12, and "3.75" as an integer
    // stops at the dot and gives 3. 99999999999 does not fit an int and is held at INT_MAX, while
    // the double keeps it in full. Only the exact text "true" reads as true, so "3" and "TRUE" are
    // both false.
    const Case cases[] = {
        {"3", 3, 3.0, false},
        {"12abc", 12, 12.0, false},
        {"abc", 0, 0.0, false},
        {"", 0, 0.0, false},
        {"  7", 7, 7.0, false},
        {"+8", 8, 8.0, false},
        {"-5", -5, -5.0, false},
        {"3.75", 3, 3.75, false},
        {"99999999999", INT_MAX, 99999999999.0, false},
        {"-99999999999", INT_MIN, -99999999999.0, false},
        {"true", 0, 0.0, true},
        {"TRUE", 0, 0.0, false},
    };
    auto* ud = UserDefault::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ud->setStringForKey("last-mobile-login", c.stored);
        // The defaults are 1, 1.0 and true so that the "abc" and empty rows prove a point: a key
        // that exists but holds no number gives zero or false, not the caller's default.
        EXPECT_EQ(ud->getIntegerForKey("last-mobile-login", 1), c.asInt);
        EXPECT_EQ(ud->getDoubleForKey("last-mobile-login", 1.0), c.asDouble);
        EXPECT_EQ(ud->getBoolForKey("last-mobile-login", true), c.asBool);
    }
    ud->setIntegerForKey("mobile-count", -42);
    EXPECT_EQ(ud->getStringForKey("mobile-count"), "-42");
    ud->setBoolForKey("IsAgreed", true);
    EXPECT_EQ(ud->getStringForKey("IsAgreed"), "true");
}

TEST_F(UserDefaultTest, ACrashBetweenWriteAndRenameKeepsWhatWasStored) {
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey("mobile-1", "13800000000");
    // While this is on, a save stops short of replacing the file, so the two writes below must not
    // reach the stored copy.
    engine::FileUtils::instance().simulateCrashBeforeRename(true);
    ud->setStringForKey("mobile-1", "13900000000");
    ud->setIntegerForKey("mobile-count", 2);
    engine::FileUtils::instance().simulateCrashBeforeRename(false);

    ud = reload();
    EXPECT_EQ(ud->getStringForKey("mobile-1"), "13800000000");
    // A key first written during the crash must be wholly absent, not present with an empty or
    // zero value.
    EXPECT_FALSE(ud->hasKey("mobile-count"));
}

TEST_F(UserDefaultTest, DeletedKeysStayDeletedAfterAReload) {
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey("mobile-token-1", "t");
    ud->setStringForKey("mobile-token-2", "u");
    ud->deleteValueForKey("mobile-token-1");
    ud = reload();
    EXPECT_FALSE(ud->hasKey("mobile-token-1"));
    EXPECT_EQ(ud->getStringForKey("mobile-token-1", "gone"), "gone");
    EXPECT_EQ(ud->getStringForKey("mobile-token-2"), "u");
}

TEST_F(UserDefaultTest, TheFileIsOwnerOnlyInTheWritableFolder) {
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey("GuestSerial", "secret");
    EXPECT_EQ(ud->filePath(), folder_.writable() + UserDefault::kFileName);
    struct stat st {};
    ASSERT_EQ(::stat(ud->filePath().c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; 0600 is read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(UserDefaultTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string path = folder_.writable() + UserDefault::kFileName;
    { std::ofstream(path) << "{ not json"; }
    auto* ud = UserDefault::getInstance();
    EXPECT_TRUE(engine::Log::contains("is not a settings file"));
    EXPECT_EQ(ud->getIntegerForKey("sound-bg", 50), 50);
    // This save must go to the normal path and leave the ".bad" copy alone; the reload below then
    // reads 10 from a valid file.
    ud->setIntegerForKey("sound-bg", 10);
    EXPECT_EQ(engine::FileUtils::instance().getStringFromFile(path + ".bad"), "{ not json");
    EXPECT_EQ(reload()->getIntegerForKey("sound-bg"), 10);
}

}  // namespace

/*
 * These tests check the small helpers of the native core one at a time: text digests, time ranges,
 * the ini-style config and typed event arguments. Most of them build a value in memory and compare
 * results directly. The config file test instead runs on the fixture, since saving depends on the
 * writable folder set there. Bad input is covered as closely as good input, because callers get
 * defaults or false answers rather than exceptions.
 */
#include "native/Config.h"
#include "native/EventArg.h"
#include "native/MD5String.h"
#include "native/NativeDefine.h"
#include "native/TimeRange.h"

#include "NativeFixture.h"

#include <gtest/gtest.h>

namespace {

using native::TimeRange;

TEST(MD5String, GivesLowerCaseHexDigests) {
    EXPECT_EQ(native::MD5String(""), native::EMPTY_MD5_STRING);
    EXPECT_EQ(native::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(native::MD5String("麻将").size(), 32u);
}

TEST(TimeRange, ParsesTheDocumentedForms) {
    struct Case {
        const char* text;
        bool valid;
        std::optional<std::int64_t> start, end;
    };
    // The epoch numbers are in UTC: 1767225600 is midnight on 2026-01-01. Adding 86399 gives
    // 23:59:59 of that day, and 8 * 3600 + 1800 is 08:30.
    const Case cases[] = {
        {"~", true, std::nullopt, std::nullopt},
        {"100~200", true, 100, 200},
        {" 100 ~ ", true, 100, std::nullopt},
        {"2026-01-01~2026-01-01", true, 1767225600, 1767225600 + 86399},  // a date-only end is the whole day
        {"2026/01/01 08:30~2026-01-02 00:00:10", true, 1767225600 + 8 * 3600 + 1800, 1767225600 + 86400 + 10},
        {"200~100", false, std::nullopt, std::nullopt},
        {"2026-02-31~", false, std::nullopt, std::nullopt},
        {"2026-01-01 25:00~", false, std::nullopt, std::nullopt},
        {"yesterday~", false, std::nullopt, std::nullopt},
        {"100", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        TimeRange r;
        EXPECT_EQ(r.Parse(c.text, true), c.valid) << c.text;
        EXPECT_EQ(r.IsValid(), c.valid) << c.text;
        // A refused text must leave both bounds empty, even when one side could be read, as in
        // "2026-02-31~".
        EXPECT_EQ(r.start(), c.start) << c.text;
        EXPECT_EQ(r.end(), c.end) << c.text;
    }
}

TEST(TimeRange, PlacesTimesBeforeInsideAndAfter) {
    TimeRange r;
    ASSERT_TRUE(r.Parse("100~200"));
    EXPECT_TRUE(r.IsBeforeRange(99));
    EXPECT_FALSE(r.IsInRange(99));
    EXPECT_TRUE(r.IsInRange(100));
    EXPECT_TRUE(r.IsInRange(200));
    EXPECT_FALSE(r.IsAfterRange(200));
    EXPECT_TRUE(r.IsAfterRange(201));

    TimeRange open;
    ASSERT_TRUE(open.Parse("~"));
    EXPECT_TRUE(open.IsInRange(0));
    EXPECT_FALSE(open.IsAfterRange(1'000'000'000'000));

    // An invalid range answers false to all three questions, so "not before and not after" does
    // not imply "inside".
    TimeRange bad;
    bad.Parse("nonsense");
    EXPECT_FALSE(bad.IsInRange(150));
    EXPECT_FALSE(bad.IsBeforeRange(0));
    EXPECT_FALSE(bad.IsAfterRange(1'000'000'000));
    r.Reset();
    EXPECT_FALSE(r.IsValid());
}

TEST(Config, ReadsDottedNamesAndKeepsAnyTextThroughARoundTrip) {
    native::Config c;
    c.LoadFromText("; comment\n[Hall]\nLastHallScene = 1\nLastLoginDate=12/31/26\nbroken line\n[Public]\nPlazaSysMsgDiffTime=x\n");
    EXPECT_EQ(c.GetInteger("Hall.LastHallScene"), 1);
    EXPECT_EQ(c.GetString("Hall.LastLoginDate"), "12/31/26");
    EXPECT_EQ(c.GetInteger("Public.PlazaSysMsgDiffTime", 20), 20);  // not a number: the default
    EXPECT_EQ(c.GetString("Hall.Missing", "def"), "def");

    // The value holds an equals sign, backslashes, a line feed and a final carriage return. Each
    // could break a line-based format, so writing and reading must undo each other exactly.
    const std::string order = "{\"a\":\"x=y\\\\z\",\n\"b\":[1,2]}\r";
    c.SetString("Hall.OrderInfo", order);
    // A name without a dot has no section, and must not end up inside [Hall] when the text is read
    // back.
    c.SetInteger("Top", 7);
    native::Config back;
    back.LoadFromText(c.ToText());
    EXPECT_EQ(back.GetString("Hall.OrderInfo"), order);
    EXPECT_EQ(back.GetInteger("Top"), 7);
    EXPECT_EQ(back.GetInteger("Hall.LastHallScene"), 1);
}

class ConfigFileTest : public nativetest::NativeTest {};

TEST_F(ConfigFileTest, SavesInsideTheWritableFolderOnly) {
    native::Config c;
    ASSERT_TRUE(c.Open(writable() + "users/7/config.ini"));
    c.SetString("Hall.LastTaskDate", "today");
    EXPECT_TRUE(c.Save());
    // Reading through a second object shows that the value came from the file and not from c's
    // memory.
    native::Config again;
    again.Open(writable() + "users/7/config.ini");
    EXPECT_EQ(again.GetString("Hall.LastTaskDate"), "today");

    native::Config outside;
    outside.Open("/tmp/tazu-outside-config.ini");
    outside.SetString("A.B", "c");
    EXPECT_FALSE(outside.Save());
    native::Config relative;
    EXPECT_FALSE(relative.Open("config.ini"));
    EXPECT_FALSE(relative.Save());
}

TEST(EventArg, GivesDefaultsOnAKindMismatch) {
    native::EventArgs args{7, "text", true, nlohmann::json{{"k", 1}}, std::make_shared<int>(5)};
    EXPECT_EQ(native::argAt(args, 0).asInt(), 7);
    EXPECT_EQ(native::argAt(args, 0).asString("none"), "none");
    EXPECT_EQ(native::argAt(args, 1).asInt(-1), -1);
    EXPECT_EQ(native::argAt(args, 1).asString(), "text");
    EXPECT_TRUE(native::argAt(args, 2).asBool());
    EXPECT_EQ(native::argAt(args, 3).asJson()["k"], 1);
    EXPECT_TRUE(native::argAt(args, 1).asJson().is_null());
    ASSERT_TRUE(native::argAt(args, 4).asObject<int>());
    EXPECT_EQ(*native::argAt(args, 4).asObject<int>(), 5);
    EXPECT_EQ(native::argAt(args, 4).asObject<double>(), nullptr);
    // Index 9 is past the five arguments, and must give a nil argument instead of an out-of-range
    // access.
    EXPECT_TRUE(native::argAt(args, 9).isNil());
}

}  // namespace

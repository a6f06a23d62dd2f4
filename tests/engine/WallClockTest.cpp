/*
 * Checks a wall clock that can be fixed and moved by hand or can follow the system, and that
 * formats times with strftime-style patterns at a chosen UTC offset. The clock is one shared
 * instance, so the fixture resets it on both sides of each test to keep a fixed time or an offset
 * from leaking into the next.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::reset(); }
    void TearDown() override { WallClock::reset(); }
    WallClock& clock_ = WallClock::instance();
};

TEST_F(WallClockTest, ASetClockStandsStillUntilAdvanced) {
    clock_.set(1767225599.75);  // 2025-12-31 23:59:59.75 UTC
    // Whole seconds drop the fraction: .75 still counts as ...599, and adding 0.5 gives 600.25,
    // which counts as ...600.
    EXPECT_EQ(clock_.nowSeconds(), 1767225599);
    clock_.advance(0.5);
    EXPECT_DOUBLE_EQ(clock_.now(), 1767225600.25);
    EXPECT_EQ(clock_.nowSeconds(), 1767225600);

    clock_.useSystemClock();
    clock_.advance(1e6);  // ignored by the system clock
    auto sys = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The margin allows for time passing between the two reads, yet is far smaller than the 1e6
    // seconds that must have been ignored.
    EXPECT_NEAR(clock_.now(), sys, 5.0);
}

TEST_F(WallClockTest, FormatsLocalTimeInTheSetZone) {
    clock_.setUtcOffset(8 * 3600);
    const std::int64_t t = 1767225599;  // 2025-12-31 23:59:59 UTC = 2026-01-01 07:59:59 +08
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"%x", "01/01/26"},
        {"%Y%m%d", "20260101"},
        {"%Y-%m-%d %X", "2026-01-01 07:59:59"},
        {"%Y.%m.%d", "2026.01.01"},
        {"%m月%d日", "01月01日"},
        {"%H:%M", "07:59"},
        {"%m/%d  %H:%M", "01/01  07:59"},
        {"%p", "AM"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(clock_.format(c.pattern, t), c.text) << c.pattern;

    clock_.setUtcOffset(0);
    EXPECT_EQ(clock_.format("%Y-%m-%d %X", t), "2025-12-31 23:59:59");
    clock_.set(static_cast<double>(t));
    EXPECT_EQ(clock_.formatNow("%Y%m%d"), "20251231");
    // A long expansion does not get cut.
    std::string longPattern;
    for (int i = 0; i < 100; ++i) longPattern += "%Y-%m-%d ";
    // Each repeat expands to a ten-character date and a space, so 100 repeats give 1100
    // characters.
    EXPECT_EQ(clock_.format(longPattern, t).size(), 100u * 11u);
}

}  // namespace

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;

TEST(Log, KeepsTheMostRecentLinesOldestFirst) {
    Log::clear();
    Log::setEcho(false);
    for (std::size_t i = 0; i < Log::kKeep + 3; ++i) Log::line("line " + std::to_string(i));
    Log::setEcho(true);
    auto lines = Log::recent();
    ASSERT_EQ(lines.size(), Log::kKeep);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(Log::kKeep + 2));
    EXPECT_TRUE(Log::contains("line 100"));
    EXPECT_FALSE(Log::contains("line 0"));
    Log::clear();
    EXPECT_TRUE(Log::recent().empty());
}

}  // namespace

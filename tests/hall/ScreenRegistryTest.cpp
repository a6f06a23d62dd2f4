/*
 * Checks the table that maps a module path to the factory for its screen. A test registers small
 * factories that count or record their calls, asks the registry to create by path, and then looks
 * at what ran and at the list of paths that had no screen. The hall globals are reset before and
 * after a test.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "hall/HallGlobals.h"
#include "hall/ScreenRegistry.h"

using hall::HubArgs;
using hall::ScreenRegistry;

class ScreenRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        hall::resetHallGlobals();
        engine::Log::clear();
    }
    void TearDown() override { hall::resetHallGlobals(); }
    ScreenRegistry& registry = ScreenRegistry::instance();
};

TEST_F(ScreenRegistryTest, CreatesThroughTheFactoryOfThePathWithTheOpenersArguments) {
    std::vector<std::int64_t> seen;
    registry.add("hall.uibehave_3.ui.QuickRechargeLayer", [&](const HubArgs& args) {
        seen.push_back(args[0].toInt());
        return nullptr;
    });
    registry.add("hall.uibehave_3.ui.Other", [&](const HubArgs&) {
        // A lookup that ran a neighbouring path's factory would be reported here.
        ADD_FAILURE() << "wrong factory";
        return nullptr;
    });
    EXPECT_TRUE(registry.has("hall.uibehave_3.ui.QuickRechargeLayer"));
    registry.create("hall.uibehave_3.ui.QuickRechargeLayer", HubArgs{5000});
    EXPECT_EQ(seen, std::vector<std::int64_t>{5000});
    EXPECT_TRUE(registry.missing().empty());
}

TEST_F(ScreenRegistryTest, APathWithNoScreenLogsAndCreatesNothing) {
    EXPECT_EQ(registry.create("hall.uibehave_3.ui.NoSuchLayer"), nullptr);
    EXPECT_TRUE(engine::Log::contains("hall.uibehave_3.ui.NoSuchLayer"));
    // Expecting exactly one entry means the list must start empty for this test.
    ASSERT_EQ(registry.missing().size(), 1u);

    registry.add("hall.uibehave_3.ui.GoneLayer", [](const HubArgs&) { return nullptr; });
    registry.remove("hall.uibehave_3.ui.GoneLayer");
    EXPECT_FALSE(registry.has("hall.uibehave_3.ui.GoneLayer"));
    registry.create("hall.uibehave_3.ui.GoneLayer");
    EXPECT_EQ(registry.missing().back(), "hall.uibehave_3.ui.GoneLayer");
}

TEST_F(ScreenRegistryTest, AFactoryMayReplaceItsOwnEntryWhileRunning) {
    int calls = 0;
    registry.add("hall.uibehave_3.ui.OnceLayer", [&](const HubArgs&) {
        ++calls;
        // The entry is removed while its own factory is running, so create must cope with that.
        // The second create finds no entry, which leaves the count at 1.
        registry.remove("hall.uibehave_3.ui.OnceLayer");
        return nullptr;
    });
    registry.create("hall.uibehave_3.ui.OnceLayer");
    registry.create("hall.uibehave_3.ui.OnceLayer");
    EXPECT_EQ(calls, 1);
}

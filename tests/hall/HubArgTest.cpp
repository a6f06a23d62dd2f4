#include <gtest/gtest.h>

#include <memory>

#include "hall/common/HubArg.h"

using hall::HubArg;
using hall::HubArgs;

namespace {
struct Room {
    int id = 7;
};
}  // namespace

TEST(HubArg, EachKindReadsBackAndOtherKindsGiveTheDefault) {
    HubArgs args{true, 42, 2.5, "text", nlohmann::json{{"IsSuccess", true}}, nullptr};
    EXPECT_TRUE(args[0].toBool());
    EXPECT_EQ(args[1].toInt(), 42);
    EXPECT_DOUBLE_EQ(args[2].toDouble(), 2.5);
    EXPECT_EQ(args[3].toString(), "text");
    EXPECT_TRUE(args[4].toJson()["IsSuccess"].get<bool>());
    EXPECT_TRUE(args[5].isNull());

    // Kind mismatches: the caller's default, never a throw.
    EXPECT_FALSE(args[3].toBool(false));
    EXPECT_EQ(args[3].toInt(-1), -1);
    EXPECT_EQ(args[1].toString("none"), "none");
    EXPECT_TRUE(args[1].toJson().is_null());
    EXPECT_EQ(args[0].toInt(5), 5) << "a flag is not a number";
    EXPECT_TRUE(args[1].toBool(false)) << "but an integer flag of the native protocol reads as a flag";
    EXPECT_FALSE(HubArg(0).toBool(true));
    EXPECT_TRUE(args[2].toBool(true)) << "a fraction is no flag";
    EXPECT_EQ(args[4].toObject<Room>(), nullptr);
}

TEST(HubArg, NumbersConvertBetweenIntegerAndFloatingKinds) {
    EXPECT_EQ(HubArg(3.9).toInt(), 3);
    EXPECT_DOUBLE_EQ(HubArg(std::int64_t{1} << 40).toDouble(), 1099511627776.0);
    EXPECT_EQ(HubArg(static_cast<unsigned char>(200)).toInt(), 200);
    EXPECT_EQ(HubArg(-5L).toInt(), -5);
}

TEST(HubArg, ReadingPastTheEndGivesNull) {
    HubArgs args{1};
    EXPECT_TRUE(args[1].isNull());
    EXPECT_EQ(args[9].toInt(-3), -3);
    EXPECT_EQ(args[9].toString("x"), "x");
}

TEST(HubArg, ObjectsComeBackOnlyAsTheirOwnType) {
    Room room;
    auto raw = HubArg::object(&room);
    EXPECT_EQ(raw.toObject<Room>(), &room);
    EXPECT_EQ(raw.toObject<int>(), nullptr);
    EXPECT_TRUE(HubArg::object<Room>(nullptr).isNull());

    auto shared = std::make_shared<Room>();
    auto held = HubArg::shared(shared);
    EXPECT_EQ(held.toObject<Room>(), shared.get());
    EXPECT_EQ(held.toShared<Room>(), shared);
    EXPECT_EQ(raw.toShared<Room>(), nullptr) << "a borrowed address is not a shared handle";
}

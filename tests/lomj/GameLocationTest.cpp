// Distances between seated players, without their coordinates in the log.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "lomj/utils/LocationModule.h"
#include "native/RoomUser.h"

namespace {

using namespace lomj::LocationModule;

// Takes longitude first, the same order in which getDistance takes each point.
std::shared_ptr<native::RoomUser> at(double lon, double lat) {
    auto u = std::make_shared<native::RoomUser>();
    u->longitude = lon;
    u->latitude = lat;
    return u;
}

// One degree along the equator is the radius times pi / 180, cut to whole metres. -1 marks a
// missing user or one at 0, 0, and so stays distinct from 0, two players at the same spot. The log
// is cleared just before the call whose output is searched.
TEST(GameLocation, HaversineMetresAndMissingPositions) {
    EXPECT_EQ(getDistance(0, 0, 1, 0), 111319);
    EXPECT_EQ(getDistance(114.3, 30.6, 114.3, 30.6), 0);
    EXPECT_EQ(getDistance(0, 0, 180, 0), static_cast<int>(3.14159265358979 * kEarthRadius));
    EXPECT_EQ(getDistanceBetweenUser(at(0, 0), at(114.3, 30.6)), -1);
    EXPECT_EQ(getDistanceBetweenUser(at(114.3, 30.6), nullptr), -1);
    engine::Log::clear();
    EXPECT_EQ(getDistanceBetweenUser(at(114.305, 30.593), at(114.305, 30.593)), 0);
    EXPECT_FALSE(engine::Log::contains("114.3"));
    EXPECT_FALSE(engine::Log::contains("30.59"));
}

}  // namespace

#pragma once
// The player's position sent to the room, and the distance between two
// seated players (the private-room views warn about players close together).
// Other players' positions are personal data: their coordinates are not
// written to the log.
#include <memory>
#include <string>

namespace native {
class RoomSession;
class RoomUser;
}  // namespace native

namespace lomj::LocationModule {

inline constexpr bool _ON = true;
inline constexpr double kEarthRadius = 6378137.0;

// Whole metres between two points (degrees), haversine on the sphere above.
int getDistance(double longitudeA, double latitudeA, double longitudeB, double latitudeB);
// -1 when either user is missing or has no position (0, 0).
int getDistanceBetweenUser(const std::shared_ptr<native::RoomUser>& a, const std::shared_ptr<native::RoomUser>& b);
// Sends the phone's position (from the game host) to the running game's
// room when the plaza is newer than 3.2.0; false when nothing was sent.
bool sendLoaction();
// The same with every input given.
bool sendLoaction(const std::shared_ptr<native::RoomSession>& session, const std::string& plazaVersion,
                  double latitude, double longitude);

}  // namespace lomj::LocationModule

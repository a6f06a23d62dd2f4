/*
 * Computes the distance between two players and passes the phone's own position on to the room
 * session. The sendLoaction without arguments gathers session, plaza version and position from the
 * native globals and the game host, then leaves every further check to the one with arguments.
 * Mind the order of coordinates: the distance takes longitude first, the sending takes latitude
 * first.
 */
#include "lomj/utils/LocationModule.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "lomj/common/Functions.h"
#include "lomj/common/GameHost.h"
#include "native/GameAppRuntime.h"
#include "native/NativeGlobals.h"
#include "native/PlazaController.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"

namespace lomj::LocationModule {

int getDistance(double longitudeA, double latitudeA, double longitudeB, double latitudeB) {
    const double rad = std::numbers::pi / 180.0;
    const double dLat = (latitudeB - latitudeA) * rad;
    const double dLon = (longitudeB - longitudeA) * rad;
    const double a = std::pow(std::sin(dLat / 2), 2) +
                     std::cos(latitudeA * rad) * std::cos(latitudeB * rad) * std::pow(std::sin(dLon / 2), 2);
    // Rounding can lift a slightly above 1, where asin has no result, hence the cap. The cast
    // drops the fraction: one degree of latitude is 111319.49 m and gives 111319.
    const int metres = static_cast<int>(2 * std::asin(std::sqrt(std::min(1.0, a))) * kEarthRadius);
    engine::Log::line("getDistance [" + std::to_string(metres) + "]");
    return metres;
}

int getDistanceBetweenUser(const std::shared_ptr<native::RoomUser>& a, const std::shared_ptr<native::RoomUser>& b) {
    if (!a || !b) return -1;
    // Both must be 0 to count as missing; a single 0 is a real place on the equator or the prime
    // meridian.
    auto missing = [](const native::RoomUser& u) { return u.GetLongitude() == 0 && u.GetLatitude() == 0; };
    // The answer is -1 because 0 is a valid distance, that of two players at the same spot.
    if (missing(*a) || missing(*b)) return -1;
    return getDistance(a->GetLongitude(), a->GetLatitude(), b->GetLongitude(), b->GetLatitude());
}

bool sendLoaction(const std::shared_ptr<native::RoomSession>& session, const std::string& plazaVersion,
                  double latitude, double longitude) {
    if (!_ON || !session || !compareVersion("3.2.0", plazaVersion)) return false;
    engine::Log::line("sendLoaction " + std::to_string(latitude) + "/" + std::to_string(longitude));
    session->SendUpdateGeolocation(latitude, longitude, 0);
    return true;
}

bool sendLoaction() {
    if (!native::thePlazaController || !native::theGameAppRuntime) return false;
    auto& host = GameHost::instance();
    return sendLoaction(native::theGameAppRuntime->GetRoomSession(), native::thePlazaController->getVersion(),
                        host.getLatitude(), host.getLongitude());
}

}  // namespace lomj::LocationModule

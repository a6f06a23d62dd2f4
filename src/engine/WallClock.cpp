/*
 * Tells the time in Unix seconds, from the system clock or from a fixed time when one is set, and
 * formats it in the local zone or at a set UTC offset.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace engine {

WallClock& WallClock::instance() {
    static WallClock clock;
    return clock;
}

// Assigning over the one instance keeps references to it valid.
void WallClock::reset() { instance() = WallClock(); }

double WallClock::now() const {
    if (fixed_) return *fixed_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Rounding down matters before 1970: -0.5 gives -1, where the cast alone would give 0.
std::int64_t WallClock::nowSeconds() const { return static_cast<std::int64_t>(std::floor(now())); }

void WallClock::advance(double seconds) {
    // Without a fixed time this does nothing.
    if (fixed_) *fixed_ += seconds;
}

std::string WallClock::format(const std::string& pattern, std::int64_t unixSeconds) const {
    if (pattern.empty()) return {};
    std::tm tm{};
    if (utcOffset_) {
        // Shifting first and then reading as UTC gives the zone's time: second 0 with an offset of
        // 3600 shows 01:00.
        std::time_t shifted = static_cast<std::time_t>(unixSeconds + *utcOffset_);
        gmtime_r(&shifted, &tm);
    } else {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        localtime_r(&t, &tm);
    }
    // strftime gives 0 both for "too small" and for an empty result; a
    // trailing marker tells them apart.
    std::string withMarker = pattern + "|";
    std::vector<char> buf(64 + pattern.size() * 4);
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::size_t n = std::strftime(buf.data(), buf.size(), withMarker.c_str(), &tm);
        // The last character is the marker, so it is cut off.
        if (n > 0) return std::string(buf.data(), n - 1);
        buf.resize(buf.size() * 4);
    }
    return {};
}

std::string WallClock::formatNow(const std::string& pattern) const { return format(pattern, nowSeconds()); }

}  // namespace engine

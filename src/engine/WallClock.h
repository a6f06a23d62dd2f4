#pragma once
// Wall time ("now" in Unix seconds) and local-time texts. The app reads the
// system clock; tests set a fixed time and move it by hand (or let the
// director move it with each frame step), so dates, countdowns and day
// changes are exact. Separate from the director's virtual frame clock.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class WallClock {
public:
    static WallClock& instance();
    // Back to the system clock and the system's local time zone.
    static void reset();

    // Seconds since the Unix epoch, with fractions.
    double now() const;
    // Whole seconds since the Unix epoch.
    std::int64_t nowSeconds() const;

    // Freezes the clock at a time; advance() moves it from there.
    void set(double unixSeconds) { fixed_ = unixSeconds; }
    // Moves a set clock forward; the system clock is left alone.
    void advance(double seconds);
    bool isSet() const { return fixed_.has_value(); }
    void useSystemClock() { fixed_.reset(); }

    // Local time as east-of-UTC offset in seconds (China is 8 * 3600); the
    // system's zone when never set.
    void setUtcOffset(int seconds) { utcOffset_ = seconds; }
    void useSystemTimeZone() { utcOffset_.reset(); }

    // strftime pattern applied to a time in local time, in the C locale
    // ("%x" gives "12/31/26"). Non-pattern bytes (UTF-8 text such as
    // "%m月%d日") pass through.
    std::string format(const std::string& pattern, std::int64_t unixSeconds) const;
    // format(pattern, nowSeconds()).
    std::string formatNow(const std::string& pattern) const;

private:
    WallClock() = default;

    std::optional<double> fixed_;
    std::optional<int> utcOffset_;
};

}  // namespace engine

#pragma once
// A show-time window (ads, activities, timed system messages).
//
// Text format: "<start>~<end>". Each side is empty (open: no limit on that
// side), a decimal count of Unix seconds, or a date "YYYY-MM-DD" optionally
// followed by " HH:MM" or " HH:MM:SS" (also "YYYY/MM/DD"). Dates are read in
// local time unless Parse is told the text is UTC. A date-only end means the
// end of that day (23:59:59). Blanks around either side are ignored.
//   "2026-01-01 08:00~2026-01-31"  January from 8 o'clock on the 1st
//   "1767225600~"                  from that second on, no end
//   "~"                            always
// A text without "~", a side that does not parse, or an end before the start
// leaves the range invalid. Times are Unix seconds; the bounds are inclusive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace native {

class TimeRange {
public:
    TimeRange() = default;

    void Reset();
    // True when the text is a valid range (IsValid afterwards).
    bool Parse(std::string_view text, bool isUtc = false);
    bool IsValid() const { return valid_; }

    // All false for an invalid range.
    bool IsInRange(std::int64_t t) const;
    bool IsBeforeRange(std::int64_t t) const;  // t comes before the start
    bool IsAfterRange(std::int64_t t) const;   // the range is wholly past at t

    std::optional<std::int64_t> start() const { return start_; }
    std::optional<std::int64_t> end() const { return end_; }

    // One side of the format; nullopt when it does not parse. Exposed for
    // the other readers of show times.
    static std::optional<std::int64_t> parseTime(std::string_view side, bool isUtc, bool endOfDay);

private:
    bool valid_ = false;
    std::optional<std::int64_t> start_;
    std::optional<std::int64_t> end_;
};

// The native clock: now in Unix seconds. Tests may fix it.
std::int64_t nativeTime();
void setNativeTimeForTests(std::optional<std::int64_t> fixed);

}  // namespace native

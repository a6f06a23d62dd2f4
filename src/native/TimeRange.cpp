/*
 * Turns a "start~end" text into two optional bounds and tests times against them. Parse splits at
 * the first tilde, trims both sides and gives each to parseTime, which accepts plain seconds or a
 * date. The small readers consume the text from the front, so their order of calls is the grammar.
 * The clock at the end is separate from the ranges: callers pass the time to test.
 */
#include "native/TimeRange.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>

namespace native {

namespace {

std::optional<std::int64_t>& fixedNow() {
    static std::optional<std::int64_t> value;
    return value;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// An empty text is not a number here, so parseTime rejects it; Parse handles open sides before
// calling.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Reads a number of exactly `width` digits (or 1-2 digits when width is 0).
bool readNumber(std::string_view& s, int& out, std::size_t minWidth, std::size_t maxWidth) {
    std::size_t n = 0;
    while (n < s.size() && n < maxWidth && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
    // On failure the view is left where it was, and on success only the digits read are removed.
    if (n < minWidth) return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    return true;
}

bool expect(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<std::int64_t> TimeRange::parseTime(std::string_view side, bool isUtc, bool endOfDay) {
    side = trim(side);
    // Digits alone are seconds, so "20260101" is not read as a date. A sign is not a digit, so
    // negative counts are refused.
    if (allDigits(side)) {
        std::int64_t v = 0;
        auto [p, ec] = std::from_chars(side.data(), side.data() + side.size(), v);
        // The digits are already checked, so what fails here is a count too large for 64 bits.
        if (ec != std::errc()) return std::nullopt;
        return v;
    }
    std::string_view s = side;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readNumber(s, year, 4, 4)) return std::nullopt;
    // The first separator found must also be the second: "2026/01/02" passes, "2026-01/02" does
    // not.
    char sep = s.empty() ? '\0' : s.front();
    if (sep != '-' && sep != '/') return std::nullopt;
    if (!expect(s, sep) || !readNumber(s, month, 1, 2) || !expect(s, sep) || !readNumber(s, day, 1, 2))
        return std::nullopt;
    bool dateOnly = s.empty();
    if (!dateOnly) {
        if (!expect(s, ' ')) return std::nullopt;
        if (!readNumber(s, hour, 1, 2) || !expect(s, ':') || !readNumber(s, minute, 1, 2)) return std::nullopt;
        if (!s.empty() && (!expect(s, ':') || !readNumber(s, second, 1, 2))) return std::nullopt;
        if (!s.empty()) return std::nullopt;
    }
    // Second 60 passes and is normalised below, so 12:00:60 becomes 12:01:00.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    // Read as UTC, "2026-01-01" gives 1767225600 as a start and 1767311999 as an end. An explicit
    // time is kept as written.
    if (dateOnly && endOfDay) {
        hour = 23;
        minute = 59;
        second = 59;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = isUtc ? timegm(&tm) : std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // The conversion normalises tm in place, so a changed day shows the roll-over. 23:59:60 is
    // refused too, since it lands on the next day.
    if (tm.tm_mday != day) return std::nullopt;  // 31 February and the like rolled over
    return static_cast<std::int64_t>(t);
}

void TimeRange::Reset() {
    valid_ = false;
    start_.reset();
    end_.reset();
}

bool TimeRange::Parse(std::string_view text, bool isUtc) {
    Reset();
    auto tilde = text.find('~');
    if (tilde == std::string_view::npos) return false;
    auto left = trim(text.substr(0, tilde));
    auto right = trim(text.substr(tilde + 1));
    // Both sides go into locals first, so a failure on either leaves the members as Reset left
    // them.
    std::optional<std::int64_t> start, end;
    if (!left.empty() && !(start = parseTime(left, isUtc, false))) return false;
    if (!right.empty() && !(end = parseTime(right, isUtc, true))) return false;
    if (start && end && *end < *start) return false;
    start_ = start;
    end_ = end;
    valid_ = true;
    return true;
}

bool TimeRange::IsInRange(std::int64_t t) const {
    // The valid_ test is needed here: both other tests are false for an invalid range, which would
    // otherwise count as inside.
    return valid_ && !IsBeforeRange(t) && !IsAfterRange(t);
}

bool TimeRange::IsBeforeRange(std::int64_t t) const { return valid_ && start_ && t < *start_; }

bool TimeRange::IsAfterRange(std::int64_t t) const { return valid_ && end_ && t > *end_; }

std::int64_t nativeTime() {
    if (fixedNow()) return *fixedNow();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void setNativeTimeForTests(std::optional<std::int64_t> fixed) { fixedNow() = fixed; }

}  // namespace native

/*
 * Turns names, amounts and addresses into short display text. Name shortening first splits the
 * UTF-8 bytes into characters, so a cut never falls inside a complete one.
 */
#include "lomj/utils/utility.h"

#include <cstdio>
#include <vector>

namespace lomj::utility {
namespace {

struct Character {
    std::size_t begin, length;
    int width;
};

// Characters by their UTF-8 lead bytes; continuation bytes, 0 and bytes of
// 248 and above start none and are skipped.
std::vector<Character> characters(const std::string& s) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        if (b >= 1 && b <= 127) length = 1;
        else if (b >= 192 && b <= 223) length = 2;
        else if (b >= 224 && b <= 239) length = 3;
        else if (b >= 240 && b <= 247) length = 4;
        if (length == 0) continue;
        // A character cut off at the end of the string gets only the bytes that are there, so
        // append stays within the name.
        out.push_back({i, std::min(length, s.size() - i), length == 1 ? 1 : 2});
    }
    return out;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace

std::optional<std::string> GetShortName(const std::optional<std::string>& name, int maxWidth, int cutWidth) {
    if (!name) return std::nullopt;
    // With the default of 8 the cut is at 5: "abcdefghij" becomes "abcde..", and five Chinese
    // characters, 10 wide, keep three, as 2 + 2 + 2 is the first sum to reach 5.
    if (cutWidth < 0) cutWidth = maxWidth - 3;
    const auto chars = characters(*name);
    int width = 0;
    for (const auto& c : chars) width += c.width;
    if (width <= maxWidth) return *name;
    std::string out;
    int sum = 0;
    for (const auto& c : chars) {
        out.append(*name, c.begin, c.length);
        sum += c.width;
        if (sum >= cutWidth) break;
    }
    return out + "..";
}

std::string getShortNum(long long n) {
    // The largest unit is tested first. One decimal is rounded, so 99999 shows as "10.0万", while
    // the whole 万 below are cut off: 12345678 gives "1234万". Negative amounts match no unit and
    // are written in full.
    if (n >= 100000000) return format("%.1f亿", static_cast<double>(n) / 100000000.0);
    if (n >= 10000000) return format("%d万", static_cast<int>(n / 10000));
    if (n >= 10000) return format("%.1f万", static_cast<double>(n) / 10000.0);
    return std::to_string(n);
}

std::string convertClientIpToString(std::uint32_t ip) {
    return std::to_string((ip >> 24) & 0xFF) + ".***.***." + std::to_string(ip & 0xFF);
}

std::string convertAlatsNumber(long long n) {
    // Zero counts as positive: 0 gives ".0" and -25 gives "/25".
    return n >= 0 ? "." + std::to_string(n) : "/" + std::to_string(-n);
}

}  // namespace lomj::utility

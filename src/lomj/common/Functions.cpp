/*
 * Splits both texts at the dots into numbers and lets the first unequal pair decide. For "1.9" and
 * "1.10" the second pair is 9 and 10, so the result is true.
 */
#include "lomj/common/Functions.h"

#include <charconv>

namespace lomj {
namespace {

std::vector<long long> components(const std::string& text) {
    std::vector<long long> out;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        long long v = 0;
        // Reads leading digits only, so "3b" gives 3, while an empty or overflowing part sets ec
        // and becomes 0.
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (ec != std::errc{}) v = 0;
        out.push_back(v);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return out;
}

}  // namespace

bool compareVersion(const std::string& a, const std::string& b) {
    auto pa = components(a);
    auto pb = components(b);
    for (std::size_t i = 0; i < pb.size(); ++i) {
        long long x = i < pa.size() ? pa[i] : 0;
        if (x != pb[i]) return x < pb[i];
    }
    return false;
}

}  // namespace lomj

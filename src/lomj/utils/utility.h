#pragma once
// Display helpers of the seat labels and player cards: names shortened to a
// width, wealth amounts with a unit, and masked IP addresses.
#include <cstdint>
#include <optional>
#include <string>

namespace lomj::utility {

// The name shortened for a seat label. A one-byte UTF-8 character is one
// unit wide, any longer one two. A name no wider than maxWidth is returned
// unchanged; otherwise the characters up to and including the first at which
// the width reaches cutWidth, followed by "..". cutWidth < 0 means
// maxWidth - 3. An absent name gives nothing.
std::optional<std::string> GetShortName(const std::optional<std::string>& name, int maxWidth = 8,
                                        int cutWidth = -1);

// A wealth amount: "1.2亿", "1234万", "12.3万", or the number itself below 10000.
std::string getShortNum(long long n);

// The most significant and least significant bytes of the address with the
// middle two masked: "192.***.***.100".
std::string convertClientIpToString(std::uint32_t ip);

// The digit images draw "." as a plus and "/" as a minus: "." + n for
// n >= 0, "/" + -n otherwise.
std::string convertAlatsNumber(long long n);

}  // namespace lomj::utility

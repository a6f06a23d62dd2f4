#pragma once
// Text-to-text map handed to the analytics logger with an event's details.
// Keeps the native notation: insert(StrStrMap::StrStrMapValue(key, value)).
#include <map>
#include <string>
#include <utility>

namespace native {

class StrStrMap : public std::map<std::string, std::string> {
public:
    using StrStrMapValue = std::pair<const std::string, std::string>;
};

}  // namespace native

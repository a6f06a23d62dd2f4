/*
 * Stores just the names switched off, in one process-wide set created on first use, so an unknown
 * or misspelled name counts as present. The set has no locking of its own.
 */
#include "native/Capabilities.h"

namespace native {

std::set<std::string, std::less<>>& Capabilities::missing() {
    static std::set<std::string, std::less<>> names;
    return names;
}

bool Capabilities::has(std::string_view member) { return missing().find(member) == missing().end(); }

void Capabilities::setPresent(std::string_view member, bool present) {
    if (present) {
        auto it = missing().find(member);
        if (it != missing().end()) missing().erase(it);
    } else {
        missing().emplace(member);
    }
}

void Capabilities::reset() { missing().clear(); }

}  // namespace native

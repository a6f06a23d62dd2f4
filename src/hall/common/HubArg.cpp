/*
 * Reads a loosely typed argument as the type a caller wants. Each accessor probes the variant for
 * the kinds it accepts and otherwise returns the fallback, or JSON null in toJson. Integers and
 * doubles convert to each other, but strings are not parsed and a bool does not count as an
 * integer.
 */
#include "hall/common/HubArg.h"

namespace hall {

bool HubArg::toBool(bool fallback) const {
    if (const auto* value = std::get_if<bool>(&value_)) return *value;
    // The native protocol sends many flags as integers.
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value != 0;
    return fallback;
}

std::int64_t HubArg::toInt(std::int64_t fallback) const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* value = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*value);
    return fallback;
}

double HubArg::toDouble(double fallback) const {
    if (const auto* value = std::get_if<double>(&value_)) return *value;
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    return fallback;
}

std::string HubArg::toString(const std::string& fallback) const {
    if (const auto* value = std::get_if<std::string>(&value_)) return *value;
    return fallback;
}

nlohmann::json HubArg::toJson() const {
    if (const auto* value = std::get_if<nlohmann::json>(&value_)) return *value;
    return nullptr;
}

const HubArg& HubArgs::operator[](std::size_t index) const {
    // Static, so the reference returned for an index past the end stays valid.
    static const HubArg missing;
    return index < args_.size() ? args_[index] : missing;
}

}  // namespace hall

/*
 * Expands the id list into one process-wide map, built on first use, that backs lookup by name and
 * run-time additions.
 */
#include "hall/mgrs/HallEventType.h"

namespace hall {

namespace {

std::map<std::string, HallEventId> builtInTable() {
    return {
#define HALL_EVENT_TYPE_ENTRY(name, value) {#name, value},
        HALL_EVENT_TYPES(HALL_EVENT_TYPE_ENTRY)
#undef HALL_EVENT_TYPE_ENTRY
    };
}

}  // namespace

std::map<std::string, HallEventId>& HallEventType::table() {
    static std::map<std::string, HallEventId> entries = builtInTable();
    return entries;
}

const std::map<std::string, HallEventId>& HallEventType::all() { return table(); }

std::optional<HallEventId> HallEventType::find(const std::string& name) {
    const auto& entries = table();
    auto it = entries.find(name);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

// Changes only the map: re-pointing a built-in name leaves its compile-time constant as it was.
void HallEventType::add(const std::string& name, HallEventId id) { table()[name] = id; }

// Also restores built-in names that add() had re-pointed.
void HallEventType::resetAdded() { table() = builtInTable(); }

}  // namespace hall

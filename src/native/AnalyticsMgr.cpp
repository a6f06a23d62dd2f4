/*
 * Appends each logged event to an in-memory list, in call order, and searches that list by id; the
 * trailing int argument is ignored, and events stay until clear().
 */
#include "native/AnalyticsMgr.h"

#include <algorithm>

namespace native {

void AnalyticsMgr::LogEvent(const std::string& id, const std::string& pageLabel, int) {
    events_.push_back(AnalyticsEvent{id, {}, pageLabel});
}

void AnalyticsMgr::LogEvent(const std::string& id, const StrStrMap& details, const std::string& pageLabel, int) {
    events_.push_back(AnalyticsEvent{id, details, pageLabel});
}

bool AnalyticsMgr::logged(const std::string& id) const {
    return std::any_of(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.id == id; });
}

}  // namespace native

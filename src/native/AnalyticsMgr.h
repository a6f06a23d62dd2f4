#pragma once
// The analytics logger (theAnalyticsMgr). The local core keeps the events
// it was given, so tests can read what the screens logged.
#include "native/StrStrMap.h"

#include <string>
#include <vector>

namespace native {

struct AnalyticsEvent {
    std::string id;
    StrStrMap details;
    std::string pageLabel;
};

class AnalyticsMgr {
public:
    void LogEvent(const std::string& id, const std::string& pageLabel, int = 0);
    void LogEvent(const std::string& id, const StrStrMap& details, const std::string& pageLabel, int = 0);

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    bool logged(const std::string& id) const;
    void clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace native

#pragma once
// A timed system message of the lobby: replayed by the hall's ticker a
// number of times while its show-time range lasts.
#include "native/TimeRange.h"

#include <string>

namespace native {

class PlazaSysMsg {
public:
    const std::string& GetContent() const { return content; }
    int GetRepeatCount() const { return repeatCount; }
    const TimeRange& GetTimeRange() const { return range; }
    int GetType() const { return type; }
    int GetFlags() const { return flags; }

    std::string content;
    int repeatCount = 1;
    TimeRange range;
    int type = 0;
    int flags = 0;
};

}  // namespace native

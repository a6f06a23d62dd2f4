#pragma once
// One run of a match: its index, stage (MatchDefine::MATCH_STATUS_STAGE_* in
// the low 8 bits, MATCH_STATUS_PAUSED 256), the seconds left in the stage
// and how many have signed up and are playing.
#include <cstdint>

namespace native {

class MatchInstance {
public:
    int GetIndex() const { return index; }
    int GetMatchStage() const { return stage; }
    std::int64_t GetMatchStageRemainSeconds() const { return remainSeconds; }
    int GetMatcherCount() const { return matcherCount; }
    int GetMatchingUserCount() const { return matchingUserCount; }

    int index = 0;
    int stage = 0;
    std::int64_t remainSeconds = 0;
    int matcherCount = 0;
    int matchingUserCount = 0;
};

}  // namespace native

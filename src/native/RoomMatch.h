#pragma once
// The match of a match room: its runs and the run now open for sign-up.
#include "native/MatchInstance.h"

#include <memory>
#include <vector>

namespace native {

class RoomMatch {
public:
    std::shared_ptr<MatchInstance> GetPrepareInstance() const;
    int GetInstanceCount() const { return static_cast<int>(instances.size()); }
    std::shared_ptr<MatchInstance> GetInstance(int i) const;
    // Minutes before a stage ends in which sign-up closes (0 = a 60 s window).
    int GetMinSignStageEndingMins() const { return minSignStageEndingMins; }

    std::vector<std::shared_ptr<MatchInstance>> instances;
    int minSignStageEndingMins = 0;
};

}  // namespace native

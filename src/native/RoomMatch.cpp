#include "native/RoomMatch.h"

#include "native/NativeDefine.h"

namespace native {

std::shared_ptr<MatchInstance> RoomMatch::GetPrepareInstance() const {
    for (const auto& inst : instances) {
        int stage = inst->GetMatchStage() & MatchDefine::MATCH_STATUS_STAGE_MASK;
        if (stage == MatchDefine::MATCH_STATUS_STAGE_PREPARE || stage == MatchDefine::MATCH_STATUS_STAGE_ACCEPTSIGN)
            return inst;
    }
    return nullptr;
}

std::shared_ptr<MatchInstance> RoomMatch::GetInstance(int i) const {
    if (i < 0 || i >= static_cast<int>(instances.size())) return nullptr;
    return instances[static_cast<std::size_t>(i)];
}

}  // namespace native

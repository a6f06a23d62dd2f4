/*
 * Holds the single settings object, built on first use and resettable.
 */
#include "lomj/models/core/GameDefine.h"

namespace lomj::GameDefine {

GameConf& gameConf() {
    static GameConf conf;
    return conf;
}

void resetGameConf() { gameConf() = GameConf{}; }

}  // namespace lomj::GameDefine

#include "hall/HallGlobals.h"

#include <memory>

#include "hall/ScreenRegistry.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

namespace {
std::unique_ptr<HallEventMgr> ownedHallEventMgr;
}  // namespace

HallEventMgr* theHallEventMgr = nullptr;

void createHallEventMgr() {
    if (!ownedHallEventMgr) ownedHallEventMgr = std::make_unique<HallEventMgr>();
    theHallEventMgr = ownedHallEventMgr.get();
}

void resetHallGlobals() {
    theHallEventMgr = nullptr;
    ownedHallEventMgr.reset();
    HallEventType::resetAdded();
    ScreenRegistry::instance().clear();
}

}  // namespace hall

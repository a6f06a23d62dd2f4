#include "hall/HallGlobals.h"

#include <memory>

#include "hall/ScreenRegistry.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace hall {

namespace {
std::unique_ptr<HallEventMgr> ownedHallEventMgr;
std::unique_ptr<HallDataMgr> ownedHallDataMgr;
std::unique_ptr<ConfigMgr> ownedConfigMgr;
}  // namespace

HallEventMgr* theHallEventMgr = nullptr;
HallDataMgr* theHallDataMgr = nullptr;

void createHallEventMgr() {
    if (!ownedHallEventMgr) ownedHallEventMgr = std::make_unique<HallEventMgr>();
    theHallEventMgr = ownedHallEventMgr.get();
}

void createHallDataMgr() {
    if (!ownedHallDataMgr) ownedHallDataMgr = std::make_unique<HallDataMgr>();
    theHallDataMgr = ownedHallDataMgr.get();
}

ConfigMgr* theConfigMgr = nullptr;

void createConfigMgr() {
    if (!ownedConfigMgr) ownedConfigMgr = std::make_unique<ConfigMgr>(ConfigMgr::nativeSources());
    theConfigMgr = ownedConfigMgr.get();
}

void resetHallGlobals() {
    // The store first: its daemons may still unsubscribe from the hub.
    theHallDataMgr = nullptr;
    ownedHallDataMgr.reset();
    theConfigMgr = nullptr;
    ownedConfigMgr.reset();
    theHallEventMgr = nullptr;
    ownedHallEventMgr.reset();
    HallEventType::resetAdded();
    ScreenRegistry::instance().clear();
}

}  // namespace hall

/*
 * Holds the hall's long-lived objects in file-local owners and publishes them as plain pointers. A
 * create function builds its object on the first call only, then sets the pointer again. The event
 * hub needs the audio manager and the client logic, so whichever side is created second makes the
 * link. resetHallGlobals() takes everything down in a deliberate order, after which the create
 * functions build fresh objects.
 */
#include "hall/HallGlobals.h"

#include <memory>

#include "hall/ScreenRegistry.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/core/TazuClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/common/XmlReader.h"

namespace hall {

namespace {
// The owners stay private to this file; other code gets pointers it must not delete. Those held by
// shared_ptr are handed to the hub's adapters or held weakly elsewhere.
std::unique_ptr<HallEventMgr> ownedHallEventMgr;
std::unique_ptr<HallDataMgr> ownedHallDataMgr;
std::unique_ptr<ConfigMgr> ownedConfigMgr;
std::shared_ptr<AudioMgr> ownedAudioMgr;
std::unique_ptr<TazuAppHelper> ownedTazuAppHelper;
std::shared_ptr<TazuClientLogic> ownedTazuClientLogic;
std::unique_ptr<GameClientLibUtil> ownedGameClientLibUtil;
std::unique_ptr<XmlReader> ownedXml;
// Shared: answers and plug-in results in flight hold it weakly.
std::shared_ptr<PayEventMgr> ownedPayEventMgr;
}  // namespace

// Null before creation and again after a reset.
HallEventMgr* theHallEventMgr = nullptr;
HallDataMgr* theHallDataMgr = nullptr;

void createHallEventMgr() {
    if (!ownedHallEventMgr) ownedHallEventMgr = std::make_unique<HallEventMgr>();
    theHallEventMgr = ownedHallEventMgr.get();
    // Made before the hub at start-up, they serve its adapters.
    if (ownedAudioMgr) theHallEventMgr->adapters().setAudio(ownedAudioMgr);
    if (ownedTazuClientLogic) theHallEventMgr->adapters().setClientLogic(ownedTazuClientLogic);
}

void createHallDataMgr() {
    if (!ownedHallDataMgr) ownedHallDataMgr = std::make_unique<HallDataMgr>();
    theHallDataMgr = ownedHallDataMgr.get();
}

ConfigMgr* theConfigMgr = nullptr;

void createConfigMgr() {
    // These sources are a starting set: start-up later replaces the channel source with one that
    // asks the app helper.
    if (!ownedConfigMgr) ownedConfigMgr = std::make_unique<ConfigMgr>(ConfigMgr::nativeSources());
    theConfigMgr = ownedConfigMgr.get();
}

AudioMgr* theAudioMgr = nullptr;
TazuAppHelper* theTazuAppHelper = nullptr;
TazuClientLogic* theTazuClientLogic = nullptr;

void createAudioMgr() {
    if (!ownedAudioMgr) {
        ownedAudioMgr = std::make_shared<AudioMgr>();
        // Runs once, inside the guard, so a repeated create does not initialise again. On that
        // first run theAudioMgr is still null.
        ownedAudioMgr->init();
    }
    theAudioMgr = ownedAudioMgr.get();
    // At start-up the hub does not exist yet and createHallEventMgr() makes this link; this branch
    // serves the opposite order.
    if (theHallEventMgr) theHallEventMgr->adapters().setAudio(ownedAudioMgr);
}

void createTazuAppHelper() {
    if (!ownedTazuAppHelper) ownedTazuAppHelper = std::make_unique<TazuAppHelper>();
    theTazuAppHelper = ownedTazuAppHelper.get();
}

void createTazuClientLogic() {
    if (!ownedTazuClientLogic) ownedTazuClientLogic = std::make_shared<TazuClientLogic>();
    theTazuClientLogic = ownedTazuClientLogic.get();
    // The same two-way link as for audio.
    if (theHallEventMgr) theHallEventMgr->adapters().setClientLogic(ownedTazuClientLogic);
}

GameClientLibUtil* theGameClientLibUtil = nullptr;

void createGameClientLibUtil() {
    if (!ownedGameClientLibUtil) ownedGameClientLibUtil = std::make_unique<GameClientLibUtil>();
    theGameClientLibUtil = ownedGameClientLibUtil.get();
}

XmlReader* theXml = nullptr;

void createXml() {
    if (!ownedXml) ownedXml = std::make_unique<XmlReader>();
    theXml = ownedXml.get();
}

PayEventMgr* thePayEventMgr = nullptr;

void createPayEventMgr() {
    if (!ownedPayEventMgr) ownedPayEventMgr = std::make_shared<PayEventMgr>();
    thePayEventMgr = ownedPayEventMgr.get();
}

// Each pointer is cleared before its owner lets go, so code reached from a destructor finds null
// instead of an object being destroyed. For the shared ones this drops only the hold kept here;
// another owner would keep the object alive longer.
void resetHallGlobals() {
    thePayEventMgr = nullptr;
    ownedPayEventMgr.reset();
    theXml = nullptr;
    ownedXml.reset();
    theGameClientLibUtil = nullptr;
    ownedGameClientLibUtil.reset();
    // The ticker first: it reads the store and raises on the hub.
    theTazuClientLogic = nullptr;
    ownedTazuClientLogic.reset();
    theTazuAppHelper = nullptr;
    ownedTazuAppHelper.reset();
    theAudioMgr = nullptr;
    ownedAudioMgr.reset();
    // The store first: its daemons may still unsubscribe from the hub.
    theHallDataMgr = nullptr;
    ownedHallDataMgr.reset();
    theConfigMgr = nullptr;
    ownedConfigMgr.reset();
    theHallEventMgr = nullptr;
    // The hub goes after the objects that may still call it while they are being destroyed.
    ownedHallEventMgr.reset();
    // This table and the screen registry are not among the owned objects, so they are emptied by
    // hand; otherwise their additions would carry over into the next app in the same process.
    HallEventType::resetAdded();
    ScreenRegistry::instance().clear();
    // The web API read its address at creation; a fresh app reads it again.
    resetTazuApi();
}

}  // namespace hall

#pragma once
// The hall's globals `theX`: plain pointers, set by start-up in its fixed
// order and torn down with the app context, so every test can start a fresh
// app. Each global has a create function (idempotent) that start-up calls;
// resetHallGlobals() destroys them all.
namespace hall {

class HallEventMgr;
extern HallEventMgr* theHallEventMgr;
void createHallEventMgr();

class HallDataMgr;
extern HallDataMgr* theHallDataMgr;
void createHallDataMgr();
class ConfigMgr;
// The hall's configuration extension (settings files, packaged JSON files),
// reading the native core's globals.
extern ConfigMgr* theConfigMgr;
void createConfigMgr();

class TazuApiClient;
extern TazuApiClient* theTazuApiClient;
void createTazuApiClient();

// Reads the web API's base address and update-check template once, here.
class TazuApiRequest;
extern TazuApiRequest* theTazuApiRequest;
void createTazuApiRequest();

// Destroys the web API globals (answers still in flight then reach nobody).
void resetTazuApi();

// The hall's audio manager; creating it initialises it at once (switches and
// volumes read from the settings store, the hall's sounds preloaded).
class AudioMgr;
extern AudioMgr* theAudioMgr;
void createAudioMgr();

// The bridge to the phone's own code; notes the platform it runs on.
class TazuAppHelper;
extern TazuAppHelper* theTazuAppHelper;
void createTazuAppHelper();

// The hall's shared decision logic: app URLs, update check, fast start,
// guest login, the system-message ticker and the top-up pack choice.
class TazuClientLogic;
extern TazuClientLogic* theTazuClientLogic;
void createTazuClientLogic();
class GameClientLibUtil;
// The hall's utility library (its only state: the shared busy overlay).
extern GameClientLibUtil* theGameClientLibUtil;
void createGameClientLibUtil();

// The hall's XML reader (the system-notice list).
class XmlReader;
extern XmlReader* theXml;
void createXml();

// The payment manager; starts with no payment plug-in loaded.
class PayEventMgr;
extern PayEventMgr* thePayEventMgr;
void createPayEventMgr();

// Destroys every hall global and forgets run-time additions to the event id
// table, the screen registry's factories included.
void resetHallGlobals();

}  // namespace hall

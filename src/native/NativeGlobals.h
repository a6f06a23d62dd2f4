#pragma once
// The native core's globals. Plain pointers, set by NativeContext in a fixed
// order when the core starts and reset to null when it is torn down, so every
// test can start a fresh core. Other layers may append their own here.
namespace native {

class GameAppRuntime;
class PlazaSession;
class PlazaController;
class RoomController;
class SessionMgr;
class ObjectMgr;
class ScriptMgr;
class Myself;
class ConfigMgr;
class AppDelegateBase;
class AnalyticsMgr;
class AgentManager;
class LocalWorld;
class NativeControl;

inline GameAppRuntime* theGameAppRuntime = nullptr;
inline PlazaSession* thePlazaSession = nullptr;
inline PlazaController* thePlazaController = nullptr;
inline RoomController* theRoomController = nullptr;
inline SessionMgr* theSessionMgr = nullptr;
inline ObjectMgr* theObjectMgr = nullptr;
inline ScriptMgr* theScriptMgr = nullptr;
inline Myself* theMyself = nullptr;
inline ConfigMgr* theConfigMgr = nullptr;
inline AppDelegateBase* theAppDelegateBase = nullptr;
// Optional: null when the build has no analytics (Capabilities "theAnalyticsMgr").
inline AnalyticsMgr* theAnalyticsMgr = nullptr;
inline AgentManager* theAgentManager = nullptr;
// The embedded local service world that answers as the servers would.
inline LocalWorld* theLocalWorld = nullptr;
// Test and driver surface: operation log, forced answers, event injection.
inline NativeControl* theNativeControl = nullptr;

}  // namespace native

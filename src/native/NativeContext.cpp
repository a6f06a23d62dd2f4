#include "native/NativeContext.h"

#include "engine/Log.h"
#include "native/AgentManager.h"
#include "native/AnalyticsMgr.h"
#include "native/AppDelegateBase.h"
#include "native/Capabilities.h"
#include "native/ConfigMgr.h"
#include "native/GameAppRuntime.h"
#include "native/LocalWorld.h"
#include "native/Myself.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"
#include "native/NativeTask.h"
#include "native/ObjectMgr.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"
#include "native/RoomController.h"
#include "native/ScriptMgr.h"
#include "native/SessionMgr.h"

#include <stdexcept>

namespace native {

struct NativeContext::Objects {
    std::unique_ptr<NativeControl> control;
    std::unique_ptr<ConfigMgr> config;
    std::unique_ptr<AppDelegateBase> delegate;
    std::unique_ptr<AnalyticsMgr> analytics;
    std::unique_ptr<ObjectMgr> objects;
    std::unique_ptr<ScriptMgr> scripts;
    std::unique_ptr<Myself> myself;
    std::unique_ptr<PlazaSession> plazaSession;
    std::unique_ptr<PlazaController> plazaController;
    std::unique_ptr<RoomController> roomController;
    std::unique_ptr<SessionMgr> sessions;
    std::unique_ptr<GameAppRuntime> runtime;
    std::unique_ptr<AgentManager> agent;
    std::unique_ptr<LocalWorld> world;
};

namespace {
bool& active() {
    static bool on = false;
    return on;
}
}  // namespace

NativeContext::NativeContext() : NativeContext(Options{}) {}

NativeContext::NativeContext(const Options& options) : objects_(std::make_unique<Objects>()) {
    if (active()) throw std::logic_error("NativeContext: a native core is already running");
    active() = true;
    NativeTaskToken::renew();
    Capabilities::reset();
    auto& o = *objects_;
    o.control = std::make_unique<NativeControl>();
    theNativeControl = o.control.get();
    o.config = std::make_unique<ConfigMgr>();
    theConfigMgr = o.config.get();
    if (options.loadConfig)
        o.config->Load();
    else
        o.config->ReloadAccounts();
    o.delegate = std::make_unique<AppDelegateBase>();
    theAppDelegateBase = o.delegate.get();
    if (Capabilities::has("theAnalyticsMgr")) {
        o.analytics = std::make_unique<AnalyticsMgr>();
        theAnalyticsMgr = o.analytics.get();
    }
    o.objects = std::make_unique<ObjectMgr>();
    theObjectMgr = o.objects.get();
    o.scripts = std::make_unique<ScriptMgr>();
    theScriptMgr = o.scripts.get();
    o.myself = std::make_unique<Myself>();
    theMyself = o.myself.get();
    o.plazaSession = std::make_unique<PlazaSession>();
    thePlazaSession = o.plazaSession.get();
    o.plazaController = std::make_unique<PlazaController>();
    thePlazaController = o.plazaController.get();
    o.roomController = std::make_unique<RoomController>();
    theRoomController = o.roomController.get();
    o.sessions = std::make_unique<SessionMgr>();
    theSessionMgr = o.sessions.get();
    o.runtime = std::make_unique<GameAppRuntime>();
    theGameAppRuntime = o.runtime.get();
    o.agent = std::make_unique<AgentManager>();
    theAgentManager = o.agent.get();
    o.world = std::make_unique<LocalWorld>(options.seed);
    theLocalWorld = o.world.get();
    if (options.loadWorld) o.world->Load();
}

NativeContext::~NativeContext() {
    // Answers still queued for this core are dropped with it.
    NativeTaskToken::revoke();
    auto& o = *objects_;
    if (o.sessions) o.sessions->CloseAll();
    theLocalWorld = nullptr;
    o.world.reset();
    theAgentManager = nullptr;
    o.agent.reset();
    theGameAppRuntime = nullptr;
    o.runtime.reset();
    theSessionMgr = nullptr;
    o.sessions.reset();
    theRoomController = nullptr;
    o.roomController.reset();
    thePlazaController = nullptr;
    o.plazaController.reset();
    thePlazaSession = nullptr;
    o.plazaSession.reset();
    theMyself = nullptr;
    o.myself.reset();
    theScriptMgr = nullptr;
    o.scripts.reset();
    theObjectMgr = nullptr;
    o.objects.reset();
    theAnalyticsMgr = nullptr;
    o.analytics.reset();
    theAppDelegateBase = nullptr;
    o.delegate.reset();
    theConfigMgr = nullptr;
    o.config.reset();
    theNativeControl = nullptr;
    o.control.reset();
    Capabilities::reset();
    NativeTaskToken::renew();
    active() = false;
}

bool NativeContext::isActive() { return active(); }

}  // namespace native

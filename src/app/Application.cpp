/*
 * Brings the app up and takes it down again. start() resets the engine, readies the writable
 * folder, builds the native context, attaches the table service and web API, and then runs the
 * hall's entry point. stop() undoes this with the users of an object going before the object
 * itself. The destructor calls stop() too, so a start that fails halfway is also cleaned up.
 */
#include "app/Application.h"

#include "app/HallGameHost.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "hall/HallGlobals.h"
#include "hall/HallMain.h"
#include "hall/ScreenRegistry.h"
#include "lomj/common/GameHost.h"
#include "native/NativeContext.h"
#include "native/NativeGlobals.h"
#include "native/SessionMgr.h"
#include "native/table/LocalTableService.h"
#include "native/web/LocalWebApi.h"
#include "native/web/LocalWebRoutes.h"
#include "native/ConfigMgr.h"

#include <filesystem>
#include <system_error>

namespace app {

Application::Application() = default;

Application::~Application() {
    stop();
}

bool Application::start(const AppOptions& options) {
    // The reset comes first because the table service below is given the scheduler of the current
    // director.
    engine::Director::reset();
    engine::Platform::reset();
    if (!engine::Platform::instance().setTargetPlatformByName(options.platform)) {
        engine::Log::line("unknown platform \"" + options.platform + "\"");
        return false;
    }
    if (!prepareWritableFolder(options)) return false;
    native::NativeContext::Options nativeOptions;
    nativeOptions.seed = options.seed;
    native_ = std::make_unique<native::NativeContext>(nativeOptions);
    // Room sessions play game 301 at the local table service's tables.
    if (native::theSessionMgr)
        native::theSessionMgr->SetTableService(std::make_shared<native::LocalTableService>(
            options.seed, engine::Director::getInstance()->getScheduler()));
    startWebApi();
    // The game shares the hall's sound switches and the phone's position.
    lomj::GameHost::install(std::make_shared<HallGameHost>());
    if (!hall::HallMain::main()) return false;
    // Runs one frame with no time passing before the caller gets control.
    engine::Director::getInstance()->step(0);
    return true;
}

void Application::stop() {
    lomj::GameHost::install(nullptr);
    webApi_.reset();  // stops taking requests before the world goes
    webRoutes_.reset();
    // The director and the hall's globals go while the native context still exists; native_ is
    // released last.
    engine::Director::reset();
    hall::resetHallGlobals();
    native_.reset();
}

void Application::startWebApi() {
    webRoutes_ = std::make_unique<native::LocalWebRoutes>();
    webRoutes_->Load();
    // The handler keeps a bare pointer to the routes, so webRoutes_ must outlive the server. That
    // is why stop() resets webApi_ first.
    webApi_ = std::make_unique<native::LocalWebApi>(
        [routes = webRoutes_.get()](const native::WebCall& call) { return routes->route(call); });
    // Without it the app still runs; its web requests then fail as when offline.
    if (webApi_->start() && native::theConfigMgr) webApi_->pointConfigAt(*native::theConfigMgr);
}

bool Application::prepareWritableFolder(const AppOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (options.fresh) fs::remove_all(options.writable, ec);
    fs::create_directories(options.writable, ec);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        engine::Log::line("cannot create the writable folder " + options.writable + ": " + ec.message());
        return false;
    }
    fs::permissions(options.writable, fs::perms::owner_all, fs::perm_options::replace, ec);
    // An absolute path keeps pointing at the same folder if the working directory changes later.
    engine::FileUtils::instance().setWritablePath(fs::absolute(options.writable).string());
    engine::UserDefault::reset();
    return true;
}

}  // namespace app

#pragma once
// The whole app in one process: the headless engine, the native core with
// its local service world, and the hall's start-up, in that order.
#include "app/AppOptions.h"

#include <memory>

namespace native {
class NativeContext;
class LocalWebApi;
class LocalWebRoutes;
}

namespace app {

class Application {
public:
    Application();
    ~Application();

    // Starts everything; false (with a log line) when the app cannot start.
    bool start(const AppOptions& options);
    // Tears the app context down so that another start begins fresh.
    void stop();

private:
    bool prepareWritableFolder(const AppOptions& options);
    // The local web API on loopback, with the configured addresses moved to it.
    void startWebApi();

    std::unique_ptr<native::NativeContext> native_;
    std::unique_ptr<native::LocalWebRoutes> webRoutes_;
    std::unique_ptr<native::LocalWebApi> webApi_;
};

}  // namespace app

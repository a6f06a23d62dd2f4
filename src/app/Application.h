#pragma once
// The whole app in one process: the headless engine, the native core with
// its local service world, and the hall's start-up, in that order.
#include "app/AppOptions.h"

namespace app {

class Application {
public:
    // Starts everything; false (with a log line) when the app cannot start.
    bool start(const AppOptions& options);
    // Tears the app context down so that another start begins fresh.
    void stop();

private:
    bool prepareWritableFolder(const AppOptions& options);
    void showBootScene();
};

}  // namespace app

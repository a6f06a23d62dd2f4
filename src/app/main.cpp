// tazu: the headless game-centre app, driven by console commands.
#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ConsoleDriver.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Exit codes: 2 for bad options or an unreadable script, 1 when the app does not start or a
// command fails, 0 otherwise.
int main(int argc, char** argv) {
    std::string error;
    auto options = app::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "tazu: " << error << '\n';
        return 2;
    }
    app::Application application;
    if (!application.start(*options)) return 1;

    app::ConsoleDriver driver(std::cout);
    bool ok = true;
    if (options->script.empty()) {
        ok = driver.run(std::cin);
    } else {
        // The app is already running here; on the early return below, its destructor does the
        // stopping.
        std::ifstream script(options->script);
        if (!script) {
            std::cerr << "tazu: cannot read " << options->script << '\n';
            return 2;
        }
        ok = driver.run(script);
    }
    application.stop();
    return ok ? 0 : 1;
}

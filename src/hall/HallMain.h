#pragma once
// The hall's entry point: engine settings, the init step, then the login
// scene made the running scene. From then on the app lives on events.
#include <string>

namespace hall {

// One console line from a printf-style format.
void printFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

class HallMain {
public:
    // Module path of the first screen.
    static std::string loginScenePath();

    // Runs the entry point; false (with a log line) when no login scene could be shown.
    static bool main();
};

}  // namespace hall

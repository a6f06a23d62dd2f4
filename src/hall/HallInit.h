#pragma once
// The hall's init step: its globals and tables, created in a fixed order,
// each step free to use what the steps before it made. The native core is
// running already (its configuration loaded), since the web API's address is
// read from it here.
#include <string>
#include <vector>

namespace hall {

class HallInit {
public:
    // Module path prefix of the hall's screens.
    static constexpr const char* UIBehave = "hall.uibehave_3";

    // Runs every step; returns the names of the globals in the order made.
    static std::vector<std::string> run();

private:
    static void wireAppHelper();
};

}  // namespace hall

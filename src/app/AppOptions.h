#pragma once
// Command-line options of the tazu executable.
//   --script FILE     read console commands from FILE (default: standard input)
//   --platform NAME   android, ios, ipad, mac, windows or linux (default linux)
//   --writable DIR    the app's private writable folder
//   --seed N          seed of the local service world
//   --fresh           empty the writable folder first (a first start)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    std::string script;
    std::string platform = "linux";
    std::string writable;
    std::uint32_t seed = 301;
    bool fresh = false;

    // Reads argv; on a bad option returns nothing and fills `error`.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    // $XDG_DATA_HOME/tazu, else $HOME/.local/share/tazu, else ./tazu-data.
    static std::string defaultWritableFolder();
};

}  // namespace app

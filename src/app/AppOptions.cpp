/*
 * Turns the command line into an AppOptions value, starting from defaults that later arguments
 * overwrite, so a repeated option keeps its last value. The first bad argument ends parsing with a
 * message in `error` and no options at all.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty text, a sign and a value above 4294967295.
bool parseSeed(const std::string& text, std::uint32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    options.writable = defaultWritableFolder();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--fresh") {
            options.fresh = true;
            continue;
        }
        const bool takesValue = arg == "--script" || arg == "--platform" || arg == "--writable" || arg == "--seed";
        if (!takesValue) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Moving the index here keeps the loop from reading the value as an option of its own.
        const std::string& value = args[++i];
        if (arg == "--script") options.script = value;
        if (arg == "--platform") options.platform = value;
        if (arg == "--writable") options.writable = value;
        if (arg == "--seed" && !parseSeed(value, options.seed)) {
            error = "--seed needs a whole number, not " + value;
            return std::nullopt;
        }
    }
    return options;
}

std::string AppOptions::defaultWritableFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tazu";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tazu";
    return "tazu-data";
}

}  // namespace app

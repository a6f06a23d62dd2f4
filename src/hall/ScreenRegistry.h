#pragma once
// Screens named by module path text ("hall.uibehave_3.ui.LoginScene"). Pop-up
// chain entries, plug-in buttons, lottery rules, activity pages and the hub's
// openers create screens by such texts; each screen module registers its
// factory here, so a caller needs no compile-time knowledge of the screen.
// A path with no factory logs a line and creates nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/common/HubArg.h"

namespace engine {
class Node;
}

namespace hall {

class ScreenRegistry {
public:
    // Makes the screen from the opener's arguments. A factory may return null
    // when the screen shows itself (a toast) or declines to open.
    using Factory = std::function<std::shared_ptr<engine::Node>(const HubArgs&)>;

    static ScreenRegistry& instance();

    // Registers (or replaces) the factory of a module path.
    void add(const std::string& modulePath, Factory factory);
    void remove(const std::string& modulePath);
    bool has(const std::string& modulePath) const;

    // The new screen, or null (with a log line) when the path has no screen.
    std::shared_ptr<engine::Node> create(const std::string& modulePath, const HubArgs& args = {}) const;

    // The latest paths asked for that had no screen, oldest first (for tests and the console).
    const std::vector<std::string>& missing() const { return missing_; }

    // Drops every factory (a fresh app context in tests).
    void clear();

    static constexpr std::size_t kMissingKept = 64;

private:
    std::map<std::string, Factory> factories_;
    mutable std::vector<std::string> missing_;
};

}  // namespace hall

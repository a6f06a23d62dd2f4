/*
 * Keeps one process-wide map from module path to factory and builds screens from it on request.
 * Lookups that fail are remembered in missing_, which is mutable so that the const create can
 * write to it.
 */
#include "hall/ScreenRegistry.h"

#include "engine/Log.h"

namespace hall {

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const std::string& modulePath, Factory factory) {
    // An empty factory unregisters the path, so create cannot end up calling an empty
    // std::function, which would throw.
    if (!factory) {
        remove(modulePath);
        return;
    }
    factories_[modulePath] = std::move(factory);
}

void ScreenRegistry::remove(const std::string& modulePath) { factories_.erase(modulePath); }

bool ScreenRegistry::has(const std::string& modulePath) const { return factories_.count(modulePath) > 0; }

std::shared_ptr<engine::Node> ScreenRegistry::create(const std::string& modulePath, const HubArgs& args) const {
    auto it = factories_.find(modulePath);
    if (it == factories_.end()) {
        engine::Log::line("ScreenRegistry: no screen for module path \"" + modulePath + "\"");
        // Dropping the oldest entry first keeps the list at 64 at most; repeated paths are stored
        // again.
        if (missing_.size() >= kMissingKept) missing_.erase(missing_.begin());
        missing_.push_back(modulePath);
        return nullptr;
    }
    // Copy: the factory may register or remove screens while it runs.
    const Factory factory = it->second;
    return factory(args);
}

void ScreenRegistry::clear() {
    factories_.clear();
    missing_.clear();
}

}  // namespace hall

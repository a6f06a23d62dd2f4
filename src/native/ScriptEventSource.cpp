#include "native/ScriptEventSource.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace native {

void ScriptEventSource::RegisterScriptHandler(int eventTypeId, ScriptHandler callback, ScriptOwner owner) {
    std::erase_if(handlers_, [&](const Entry& e) { return e.eventId == eventTypeId && e.ownerKey == owner.key; });
    if (!callback) return;
    handlers_.push_back(Entry{nextSerial_++, eventTypeId, owner.key, owner.guard, owner.guardedOwner,
                              std::make_shared<ScriptHandler>(std::move(callback))});
}

void ScriptEventSource::UnregisterScriptHandler(ScriptOwner owner) {
    std::erase_if(handlers_, [&](const Entry& e) { return e.ownerKey == owner.key; });
}

bool ScriptEventSource::hasScriptHandler(int eventTypeId) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) {
        return e.eventId == eventTypeId && !(e.guarded && e.guard.expired());
    });
}

bool ScriptEventSource::isRegistered(std::uint64_t serial) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.serial == serial; });
}

void ScriptEventSource::fireEvent(int eventTypeId, const EventArgs& args) {
    std::erase_if(handlers_, [](const Entry& e) { return e.guarded && e.guard.expired(); });
    std::vector<Entry> snapshot;
    for (const auto& e : handlers_)
        if (e.eventId == eventTypeId) snapshot.push_back(e);
    for (const auto& e : snapshot) {
        if (!isRegistered(e.serial)) continue;
        auto alive = e.guard.lock();
        if (e.guarded && !alive) continue;
        try {
            (*e.callback)(args);
        } catch (const std::exception& ex) {
            engine::Log::line("native: handler of event " + std::to_string(eventTypeId) + " failed: " + ex.what());
        }
    }
}

}  // namespace native

#pragma once
// Event registration shared by every native object that raises events
// (plaza session and controller, room controller, runtime, room sessions).
//
// A handler is registered for one event id of the object's EventType by an
// owner. A second registration by the same owner for the same id replaces
// the first (callers re-register after a reconnection and expect one call per
// event). UnregisterScriptHandler(owner) drops every handler of that owner.
// An owner may give a lifetime guard: once the guarded object is gone its
// handlers never run again.
#include "native/EventArg.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace native {

using ScriptHandler = std::function<void(const EventArgs&)>;

// Who registered a handler: a key (any stable address) and an optional
// lifetime guard.
struct ScriptOwner {
    ScriptOwner() = default;
    ScriptOwner(const void* k) : key(k) {}
    template <typename T>
    ScriptOwner(const std::shared_ptr<T>& guarded)
        : key(guarded.get()), guard(std::static_pointer_cast<const void>(std::shared_ptr<const T>(guarded))), guardedOwner(true) {}
    const void* key = nullptr;
    std::weak_ptr<const void> guard;
    bool guardedOwner = false;
};

class ScriptEventSource {
public:
    ScriptEventSource() = default;
    ScriptEventSource(const ScriptEventSource&) = delete;
    ScriptEventSource& operator=(const ScriptEventSource&) = delete;
    virtual ~ScriptEventSource() = default;

    void RegisterScriptHandler(int eventTypeId, ScriptHandler callback, ScriptOwner owner = {});
    void UnregisterScriptHandler(ScriptOwner owner = {});

    bool hasScriptHandler(int eventTypeId) const;
    std::size_t scriptHandlerCount() const { return handlers_.size(); }

    // Calls every live handler of the id with the arguments, now. A handler
    // dropped by an earlier one during the same dispatch is skipped.
    void fireEvent(int eventTypeId, const EventArgs& args = {});

    // Expires when the object is destroyed: later deliveries test it.
    std::weak_ptr<const int> lifetime() const { return alive_; }

private:
    struct Entry {
        std::uint64_t serial;
        int eventId;
        const void* ownerKey;
        std::weak_ptr<const void> guard;
        bool guarded;
        std::shared_ptr<ScriptHandler> callback;
    };
    bool isRegistered(std::uint64_t serial) const;

    std::vector<Entry> handlers_;
    std::uint64_t nextSerial_ = 1;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace native

#include "native/NativeControl.h"

#include "native/NativeTask.h"
#include "native/ScriptEventSource.h"

#include <algorithm>

namespace native {

void NativeControl::record(std::string name, std::vector<std::string> args) {
    calls_.push_back(OperationCall{std::move(name), std::move(args)});
}

std::size_t NativeControl::callCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const OperationCall& c) { return c.name == name; }));
}

std::optional<OperationCall> NativeControl::lastCall(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return *it;
    return std::nullopt;
}

void NativeControl::setAnswerCode(const std::string& operation, int code, bool once) {
    forced_[operation] = Forced{code, once};
}

void NativeControl::clearAnswerCode(const std::string& operation) { forced_.erase(operation); }

std::optional<int> NativeControl::takeAnswerCode(const std::string& operation) {
    auto it = forced_.find(operation);
    if (it == forced_.end()) return std::nullopt;
    int code = it->second.code;
    if (it->second.once) forced_.erase(it);
    return code;
}

void NativeControl::injectEvent(ScriptEventSource& target, int eventTypeId, EventArgs args) {
    record("NativeControl::injectEvent", {std::to_string(eventTypeId)});
    postNative([&target, alive = target.lifetime(), eventTypeId, args = std::move(args)] {
        if (alive.lock()) target.fireEvent(eventTypeId, args);
    });
}

void NativeControl::fireEventNow(ScriptEventSource& target, int eventTypeId, const EventArgs& args) {
    target.fireEvent(eventTypeId, args);
}

void NativeControl::reset() {
    calls_.clear();
    forced_.clear();
    coreMessages_.clear();
}

}  // namespace native

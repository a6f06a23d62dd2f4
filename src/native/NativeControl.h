#pragma once
// The test and driver surface of the native core: the log of operations
// called (secret arguments redacted), answer codes forced per operation,
// and injection of any native event.
#include "native/EventArg.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace native {

class ScriptEventSource;

struct OperationCall {
    std::string name;               // "PlazaSession::SendDepositWealth"
    std::vector<std::string> args;  // as text; secrets appear as "***"
};

class NativeControl {
public:
    // Placeholder for a secret argument in the operation log.
    static constexpr const char* kRedacted = "***";

    void record(std::string name, std::vector<std::string> args = {});
    const std::vector<OperationCall>& calls() const { return calls_; }
    std::size_t callCount(const std::string& name) const;
    bool wasCalled(const std::string& name) const { return callCount(name) != 0; }
    // The most recent call of that name, if any.
    std::optional<OperationCall> lastCall(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

    // The next answers of the operation (its short name, "SendDepositWealth")
    // carry this code instead of the world's own outcome. With once, only
    // the next answer.
    void setAnswerCode(const std::string& operation, int code, bool once = false);
    void clearAnswerCode(const std::string& operation);
    // Consumed by the world when it answers.
    std::optional<int> takeAnswerCode(const std::string& operation);

    // Raises the event on the object on a later step (as the servers would).
    void injectEvent(ScriptEventSource& target, int eventTypeId, EventArgs args = {});
    // Raises it at once (for tests of handlers that need no ordering).
    void fireEventNow(ScriptEventSource& target, int eventTypeId, const EventArgs& args = {});

    // Texts the core showed itself (refused logins and the like).
    void noteCoreMessage(const std::string& text) { coreMessages_.push_back(text); }
    const std::vector<std::string>& coreMessages() const { return coreMessages_; }

    void reset();

private:
    struct Forced {
        int code;
        bool once;
    };
    std::vector<OperationCall> calls_;
    std::map<std::string, Forced> forced_;
    std::vector<std::string> coreMessages_;
};

}  // namespace native

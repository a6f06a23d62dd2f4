#pragma once
// One argument of a native event or callback. Native events carry numbers,
// texts, records and native objects (a private-room record, a room user, a
// list of room ids); handlers read them through typed accessors that give a
// default on a kind mismatch, so a malformed event never crashes a handler.
#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace native {

class EventArg {
public:
    EventArg() = default;
    EventArg(bool v) : value_(v) {}
    EventArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    EventArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    EventArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    EventArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    EventArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    EventArg(double v) : value_(v) {}
    EventArg(const char* v) : value_(std::string(v ? v : "")) {}
    EventArg(std::string v) : value_(std::move(v)) {}
    EventArg(nlohmann::json v) : value_(std::move(v)) {}
    template <typename T>
    EventArg(std::shared_ptr<T> object) : value_(Object{std::any(std::shared_ptr<T>(std::move(object)))}) {}

    bool isNil() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const;
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // Numbers convert between integer and floating kinds; a boolean reads
    // as 0/1; anything else gives the default.
    bool asBool(bool def = false) const;
    std::int64_t asInt(std::int64_t def = 0) const;
    double asNumber(double def = 0.0) const;
    std::string asString(const std::string& def = "") const;
    // A record argument; an empty json (null) for any other kind.
    const nlohmann::json& asJson() const;

    // A native object argument of exactly this type, or null.
    template <typename T>
    std::shared_ptr<T> asObject() const {
        if (const auto* obj = std::get_if<Object>(&value_)) {
            if (const auto* p = std::any_cast<std::shared_ptr<T>>(&obj->holder)) return *p;
        }
        return nullptr;
    }

    // Short text for the operation log and debugging.
    std::string describe() const;

private:
    struct Object {
        std::any holder;
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, nlohmann::json, Object> value_;
};

using EventArgs = std::vector<EventArg>;

// Argument i of an event, or nil when the event carries fewer.
const EventArg& argAt(const EventArgs& args, std::size_t i);

}  // namespace native

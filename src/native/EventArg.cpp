/*
 * Reads an event argument of varying kind without throwing on a mismatch: each typed reader probes
 * the stored alternative with get_if and falls back to the caller's default, or to a shared null
 * json. argAt extends this to a missing position, so a handler can chain argAt and a reader
 * without checking the argument count.
 */
#include "native/EventArg.h"

namespace native {

bool EventArg::isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

// An integer is true when non-zero, so 2 reads as true; a double or a string gives def.
bool EventArg::asBool(bool def) const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    return def;
}

std::int64_t EventArg::asInt(std::int64_t def) const {
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return def;
}

double EventArg::asNumber(double def) const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return def;
}

std::string EventArg::asString(const std::string& def) const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    return def;
}

const nlohmann::json& EventArg::asJson() const {
    // Static, so the returned reference stays valid after the call.
    static const nlohmann::json kNull;
    if (const auto* j = std::get_if<nlohmann::json>(&value_)) return *j;
    return kNull;
}

std::string EventArg::describe() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "nil"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        // std::to_string prints six decimals, so 1.5 reads as 1.500000.
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const nlohmann::json& j) const { return j.dump(); }
        std::string operator()(const Object&) const { return "<object>"; }
    };
    return std::visit(Visitor{}, value_);
}

const EventArg& argAt(const EventArgs& args, std::size_t i) {
    static const EventArg kNil;
    return i < args.size() ? args[i] : kNil;
}

}  // namespace native

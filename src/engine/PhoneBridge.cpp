/*
 * Answers calls to the phone's side from two handler tables keyed by class and method name. Both
 * call paths fill a Call record, check the platform and the arguments, look up the handler and run
 * it. They end in finish when a handler answered and in fail otherwise; both append the record to
 * calls_, so refused calls are listed too. Tables and records live in the one shared instance
 * until reset empties them.
 */
#include "engine/PhoneBridge.h"

#include "engine/Log.h"
#include "engine/Platform.h"

#include <exception>

namespace engine {

PhoneBridge& PhoneBridge::instance() {
    static PhoneBridge bridge;
    return bridge;
}

void PhoneBridge::reset() {
    auto& b = instance();
    b.java_.clear();
    b.objc_.clear();
    b.calls_.clear();
}

int PhoneBridge::signatureParameterCount(const std::string& signature) {
    // The shortest form accepted is three characters, such as "()V". Something must follow the
    // closing parenthesis, but the return type itself is not checked.
    if (signature.size() < 3 || signature[0] != '(') return -1;
    std::size_t close = signature.find(')');
    if (close == std::string::npos || close + 1 >= signature.size()) return -1;
    int count = 0;
    std::size_t i = 1;
    // Each round consumes one parameter, with its array dimensions counted as part of it. For
    // "(Ljava/lang/String;[I)Z" the first round runs to the semicolon, the second skips '[' and
    // takes 'I', giving 2.
    while (i < close) {
        while (i < close && signature[i] == '[') ++i;  // array dimensions
        // An array mark with no element type after it makes the signature invalid.
        if (i >= close) return -1;
        char c = signature[i];
        if (c == 'L') {
            std::size_t end = signature.find(';', i);
            // The semicolon must come before the closing parenthesis; one found later belongs to
            // the return type.
            if (end == std::string::npos || end > close) return -1;
            i = end + 1;
        } else if (std::string_view("ZBCSIJFD").find(c) != std::string_view::npos) {
            ++i;
        } else {
            return -1;
        }
        ++count;
    }
    return count;
}

BridgeResult PhoneBridge::fail(Call call, const std::string& error) {
    Log::line("PhoneBridge: " + call.className + "." + call.method + " failed: " + error);
    call.ok = false;
    calls_.push_back(std::move(call));
    // The error text becomes the result's value, so callers read failures and answers from the
    // same field.
    return {false, error};
}

BridgeResult PhoneBridge::finish(Call call, BridgeResult result) {
    call.ok = result.ok;
    if (!result.ok)
        Log::line("PhoneBridge: " + call.className + "." + call.method + " answered failure " +
                  result.value.dump());
    // Recorded only once the handler has returned, so a bridge call made inside a handler is
    // listed before the call that caused it.
    calls_.push_back(std::move(call));
    return result;
}

BridgeResult PhoneBridge::callStaticMethod(const std::string& className, const std::string& method,
                                           const std::vector<nlohmann::json>& args,
                                           const std::string& signature) {
    Call call{Side::Java, className, method, nlohmann::json(args), signature, false};
    if (!Platform::instance().isAndroid()) return fail(std::move(call), "no Java side on this platform");
    int params = signatureParameterCount(signature);
    if (params < 0) return fail(std::move(call), "invalid signature " + signature);
    // "(I)V" with two arguments is refused here, before the handler lookup; only the number is
    // compared, not the types.
    if (static_cast<std::size_t>(params) != args.size())
        return fail(std::move(call), "signature " + signature + " does not fit " +
                                         std::to_string(args.size()) + " arguments");
    auto it = java_.find({className, method});
    if (it == java_.end()) return fail(std::move(call), "method not found");
    JavaHandler handler = it->second;  // a handler may replace itself
    try {
        return finish(std::move(call), handler(args, signature));
    } catch (const std::exception& e) {
        return fail(std::move(call), std::string("handler threw: ") + e.what());
    }
}

BridgeResult PhoneBridge::callClassMethod(const std::string& className, const std::string& method,
                                          const nlohmann::json& args) {
    Call call{Side::Objc, className, method, args, "", false};
    if (!Platform::instance().isIos()) return fail(std::move(call), "no Objective-C side on this platform");
    // Null stands for a call without arguments; a list or a plain value is refused.
    if (!args.is_null() && !args.is_object())
        return fail(std::move(call), "arguments must be a record of named values");
    auto it = objc_.find({className, method});
    if (it == objc_.end()) return fail(std::move(call), "method not found");
    // Copied so that a handler registering a new one under its own key does not destroy the
    // function being run.
    ObjcHandler handler = it->second;
    try {
        return finish(std::move(call), handler(args));
    } catch (const std::exception& e) {
        return fail(std::move(call), std::string("handler threw: ") + e.what());
    }
}

void PhoneBridge::setJavaHandler(const std::string& className, const std::string& method,
                                 JavaHandler handler) {
    // A second registration for the same class and method replaces the first.
    java_[{className, method}] = std::move(handler);
}

void PhoneBridge::setObjcHandler(const std::string& className, const std::string& method,
                                 ObjcHandler handler) {
    objc_[{className, method}] = std::move(handler);
}

void PhoneBridge::setJavaResult(const std::string& className, const std::string& method,
                                nlohmann::json value) {
    // The lambda owns the value and copies it into each result, so repeated calls get the same
    // answer.
    setJavaHandler(className, method,
                   [value = std::move(value)](const auto&, const auto&) { return BridgeResult{true, value}; });
}

void PhoneBridge::setObjcResult(const std::string& className, const std::string& method,
                                nlohmann::json value) {
    setObjcHandler(className, method,
                   [value = std::move(value)](const auto&) { return BridgeResult{true, value}; });
}

// Matches the method name alone, so calls to different classes and from both sides come back
// together. The result is a copy that clearCalls does not affect.
std::vector<PhoneBridge::Call> PhoneBridge::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace engine

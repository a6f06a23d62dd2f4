#pragma once
// One argument of a hub or game-bus event. Events carry flags, codes, texts,
// web answers and native objects; a listener reads each argument with the
// accessor of the kind it expects and gets the given default when the
// argument is of another kind (or missing), never an error.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace hall {

class HubArg {
public:
    enum class Kind { Null, Bool, Int, Double, String, Json, Object };

    HubArg() = default;
    HubArg(std::nullptr_t) {}
    HubArg(bool value) : value_(value) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    HubArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    HubArg(double value) : value_(value) {}
    HubArg(float value) : value_(static_cast<double>(value)) {}
    HubArg(const char* text) : value_(std::string(text ? text : "")) {}
    HubArg(std::string text) : value_(std::move(text)) {}
    HubArg(const nlohmann::json& record) : value_(record) {}

    // A native or screen object passed by address; the sender keeps it alive
    // for the dispatch. A null address is a Null argument.
    template <typename T>
    static HubArg object(T* pointer) {
        HubArg arg;
        if (pointer) arg.value_ = std::any(pointer);
        return arg;
    }

    // A shared object; listeners may keep the handle beyond the dispatch.
    template <typename T>
    static HubArg shared(std::shared_ptr<T> handle) {
        HubArg arg;
        if (handle) arg.value_ = std::any(std::move(handle));
        return arg;
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // A flag; an integer reads as a flag (non-zero is true).
    bool toBool(bool fallback = false) const;
    // Numbers convert between integer and floating kinds; other kinds give the fallback.
    std::int64_t toInt(std::int64_t fallback = 0) const;
    double toDouble(double fallback = 0.0) const;
    std::string toString(const std::string& fallback = {}) const;
    // A Json argument as it is; every other kind gives null.
    nlohmann::json toJson() const;

    // The object of type T, or null when the argument holds something else.
    template <typename T>
    T* toObject() const {
        const auto* held = std::get_if<std::any>(&value_);
        if (!held) return nullptr;
        if (const auto* raw = std::any_cast<T*>(held)) return *raw;
        if (const auto* sharedHandle = std::any_cast<std::shared_ptr<T>>(held)) return sharedHandle->get();
        return nullptr;
    }

    // The shared handle of type T, or empty when the argument holds something else.
    template <typename T>
    std::shared_ptr<T> toShared() const {
        const auto* held = std::get_if<std::any>(&value_);
        if (!held) return nullptr;
        if (const auto* sharedHandle = std::any_cast<std::shared_ptr<T>>(held)) return *sharedHandle;
        return nullptr;
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, nlohmann::json, std::any> value_;
};

// The arguments of one event, in order; reading past the end gives Null.
class HubArgs {
public:
    HubArgs() = default;
    HubArgs(std::initializer_list<HubArg> args) : args_(args) {}
    explicit HubArgs(std::vector<HubArg> args) : args_(std::move(args)) {}

    std::size_t size() const { return args_.size(); }
    bool empty() const { return args_.empty(); }
    const HubArg& operator[](std::size_t index) const;
    void push_back(HubArg arg) { args_.push_back(std::move(arg)); }
    auto begin() const { return args_.begin(); }
    auto end() const { return args_.end(); }

private:
    std::vector<HubArg> args_;
};

}  // namespace hall

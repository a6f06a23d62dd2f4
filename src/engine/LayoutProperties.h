#pragma once
// Typed reading of one node object of a layout file. A property of the
// wrong type throws LayoutError naming the node path and the key, so that a
// malformed file fails as a whole with a clear message.
#include "engine/Geometry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LayoutProperties {
public:
    LayoutProperties(const nlohmann::json& object, std::string nodePath)
        : j_(object), path_(std::move(nodePath)) {}

    const nlohmann::json& json() const { return j_; }
    const std::string& nodePath() const { return path_; }
    bool has(const char* key) const { return j_.contains(key); }

    std::optional<std::string> text(const char* key) const;
    std::optional<double> number(const char* key) const;
    std::optional<int> integer(const char* key) const;
    std::optional<bool> flag(const char* key) const;
    std::optional<Vec2> point(const char* key) const;
    std::optional<Size> size(const char* key) const;
    std::optional<Rect> rect(const char* key) const;
    std::optional<Color3B> color3(const char* key) const;
    // [r, g, b] (alpha 255) or [r, g, b, a].
    std::optional<Color4B> color4(const char* key) const;
    // One of the given words.
    std::optional<int> choice(const char* key, std::initializer_list<const char*> words) const;

    [[noreturn]] void fail(const std::string& key, const std::string& what) const;

private:
    std::vector<double> numbers(const char* key, std::size_t minCount, std::size_t maxCount, const char* what) const;
    const nlohmann::json& j_;
    std::string path_;
};

}  // namespace engine

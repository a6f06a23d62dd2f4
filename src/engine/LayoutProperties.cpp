#include "engine/LayoutProperties.h"

#include <cmath>

namespace engine {

void LayoutProperties::fail(const std::string& key, const std::string& what) const {
    throw LayoutError(path_ + ": \"" + key + "\" " + what);
}

std::optional<std::string> LayoutProperties::text(const char* key) const {
    if (!has(key)) return std::nullopt;
    if (!j_[key].is_string()) fail(key, "must be a text");
    return j_[key].get<std::string>();
}

std::optional<double> LayoutProperties::number(const char* key) const {
    if (!has(key)) return std::nullopt;
    if (!j_[key].is_number()) fail(key, "must be a number");
    double v = j_[key].get<double>();
    if (!std::isfinite(v)) fail(key, "must be a finite number");
    return v;
}

std::optional<int> LayoutProperties::integer(const char* key) const {
    if (!has(key)) return std::nullopt;
    if (!j_[key].is_number_integer()) fail(key, "must be a whole number");
    return j_[key].get<int>();
}

std::optional<bool> LayoutProperties::flag(const char* key) const {
    if (!has(key)) return std::nullopt;
    if (!j_[key].is_boolean()) fail(key, "must be true or false");
    return j_[key].get<bool>();
}

std::vector<double> LayoutProperties::numbers(const char* key, std::size_t minCount, std::size_t maxCount,
                                              const char* what) const {
    const auto& v = j_[key];
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) fail(key, std::string("must be ") + what);
    std::vector<double> out;
    for (auto& e : v) {
        if (!e.is_number() || !std::isfinite(e.get<double>())) fail(key, std::string("must be ") + what);
        out.push_back(e.get<double>());
    }
    return out;
}

std::optional<Vec2> LayoutProperties::point(const char* key) const {
    if (!has(key)) return std::nullopt;
    auto n = numbers(key, 2, 2, "[x, y]");
    return Vec2{float(n[0]), float(n[1])};
}

std::optional<Size> LayoutProperties::size(const char* key) const {
    if (!has(key)) return std::nullopt;
    auto n = numbers(key, 2, 2, "[width, height]");
    if (n[0] < 0 || n[1] < 0) fail(key, "must not be negative");
    return Size{float(n[0]), float(n[1])};
}

std::optional<Rect> LayoutProperties::rect(const char* key) const {
    if (!has(key)) return std::nullopt;
    auto n = numbers(key, 4, 4, "[x, y, width, height]");
    return Rect{float(n[0]), float(n[1]), float(n[2]), float(n[3])};
}

namespace {
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(v); }
}

std::optional<Color3B> LayoutProperties::color3(const char* key) const {
    if (!has(key)) return std::nullopt;
    auto n = numbers(key, 3, 3, "[r, g, b] of 0-255");
    for (double v : n)
        if (v < 0 || v > 255) fail(key, "must be [r, g, b] of 0-255");
    return Color3B{byte(n[0]), byte(n[1]), byte(n[2])};
}

std::optional<Color4B> LayoutProperties::color4(const char* key) const {
    if (!has(key)) return std::nullopt;
    auto n = numbers(key, 3, 4, "[r, g, b] or [r, g, b, a] of 0-255");
    for (double v : n)
        if (v < 0 || v > 255) fail(key, "must be [r, g, b] or [r, g, b, a] of 0-255");
    return Color4B{byte(n[0]), byte(n[1]), byte(n[2]), n.size() == 4 ? byte(n[3]) : std::uint8_t(255)};
}

std::optional<int> LayoutProperties::choice(const char* key, std::initializer_list<const char*> words) const {
    auto t = text(key);
    if (!t) return std::nullopt;
    int i = 0;
    std::string list;
    for (const char* w : words) {
        if (*t == w) return i;
        list += std::string(i ? ", " : "") + "\"" + w + "\"";
        ++i;
    }
    fail(key, "must be one of " + list);
}

}  // namespace engine

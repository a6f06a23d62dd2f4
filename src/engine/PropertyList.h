#pragma once
// Property-list files (the XML form): sprite-frame sheets (".plist") and
// the game's ".cfg" tables. Read into JSON: dict -> object, array -> array,
// string/date/data -> text, integer/real -> number, true/false -> bool.
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace engine {

class PropertyList {
public:
    // The root value; nullopt with the reason in *error for text that is not
    // a property list.
    static std::optional<nlohmann::json> parse(const std::string& text, std::string* error = nullptr);
    // A resource file through the search paths. A missing or malformed file
    // gives nullopt and a log line naming the file and the fault.
    static std::optional<nlohmann::json> readFile(const std::string& path);

    // "{x,y}" -> [x, y]; "{{x,y},{w,h}}" -> [x, y, w, h]; nullopt otherwise.
    static std::optional<std::pair<float, float>> parsePair(const std::string& text);
    static std::optional<std::array<float, 4>> parseRect(const std::string& text);
};

}  // namespace engine

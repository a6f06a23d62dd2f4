#pragma once
// A settings file of dotted "Section.Key" values (the per-user "config.ini",
// the pending-order file, the packaged "config/config.ini").
//
// Text format: ini lines. "[Section]" starts a section, "Key=Value" sets a
// key in it, lines starting with ';' or '#' and blank lines are ignored.
// "Section.Key" names key Key of section Section (the first dot splits; a
// name without a dot lives in section ""). Values are kept verbatim except
// that backslash, newline and carriage return are written as \\, \n and \r,
// so any text (a JSON record) survives a round trip. Saving writes the
// sections and keys in the order they were first seen, atomically.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace native {

class Config {
public:
    Config() = default;

    // Points the object at a file and loads it; a missing file gives an
    // empty config (true). False with a log line when the path is unusable.
    bool Open(const std::string& fullPath);
    void LoadFromText(std::string_view text);
    const std::string& GetFilePath() const { return path_; }

    bool HasKey(std::string_view name) const;
    std::string GetString(std::string_view name, const std::string& def = "") const;
    // A value that is not a whole number gives the default.
    std::int64_t GetInteger(std::string_view name, std::int64_t def = 0) const;
    bool GetBool(std::string_view name, bool def = false) const;

    void SetString(std::string_view name, std::string_view value);
    void SetInteger(std::string_view name, std::int64_t value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void Remove(std::string_view name);

    std::string ToText() const;
    // Writes to the file it points at, inside the writable folder only.
    bool Save() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    static std::pair<std::string, std::string> split(std::string_view name);
    const std::string* find(std::string_view name) const;

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace native

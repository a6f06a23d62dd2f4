#pragma once
// A settings file of dotted "Section.Key" values ("Hall.LastHallScene"),
// kept as an ini text:
//
//   [Hall]
//   LastHallScene=1
//
// One object serves one file at a time: it is pointed at a file (which loads
// it) or loaded from text, read and changed in memory, and written back whole
// by save(). Saves are atomic and, inside the app's writable folder,
// owner-only. Values never appear in log lines (some files hold order data).
#include <map>
#include <string>

namespace hall {

class IniConfig {
public:
    // Points at a file and loads it; a missing or unreadable file leaves the
    // object empty (with a log line).
    void setFile(const std::string& fullPath);
    const std::string& file() const { return path_; }
    // Replaces the content by the text (no file behind it).
    void loadFromText(const std::string& text);
    void clear() { values_.clear(); }

    bool has(const std::string& dottedKey) const;
    // The stored text, or the default when the key is missing.
    std::string getString(const std::string& dottedKey, const std::string& defaultValue = "") const;
    // The stored integer, or the default when the key is missing or its text
    // is not a whole number (a line says so).
    long long getInt(const std::string& dottedKey, long long defaultValue = 0) const;

    void setString(const std::string& dottedKey, const std::string& value);
    void setInt(const std::string& dottedKey, long long value);

    // Writes every value to the file; false (and a log line) when the object
    // points at no file or the write failed.
    bool save() const;

    // The file's text as save() writes it.
    std::string toText() const;

private:
    static bool splitKey(const std::string& dottedKey, std::string& section, std::string& name);
    static std::string escape(const std::string& value);
    static std::string unescape(const std::string& value);

    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> values_;
};

}  // namespace hall

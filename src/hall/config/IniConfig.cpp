/*
 * Holds settings as a map of sections, each a map of names to text. setFile reads a file and hands
 * its text to loadFromText, which fills the map; the getters and setters reach the map through
 * splitKey, and save writes toText back to the remembered path. escape and unescape mirror each
 * other, so a value with a line break still fits on one line of the file. Changes stay in memory
 * until save is called.
 */
#include "hall/config/IniConfig.h"

#include <charconv>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace hall {

namespace {

// Line feeds are not in the set because loadFromText has already split on them; the carriage
// return is, so CRLF files read the same as LF ones.
std::string trim(const std::string& s) {
    const char* ws = " \t\r";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Keeps the trailing slash: "a/b.ini" gives "a/". A bare file name gives an empty string, which
// save takes as no folder to create.
std::string parentFolder(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void IniConfig::setFile(const std::string& fullPath) {
    // Remembered before the existence check, so a later save can create a file that was not there,
    // and loadFromText can name the file in its log line.
    path_ = fullPath;
    values_.clear();
    auto& files = engine::FileUtils::instance();
    if (fullPath.empty() || !files.isFileExist(fullPath)) {
        engine::Log::line("IniConfig: no settings file at " + fullPath + ", defaults apply");
        return;
    }
    std::string text = files.getStringFromFile(fullPath);
    loadFromText(text);
}

void IniConfig::loadFromText(const std::string& text) {
    values_.clear();
    std::string section;
    std::size_t bad = 0;
    std::size_t pos = 0;
    // The bound is inclusive, so empty text takes one harmless pass. A last line without a line
    // feed sets pos to size + 1, which ends the loop.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() == ']' && line.size() > 2) {
                section = trim(line.substr(1, line.size() - 2));
            } else {
                // Entries under a broken header are then skipped and counted too, instead of
                // landing in the section before it.
                section.clear();
                ++bad;
            }
            continue;
        }
        auto eq = line.find('=');
        std::string name = eq == std::string::npos ? "" : trim(line.substr(0, eq));
        // A line without '=' has an empty name and stops here, so eq + 1 below is used only with a
        // real position.
        if (section.empty() || name.empty()) {
            ++bad;
            continue;
        }
        // Splits at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated name keeps the
        // last value. Trimming comes before unescaping, so an escaped carriage return at the end
        // survives.
        values_[section][name] = unescape(trim(line.substr(eq + 1)));
    }
    if (bad > 0)
        engine::Log::line("IniConfig: skipped " + std::to_string(bad) + " malformed line(s) in " +
                          (path_.empty() ? std::string("settings text") : path_));
}

bool IniConfig::splitKey(const std::string& dottedKey, std::string& section, std::string& name) {
    auto dot = dottedKey.find('.');
    // "Hall.a.b" gives "Hall" and "a.b"; "Hall", ".a" and "Hall." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == dottedKey.size()) return false;
    section = dottedKey.substr(0, dot);
    name = dottedKey.substr(dot + 1);
    return true;
}

bool IniConfig::has(const std::string& dottedKey) const {
    std::string section, name;
    if (!splitKey(dottedKey, section, name)) return false;
    auto s = values_.find(section);
    return s != values_.end() && s->second.count(name) != 0;
}

std::string IniConfig::getString(const std::string& dottedKey, const std::string& defaultValue) const {
    std::string section, name;
    if (!splitKey(dottedKey, section, name)) return defaultValue;
    auto s = values_.find(section);
    if (s == values_.end()) return defaultValue;
    auto v = s->second.find(name);
    return v == s->second.end() ? defaultValue : v->second;
}

long long IniConfig::getInt(const std::string& dottedKey, long long defaultValue) const {
    if (!has(dottedKey)) return defaultValue;
    std::string text = getString(dottedKey);
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" leaves ptr at the 'x' and an overflowing number sets ec; both end in the default.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        engine::Log::line("IniConfig: " + dottedKey + " is not a whole number, default used");
        return defaultValue;
    }
    return value;
}

void IniConfig::setString(const std::string& dottedKey, const std::string& value) {
    std::string section, name;
    if (!splitKey(dottedKey, section, name)) {
        engine::Log::line("IniConfig: refused key without section: " + dottedKey);
        return;
    }
    values_[section][name] = value;
}

void IniConfig::setInt(const std::string& dottedKey, long long value) { setString(dottedKey, std::to_string(value)); }

std::string IniConfig::escape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Doubled so that a backslash followed by an 'n' in the value does not come back as a line
        // break.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string IniConfig::unescape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            char n = value[++i];
            // Any other escaped character stands for itself, which also turns a doubled backslash
            // into one.
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return out;
}

std::string IniConfig::toText() const {
    std::string out;
    // Sections and names come out in map order; comment lines of a loaded file are not kept.
    for (const auto& [section, entries] : values_) {
        out += "[" + section + "]\n";
        for (const auto& [name, value] : entries) out += name + "=" + escape(value) + "\n";
    }
    return out;
}

bool IniConfig::save() const {
    if (path_.empty()) {
        engine::Log::line("IniConfig: save skipped, the settings file points at no folder");
        return false;
    }
    auto& files = engine::FileUtils::instance();
    std::string folder = parentFolder(path_);
    if (!folder.empty() && !files.isDirectoryExist(folder)) files.createDirectory(folder);
    if (!files.writeStringToFile(toText(), path_)) {
        engine::Log::line("IniConfig: could not save " + path_);
        return false;
    }
    return true;
}

}  // namespace hall

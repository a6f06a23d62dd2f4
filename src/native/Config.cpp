/*
 * Parses ini text into an ordered list of sections and keys, answers typed lookups on it, and
 * writes it back as text. Lookups go through find() and changes through SetString() or Remove(),
 * and these use split() so that a dotted name means the same everywhere. Values are held unescaped
 * in memory; escaping happens in ToText() and is undone in LoadFromText(). Changes reach the disk
 * only through Save(), which needs the path set by Open().
 */
#include "native/Config.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace native {

namespace {

// Returns a view into the caller's text, not a copy. The unsigned char casts are needed because
// isspace is undefined for negative char values, as UTF-8 bytes can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string escape(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (char c : v) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// A backslash before any character other than n or r yields that character, which covers the
// doubled backslash. A lone backslash at the end of the text is kept.
std::string unescape(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

}  // namespace

std::pair<std::string, std::string> Config::split(std::string_view name) {
    auto dot = name.find('.');
    if (dot == std::string_view::npos) return {"", std::string(name)};
    return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

// The old sections are dropped before the path is checked, so a failed Open() leaves an empty
// config that still remembers the rejected path.
bool Config::Open(const std::string& fullPath) {
    path_ = fullPath;
    sections_.clear();
    if (fullPath.empty() || fullPath.front() != '/') {
        engine::Log::line("Config: not an absolute file path: \"" + fullPath + "\"");
        return false;
    }
    LoadFromText(engine::FileUtils::instance().getStringFromFile(fullPath));
    return true;
}

void Config::LoadFromText(std::string_view text) {
    sections_.clear();
    std::string current;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        // On a last line without a newline, nl is npos and substr takes all that is left.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto t = trim(line);
        if (t.empty() || t.front() == ';' || t.front() == '#') continue;
        if (t.front() == '[') {
            // A lone "[" fails this test too, so the substr below has at least two characters and
            // size() - 2 cannot wrap.
            if (t.back() != ']') {
                engine::Log::line("Config: bad section line " + std::to_string(lineNo) + " skipped");
                continue;
            }
            current = std::string(trim(t.substr(1, t.size() - 2)));
            continue;
        }
        auto eq = t.find('=');
        if (eq == std::string_view::npos || trim(t.substr(0, eq)).empty()) {
            engine::Log::line("Config: bad line " + std::to_string(lineNo) + " skipped");
            continue;
        }
        // The full name is split again at its first dot by SetString(), so a key c under "[a.b]"
        // is stored as key "b.c" of section "a", and GetString("a.b.c") finds it. A repeated key
        // overwrites the earlier value.
        std::string name = current.empty() ? std::string(trim(t.substr(0, eq)))
                                            : current + "." + std::string(trim(t.substr(0, eq)));
        // The value keeps inner blanks; only the blanks next to '=' go.
        SetString(name, unescape(trim(t.substr(eq + 1))));
    }
}

// The pointer refers into sections_ and is good only until the next change.
const std::string* Config::find(std::string_view name) const {
    auto [sec, key] = split(name);
    for (const auto& s : sections_) {
        if (s.name != sec) continue;
        for (const auto& kv : s.keys)
            if (kv.first == key) return &kv.second;
    }
    return nullptr;
}

bool Config::HasKey(std::string_view name) const { return find(name) != nullptr; }

std::string Config::GetString(std::string_view name, const std::string& def) const {
    const auto* v = find(name);
    return v ? *v : def;
}

std::int64_t Config::GetInteger(std::string_view name, std::int64_t def) const {
    const auto* v = find(name);
    if (!v || v->empty()) return def;
    std::int64_t out = 0;
    // The whole text must be consumed, so "12x", "+5" and an overflowing number all give the
    // default.
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || p != v->data() + v->size()) return def;
    return out;
}

bool Config::GetBool(std::string_view name, bool def) const {
    const auto* v = find(name);
    if (!v) return def;
    if (*v == "true") return true;
    if (*v == "false") return false;
    // Any other text is read as a number: "2" is true, "0" is false, and "yes" falls back to def.
    return GetInteger(name, def ? 1 : 0) != 0;
}

void Config::SetString(std::string_view name, std::string_view value) {
    auto [sec, key] = split(name);
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == sec; });
    if (it == sections_.end()) {
        sections_.push_back(Section{sec, {}});
        it = std::prev(sections_.end());
    }
    // An existing key is updated in place, which keeps its position in the saved file; new keys go
    // to the end of their section.
    for (auto& kv : it->keys) {
        if (kv.first == key) {
            kv.second = std::string(value);
            return;
        }
    }
    it->keys.emplace_back(key, std::string(value));
}

void Config::SetInteger(std::string_view name, std::int64_t value) { SetString(name, std::to_string(value)); }

void Config::Remove(std::string_view name) {
    auto [sec, key] = split(name);
    for (auto& s : sections_)
        if (s.name == sec) std::erase_if(s.keys, [&](const auto& kv) { return kv.first == key; });
}

std::string Config::ToText() const {
    std::string out;
    // Keys of no section come first, before any header claims them.
    for (const auto& s : sections_)
        if (s.name.empty())
            for (const auto& [k, v] : s.keys) out += k + "=" + escape(v) + "\n";
    for (const auto& s : sections_) {
        // A section whose last key was removed gets no header, so it disappears from the file.
        if (s.keys.empty() || s.name.empty()) continue;
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.keys) out += k + "=" + escape(v) + "\n";
    }
    return out;
}

bool Config::Save() const {
    auto& files = engine::FileUtils::instance();
    if (path_.empty() || path_.front() != '/' || !files.isInsideWritablePath(path_)) {
        engine::Log::line("Config: refusing to save outside the writable folder: \"" + path_ + "\"");
        return false;
    }
    // The path was checked to start with '/', so rfind always finds one. The folder is created
    // before the write into it.
    auto slash = path_.rfind('/');
    files.createDirectory(path_.substr(0, slash + 1));
    return files.writeStringToFile(ToText(), path_);
}

}  // namespace native

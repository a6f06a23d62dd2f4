/*
 * Keeps settings as text in a map backed by one JSON file. The first getInstance() builds the
 * store, whose constructor loads the file; getters look up the text and convert it, and setters
 * turn their value into text and pass it to set(), which stores it and writes the file through
 * flush(). The single instance sits in a replaceable slot so that reset() can drop it.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>

namespace engine {

namespace {

std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

// The numeric prefix of a text, the way C's conversion functions read it:
// leading blanks skipped, an optional sign, then as many characters as form
// a number. Returns the rest after the blanks and the '+' sign.
std::string_view numericStart(const std::string& text) {
    std::string_view s(text);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

// Integer conversion: "12abc" reads 12, "abc" reads 0, out-of-range texts
// are clamped to the int range.
int textToInt(const std::string& text) {
    std::string_view s = numericStart(text);
    long long value = 0;
    // Parsing stops at the first character that does not fit, so "3.7" reads 3.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // The text does not fit even a long long and value was left untouched, so the sign decides
        // which limit applies.
        return (!s.empty() && s.front() == '-') ? INT_MIN : INT_MAX;
    }
    if (ec != std::errc()) return 0;
    // "3000000000" fits a long long but not an int, and ends up here.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Text without a leading number, or with one beyond the range of double, reads as 0; "1.5x" reads
// 1.5.
double textToDouble(const std::string& text) {
    std::string_view s = numericStart(text);
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    if (ec != std::errc()) return 0.0;
    return value;
}

// The type is kept because to_chars writes the shortest text that identifies a value of that type:
// 0.1f gives "0.1", while the same value widened to double would give a longer text.
template <typename Number>
std::string numberToText(Number value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

}  // namespace

UserDefault::UserDefault() : path_(FileUtils::instance().getWritablePath() + kFileName) { load(); }

UserDefault* UserDefault::getInstance() {
    auto& store = slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!store) store.reset(new UserDefault());
    return store.get();
}

// This destroys the store, so pointers from earlier getInstance() calls must not be used
// afterwards.
void UserDefault::reset() { slot().reset(); }

std::string UserDefault::filePath() const { return path_; }

void UserDefault::load() {
    auto& files = FileUtils::instance();
    if (!files.isFileExist(path_)) return;
    std::string text = files.getStringFromFile(path_);
    // With exceptions turned off, bad input comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        // Keep the unreadable file aside so the next write does not destroy it.
        std::string aside = path_ + ".bad";
        files.renameFile(path_, aside);
        Log::line("UserDefault: " + path_ + " is not a settings file; kept as " + aside +
                  ", starting empty");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Strings are taken bare, since dump() would add quotes; other values become their JSON
        // text, so 3 and "3" both load as the text 3.
        if (it.value().is_string())
            values_[it.key()] = it.value().get<std::string>();
        else
            values_[it.key()] = it.value().dump();
    }
}

// Null means the key is missing, which is how getters tell that from an empty text. The pointer
// lasts until the entry is erased.
const std::string* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* v = find(key);
    // A stored text other than exactly "true", such as "1", reads as false and not as the default.
    return v ? *v == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* v = find(key);
    // The default is for a missing key; stored text without a number gives 0.
    return v ? textToInt(*v) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const std::string* v = find(key);
    return v ? static_cast<float>(textToDouble(*v)) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const std::string* v = find(key);
    return v ? textToDouble(*v) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, numberToText(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, numberToText(value)); }

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, numberToText(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    // Deleting a missing key writes nothing.
    if (values_.erase(key)) flush();
}

void UserDefault::set(const std::string& key, std::string text) {
    values_[key] = std::move(text);
    flush();
}

bool UserDefault::flush() {
    // Starting from an object makes an empty store write {} and not null, which load() would
    // reject.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // Texts from outside may hold bytes that are not UTF-8; replace them
    // rather than fail the whole write.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    return FileUtils::instance().writeStringToFile(text, path_);
}

}  // namespace engine

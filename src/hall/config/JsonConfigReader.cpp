/*
 * Turns packaged JSON files into values that callers can search without checking kinds first: read
 * supplies the whole document, listMember and recordMember pick parts out of it, and sortBy orders
 * a list in place. No state is kept between calls.
 */
#include "hall/config/JsonConfigReader.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace hall {

// The top level may be any JSON kind, not just a record, which is why the member functions test
// is_object themselves.
nlohmann::json JsonConfigReader::read(const std::string& relativePath) {
    auto& files = engine::FileUtils::instance();
    std::string fullPath = files.fullPathForFilename(relativePath);
    std::string text = fullPath.empty() ? std::string() : files.getStringFromFile(fullPath);
    if (text.empty()) {
        engine::Log::line((fullPath.empty() ? relativePath : fullPath) + "open field");
        return nlohmann::json::object();
    }
    // The false argument turns exceptions off, so bad syntax comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        engine::Log::line("JsonConfigReader: " + relativePath + " is not valid JSON, ignored");
        return nlohmann::json::object();
    }
    return value;
}

nlohmann::json JsonConfigReader::listMember(const nlohmann::json& record, const char* key) {
    if (record.is_object()) {
        auto it = record.find(key);
        if (it != record.end()) {
            if (it->is_array()) return *it;
            engine::Log::line(std::string("JsonConfigReader: member ") + key + " is not a list, ignored");
        }
    }
    return nlohmann::json::array();
}

// Unlike listMember, a member of the wrong kind is passed over without a log line.
nlohmann::json JsonConfigReader::recordMember(const nlohmann::json& record, const char* key) {
    if (record.is_object()) {
        auto it = record.find(key);
        if (it != record.end() && it->is_object()) return *it;
    }
    return nlohmann::json::object();
}

void JsonConfigReader::sortBy(nlohmann::json& list, const char* key) {
    if (!list.is_array()) return;
    auto number = [key](const nlohmann::json& entry) -> const nlohmann::json* {
        if (!entry.is_object()) return nullptr;
        auto it = entry.find(key);
        return it != entry.end() && it->is_number() ? &*it : nullptr;
    };
    std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        const nlohmann::json* ka = number(a);
        const nlohmann::json* kb = number(b);
        // Two entries without a number compare as equal, which keeps the ordering valid for
        // stable_sort.
        if (!ka || !kb) return ka != nullptr && kb == nullptr;
        return ka->get<double>() < kb->get<double>();
    });
}

}  // namespace hall

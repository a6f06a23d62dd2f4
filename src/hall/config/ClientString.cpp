#include "hall/config/ClientString.h"

#include "engine/Log.h"

namespace hall {

const std::map<std::string, std::string, std::less<>>& ClientString::all() {
    static const std::map<std::string, std::string, std::less<>> table = {
#define HALL_CLIENT_STRING_ENTRY(key, text) {#key, text},
        HALL_CLIENT_STRINGS(HALL_CLIENT_STRING_ENTRY)
#undef HALL_CLIENT_STRING_ENTRY
    };
    return table;
}

const std::string& ClientString::get(std::string_view key) {
    static const std::string empty;
    const auto& table = all();
    auto it = table.find(key);
    if (it == table.end()) {
        engine::Log::line("ClientString: no text for key " + std::string(key));
        return empty;
    }
    return it->second;
}

bool ClientString::has(std::string_view key) { return all().find(key) != all().end(); }

void ClientString::fillOne(std::string& text, std::string_view name, std::string_view value) {
    if (name.empty()) return;
    const std::string placeholder = "$" + std::string(name) + "$";
    std::size_t pos = 0;
    while ((pos = text.find(placeholder, pos)) != std::string::npos) {
        text.replace(pos, placeholder.size(), value);
        pos += value.size();  // never rescans the inserted value
    }
}

std::string ClientString::fill(std::string_view text,
                               std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string out(text);
    for (const auto& [name, value] : values) fillOne(out, name, value);
    return out;
}

}  // namespace hall

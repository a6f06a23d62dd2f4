#include "engine/Log.h"

#include <cstdio>

namespace engine {

std::mutex& Log::mutex() {
    static std::mutex m;
    return m;
}

std::deque<std::string>& Log::buffer() {
    static std::deque<std::string> lines;
    return lines;
}

bool& Log::echo() {
    static bool on = true;
    return on;
}

void Log::line(std::string_view text) {
    std::lock_guard lock(mutex());
    if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    auto& lines = buffer();
    lines.emplace_back(text);
    while (lines.size() > kKeep) lines.pop_front();
}

std::vector<std::string> Log::recent() {
    std::lock_guard lock(mutex());
    return {buffer().begin(), buffer().end()};
}

bool Log::contains(std::string_view fragment) {
    std::lock_guard lock(mutex());
    for (const auto& l : buffer())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    std::lock_guard lock(mutex());
    buffer().clear();
}

void Log::setEcho(bool on) {
    std::lock_guard lock(mutex());
    echo() = on;
}

}  // namespace engine

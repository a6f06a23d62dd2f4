#pragma once
// Plain console lines. Every layer logs through here so tests can read back
// what was printed (bad input must leave a clear line, never a crash).
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    // Prints one line to the console (standard error) and keeps it in the
    // recent-lines buffer. Thread-safe.
    static void line(std::string_view text);

    // The most recent lines, oldest first (at most kKeep of them).
    static std::vector<std::string> recent();
    // True when some recent line contains the fragment.
    static bool contains(std::string_view fragment);
    static void clear();

    // Console echo on or off (tests that expect errors may silence it).
    static void setEcho(bool on);

    static constexpr std::size_t kKeep = 512;

private:
    static std::mutex& mutex();
    static std::deque<std::string>& buffer();
    static bool& echo();
};

}  // namespace engine

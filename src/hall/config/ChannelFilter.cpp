#include "hall/config/ChannelFilter.h"

#include <cctype>

#include "engine/Log.h"

namespace hall {

namespace {

// A small matcher for search patterns. Depth is bounded by the pattern's
// length (each step consumes pattern text), so hostile patterns cannot recurse
// without end; the quantifiers only loop over the subject.
class PatternMatcher {
public:
    PatternMatcher(std::string_view pattern, std::string_view subject) : p_(pattern), s_(subject) {}

    bool find() {
        std::size_t start = 0;
        bool anchored = !p_.empty() && p_[0] == '^';
        std::size_t pi = anchored ? 1 : 0;
        do {
            if (match(start, pi)) return !malformed_;
            if (malformed_) return false;
        } while (!anchored && start++ < s_.size());
        return false;
    }
    bool malformed() const { return malformed_; }

private:
    static bool classMatches(char cls, unsigned char c) {
        bool r;
        switch (std::tolower(static_cast<unsigned char>(cls))) {
            case 'a': r = std::isalpha(c); break;
            case 'd': r = std::isdigit(c); break;
            case 'l': r = std::islower(c); break;
            case 'u': r = std::isupper(c); break;
            case 'w': r = std::isalnum(c); break;
            case 's': r = std::isspace(c); break;
            case 'p': r = std::ispunct(c); break;
            case 'c': r = std::iscntrl(c); break;
            case 'x': r = std::isxdigit(c); break;
            default: return static_cast<unsigned char>(cls) == c;
        }
        return std::isupper(static_cast<unsigned char>(cls)) ? !r : r;
    }

    // End of the single-character item starting at pi.
    std::size_t itemEnd(std::size_t pi) {
        if (p_[pi] == '%') {
            if (pi + 1 >= p_.size()) {
                malformed_ = true;
                return p_.size();
            }
            return pi + 2;
        }
        if (p_[pi] == '[') {
            std::size_t i = pi + 1;
            if (i < p_.size() && p_[i] == '^') ++i;
            do {
                if (i >= p_.size()) {
                    malformed_ = true;
                    return p_.size();
                }
                if (p_[i] == '%') ++i;
                ++i;
            } while (i >= p_.size() || p_[i] != ']');
            return i + 1;
        }
        return pi + 1;
    }

    bool setMatches(std::size_t pi, std::size_t end, unsigned char c) const {
        std::size_t i = pi + 1;
        bool negate = false;
        if (p_[i] == '^') {
            negate = true;
            ++i;
        }
        for (; i < end - 1; ++i) {
            if (p_[i] == '%' && i + 1 < end - 1) {
                ++i;
                if (classMatches(p_[i], c)) return !negate;
            } else if (i + 2 < end - 1 && p_[i + 1] == '-') {
                if (static_cast<unsigned char>(p_[i]) <= c && c <= static_cast<unsigned char>(p_[i + 2])) return !negate;
                i += 2;
            } else if (static_cast<unsigned char>(p_[i]) == c) {
                return !negate;
            }
        }
        return negate;
    }

    bool single(std::size_t si, std::size_t pi, std::size_t end) const {
        if (si >= s_.size()) return false;
        unsigned char c = static_cast<unsigned char>(s_[si]);
        switch (p_[pi]) {
            case '.': return true;
            case '%': return classMatches(p_[pi + 1], c);
            case '[': return setMatches(pi, end, c);
            default: return static_cast<unsigned char>(p_[pi]) == c;
        }
    }

    bool match(std::size_t si, std::size_t pi) {
        while (true) {
            if (malformed_) return false;
            if (pi >= p_.size()) return true;
            if (p_[pi] == '$' && pi + 1 == p_.size()) return si == s_.size();
            std::size_t end = itemEnd(pi);
            if (malformed_) return false;
            char q = end < p_.size() ? p_[end] : '\0';
            if (q == '?') {
                if (single(si, pi, end) && match(si + 1, end + 1)) return true;
                pi = end + 1;
                continue;
            }
            if (q == '+' || q == '*') {
                std::size_t n = 0;
                while (single(si + n, pi, end)) ++n;
                std::size_t min = q == '+' ? 1 : 0;
                for (std::size_t k = n + 1; k-- > min;)
                    if (match(si + k, end + 1)) return true;
                return false;
            }
            if (q == '-') {
                for (std::size_t k = 0;; ++k) {
                    if (match(si + k, end + 1)) return true;
                    if (!single(si + k, pi, end)) return false;
                }
            }
            if (!single(si, pi, end)) return false;
            ++si;
            pi = end;
        }
    }

    std::string_view p_;
    std::string_view s_;
    bool malformed_ = false;
};

}  // namespace

bool ChannelFilter::matches(std::string_view pattern, std::string_view channel) {
    PatternMatcher m(pattern, channel);
    bool found = m.find();
    if (m.malformed()) {
        engine::Log::line("ChannelFilter: malformed channel pattern \"" + std::string(pattern) + "\" matches nothing");
        return false;
    }
    return found;
}

bool ChannelFilter::keeps(const nlohmann::json& entry, std::string_view channel, bool absentKeeps) {
    if (!entry.is_object()) return false;
    auto it = entry.find("channels");
    if (it == entry.end()) return absentKeeps;
    if (it->is_string()) {
        // "all", or a single pattern written without a list.
        const auto& text = it->get_ref<const std::string&>();
        return text == "all" || matches(text, channel);
    }
    if (!it->is_array()) return absentKeeps;
    for (const auto& element : *it)
        if (element.is_string() && matches(element.get_ref<const std::string&>(), channel)) return true;
    return false;
}

nlohmann::json ChannelFilter::lenient(const nlohmann::json& list, std::string_view channel) {
    nlohmann::json out = nlohmann::json::array();
    if (!list.is_array()) return out;
    for (const auto& entry : list)
        if (keeps(entry, channel, true)) out.push_back(entry);
    return out;
}

nlohmann::json ChannelFilter::strict(const nlohmann::json& list, std::string_view channel) {
    nlohmann::json out = nlohmann::json::array();
    if (!list.is_array()) return out;
    for (const auto& entry : list)
        if (keeps(entry, channel, false)) out.push_back(entry);
    return out;
}

}  // namespace hall

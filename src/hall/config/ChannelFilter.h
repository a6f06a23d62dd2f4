#pragma once
// Keeps the entries of a packaged offer list that are meant for the app's
// distribution channel. An entry names its channels in `channels` (a list,
// or the text "all"); each element is a search pattern looked for anywhere
// within the channel name, so "abc" matches the channels "abc" and "abc_2"
// while "abc_2" does not match "abc".
//
// Two rules: the lenient one (currency packs) keeps entries that name no
// channels; the strict one (activities, ads) drops them. An empty list drops
// the entry under both. Survivors keep their order.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hall {

class ChannelFilter {
public:
    // True when the pattern occurs anywhere within the channel. Patterns are
    // search patterns: '.' any character, '%a' '%d' '%l' '%u' '%w' '%s' '%p'
    // classes (upper case negates), '%x' an escaped character, '[set]' and
    // '[^set]' with ranges, the quantifiers '*' '+' '-' '?', and '^' / '$'
    // anchors. A malformed pattern matches nothing (with a log line).
    static bool matches(std::string_view pattern, std::string_view channel);

    // True when an element of the entry's `channels` matches, or the field is
    // the text "all". `absentKeeps` decides entries without the field (or
    // with a field of another kind).
    static bool keeps(const nlohmann::json& entry, std::string_view channel, bool absentKeeps);

    // The entries of the list that the lenient / strict rule keeps.
    static nlohmann::json lenient(const nlohmann::json& list, std::string_view channel);
    static nlohmann::json strict(const nlohmann::json& list, std::string_view channel);
};

}  // namespace hall

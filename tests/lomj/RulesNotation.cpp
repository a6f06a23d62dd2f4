/*
 * Translates between the tile text of the rules tests and lists of tile codes, whose high digit in
 * hex is the suit and whose low digit is the number. Parsing holds digits back until a suit letter
 * gives them a colour, and writing holds the letter back until the run of equal suits ends.
 * Malformed text throws, while odd codes are still written out so that failure messages can show
 * them.
 */
#include "RulesNotation.h"

namespace rulestest {

namespace {

int colourOf(char suit) {
    switch (suit) {
        case 'm': return 0x10;
        case 'p': return 0x20;
        case 's': return 0x30;
        case 'z': return 0x40;
        default: return -1;
    }
}

char suitOf(std::uint8_t code) {
    switch (lomj::Card::color(code)) {
        case 0x10: return 'm';
        case 0x20: return 'p';
        case 0x30: return 's';
        case 0x40: return 'z';
        default: return '?';
    }
}

}  // namespace

lomj::CardList tiles(std::string_view text) {
    lomj::CardList out;
    // Digits still waiting for their suit: in "123m" all three are held until m turns them into
    // 0x11, 0x12, 0x13.
    std::string digits;
    for (char ch : text) {
        if (ch == ' ') continue;
        if (ch == 'X') {
            if (!digits.empty()) throw std::invalid_argument("digits before X in " + std::string(text));
            out.push_back(0x5F);
        } else if (ch >= '0' && ch <= '9') {
            digits.push_back(ch);
        } else {
            const int colour = colourOf(ch);
            if (colour < 0 || digits.empty()) throw std::invalid_argument("bad tile text " + std::string(text));
            for (char d : digits) out.push_back(static_cast<std::uint8_t>(colour + (d - '0')));
            digits.clear();
        }
    }
    if (!digits.empty()) throw std::invalid_argument("digits without suit in " + std::string(text));
    return out;
}

std::string text(const lomj::CardList& list) {
    std::string out;
    // Suit letter still owed to the digits already written, 0 if none; 0x11 0x12 0x24 gives
    // "12m4p".
    char open = 0;
    for (std::uint8_t c : list) {
        const char suit = suitOf(c);
        if (c == 0x5F || suit == '?') {
            if (open) out.push_back(open);
            open = 0;
            out += c == 0x5F ? "X" : "<" + std::to_string(c) + ">";
            continue;
        }
        if (open && open != suit) out.push_back(open);
        open = suit;
        out.push_back(static_cast<char>('0' + lomj::Card::value(c)));
    }
    if (open) out.push_back(open);
    return out;
}

std::string text(const lomj::CardList& discards, const std::vector<lomj::CardList>& waits) {
    std::string out;
    for (std::size_t i = 0; i < discards.size(); ++i) {
        // A discard without a matching wait list prints "?", so lists of unequal length can still
        // be shown.
        if (!out.empty()) out.push_back(' ');
        out += "(" + text({discards[i]}) + ": " + (i < waits.size() ? text(waits[i]) : "?") + ")";
    }
    return out;
}

}  // namespace rulestest

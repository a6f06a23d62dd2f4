#pragma once
// The mobile numbers a player logged in with, and their login tokens, kept in
// the settings store as numbered slots 1 .. "mobile-count". The count only
// grows: deleting a number empties its slot, and a new number fills the first
// empty slot before a new one is added. "last-mobile-login" names the slot of
// the number last used. The login dialog writes them; the login scene reads
// them for its automatic login. Tokens are secrets and never logged.
#include <string>
#include <vector>

namespace hall {

class LoginMobileSlots {
public:
    struct Slot {
        int index = 0;
        std::string number;
        std::string token;
    };

    static int count();
    static std::string number(int slot);
    static std::string token(int slot);
    // Slots 1 .. count holding a number, in slot order.
    static std::vector<Slot> saved();
    // The first slot holding the number, or 0.
    static int find(const std::string& number);

    // Writes the number and token into the first empty slot, or into a new
    // slot count + 1; answers the slot. A number already saved elsewhere is
    // not looked for, so it can stand in two slots.
    static int save(const std::string& number, const std::string& token);
    // Empties the number and token of one slot; the count stays.
    static void clear(int slot);
    // Empties the first slot holding the number; false when none does.
    static bool remove(const std::string& number);

    // The slot last used (default 1).
    static int lastSlot();
    // Marks the first slot holding the number as the last used; nothing is
    // written when no slot holds it.
    static bool markLast(const std::string& number);
};

}  // namespace hall

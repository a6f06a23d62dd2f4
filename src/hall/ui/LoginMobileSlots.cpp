#include "hall/ui/LoginMobileSlots.h"

#include "engine/UserDefault.h"
#include "hall/config/UserDefaultKeys.h"

namespace hall {

namespace {

engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
std::string numberKey(int slot) { return std::string(UserDefaultKeys::MOBILE_PREFIX) + std::to_string(slot); }
std::string tokenKey(int slot) { return std::string(UserDefaultKeys::MOBILE_TOKEN_PREFIX) + std::to_string(slot); }

}  // namespace

int LoginMobileSlots::count() {
    int n = store().getIntegerForKey(UserDefaultKeys::MOBILE_COUNT, 0);
    return n > 0 ? n : 0;
}

std::string LoginMobileSlots::number(int slot) { return store().getStringForKey(numberKey(slot), ""); }

std::string LoginMobileSlots::token(int slot) { return store().getStringForKey(tokenKey(slot), ""); }

std::vector<LoginMobileSlots::Slot> LoginMobileSlots::saved() {
    std::vector<Slot> out;
    for (int i = 1, n = count(); i <= n; ++i) {
        std::string num = number(i);
        if (!num.empty()) out.push_back({i, num, token(i)});
    }
    return out;
}

int LoginMobileSlots::find(const std::string& num) {
    if (num.empty()) return 0;
    for (int i = 1, n = count(); i <= n; ++i)
        if (number(i) == num) return i;
    return 0;
}

int LoginMobileSlots::save(const std::string& num, const std::string& tok) {
    const int n = count();
    int slot = 0;
    for (int i = 1; i <= n && slot == 0; ++i)
        if (number(i).empty()) slot = i;
    if (slot == 0) {
        slot = n + 1;
        store().setIntegerForKey(UserDefaultKeys::MOBILE_COUNT, slot);
    }
    store().setStringForKey(numberKey(slot), num);
    store().setStringForKey(tokenKey(slot), tok);
    store().flush();
    return slot;
}

void LoginMobileSlots::clear(int slot) {
    if (slot < 1 || slot > count()) return;
    store().setStringForKey(numberKey(slot), "");
    store().setStringForKey(tokenKey(slot), "");
    store().flush();
}

bool LoginMobileSlots::remove(const std::string& num) {
    int slot = find(num);
    if (slot == 0) return false;
    clear(slot);
    return true;
}

int LoginMobileSlots::lastSlot() { return store().getIntegerForKey(UserDefaultKeys::LAST_MOBILE_LOGIN, 1); }

bool LoginMobileSlots::markLast(const std::string& num) {
    int slot = find(num);
    if (slot == 0) return false;
    store().setStringForKey(UserDefaultKeys::LAST_MOBILE_LOGIN, std::to_string(slot));
    store().flush();
    return true;
}

}  // namespace hall

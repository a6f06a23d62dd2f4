#pragma once
// An item the lobby knows (its shop entry): read as plain fields.
// price is in wealth (0 = not sold for wealth), tqPrice in the paid coin;
// mallid 0 marks a plain item bought with SendBuyItemPacket.
#include <cstdint>
#include <string>

namespace native {

struct ItemPrototype {
    int itemId = 0;
    std::string name;
    std::string intro;
    std::int64_t price = 0;
    std::int64_t tqPrice = 0;
    int imageId = 0;
    int mallid = 0;
    bool onsale = false;
    bool hotFlag = false;
    bool newFlag = false;
    bool canUse = false;
};

}  // namespace native

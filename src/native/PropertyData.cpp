#include "native/PropertyData.h"

namespace native {

std::optional<std::uint32_t> PropertyData::GetPropertyUint32(std::uint32_t attr) const {
    auto it = values_.find(attr);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace native

#pragma once
// Attributes of a profile change sent with PlazaSession::SendModifyProfile
// (face id, gender): attribute id to unsigned 32-bit value.
#include <cstdint>
#include <map>
#include <optional>

namespace native {

class PropertyData {
public:
    void SetPropertyUint32(std::uint32_t attr, std::uint32_t value) { values_[attr] = value; }
    std::optional<std::uint32_t> GetPropertyUint32(std::uint32_t attr) const;
    const std::map<std::uint32_t, std::uint32_t>& values() const { return values_; }
    bool empty() const { return values_.empty(); }

private:
    std::map<std::uint32_t, std::uint32_t> values_;
};

}  // namespace native

#pragma once
// A game packet received from the game server: its sub-opcode and the body
// that a ByteArchive reads field by field. The table service also builds
// these to answer the client, so the body can be written as well.
#include <cstdint>
#include <vector>

namespace native {

class ServerPacket {
public:
    ServerPacket() = default;
    explicit ServerPacket(std::uint16_t subOpcode, std::vector<std::uint8_t> body = {})
        : subOpcode_(subOpcode), body_(std::move(body)) {}

    std::uint16_t GetSubOpcode() const { return subOpcode_; }

    const std::vector<std::uint8_t>& body() const { return body_; }
    std::vector<std::uint8_t>& body() { return body_; }

private:
    std::uint16_t subOpcode_ = 0;
    std::vector<std::uint8_t> body_;
};

}  // namespace native

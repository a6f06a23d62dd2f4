#pragma once
// An outgoing game request. The game builds it as ClientPacket(0, 0, sub):
// the two leading header values are the frame's own (frame opcode and flags,
// always 0 from the game); the frame completes them when it sends. The body
// is written field by field through a ByteArchive.
#include <cstdint>
#include <vector>

namespace native {

class ClientPacket {
public:
    ClientPacket(std::uint16_t frameOpcode, std::uint16_t flags, std::uint16_t subOpcode)
        : frameOpcode_(frameOpcode), flags_(flags), subOpcode_(subOpcode) {}

    std::uint16_t GetFrameOpcode() const { return frameOpcode_; }
    std::uint16_t GetFlags() const { return flags_; }
    std::uint16_t GetSubOpcode() const { return subOpcode_; }

    const std::vector<std::uint8_t>& body() const { return body_; }
    std::vector<std::uint8_t>& body() { return body_; }

private:
    std::uint16_t frameOpcode_;
    std::uint16_t flags_;
    std::uint16_t subOpcode_;
    std::vector<std::uint8_t> body_;
};

}  // namespace native

#pragma once
// Reads and writes the fields of a game packet's body, strictly in order.
//
// Wire form (ours, shared by the client and the local table service):
//   - integers are little-endian: u8 one byte, u16 two, u32 and s32 four
//     (s32 in two's complement);
//   - a boolean is one byte: 1 for true, 0 for false; on reading, any
//     non-zero byte is true;
//   - no game packet carries text, so the encoding argument only records
//     what the packet would use (GB2312).
//
// Reading past the end of the body returns 0 (false) and marks the archive
// failed; the flag stays set, so a decoder reads every field and checks
// IsOk() once. Writing through an archive opened on a const packet also
// marks it failed and writes nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace native {

class ClientPacket;
class ServerPacket;

class ByteArchive {
public:
    enum Encoding { ENCODE_GB2312 = 0, ENCODE_UTF8 = 1 };

    // Read and write on a packet the caller may change.
    ByteArchive(ClientPacket& packet, Encoding encoding);
    ByteArchive(ServerPacket& packet, Encoding encoding);
    // Read only.
    ByteArchive(const ClientPacket& packet, Encoding encoding);
    ByteArchive(const ServerPacket& packet, Encoding encoding);

    std::uint8_t ReadUInt8();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32();
    bool ReadBoolean();

    void WriteUInt8(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt32(std::int32_t value);
    void WriteBoolean(bool value);

    // False once a read ran past the end or a write had nowhere to go.
    bool IsOk() const { return ok_; }
    // Bytes not yet read.
    std::size_t Remaining() const;
    Encoding GetEncoding() const { return encoding_; }

private:
    std::uint64_t readLittle(std::size_t width);
    void writeLittle(std::uint64_t value, std::size_t width);

    const std::vector<std::uint8_t>* in_;
    std::vector<std::uint8_t>* out_;
    Encoding encoding_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace native

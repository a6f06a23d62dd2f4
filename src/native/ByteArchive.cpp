/*
 * Moves integers between typed values and a packet's byte vector. Every read goes through
 * readLittle(), which advances a cursor, and every write through writeLittle(), which appends at
 * the end whatever the cursor's position. The archive holds pointers into the packet, so the
 * packet must outlive it.
 */
#include "native/ByteArchive.h"

#include "native/ClientPacket.h"
#include "native/ServerPacket.h"

namespace native {

ByteArchive::ByteArchive(ClientPacket& packet, Encoding encoding)
    : in_(&packet.body()), out_(&packet.body()), encoding_(encoding) {}

ByteArchive::ByteArchive(ServerPacket& packet, Encoding encoding)
    : in_(&packet.body()), out_(&packet.body()), encoding_(encoding) {}

ByteArchive::ByteArchive(const ClientPacket& packet, Encoding encoding)
    : in_(&packet.body()), out_(nullptr), encoding_(encoding) {}

ByteArchive::ByteArchive(const ServerPacket& packet, Encoding encoding)
    : in_(&packet.body()), out_(nullptr), encoding_(encoding) {}

std::size_t ByteArchive::Remaining() const {
    return pos_ < in_->size() ? in_->size() - pos_ : 0;
}

// A short read consumes the rest of the body, so with 3 bytes left ReadUInt32 returns 0 and
// Remaining() drops to 0. Later reads fail too, even if they would have fitted.
std::uint64_t ByteArchive::readLittle(std::size_t width) {
    if (!ok_ || Remaining() < width) {
        ok_ = false;
        pos_ = in_->size();
        return 0;
    }
    std::uint64_t value = 0;
    // The lowest byte comes first: bytes 34 12 read as a u16 give 0x1234.
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>((*in_)[pos_ + i]) << (8 * i);
    pos_ += width;
    return value;
}

void ByteArchive::writeLittle(std::uint64_t value, std::size_t width) {
    if (out_ == nullptr) {
        ok_ = false;
        return;
    }
    for (std::size_t i = 0; i < width; ++i)
        out_->push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint8_t ByteArchive::ReadUInt8() { return static_cast<std::uint8_t>(readLittle(1)); }
std::uint16_t ByteArchive::ReadUInt16() { return static_cast<std::uint16_t>(readLittle(2)); }
std::uint32_t ByteArchive::ReadUInt32() { return static_cast<std::uint32_t>(readLittle(4)); }
std::int32_t ByteArchive::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
bool ByteArchive::ReadBoolean() { return readLittle(1) != 0; }

void ByteArchive::WriteUInt8(std::uint8_t value) { writeLittle(value, 1); }
void ByteArchive::WriteUInt16(std::uint16_t value) { writeLittle(value, 2); }
void ByteArchive::WriteUInt32(std::uint32_t value) { writeLittle(value, 4); }
// The cast to 32 bits first avoids sign extension; -1 is written as four FF bytes.
void ByteArchive::WriteInt32(std::int32_t value) { writeLittle(static_cast<std::uint32_t>(value), 4); }
void ByteArchive::WriteBoolean(bool value) { writeLittle(value ? 1 : 0, 1); }

}  // namespace native

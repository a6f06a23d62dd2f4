/*
 * Pins down the byte layout that ByteArchive writes into packet bodies and how it behaves when a
 * read or write can't be done. An archive over a non-const packet writes to its body, and one over
 * a const packet reads from it. Errors are not thrown: they show in IsOk(), so callers can do a
 * run of reads and check once at the end.
 */
#include "native/ByteArchive.h"
#include "native/ClientPacket.h"
#include "native/ServerPacket.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using native::ByteArchive;
using Bytes = std::vector<std::uint8_t>;

TEST(ByteArchive, WritesLittleEndianIntegersAndOneByteBooleans) {
    native::ClientPacket packet(0, 0, 7);
    ByteArchive out(packet, ByteArchive::ENCODE_GB2312);
    out.WriteUInt8(0xAB);
    out.WriteUInt16(0x1234);
    out.WriteUInt32(0xDEADBEEF);
    out.WriteInt32(-2);
    out.WriteBoolean(true);
    out.WriteBoolean(false);
    EXPECT_TRUE(out.IsOk());
    // The low byte comes first: 0x1234 becomes 34 12. The value -2 is stored in two's complement
    // as FE FF FF FF, and each boolean takes one byte, 13 bytes in all.
    EXPECT_EQ(packet.body(), (Bytes{0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF,
                                    0xFF, 0x01, 0x00}));
    EXPECT_EQ(packet.GetSubOpcode(), 7);
    EXPECT_EQ(packet.GetFrameOpcode(), 0);
}

TEST(ByteArchive, ReadsBackEveryTypeAtItsLimits) {
    native::ServerPacket packet(201);
    {
        ByteArchive out(packet, ByteArchive::ENCODE_GB2312);
        out.WriteUInt8(255);
        out.WriteUInt16(65535);
        out.WriteUInt32(std::numeric_limits<std::uint32_t>::max());
        out.WriteInt32(std::numeric_limits<std::int32_t>::min());
        out.WriteInt32(std::numeric_limits<std::int32_t>::max());
        out.WriteBoolean(true);
    }
    // The const reference picks the reading constructor; passing packet itself would open another
    // writer.
    const native::ServerPacket& received = packet;
    ByteArchive in(received, ByteArchive::ENCODE_GB2312);
    EXPECT_EQ(in.ReadUInt8(), 255);
    EXPECT_EQ(in.ReadUInt16(), 65535);
    EXPECT_EQ(in.ReadUInt32(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.IsOk());
    // The fields take 1 + 2 + 4 + 4 + 4 + 1 = 16 bytes, and the reads have used up each of them.
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteArchive, AnyNonZeroBooleanByteReadsTrue) {
    const native::ServerPacket packet(1, Bytes{0, 1, 2, 255});
    ByteArchive in(packet, ByteArchive::ENCODE_GB2312);
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
}

TEST(ByteArchive, ReadingPastTheEndFailsAndStaysFailed) {
    // Three bytes: a u16 fits, the u32 after it does not; the failure must
    // not let a later short read succeed on the leftover byte.
    const native::ServerPacket packet(1, Bytes{0x01, 0x02, 0x03});
    ByteArchive in(packet, ByteArchive::ENCODE_GB2312);
    EXPECT_EQ(in.ReadUInt16(), 0x0201);
    EXPECT_TRUE(in.IsOk());
    // One byte is left and four are needed, so the read gives 0 and marks the archive as failed.
    EXPECT_EQ(in.ReadUInt32(), 0u);
    EXPECT_FALSE(in.IsOk());
    EXPECT_EQ(in.ReadUInt8(), 0);
    EXPECT_FALSE(in.IsOk());
    // Reports nothing left although the third byte was never handed out, so a loop that runs on
    // Remaining() ends after a failure.
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteArchive, EmptyBodyFailsOnFirstRead) {
    const native::ClientPacket packet(0, 0, 5);
    ByteArchive in(packet, ByteArchive::ENCODE_GB2312);
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_FALSE(in.IsOk());
}

TEST(ByteArchive, WritingThroughAReadOnlyArchiveFailsAndChangesNothing) {
    const native::ClientPacket packet(0, 0, 3);
    ByteArchive archive(packet, ByteArchive::ENCODE_GB2312);
    archive.WriteBoolean(true);
    // The body can't be changed through a const packet, so the write is dropped and only IsOk()
    // tells the caller.
    EXPECT_FALSE(archive.IsOk());
    EXPECT_TRUE(packet.body().empty());
}

}  // namespace

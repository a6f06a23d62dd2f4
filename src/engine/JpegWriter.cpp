#include "engine/JpegWriter.h"

#include <cstdlib>

namespace engine {

namespace {

class Bytes {
public:
    void u8(int v) { out.push_back(static_cast<std::uint8_t>(v)); }
    void u16(int v) {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    void marker(int m) {
        u8(0xFF);
        u8(m);
    }
    std::vector<std::uint8_t> out;
};

// Entropy-coded bits, most significant first, with 0xFF byte stuffing.
class BitWriter {
public:
    explicit BitWriter(Bytes& b) : bytes_(b) {}
    void put(unsigned code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            acc_ = static_cast<unsigned>((acc_ << 1) | ((code >> i) & 1u));
            if (++count_ == 8) emit();
        }
    }
    void finish() {
        while (count_ != 0) put(1, 1);  // pad with one bits
    }

private:
    void emit() {
        bytes_.u8(static_cast<int>(acc_ & 0xFF));
        if ((acc_ & 0xFF) == 0xFF) bytes_.u8(0x00);
        acc_ = 0;
        count_ = 0;
    }
    Bytes& bytes_;
    unsigned acc_ = 0;
    int count_ = 0;
};

int magnitudeCategory(int v) {
    int a = std::abs(v);
    int cat = 0;
    while (a > 0) {
        ++cat;
        a >>= 1;
    }
    return cat;
}

// One Huffman table: symbols[i] gets a code of length i + 1.
void huffmanTable(Bytes& b, int classAndId, const std::vector<int>& symbols) {
    b.marker(0xC4);
    b.u16(2 + 1 + 16 + static_cast<int>(symbols.size()));
    b.u8(classAndId);
    for (int len = 1; len <= 16; ++len) b.u8(len <= static_cast<int>(symbols.size()) ? 1 : 0);
    for (int s : symbols) b.u8(s);
}

}  // namespace

std::vector<std::uint8_t> JpegWriter::encodeFlat(int width, int height, std::uint8_t grey) {
    if (width < 1 || height < 1 || width > 65535 || height > 65535) return {};
    Bytes b;
    b.marker(0xD8);  // start of image

    b.marker(0xE0);  // JFIF header
    b.u16(16);
    for (char c : {'J', 'F', 'I', 'F', '\0'}) b.u8(c);
    b.u8(1);
    b.u8(1);
    b.u8(0);
    b.u16(1);
    b.u16(1);
    b.u8(0);
    b.u8(0);

    b.marker(0xDB);  // quantisation table: all ones
    b.u16(67);
    b.u8(0);
    for (int i = 0; i < 64; ++i) b.u8(1);

    b.marker(0xC0);  // baseline frame, one component
    b.u16(11);
    b.u8(8);
    b.u16(height);
    b.u16(width);
    b.u8(1);
    b.u8(1);
    b.u8(0x11);
    b.u8(0);

    // A flat block's only coefficient is DC = 8 * (level - 128).
    const int dc = 8 * (static_cast<int>(grey) - 128);
    const int cat = magnitudeCategory(dc);
    // DC codes: "0" for category 0 (no change), "10" for the first block's
    // category. Codes of all one bits are not allowed, hence no "1".
    huffmanTable(b, 0x00, cat == 0 ? std::vector<int>{0} : std::vector<int>{0, cat});
    huffmanTable(b, 0x10, {0x00});  // AC: end-of-block only, code "0"

    b.marker(0xDA);  // start of scan
    b.u16(8);
    b.u8(1);
    b.u8(1);
    b.u8(0x00);
    b.u8(0);
    b.u8(63);
    b.u8(0);

    BitWriter bits(b);
    const long blocks = static_cast<long>((width + 7) / 8) * ((height + 7) / 8);
    for (long i = 0; i < blocks; ++i) {
        if (i == 0 && cat > 0) {
            bits.put(0b10, 2);
            unsigned amplitude = dc > 0 ? static_cast<unsigned>(dc) : static_cast<unsigned>(dc - 1);
            bits.put(amplitude & ((1u << cat) - 1u), cat);
        } else {
            bits.put(0, 1);
        }
        bits.put(0, 1);  // end of block
    }
    bits.finish();

    b.marker(0xD9);  // end of image
    return std::move(b.out);
}

}  // namespace engine

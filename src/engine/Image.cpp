/*
 * Reads just enough of an image file's bytes to tell its format and pixel size. fromData picks a
 * branch by the leading magic bytes, reads the size at fixed offsets or, for JPEG, walks the
 * segments with jpegSize, then rejects zero sizes for all formats together. The byte readers do no
 * bounds checks, so callers must test the length first.
 */
#include "engine/Image.h"

#include <cstdint>

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

unsigned be16(const Bytes& d, std::size_t i) { return (d[i] << 8) | d[i + 1]; }
unsigned le16(const Bytes& d, std::size_t i) { return d[i] | (d[i + 1] << 8); }
std::uint32_t be32(const Bytes& d, std::size_t i) {
    return (std::uint32_t(d[i]) << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3];
}
std::int32_t le32(const Bytes& d, std::size_t i) {
    return static_cast<std::int32_t>(d[i] | (d[i + 1] << 8) | (d[i + 2] << 16) | (std::uint32_t(d[i + 3]) << 24));
}

bool startsWith(const Bytes& d, std::initializer_list<std::uint8_t> magic) {
    if (d.size() < magic.size()) return false;
    std::size_t i = 0;
    for (auto m : magic)
        if (d[i++] != m) return false;
    return true;
}

// Size from the first start-of-frame segment of a JPEG stream.
std::optional<std::pair<int, int>> jpegSize(const Bytes& d) {
    std::size_t i = 2;
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) return std::nullopt;
        std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so reading one here would take the next
        // marker's bytes for a length.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        std::size_t len = be16(d, i + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (len < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // Height is at i + 5 and width at i + 7, two bytes each, so the segment must reach i +
            // 9. The pair is returned width first.
            if (i + 9 > d.size()) return std::nullopt;
            return std::make_pair(static_cast<int>(be16(d, i + 7)), static_cast<int>(be16(d, i + 5)));
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan before any frame
        // The length leaves out the two marker bytes: from i = 2 with length 16, the next marker
        // is at 20.
        i += 2 + len;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> Image::fromData(const Bytes& d, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Image> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::optional<Image> img;
    if (startsWith(d, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
        if (d.size() < 24 || be32(d, 12) != 0x49484452) return fail("PNG without a header chunk");
        std::uint32_t w = be32(d, 16), h = be32(d, 20);
        // Larger values would not fit the int fields.
        if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return fail("PNG size out of range");
        img = Image(Format::Png, static_cast<int>(w), static_cast<int>(h));
    } else if (startsWith(d, {0xFF, 0xD8, 0xFF})) {
        auto size = jpegSize(d);
        if (!size) return fail("JPEG without a frame header");
        img = Image(Format::Jpeg, size->first, size->second);
    } else if (startsWith(d, {'G', 'I', 'F', '8'}) && d.size() >= 10 && (d[4] == '7' || d[4] == '9') &&
               d[5] == 'a') {
        img = Image(Format::Gif, static_cast<int>(le16(d, 6)), static_cast<int>(le16(d, 8)));
    } else if (startsWith(d, {'B', 'M'}) && d.size() >= 26) {
        std::int64_t w = le32(d, 18), h = le32(d, 22);  // height < 0: rows top-down
        // Negating INT32_MIN gives a value too large for int. Other negative heights lose their
        // sign, so -480 becomes 480.
        if (w < 0 || h == INT32_MIN) return fail("BMP size out of range");
        img = Image(Format::Bmp, static_cast<int>(w), static_cast<int>(h < 0 ? -h : h));
    } else {
        return fail("not a PNG, JPEG, GIF or BMP file");
    }
    if (img->width_ <= 0 || img->height_ <= 0) return fail("image of zero size");
    return img;
}

}  // namespace engine

/*
 * Follows picture text from Base64 to a sprite, one stage at a time. Base64 turns text into bytes
 * or refuses it, Image reads format and size from the bytes' header, and Base64Image joins both
 * into a texture or sprite. Bad input gives an empty result at each stage, and the last two also
 * say why, through a string or the log.
 */
#include "engine/Base64.h"
#include "engine/Base64Image.h"
#include "engine/Image.h"
#include "engine/JpegWriter.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::Base64;
using Bytes = std::vector<std::uint8_t>;

// Copies the characters as raw bytes, without a terminating zero.
Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Base64, DecodesStandardTextWithOrWithoutPaddingAndLineBreaks) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // Missing padding is accepted because the length already tells how many bytes remain: "Zg"
    // holds 12 bits, of which 8 make the byte 'f' and 4 are dropped. Empty text is a success with
    // no bytes, which differs from a refusal.
    const Case cases[] = {
        {"", ""},          {"Zg==", "f"},           {"Zm8=", "fo"},     {"Zm9v", "foo"},
        {"Zg", "f"},       {"Zm8", "fo"},           {"Zm9vYg==", "foob"}, {"Zm9v\r\nYmFy", "foobar"},
        {" Zm9vYmE= ", "fooba"},
    };
    for (const auto& c : cases) {
        auto out = Base64::decode(c.text);
        ASSERT_TRUE(out.has_value()) << c.text;
        EXPECT_EQ(*out, bytesOf(c.plain)) << c.text;
    }
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    // Lengths 0 to 3 meet each padding case. 255 divides by 3 and needs no padding, while 256
    // leaves one byte over and covers every byte value.
    for (std::size_t n : {0u, 1u, 2u, 3u, 255u, 256u}) {
        Bytes part(all.begin(), all.begin() + static_cast<long>(n));
        EXPECT_EQ(Base64::decode(Base64::encode(part)), part) << n;
    }
}

TEST(Base64, RefusesMalformedText) {
    // A single leftover character, as in "Z" or "Zm9vY", carries 6 bits and cannot form a byte.
    // Padding is refused at the front, before more data, or beyond the group's need, and the
    // URL-safe characters - and _ are not part of this alphabet. Byte 0x80 is negative where char
    // is signed, which matters to a table lookup.
    for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "Zg=a", "Zg===", "=Zg", "Zm9v====", "Zm-_", "Zm9v\x80"})
        EXPECT_FALSE(Base64::decode(bad).has_value()) << bad;
}

TEST(Image, ReadsTheSizeOfEachKindAndRefusesOtherData) {
    // PNG keeps width and height as big-endian 32-bit numbers right after the IHDR tag.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                 0,    0,   0,   120, 0,    0,    0,    48};
    // GIF sizes are little-endian 16-bit numbers: 0x2C, 0x01 is 0x012C = 300.
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0x2C, 0x01, 0x0A, 0x00};
    Bytes bmp(26, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[18] = 64;
    bmp[22] = 0xE0;  // height -32: rows stored top-down
    bmp[23] = bmp[24] = bmp[25] = 0xFF;
    struct Case {
        Bytes data;
        engine::Image::Format format;
        int w, h;
    };
    const Case good[] = {
        {png, engine::Image::Format::Png, 120, 48},
        {engine::JpegWriter::encodeFlat(150, 60, 9), engine::Image::Format::Jpeg, 150, 60},
        {gif, engine::Image::Format::Gif, 300, 10},
        {bmp, engine::Image::Format::Bmp, 64, 32},
    };
    for (const auto& c : good) {
        auto img = engine::Image::fromData(c.data);
        ASSERT_TRUE(img.has_value());
        EXPECT_EQ(img->format(), c.format);
        EXPECT_EQ(img->width(), c.w);
        EXPECT_EQ(img->height(), c.h);
    }
    Bytes pngZero = png;
    // This is the low byte of the width 120, so the width becomes 0.
    pngZero[19] = 0;
    // The cut PNG ends after its width, and the JPEG goes from its start marker to its end marker
    // with no size between them.
    const Bytes bad[] = {{}, bytesOf("hello world"), Bytes(png.begin(), png.begin() + 20), pngZero,
                         {0xFF, 0xD8, 0xFF, 0xD9}};
    for (const auto& b : bad) {
        std::string why;
        EXPECT_FALSE(engine::Image::fromData(b, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
}

TEST(Base64Image, MakesAPictureFromTextOrLogsWhyNot) {
    // Old messages have to go first, or the contains checks below could match them.
    engine::Log::clear();
    auto tex = engine::Base64Image::createTexture(Base64::encode(engine::JpegWriter::encodeFlat(100, 40, 0)));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->pixelsWide(), 100);
    EXPECT_EQ(tex->pixelsHigh(), 40);

    auto sprite = engine::Base64Image::createSprite(Base64::encode(engine::JpegWriter::encodeFlat(100, 40, 0)));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 40));

    EXPECT_FALSE(engine::Base64Image::createSprite("not base64 at all!"));
    EXPECT_TRUE(engine::Log::contains("Base64Image: malformed Base64 text"));
    EXPECT_FALSE(engine::Base64Image::createTexture(Base64::encode(bytesOf("plain words"))));
    EXPECT_TRUE(engine::Log::contains("decoded text is not a picture"));
    // Empty text decodes without error, so it needs a check and a message of its own.
    EXPECT_FALSE(engine::Base64Image::createTexture(""));
    EXPECT_TRUE(engine::Log::contains("empty picture text"));
}

}  // namespace

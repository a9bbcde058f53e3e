/*
 * Checks pngFromPixels by parsing its output by hand. The parse covers the signature, then each
 * chunk's length, type, data and CRC, then the header fields and the inflated image data, row by
 * row. zlib supplies crc32 and uncompress for the check.
 */
#include "png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quipola::png {
namespace {

// Reads four bytes, most significant first; at + 4 must not pass the end of the string.
std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Splits a PNG into its chunks, checking each one's CRC.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    // Each chunk takes 12 bytes beyond its data: four each for length, type and CRC. The CRC
    // covers type and data, which is why typed spans 4 + length bytes. Ending exactly at the
    // string's size means no bytes trail the last chunk.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndianAt(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                               static_cast<uInt>(typed.size()));
        EXPECT_EQ(bigEndianAt(png, at + 8 + length), static_cast<std::uint32_t>(crc))
            << typed.substr(0, 4);
        chunks.push_back({typed.substr(0, 4), typed.substr(4)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

TEST(PngWriter, WritesTheSignatureHeaderAndEveryPixelAsRgb) {
    const int width = 3;
    const int height = 2;
    const std::vector<std::uint32_t> pixels = {0xFF0000AA, 0xFFAA5500, 0xFFFFFFFF,
                                               0xFF000000, 0xFF55FF55, 0xFF123456};
    const std::string png = pngFromPixels(width, height, pixels);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(bigEndianAt(chunks[0].data, 0), 3u);
    EXPECT_EQ(bigEndianAt(chunks[0].data, 4), 2u);
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each row is one filter byte followed by three bytes per pixel: 2 x (1 + 3 x 3) = 20 bytes.
    std::vector<Bytef> raw(static_cast<std::size_t>(height * (1 + 3 * width)));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                   static_cast<uLong>(chunks[1].data.size())),
        Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    // Each pixel gives its three low bytes in order and drops the top byte, so 0xFF0000AA becomes
    // 00 00 AA; each row starts with filter 0.
    const std::vector<Bytef> expected = {0, 0x00, 0x00, 0xAA, 0xAA, 0x55, 0x00, 0xFF, 0xFF, 0xFF,
                                         0, 0x00, 0x00, 0x00, 0x55, 0xFF, 0x55, 0x12, 0x34, 0x56};
    EXPECT_EQ(raw, expected);
}

TEST(PngWriter, RefusesPixelsThatDoNotFillTheImage) {
    const std::vector<std::uint32_t> five(5, 0xFF000000);
    // Five pixels for a 3 by 2 image are refused, and so is an empty image.
    EXPECT_THROW(pngFromPixels(3, 2, five), std::invalid_argument);
    EXPECT_THROW(pngFromPixels(0, 0, {}), std::invalid_argument);
}

}  // namespace
}  // namespace quipola::png

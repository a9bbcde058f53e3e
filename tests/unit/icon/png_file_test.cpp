/*
 * Checks encodePng's output by reading it back with small helpers. chunksOf splits a PNG into its
 * chunks, and unstore unpacks a zlib stream made only of stored deflate blocks, checking its
 * header and Adler-32 checksum. One test compares a one-pixel file byte for byte, another decodes
 * a large image and compares every pixel, and a third checks that the pixel count must match the
 * size.
 */
#include "png_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quipola::icon {
namespace {

// Reads the four bytes starting at at as a most-significant-first integer, the order PNG and zlib
// use for lengths and checksums.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
    std::uint32_t crc = 0;
};

// Skips the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte
// CRC, so it takes 12 + length bytes; an IEND with no data takes 12. The loop stops when fewer
// than 12 bytes remain, and any bytes left over fail the test.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        chunks.push_back(
            {png.substr(at + 4, 4), png.substr(at + 8, length), bigEndian(png, at + 8 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
    return chunks;
}

// The data of a zlib stream made of stored blocks, read as an inflater would, its checksum checked.
std::string unstore(const std::string& zlib) {
    // zlib requires its two header bytes, read as one big-endian number, to be a multiple of 31.
    EXPECT_EQ((static_cast<std::uint8_t>(zlib[0]) * 256 + static_cast<std::uint8_t>(zlib[1])) % 31,
              0)
        << "the zlib header's check bits";
    std::string data;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // Each block header is read as a whole byte: bit 0 marks the last block, and the type bits
        // must be 00, stored. Reading a whole byte works only for stored blocks, which pad to a
        // byte boundary after their three header bits.
        const auto header = static_cast<std::uint8_t>(zlib.at(at));
        last = (header & 1) != 0;
        EXPECT_EQ(header >> 1, 0) << "not a stored block";
        // LEN and its ones' complement NLEN are little-endian, unlike the rest of the stream, and
        // must XOR to 0xFFFF.
        const unsigned length =
            static_cast<std::uint8_t>(zlib[at + 1]) | static_cast<std::uint8_t>(zlib[at + 2]) << 8;
        const unsigned complement =
            static_cast<std::uint8_t>(zlib[at + 3]) | static_cast<std::uint8_t>(zlib[at + 4]) << 8;
        EXPECT_EQ(length ^ complement, 0xFFFFu);
        data += zlib.substr(at + 5, length);
        at += 5 + length;
    }
    // Adler-32 starts a at 1 and b at 0, both modulo 65521, and packs b into the high half. The
    // checksum follows the last block and must end the stream.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : data) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(bigEndian(zlib, at), (b << 16) | a) << "the Adler-32 checksum";
    EXPECT_EQ(at + 4, zlib.size());
    return data;
}

// The length is given because the bytes hold NULs, where a plain C string would stop. It sums the
// signature and three chunks, each its data plus 12 bytes.
TEST(PngFile, AOnePixelImageIsTheKnownFile) {
    // Worked out by hand from the PNG and zlib formats: one red pixel.
    const std::string expected(
        "\x89PNG\r\n\x1a\n"
        "\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90\x77\x53\xde"
        "\0\0\0\x0fIDAT\x78\x01\x01\x04\0\xfb\xff\0\xff\0\0\x03\x01\x01\0\x8d\x1d\xe5\x82"
        "\0\0\0\0IEND\xae\x42\x60\x82",
        8 + 25 + 27 + 12);
    EXPECT_EQ(encodePng({Colour{0xFF, 0, 0}}, 1, 1), expected);
}

TEST(PngFile, ALargeImageSpreadsOverStoredBlocksAndReadsBackPixelForPixel) {
    // 160 x 150 pixels make 72 150 bytes of rows: two blocks, the second partly filled.
    constexpr int kWidth = 160;
    constexpr int kHeight = 150;
    std::vector<Colour> pixels;
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            // The channels are column, row and their XOR, all under 256, so a pixel in the wrong
            // place or channel shows up. A stored block holds at most 65535 bytes, so the 72150
            // bytes split as 65535 and 6615.
            pixels.push_back({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row),
                              static_cast<std::uint8_t>(row ^ column)});
        }
    }
    const std::string png = encodePng(pixels, kWidth, kHeight);
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(bigEndian(chunks[0].data, 0), static_cast<std::uint32_t>(kWidth));
    EXPECT_EQ(bigEndian(chunks[0].data, 4), static_cast<std::uint32_t>(kHeight));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    // IEND has no data, so its CRC covers only its type and is the same in every file.
    EXPECT_EQ(chunks[2].crc, 0xAE426082u);

    const std::string rows = unstore(chunks[1].data);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kHeight) * (1 + 3 * kWidth));
    for (int row = 0; row < kHeight; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * (1 + 3 * kWidth);
        // Every row starts with filter type 0, so the bytes after it are the raw pixels.
        ASSERT_EQ(rows[start], '\0') << "row " << row << " filtered";
        for (int column = 0; column < kWidth; ++column) {
            const Colour& pixel = pixels[static_cast<std::size_t>(row) * kWidth + column];
            const std::size_t at = start + 1 + 3 * column;
            ASSERT_EQ(static_cast<std::uint8_t>(rows[at]), pixel.red);
            ASSERT_EQ(static_cast<std::uint8_t>(rows[at + 1]), pixel.green);
            ASSERT_EQ(static_cast<std::uint8_t>(rows[at + 2]), pixel.blue);
        }
    }
}

TEST(PngFile, RefusesPixelsThatDoNotMakeTheImage) {
    // Two pixels for a 1×1 image are refused, and so is a 0×0 image even though its empty pixel
    // list matches.
    EXPECT_THROW(encodePng({Colour{}, Colour{}}, 1, 1), std::invalid_argument);
    EXPECT_THROW(encodePng({}, 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace quipola::icon

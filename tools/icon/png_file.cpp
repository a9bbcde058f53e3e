/*
 * Builds a whole PNG file in memory from a vector of Colour without any compression library.
 * encodePng checks that the pixel count fits the size, packs the IHDR fields, and writes each row
 * as a filter byte followed by one red, green, blue triple per pixel. storedZlib wraps those rows
 * in a zlib stream of uncompressed deflate blocks. appendChunk then frames the signature, IHDR,
 * IDAT and IEND chunks, each with its length and a CRC. The CRC table is built once, on the first
 * call to crc32, and kept for every later call.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quipola::icon {

namespace {

// The view takes its length from the literal up to the first NUL; none of the eight signature
// bytes is zero, so all eight are kept.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kTrueColour = 2;
constexpr std::size_t kLargestStoredBlock = 65535;
constexpr std::uint8_t kNoFilter = 0;

// Entry n is the CRC of the single byte n: shift n right eight times and fold in the polynomial
// whenever a one bit drops out. crc32 then handles each byte with a single table lookup.
std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// It starts from all ones and inverts the result at the end, as PNG's CRC does. Because the table
// is a function-local static, it is filled on the first call and shared afterwards.
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// a is 1 plus the sum of the bytes, and b is the sum of each running a, both taken mod 65521; an
// empty string gives 1. Reducing after every byte keeps both values below 65521, so b + a cannot
// overflow 32 bits.
std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void appendLittleEndian16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// The length counts only the data, while the CRC covers type and data together; an IEND chunk with
// no data is 12 bytes: zero length, type, CRC.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    appendBigEndian(out, crc32(typed));
}

// A zlib stream of stored deflate blocks.
std::string storedZlib(std::string_view data) {
    std::string out = "\x78\x01";  // deflate, 32 KiB window, no dictionary, fastest
    std::size_t offset = 0;
    // A do-while is used so that empty data still yields one final block of length 0. For example,
    // 100000 bytes become blocks of 65535 and 34465 bytes, and only the second has BFINAL set.
    do {
        const std::size_t length = std::min(kLargestStoredBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        out += static_cast<char>(last ? 1 : 0);  // BFINAL, and BTYPE 00: stored
        appendLittleEndian16(out, static_cast<std::uint16_t>(length));
        // Readers check this one's complement against the length; the cast keeps the low 16 bits,
        // so a length of 6960 is followed by 58575.
        appendLittleEndian16(out, static_cast<std::uint16_t>(~length));
        out.append(data.substr(offset, length));
        offset += length;
    } while (offset < data.size());
    // The Adler-32 covers the uncompressed data and goes big-endian after the last block.
    appendBigEndian(out, adler32(data));
    return out;
}

}  // namespace

std::string encodePng(const std::vector<Colour>& pixels, int width, int height) {
    // A 48 by 48 image needs exactly 2304 pixels; a zero or negative side is refused before any
    // multiplication is used.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("the pixels do not make a width x height image");
    }
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += static_cast<char>(kBitDepth);
    header += static_cast<char>(kTrueColour);
    header += std::string(3, '\0');  // deflate, adaptive filtering, no interlace

    std::string rows;
    for (int row = 0; row < height; ++row) {
        // Each row costs 1 + 3 * width bytes, so 48 by 48 makes 48 * 145 = 6960 bytes, which fits
        // in one stored block.
        rows += static_cast<char>(kNoFilter);
        for (int column = 0; column < width; ++column) {
            const Colour& pixel = pixels[static_cast<std::size_t>(row) * width + column];
            rows += static_cast<char>(pixel.red);
            rows += static_cast<char>(pixel.green);
            rows += static_cast<char>(pixel.blue);
        }
    }

    // The chunks go signature first, then IHDR, then the image data, then IEND.
    std::string png(kSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", storedZlib(rows));
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace quipola::icon

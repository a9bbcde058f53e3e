/*
 * Builds an 8-bit RGB PNG in memory from 0xAARRGGBB pixels, using zlib for both the chunk CRCs and
 * the deflate stream. pngFromPixels checks the size and writes the IHDR fields. It lays out each
 * row as a filter byte plus three colour bytes per pixel and compresses the rows with compress2.
 * It then joins the signature, IHDR, IDAT and IEND chunks.
 */
#include "png_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace quipola::png {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// A chunk: its length, type and data, then a CRC over type and data.
void appendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // std::string(type, 4) takes the four letters and leaves the array's terminating NUL out of
    // the chunk.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    // zlib's crc32 takes 0 as its starting value and returns the finished CRC, so no inversion is
    // done here.
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string pngFromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("the pixels do not fill the image");

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter method, no interlace

    // Each row starts with its filter type; 0 keeps the bytes as they are.
    std::vector<Bytef> raw;
    // Each row is 1 + 3 * width bytes, so a 720 by 400 image reserves 400 * 2161 = 864400.
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);
        for (int column = 0; column < width; ++column) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(row * width + column)];
            // Each cast keeps only the low byte, so red, green and blue come from bits 16, 8 and
            // 0, and the alpha byte is dropped.
            raw.push_back(static_cast<Bytef>(pixel >> 16));
            raw.push_back(static_cast<Bytef>(pixel >> 8));
            raw.push_back(static_cast<Bytef>(pixel));
        }
    }
    // compressBound is the largest output compress2 can produce. compress2 writes a complete zlib
    // stream, header and Adler-32 included, and sets packedSize to the bytes it used; the resize
    // below trims the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not deflate the picture");
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace quipola::png

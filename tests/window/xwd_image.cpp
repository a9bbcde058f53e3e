/*
 * Turns the bytes of an xwd dump into a Picture of 0xAARRGGBB words. Header fields are read as
 * big-endian numbers by index, and only a 32-bit ZPixmap is accepted. The rows start past the
 * header and the colour entries. Each pixel word is byte-swapped when the header says so, then
 * split into red, green and blue by the header's masks, each brought to 8 bits.
 */
#include "xwd_image.h"

#include <bit>

namespace quipola::window_test {
namespace {

// The fields of the header, in order; each a 32-bit number, most significant byte first.
enum Field {
    kHeaderSize = 0,
    kPixmapFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kLeastSignificantFirst = 0;
constexpr std::size_t kColourEntrySize = 12;

// Reads four bytes with the first one highest; the cast to uint8_t keeps a negative char from
// spreading its sign bits into the value.
std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// One colour component out of a pixel, by its mask, scaled to 8 bits.
std::uint32_t component(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // A 5-bit mask such as 0xF800 stretches its values, so 16 gives 16*255/31 = 131 and 31 gives
    // 255; a 10-bit mask drops its low 2 bits instead.
    return bits >= 8 ? value >> (bits - 8) : value * 255 / ((1U << bits) - 1);
}

}  // namespace

std::optional<Picture> pictureFromXwd(const std::string& bytes) {
    // Twenty-five fields of four bytes: anything under 100 bytes has no whole header to read.
    if (bytes.size() < kFieldCount * 4) return std::nullopt;
    const auto field = [&](int index) {
        return bigEndianAt(bytes, static_cast<std::size_t>(index) * 4);
    };
    if (field(kPixmapFormat) != kZPixmap || field(kBitsPerPixel) != 32) return std::nullopt;
    Picture picture;
    picture.width = static_cast<int>(field(kWidth));
    picture.height = static_cast<int>(field(kHeight));
    const std::size_t stride = field(kBytesPerLine);
    // The header size already counts the window name after the 25 fields; each colour entry then
    // takes 12 bytes before the first row.
    const std::size_t start = field(kHeaderSize) + field(kColourCount) * kColourEntrySize;
    if (start + stride * static_cast<std::size_t>(picture.height) > bytes.size())
        return std::nullopt;

    // Pixels are always read big-endian, so a byte-order field of 0 means the word must be swapped
    // back.
    const bool leastFirst = field(kByteOrder) == kLeastSignificantFirst;
    const std::uint32_t red = field(kRedMask);
    const std::uint32_t green = field(kGreenMask);
    const std::uint32_t blue = field(kBlueMask);
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) *
                           static_cast<std::size_t>(picture.height));
    for (int row = 0; row < picture.height; ++row) {
        const std::size_t rowStart = start + stride * static_cast<std::size_t>(row);
        for (int column = 0; column < picture.width; ++column) {
            const std::size_t at = rowStart + static_cast<std::size_t>(column) * 4;
            std::uint32_t pixel = bigEndianAt(bytes, at);
            if (leastFirst) pixel = __builtin_bswap32(pixel);
            picture.pixels.push_back(0xFF000000 | component(pixel, red) << 16 |
                                     component(pixel, green) << 8 | component(pixel, blue));
        }
    }
    return picture;
}

}  // namespace quipola::window_test

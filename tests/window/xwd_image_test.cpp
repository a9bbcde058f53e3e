/*
 * Checks pictureFromXwd against files built here in xwd's layout: 25 big-endian header numbers, a
 * window name, filler colour entries and padded rows. One test reads a 3 by 2 picture in both byte
 * orders, with and without colour entries. The other feeds a file cut short, one with too little
 * for a header, and one marked with another pixmap format, and expects nothing back.
 */
#include "xwd_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quipola::window_test {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// An xwd file as the X server's pixels come out of xwd: a 100-byte header of 25 numbers, a
// window name, colour entries, then the rows, each padded to `stride` bytes.
std::string xwdFile(int width, int height, bool leastSignificantFirst,
                    const std::vector<std::uint32_t>& serverPixels, int colourEntries = 0) {
    const std::string name = "Quipola";
    // Eight bytes of padding on each row make the stride differ from width times four, so the rows
    // are found only through the stride field.
    const int stride = width * 4 + 8;
    std::string file;
    // With the name, the header size is 100 + 8 = 108. The masks give red, green and blue 8 bits
    // each, so every server pixel should come back unchanged but for the 0xFF alpha.
    const std::uint32_t fields[25] = {
        100 + static_cast<std::uint32_t>(name.size() + 1),  // header size, name included
        7,
        2,
        24,
        static_cast<std::uint32_t>(width),
        static_cast<std::uint32_t>(height),
        0,
        leastSignificantFirst ? 0U : 1U,
        32,
        0,
        32,
        32,
        static_cast<std::uint32_t>(stride),
        4,
        0xFF0000,
        0x00FF00,
        0x0000FF,
        8,
        256,
        static_cast<std::uint32_t>(colourEntries),
        static_cast<std::uint32_t>(width),
        static_cast<std::uint32_t>(height),
        0,
        0,
        0};
    for (std::uint32_t field : fields) appendBigEndian(file, field);
    file += name;
    file.push_back('\0');
    // Bytes of 0x55 fill the colour entries, which the reader must step over using the count
    // field.
    file.append(static_cast<std::size_t>(colourEntries) * 12, '\x55');
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint32_t pixel =
                serverPixels[static_cast<std::size_t>(row * width + column)];
            // The lowest byte goes first here, as the byte-order field of 0 says.
            if (leastSignificantFirst) {
                for (int shift = 0; shift <= 24; shift += 8)
                    file.push_back(static_cast<char>(pixel >> shift));
            } else {
                appendBigEndian(file, pixel);
            }
        }
        file.append(8, '\0');
    }
    return file;
}

TEST(XwdImage, ReadsEveryPixelInEitherByteOrderPastNameAndColours) {
    const std::vector<std::uint32_t> server = {0x0000AA, 0xAA5500, 0xFFFFFF,
                                               0x000000, 0x55FF55, 0x123456};
    const std::vector<std::uint32_t> expected = {0xFF0000AA, 0xFFAA5500, 0xFFFFFFFF,
                                                 0xFF000000, 0xFF55FF55, 0xFF123456};
    for (const bool leastFirst : {true, false}) {
        for (const int colours : {0, 3}) {
            SCOPED_TRACE(std::to_string(leastFirst) + " " + std::to_string(colours));
            const auto picture = pictureFromXwd(xwdFile(3, 2, leastFirst, server, colours));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width, 3);
            EXPECT_EQ(picture->height, 2);
            EXPECT_EQ(picture->pixels, expected);
        }
    }
}

TEST(XwdImage, RefusesAFileCutShortOrOfAnotherKind) {
    const std::string whole = xwdFile(3, 2, true, std::vector<std::uint32_t>(6, 0));
    // The whole file is 108 header bytes plus two rows of 20, so 148 bytes; 9 fewer leaves the
    // last row short.
    EXPECT_FALSE(pictureFromXwd(whole.substr(0, whole.size() - 9)));
    EXPECT_FALSE(pictureFromXwd(whole.substr(0, 60)));
    // Byte 11 is the lowest byte of the third field, the pixmap format, which was 2.
    std::string bitmap = whole;
    bitmap[11] = 1;  // XY pixmap, not Z
    EXPECT_FALSE(pictureFromXwd(bitmap));
}

}  // namespace
}  // namespace quipola::window_test

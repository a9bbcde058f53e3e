#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/screen_image.h"

namespace quipola::render {
namespace {

// Colours as the window shows them, written out rather than taken from the palette.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kBlue = 0xFF0000AA;
constexpr std::uint32_t kRed = 0xFFAA0000;
constexpr std::uint32_t kBrown = 0xFFAA5500;
constexpr std::uint32_t kYellow = 0xFFFFFF55;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

std::uint32_t pixelAt(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

struct PixelCase {
    std::string what;
    Cell cell;
    int column;
    int row;
    int x;  // within the cell, 0-8
    int y;  // within the cell, 0-15
    std::uint32_t expected;
};

// Where the font has ink: 'A' has its crossbar on row 9 (dots 1-6) and its apex on row 4 (dots
// 3-4); ─ (0xC4) fills row 7; █ (0xDB) fills every row; ▒ (0xB1) has dot 7 on its odd rows; ╔
// (0xC9) has dot 7 on row 6. Every other cell of the screen is a light grey blank on black.
const PixelCase kPixelCases[] = {
    {"glyph ink", {'A', 15, 1}, 0, 0, 1, 9, kWhite},
    {"glyph ink at the apex", {'A', 15, 1}, 0, 0, 4, 4, kWhite},
    {"glyph background beside the crossbar", {'A', 15, 1}, 0, 0, 0, 9, kBlue},
    {"glyph background above the apex", {'A', 15, 1}, 0, 0, 3, 0, kBlue},
    {"letter's ninth column is background", {'A', 15, 1}, 0, 0, 8, 9, kBlue},
    {"pointer: the ink in the cell's back colour", {'A', 1, 15}, 40, 12, 1, 9, kBlue},
    {"pointer: the background in its text colour", {'A', 1, 15}, 40, 12, 0, 9, kWhite},
    {"line's eighth column", {0xC4, 14, 6}, 79, 24, 7, 7, kYellow},
    {"line's ninth column repeats the eighth", {0xC4, 14, 6}, 79, 24, 8, 7, kYellow},
    {"line's ninth column off the line", {0xC4, 14, 6}, 79, 24, 8, 6, kBrown},
    {"last pixel of the screen", {0xDB, 14, 6}, 79, 24, 8, 15, kYellow},
    {"block's ninth column at the top", {0xDB, 4, 0}, 10, 3, 8, 0, kRed},
    {"double corner's ninth column repeats", {0xC9, 15, 0}, 5, 5, 8, 6, kWhite},
    {"shade outside the range: dot 7 is ink", {0xB1, 15, 0}, 6, 5, 7, 1, kWhite},
    {"shade outside the range: the ninth is not", {0xB1, 15, 0}, 6, 5, 8, 1, kBlack},
    {"code 0 is all background", {0, 15, 4}, 20, 20, 4, 8, kRed},
    {"a colour's bits beyond the fourth do not count", {'A', 0x1F, 0x21}, 1, 0, 1, 9, kWhite},
    {"...for the background too", {'A', 0x1F, 0x21}, 1, 0, 0, 9, kBlue},
};

TEST(RenderScreen, PixelsAtKnownPlacesShowTheCellsGlyphInItsColours) {
    for (const PixelCase& pixel : kPixelCases) {
        SCOPED_TRACE(pixel.what);
        CellGrid cells{};
        cellAt(cells, pixel.column, pixel.row) = pixel.cell;
        const Image image = renderScreen(cells);
        EXPECT_EQ(pixelAt(image, pixel.column * 9 + pixel.x, pixel.row * 16 + pixel.y),
                  pixel.expected);
        // The neighbours keep their own colours: the cell is drawn where it is and nowhere else.
        const int besideColumn = pixel.column == 0 ? 1 : pixel.column - 1;
        EXPECT_EQ(pixelAt(image, besideColumn * 9 + pixel.x, pixel.row * 16 + pixel.y), kBlack);
    }
}

// The VGA's sixteen text colours as opaque ARGB, in the cells' numbering.
const std::uint32_t kPaletteArgb[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

TEST(RenderScreen, EveryPaletteColourIsItsVgaRgbAsInkAndAsBackground) {
    CellGrid cells{};
    for (int colour = 0; colour < 16; ++colour) {
        // A full block in the colour, and a blank on it; each with the other role in a colour of
        // its own, so that a mix-up of the two shows.
        const auto mine = static_cast<std::uint8_t>(colour);
        const auto other = static_cast<std::uint8_t>((colour + 1) % 16);
        cellAt(cells, colour, 0) = {0xDB, mine, other};
        cellAt(cells, colour, 1) = {' ', other, mine};
    }
    const Image image = renderScreen(cells);
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE("colour " + std::to_string(colour));
        EXPECT_EQ(pixelAt(image, colour * 9 + 3, 8), kPaletteArgb[colour]);
        EXPECT_EQ(pixelAt(image, colour * 9 + 3, 16 + 8), kPaletteArgb[colour]);
    }
}

TEST(RenderScreen, EachCodeShowsTheFontsEightDotsAndANinthByTheLineDrawingRule) {
    // Every code at once, white on black; 256 cells fill the first rows of the screen.
    CellGrid cells{};
    for (int code = 0; code < 256; ++code) {
        cellAt(cells, code % kScreenColumns, code / kScreenColumns) = {
            static_cast<std::uint8_t>(code), 15, 0};
    }
    const Image image = renderScreen(cells);
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const auto& rows = glyphRows(static_cast<std::uint8_t>(code));
        const int left = code % kScreenColumns * 9;
        const int top = code / kScreenColumns * 16;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool ink = (rows[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
                EXPECT_EQ(pixelAt(image, left + x, top + y), ink ? kWhite : kBlack)
                    << "dot " << x << " of row " << y;
            }
            const bool lineDrawing = code >= 0xC0 && code <= 0xDF;
            const bool ninthInk = lineDrawing && (rows[static_cast<std::size_t>(y)] & 1) != 0;
            EXPECT_EQ(pixelAt(image, left + 8, top + y), ninthInk ? kWhite : kBlack)
                << "ninth dot of row " << y;
        }
    }
}

TEST(RenderScreen, TheImageIsTheNativeSizeAndDrawingIntoABufferGivesTheSamePixels) {
    CellGrid cells{};
    for (int index = 0; index < kScreenColumns * kScreenRows; ++index) {
        cells[static_cast<std::size_t>(index)] = {static_cast<std::uint8_t>(index * 7),
                                                  static_cast<std::uint8_t>(index % 16),
                                                  static_cast<std::uint8_t>(index / 16 % 16)};
    }
    const Image image = renderScreen(cells);
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 400);
    ASSERT_EQ(image.pixels.size(), 720u * 400u);

    std::vector<std::uint32_t> buffer(720 * 400, 0x12345678);
    renderScreenInto(cells, buffer);
    EXPECT_EQ(buffer, image.pixels);
}

TEST(RenderScreen, ABufferOfTheWrongSizeIsRefusedAndLeftAlone) {
    const CellGrid cells{};
    for (const std::size_t size : {std::size_t{0}, std::size_t{720 * 400 - 1},
                                   std::size_t{720 * 400 + 1}, std::size_t{1440 * 800}}) {
        SCOPED_TRACE(size);
        std::vector<std::uint32_t> buffer(size, 0x12345678);
        EXPECT_THROW(renderScreenInto(cells, buffer), std::invalid_argument);
        EXPECT_EQ(buffer, std::vector<std::uint32_t>(size, 0x12345678));
    }
}

}  // namespace
}  // namespace quipola::render

/*
 * Turns an 80 × 25 cell grid into 720 × 400 ARGB pixels, one cell at a time. Each of a cell's 16
 * rows of nine dots becomes the ink colour where a dot is set and the paper colour where it is
 * clear. renderScreen allocates the image, and renderScreenInto fills a buffer the caller
 * supplies.
 */
#include "render/screen_image.h"

#include <cstddef>
#include <stdexcept>

#include "render/cell_dots.h"
#include "render/pixel_colour.h"

namespace quipola::render {
namespace {

constexpr std::size_t kImagePixels = static_cast<std::size_t>(kImageWidth) * kImageHeight;

void drawCell(const Cell& cell, int column, int row, std::span<std::uint32_t> pixels) {
    const std::uint32_t ink = argbFromPalette(cell.text);
    const std::uint32_t paper = argbFromPalette(cell.back);
    for (int y = 0; y < kCellHeight; ++y) {
        const std::uint16_t dots = cellRowDots(cell.code, y);
        const auto start =
            static_cast<std::size_t>((row * kCellHeight + y) * kImageWidth + column * kCellWidth);
        std::uint32_t* out = pixels.data() + start;
        for (int x = 0; x < kCellWidth; ++x) {
            // Bit 8 is the leftmost dot: x = 0 tests bit 8 and x = 8 tests bit 0.
            out[x] = (dots >> (kCellWidth - 1 - x) & 1u) != 0 ? ink : paper;
        }
    }
}

}  // namespace

void renderScreenInto(const CellGrid& cells, std::span<std::uint32_t> pixels) {
    // Checked because drawCell writes through a raw pointer, with no bounds of its own.
    if (pixels.size() != kImagePixels) {
        throw std::invalid_argument("the screen image takes kImageWidth x kImageHeight pixels");
    }
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            drawCell(cellAt(cells, column, row), column, row, pixels);
        }
    }
}

Image renderScreen(const CellGrid& cells) {
    Image image{kImageWidth, kImageHeight, std::vector<std::uint32_t>(kImagePixels)};
    renderScreenInto(cells, image.pixels);
    return image;
}

}  // namespace quipola::render

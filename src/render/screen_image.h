#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/cell.h"

namespace quipola::render {

// VGA text mode: 9×16 cells, 720×400 for the 80×25 screen.
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kImageWidth = kCellWidth * kScreenColumns;  // 720
inline constexpr int kImageHeight = kCellHeight * kScreenRows;   // 400

// Pixels are 32-bit words 0xAARRGGBB (alpha 0xFF), row-major: SDL's ARGB8888.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The whole screen at its native size.
Image renderScreen(const CellGrid& cells);

// Draws the screen into a buffer of kImageWidth × kImageHeight words (for a streaming texture).
// A buffer of any other size is a caller's mistake: std::invalid_argument, nothing drawn.
void renderScreenInto(const CellGrid& cells, std::span<std::uint32_t> pixels);

// Where the screen goes in an area of this size: the largest whole-number scale that fits (at
// least 1), centred; the rest of the area is black bars. Along a side where even scale 1 does not
// fit, the screen starts at 0 and its far end is cut off (see screen_fit.cpp).
struct Fit {
    int scale = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
Fit fitScreen(int areaWidth, int areaHeight);

// The screen scaled into an area with nearest-pixel whole-number scaling and black bars.
Image renderScreenScaled(const CellGrid& cells, int areaWidth, int areaHeight);

// The 8×16 bitmap of a code (row-major, MSB leftmost), as the font has it.
const std::array<std::uint8_t, 16>& glyphRows(std::uint8_t code);

}  // namespace quipola::render

#pragma once

#include <string>
#include <string_view>

#include "platform/cell.h"

namespace quipola::screenshots {

// One character cell in pixels: the VGA text mode's 9 x 16, so the picture is the 720 x 400 the
// PC showed, and box-drawing glyphs reach the next row and join into unbroken lines.
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;

// The screen as an SVG picture: the backgrounds as rectangles, the glyphs as text in their code
// page 437 shapes. The same cells always give the same bytes, so pictures can be checked in and
// compared. `title` becomes the picture's <title> when not empty.
std::string svgFromCells(const CellGrid& cells, std::string_view title = {});

}  // namespace quipola::screenshots

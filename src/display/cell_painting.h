#pragma once

#include <cstdint>
#include <string_view>

#include "display/geometry.h"
#include "platform/cell.h"

namespace quipola::display {

// The code page 437 pieces a frame is drawn with.
struct FrameLines {
    std::uint8_t horizontal;
    std::uint8_t vertical;
    std::uint8_t topLeft;
    std::uint8_t topRight;
    std::uint8_t bottomLeft;
    std::uint8_t bottomRight;
};
inline constexpr FrameLines kSingleLines{196, 179, 218, 191, 192, 217};
// Text-mode windows draw the active one's frame in double lines.
inline constexpr FrameLines kDoubleLines{205, 186, 201, 187, 200, 188};

// The cell at a place, or nothing off the screen: callers may draw near the edges freely.
inline Cell* cellOnScreen(CellGrid& cells, int column, int row) {
    if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) return nullptr;
    return &cellAt(cells, column, row);
}

// Writes one cell; cells off the screen are skipped.
inline void putCell(CellGrid& cells, int column, int row, std::uint8_t code, std::uint8_t text,
                    std::uint8_t back) {
    if (Cell* cell = cellOnScreen(cells, column, row)) *cell = Cell{code, text, back};
}

// Writes the text left to right from a cell, one code page 437 code a character.
inline void putText(CellGrid& cells, int column, int row, std::string_view text, std::uint8_t ink,
                    std::uint8_t back) {
    for (std::size_t i = 0; i < text.size(); ++i)
        putCell(cells, column + static_cast<int>(i), row, static_cast<std::uint8_t>(text[i]), ink,
                back);
}

// Fills a run of cells on one row with the same code.
inline void fillRow(CellGrid& cells, int column, int row, int count, std::uint8_t code,
                    std::uint8_t text, std::uint8_t back) {
    for (int i = 0; i < count; ++i) putCell(cells, column + i, row, code, text, back);
}

// A frame on the outer cells of the rectangle; its inside is left alone.
inline void paintFrame(CellGrid& cells, const Rect& r, const FrameLines& lines, std::uint8_t ink,
                       std::uint8_t back) {
    fillRow(cells, r.column + 1, r.row, r.columns - 2, lines.horizontal, ink, back);
    fillRow(cells, r.column + 1, r.bottom() - 1, r.columns - 2, lines.horizontal, ink, back);
    for (int row = r.row + 1; row < r.bottom() - 1; ++row) {
        putCell(cells, r.column, row, lines.vertical, ink, back);
        putCell(cells, r.right() - 1, row, lines.vertical, ink, back);
    }
    putCell(cells, r.column, r.row, lines.topLeft, ink, back);
    putCell(cells, r.right() - 1, r.row, lines.topRight, ink, back);
    putCell(cells, r.column, r.bottom() - 1, lines.bottomLeft, ink, back);
    putCell(cells, r.right() - 1, r.bottom() - 1, lines.bottomRight, ink, back);
}

inline void paintSingleLineFrame(CellGrid& cells, const Rect& r, std::uint8_t ink,
                                 std::uint8_t back) {
    paintFrame(cells, r, kSingleLines, ink, back);
}

}  // namespace quipola::display

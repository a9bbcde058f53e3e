#pragma once

#include <cstdint>
#include <string_view>

#include "display/geometry.h"
#include "platform/cell.h"

namespace quipola::display {

// Code page 437's single-line box pieces.
namespace glyph {
inline constexpr std::uint8_t kHorizontal = 196;
inline constexpr std::uint8_t kVertical = 179;
inline constexpr std::uint8_t kTopLeft = 218;
inline constexpr std::uint8_t kTopRight = 191;
inline constexpr std::uint8_t kBottomLeft = 192;
inline constexpr std::uint8_t kBottomRight = 217;
}  // namespace glyph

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

// A single-line frame on the outer cells of the rectangle; its inside is left alone.
inline void paintSingleLineFrame(CellGrid& cells, const Rect& r, std::uint8_t ink,
                                 std::uint8_t back) {
    fillRow(cells, r.column + 1, r.row, r.columns - 2, glyph::kHorizontal, ink, back);
    fillRow(cells, r.column + 1, r.bottom() - 1, r.columns - 2, glyph::kHorizontal, ink, back);
    for (int row = r.row + 1; row < r.bottom() - 1; ++row) {
        putCell(cells, r.column, row, glyph::kVertical, ink, back);
        putCell(cells, r.right() - 1, row, glyph::kVertical, ink, back);
    }
    putCell(cells, r.column, r.row, glyph::kTopLeft, ink, back);
    putCell(cells, r.right() - 1, r.row, glyph::kTopRight, ink, back);
    putCell(cells, r.column, r.bottom() - 1, glyph::kBottomLeft, ink, back);
    putCell(cells, r.right() - 1, r.bottom() - 1, glyph::kBottomRight, ink, back);
}

}  // namespace quipola::display

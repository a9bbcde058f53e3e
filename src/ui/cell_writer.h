#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cell.h"

namespace quipola::ui {

// Writes one cell; cells off the screen are skipped, so callers may draw near the edges freely.
inline void putCell(CellGrid& cells, int column, int row, std::uint8_t code, std::uint8_t text,
                    std::uint8_t back) {
    if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) return;
    cellAt(cells, column, row) = Cell{code, text, back};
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

}  // namespace quipola::ui

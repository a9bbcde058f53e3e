#pragma once

#include <array>
#include <cstdint>

namespace quipola {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// One character cell of the PC text screen: a code page 437 code and two palette colours (0-15).
struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t text = 7;
    std::uint8_t back = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Row-major, 80 x 25.
using CellGrid = std::array<Cell, kScreenColumns * kScreenRows>;

inline Cell& cellAt(CellGrid& grid, int column, int row) {
    return grid[static_cast<std::size_t>(row * kScreenColumns + column)];
}
inline const Cell& cellAt(const CellGrid& grid, int column, int row) {
    return grid[static_cast<std::size_t>(row * kScreenColumns + column)];
}

}  // namespace quipola

#include "platform/blank_colours.h"

#include <cstdint>
#include <optional>

namespace quipola {

namespace {

bool isBlank(std::uint8_t code) {
    return code == ' ' || code == 0 || code == 255;
}

// Walks a row in one direction, giving each blank the text colour of the last visible cell seen
// on the same background; with fillUnseen, blanks with no such cell take their background's.
void carryAlongRow(CellGrid& cells, int row, int first, int step, bool fillUnseen) {
    std::optional<std::uint8_t> carried;
    std::optional<std::uint8_t> carriedBack;
    for (int column = first; column >= 0 && column < kScreenColumns; column += step) {
        Cell& cell = cellAt(cells, column, row);
        if (cell.back != carriedBack) carried.reset();
        carriedBack = cell.back;
        if (!isBlank(cell.code)) {
            carried = cell.text;
        } else if (carried) {
            cell.text = *carried;
        } else if (fillUnseen) {
            cell.text = cell.back;
        }
    }
}

}  // namespace

CellGrid withBlanksInNeighbourColours(const CellGrid& cells) {
    CellGrid shown = cells;
    for (int row = 0; row < kScreenRows; ++row) {
        carryAlongRow(shown, row, kScreenColumns - 1, -1, true);  // from the right neighbour
        carryAlongRow(shown, row, 0, 1, false);                   // the left one wins
    }
    return shown;
}

}  // namespace quipola

#pragma once

// Text read back from a screen of cells, for comparing with what a test expects.

#include <string>

#include "platform/cell.h"

namespace quipola::test {

// The text without the blanks at its end; a row of nothing but blanks comes back empty. Leading
// blanks stay: where a line starts on its row is part of what is shown.
inline std::string trimmed(std::string text) {
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The code page 437 bytes of a row's cells from column `from` up to, not including, `to`.
inline std::string rowText(const CellGrid& cells, int row, int from, int to) {
    std::string text;
    for (int column = from; column < to; ++column)
        text.push_back(static_cast<char>(cellAt(cells, column, row).code));
    return text;
}

}  // namespace quipola::test

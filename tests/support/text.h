#pragma once

// Text read back from a screen of cells, for comparing with what a test expects.

#include <string>
#include <string_view>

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

// Whether any row of the cells shows the text.
inline bool showsText(const CellGrid& cells, std::string_view text) {
    for (int row = 0; row < kScreenRows; ++row)
        if (rowText(cells, row, 0, kScreenColumns).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace quipola::test

/*
 * Turns a message-box request into a layout: lines broken and wrapped, the buttons for the box's
 * kind, the title, and a frame sized to fit them and centred. MessageBoxLayout's row and column
 * helpers and buttonRect then place everything relative to that frame.
 */
#include "ui/message_box_layout.h"

#include <algorithm>

#include "display/text_lines.h"
#include "platform/cell.h"

namespace quipola::ui {

namespace {

constexpr int kExtraRows = 7;
constexpr int kExtraColumns = 4;

// Wraps at the last blank that keeps the line within the width, or hard where there is none.
void wrapInto(std::vector<std::string>& out, std::string_view line) {
    while (static_cast<int>(line.size()) > kMessageBoxWrapColumns) {
        const auto blank = line.rfind(' ', kMessageBoxWrapColumns);
        // A line with no blank in reach, or only one at its very start, is cut hard at the wrap
        // width; cutting at a leading blank would emit an empty line.
        const std::size_t cut =
            (blank == std::string_view::npos || blank == 0) ? kMessageBoxWrapColumns : blank;
        out.emplace_back(line.substr(0, cut));
        // A cut at a blank drops the blank itself: an 80-character line whose last reachable blank
        // is at 70 gives a 70-character line, and the rest starts at 71.
        line.remove_prefix(cut == blank ? cut + 1 : cut);
    }
    out.emplace_back(line);
}

int buttonRowWidth(std::size_t buttons) {
    const int count = static_cast<int>(buttons);
    // Two buttons give 2 * 10 + 1 * 2 = 22 columns; one gives 10.
    return count * kMessageBoxButtonWidth + (count - 1) * kMessageBoxButtonGap;
}

}  // namespace

display::Rect MessageBoxLayout::buttonRect(std::size_t index) const {
    // The button row is centred in the frame: a 30-column frame with two buttons puts the first 4
    // columns in from the frame's left edge.
    const int first = frame.column + (frame.columns - buttonRowWidth(buttons.size())) / 2;
    return display::Rect{
        first + static_cast<int>(index) * (kMessageBoxButtonWidth + kMessageBoxButtonGap),
        buttonRow(), kMessageBoxButtonWidth, 1};
}

MessageBoxLayout layOutMessageBox(const display::MessageBoxRequest& request) {
    MessageBoxLayout layout;
    for (const auto line : display::breakLines(request.text)) wrapInto(layout.lines, line);
    if (request.kind == display::MessageBoxKind::YesNo) {
        layout.buttons = {{"&Yes", display::kAnswerYes}, {"&No", display::kAnswerNo}};
    } else {
        layout.buttons = {{"OK", display::kAnswerOk}};
    }
    layout.title = std::string(request.title.value_or(""));

    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, static_cast<int>(line.size()));
    // The 2 allows for the blank the window draws on each side of the title.
    if (!layout.title.empty()) widest = std::max(widest, static_cast<int>(layout.title.size()) + 2);
    widest = std::max(widest, buttonRowWidth(layout.buttons.size()));

    const int columns = widest + kExtraColumns;
    const int rows = static_cast<int>(layout.lines.size()) + kExtraRows;
    // Integer halving puts any odd leftover cell to the right of and below the box.
    layout.frame =
        display::Rect{(kScreenColumns - columns) / 2, (kScreenRows - rows) / 2, columns, rows};
    return layout;
}

}  // namespace quipola::ui

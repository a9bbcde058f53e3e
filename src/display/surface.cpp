/*
 * Prints text into one surface's client rectangle of a shared cell grid, skipping cells covered by
 * its child rectangles. A cursor relative to the client moves on with each put. Text that runs
 * past the right or bottom edge is not drawn but still moves the cursor. clear and setBackColour
 * repaint the client with blanks in the current colours.
 */
#include "display/surface.h"

#include <algorithm>
#include <utility>

#include "display/text_lines.h"

namespace quipola::display {

namespace {
constexpr std::uint8_t kTab = 9;
constexpr int kTabStop = 8;
}  // namespace

Surface::Surface(CellGrid& cells, SurfaceLayout layout)
    : cells_(cells), layout_(std::move(layout)), text_(layout_.text), back_(layout_.back) {}

bool Surface::owns(int screenColumn, int screenRow) const {
    if (!layout_.client.contains(screenColumn, screenRow)) return false;
    return std::none_of(layout_.children.begin(), layout_.children.end(),
                        [&](const Rect& child) { return child.contains(screenColumn, screenRow); });
}

void Surface::blankWithin(const Rect& area) {
    const Rect& client = layout_.client;
    // Limited to where the area and the client overlap, so any area may be passed.
    for (int row = std::max(area.row, client.row); row < std::min(area.bottom(), client.bottom());
         ++row) {
        for (int column = std::max(area.column, client.column);
             column < std::min(area.right(), client.right()); ++column) {
            if (owns(column, row)) cellAt(cells_, column, row) = Cell{' ', text_, back_};
        }
    }
}

void Surface::clear() {
    blankWithin(layout_.client);
    column_ = 0;
    row_ = 0;
}

void Surface::setBackColour(std::uint8_t colour) {
    back_ = colour;
    // Blanks the whole client in the new colour, but unlike clear it leaves the cursor where it
    // was.
    blankWithin(layout_.client);
}

void Surface::put(std::uint8_t code) {
    const int screenColumn = layout_.client.column + column_;
    const int screenRow = layout_.client.row + row_;
    if (column_ < layout_.client.columns && row_ < layout_.client.rows &&
        owns(screenColumn, screenRow)) {
        cellAt(cells_, screenColumn, screenRow) = Cell{code, text_, back_};
    }
    // Advances even when the cell was not drawn, so a clipped line still counts its columns for
    // tab stops.
    ++column_;
}

void Surface::newLine() {
    column_ = 0;
    ++row_;
}

void Surface::printLine(std::string_view text) {
    for (const std::string_view line : breakLines(text)) {
        for (const char c : line) {
            const auto code = static_cast<std::uint8_t>(c);
            if (code == kTab) {
                // From column 3 a tab puts 5 blanks, reaching column 8; at column 8 it puts a full
                // 8.
                const int blanks = kTabStop - column_ % kTabStop;
                for (int b = 0; b < blanks; ++b) put(' ');
            } else {
                put(code);
            }
        }
        newLine();
    }
}

}  // namespace quipola::display

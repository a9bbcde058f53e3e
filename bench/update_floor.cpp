#include "update_floor.h"

namespace quipola::bench {
namespace {

// How the estimate counts, and why it is a fair floor rather than an exact minimum:
//
// - Only cells that look different count. A blank keeps its look when only its text colour
//   changes, so that alone is no change; reverse video is resolved into the colours it shows.
// - The changed cells are written row by row, left to right, as runs. Each run starts with one
//   absolute cursor move (CSI row;col H, the shortest form for that place). A run that ends at
//   the right margin carries on at the start of the next row without a move, as autowrap
//   allows. A gap of unchanged cells inside a row is written over instead of jumped when its
//   characters, in the colours already set, cost fewer bytes than the move.
// - Each character costs its UTF-8 bytes.
// - Each change of colour or attribute costs one SGR holding just the parameters that change
//   (30-37/90-97 or 38;5;n for the text, the same for the background, 1/22 and 7/27). Every
//   update starts from the terminal's default pen, as programs leave it after a refresh.
//
// Clearing whole lines or the screen (EL, ED, ECH) is left out: it could only lower the figure,
// and a program that writes no more than twice this estimate is doing well.

constexpr int kDefaultText = -10;
constexpr int kDefaultBack = -11;

struct Pen {
    int fg = e2e::kDefaultColour;
    int bg = e2e::kDefaultColour;
    bool bold = false;
    bool reverse = false;
};

int visibleText(const e2e::ScreenCell& cell) {
    const int colour = cell.reverse ? cell.bg : cell.fg;
    if (colour != e2e::kDefaultColour) return colour;
    return cell.reverse ? kDefaultBack : kDefaultText;
}

int visibleBack(const e2e::ScreenCell& cell) {
    const int colour = cell.reverse ? cell.fg : cell.bg;
    if (colour != e2e::kDefaultColour) return colour;
    return cell.reverse ? kDefaultText : kDefaultBack;
}

bool isBlank(const e2e::ScreenCell& cell) {
    return cell.chars == U" ";
}

bool looksAlike(const e2e::ScreenCell& a, const e2e::ScreenCell& b) {
    if (a.chars != b.chars || visibleBack(a) != visibleBack(b)) return false;
    if (isBlank(a)) return true;
    return visibleText(a) == visibleText(b) && a.bold == b.bold;
}

std::size_t digits(int number) {
    std::size_t count = 1;
    for (; number >= 10; number /= 10) ++count;
    return count;
}

std::size_t utf8Length(char32_t c) {
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}

std::size_t characterBytes(const e2e::ScreenCell& cell) {
    std::size_t bytes = 0;
    for (char32_t c : cell.chars) bytes += utf8Length(c);
    return bytes;
}

// CSI row;col H, or CSI row H in the first column; both 1-based.
std::size_t moveBytes(int column, int row) {
    if (column == 0) return 3 + digits(row + 1);
    return 4 + digits(row + 1) + digits(column + 1);
}

// The parameter text for one colour: 39/49, 3n/4n, 9n/10n or 38;5;n/48;5;n.
std::size_t colourParameterBytes(int colour, bool text) {
    if (colour == e2e::kDefaultColour) return 2;
    if (colour == e2e::kRgbColour) return 16;  // 38;2;r;g;b at its longest
    if (colour < 8) return 2;
    if (colour < 16) return text ? 2 : 3;
    return 5 + digits(colour);
}

// One SGR taking the pen from `from` to `to`, or nothing when they already agree.
std::size_t penChangeBytes(const Pen& from, const Pen& to) {
    std::size_t parameterBytes = 0;
    std::size_t parameters = 0;
    auto add = [&](std::size_t bytes) {
        parameterBytes += bytes;
        ++parameters;
    };
    if (from.fg != to.fg) add(colourParameterBytes(to.fg, true));
    if (from.bg != to.bg) add(colourParameterBytes(to.bg, false));
    if (from.bold != to.bold) add(to.bold ? 1 : 2);
    if (from.reverse != to.reverse) add(to.reverse ? 1 : 2);
    if (parameters == 0) return 0;
    return 2 + parameterBytes + (parameters - 1) + 1;  // CSI, the parameters and ';', then m
}

// The pen a cell needs: a blank shows no text colour, so it takes the current one.
Pen penFor(const e2e::ScreenCell& cell, const Pen& current) {
    Pen pen{cell.fg, cell.bg, cell.bold, cell.reverse};
    if (isBlank(cell) && !cell.reverse) {
        pen.fg = current.fg;
        pen.bold = current.bold;
    }
    return pen;
}

// What writing these cells of a row costs with the pen as it is; the pen follows.
std::size_t writeBytes(const Snapshot& screen, int row, int from, int to, Pen& pen) {
    std::size_t bytes = 0;
    for (int column = from; column < to; ++column) {
        const e2e::ScreenCell& cell = screen.at(column, row);
        const Pen needed = penFor(cell, pen);
        bytes += penChangeBytes(pen, needed) + characterBytes(cell);
        pen = needed;
    }
    return bytes;
}

}  // namespace

std::size_t updateFloorBytes(const Snapshot& before, const Snapshot& after) {
    std::size_t total = 0;
    Pen pen;
    // Where the cursor stands after the last cell written; nowhere known at the start.
    int cursorRow = -1;
    int cursorColumn = -1;
    for (int row = 0; row < after.rows; ++row) {
        for (int column = 0; column < after.columns; ++column) {
            if (looksAlike(before.at(column, row), after.at(column, row))) continue;

            const bool wrapsHere =
                column == 0 && cursorRow == row - 1 && cursorColumn == after.columns;
            if (!wrapsHere && !(cursorRow == row && cursorColumn == column)) {
                const std::size_t move = moveBytes(column, row);
                bool bridged = false;
                if (cursorRow == row && cursorColumn < column) {
                    Pen bridgePen = pen;
                    const std::size_t bridge =
                        writeBytes(after, row, cursorColumn, column, bridgePen);
                    if (bridge < move) {
                        total += bridge;
                        pen = bridgePen;
                        bridged = true;
                    }
                }
                if (!bridged) total += move;
            }
            total += writeBytes(after, row, column, column + 1, pen);
            cursorRow = row;
            cursorColumn = column + 1;
        }
    }
    return total;
}

}  // namespace quipola::bench

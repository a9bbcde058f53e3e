#include "platform/terminal/screen_output.h"

#include <langinfo.h>

#include <algorithm>
#include <cstring>

#include "platform/blank_colours.h"
#include "platform/terminal/bounded_write.h"
#include "platform/terminal/curses_headers.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminfo_strings.h"
#include "text_mode/code_page_437.h"

namespace quipola::terminal {
namespace {

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

ScreenOutput::ScreenOutput(int fd)
    : fd_(fd),
      utf8_(localeIsUtf8()),
      clear_(capability("op") + capability("clear")),
      canErase_(tigetflag("bce") > 0 && !capability("ech").empty()) {}

void ScreenOutput::moveTo(int column, int row) {
    out_ += capabilityWith("cup", row, column);
}

void ScreenOutput::resetPen() {
    out_ += strings_.reset();
    pen_ = Pen{};
}

void ScreenOutput::usePen(const Pen& pen) {
    if (pen_ && *pen_ == pen) return;
    // Attributes can only be turned off all together, colours and line drawing with them.
    if (!pen_ || (pen_->bold && !pen.bold) || (pen_->reverse && !pen.reverse) ||
        (pen_->lineDrawing && !pen.lineDrawing && strings_.lineDrawingOff().empty())) {
        resetPen();
    }
    Pen& now = *pen_;
    if (now.lineDrawing && !pen.lineDrawing) out_ += strings_.lineDrawingOff();
    if (pen.bold && !now.bold) out_ += strings_.bold();
    if (pen.reverse && !now.reverse) out_ += strings_.reverse();
    if (pen.fg >= 0 && pen.fg != now.fg) out_ += strings_.foreground(pen.fg);
    if (pen.bg >= 0 && pen.bg != now.bg) out_ += strings_.background(pen.bg);
    if (pen.lineDrawing && !now.lineDrawing) out_ += strings_.lineDrawingOn();
    now = pen;
}

void ScreenOutput::putCell(const Cell& cell) {
    const TerminalColours colours = terminalColours(cell.text, cell.back, strings_.depth());
    Pen pen;
    if (strings_.depth().colours > 0) {
        pen.fg = colours.fg;
        pen.bg = colours.bg;
    }
    pen.bold = colours.bold;
    pen.reverse = colours.reverse;
    if (utf8_) {
        usePen(pen);
        appendUtf8(out_, unicodeFromCodePage437(cell.code));
        return;
    }
    const AsciiFallback fallback = asciiFallbackFromCodePage437(cell.code);
    const std::optional<char> line = strings_.lineDrawing(fallback.piece);
    pen.lineDrawing = line.has_value();
    usePen(pen);
    out_.push_back(line.value_or(fallback.ascii));
}

// How many cells from this one on, up to `end`, are blanks of the same colours.
int ScreenOutput::blankRunAt(const CellGrid& cells, int column, int row, int end) {
    const Cell& first = cellAt(cells, column, row);
    if (first.code != ' ') return 0;
    int length = 0;
    while (column + length < end && cellAt(cells, column + length, row) == first) ++length;
    return length;
}

// Blanks a run of cells with the terminal's erase, which fills with the background colour on a
// terminal that has one (bce): a row cleared costs a few bytes instead of a space a cell. False
// where the terminal cannot, or the cell's look needs more than a background.
bool ScreenOutput::eraseBlanks(const Cell& blank, int count) {
    if (!canErase_ || strings_.depth().colours == 0) return false;
    const TerminalColours colours = terminalColours(blank.text, blank.back, strings_.depth());
    if (colours.reverse) return false;
    usePen(Pen{colours.fg, colours.bg, colours.bold, false, false});
    out_ += capabilityWith("ech", count);
    return true;
}

// Sends each stretch of changed cells on a row after one cursor move. A few unchanged cells
// between two changes are written again rather than moved over: a move costs more bytes.
void ScreenOutput::putCells(const CellGrid& cells, bool everyCell) {
    constexpr int kShortestGapToMoveOver = 7;
    constexpr int kShortestBlankRunToErase = 10;
    for (int row = 0; row < placement_.shownRows; ++row) {
        const auto changed = [&](int c) {
            return everyCell || !drawnValid_ || cellAt(cells, c, row) != cellAt(drawn_, c, row);
        };
        int column = 0;
        while (column < kScreenColumns) {
            if (!changed(column)) {
                ++column;
                continue;
            }
            moveTo(placement_.originColumn + column, placement_.originRow + row);
            int end = column;  // one past the last changed cell of the stretch
            for (int c = column; c < kScreenColumns && c - end < kShortestGapToMoveOver; ++c) {
                if (changed(c)) end = c + 1;
            }
            while (column < end) {
                const int blanks = blankRunAt(cells, column, row, end);
                if (blanks >= kShortestBlankRunToErase &&
                    eraseBlanks(cellAt(cells, column, row), blanks)) {
                    column += blanks;
                    if (column < end)
                        moveTo(placement_.originColumn + column, placement_.originRow + row);
                    continue;
                }
                putCell(cellAt(cells, column, row));
                ++column;
            }
        }
    }
}

void ScreenOutput::putNotice(TerminalSize size) {
    const std::vector<std::string> lines = tooSmallNotice(size);
    const int count = static_cast<int>(lines.size());
    const int top = std::max(0, (size.rows - count) / 2);
    for (int i = 0; i < count && top + i < size.rows; ++i) {
        // Never the terminal's last cell: writing there scrolls a terminal that wraps.
        const int room = top + i == size.rows - 1 ? size.columns - 1 : size.columns;
        const int width = std::min(static_cast<int>(lines[i].size()), room);
        if (width <= 0) continue;
        moveTo(std::max(0, (size.columns - width) / 2), top + i);
        out_.append(lines[i], 0, static_cast<std::size_t>(width));
    }
}

void ScreenOutput::flush() {
    if (pen_ && pen_->lineDrawing) {
        out_ += strings_.lineDrawingOff();
        pen_->lineDrawing = false;
    }
    writeAll(fd_, out_.data(), out_.size());
    out_.clear();
}

void ScreenOutput::redrawWhole(TerminalSize size, const std::optional<CellGrid>& grid) {
    placement_ = placementIn(size);
    // Cleared in the terminal's own colours: around the screen nothing else is drawn.
    resetPen();
    out_ += clear_;
    drawnValid_ = false;
    if (placement_.tooSmall) {
        putNotice(size);
    } else if (grid) {
        const CellGrid cells = withBlanksInNeighbourColours(*grid);
        putCells(cells, true);
        drawn_ = cells;
        drawnValid_ = true;
    }
    flush();
}

void ScreenOutput::update(const CellGrid& grid) {
    if (placement_.tooSmall) return;
    const CellGrid cells = withBlanksInNeighbourColours(grid);
    putCells(cells, false);
    drawn_ = cells;
    drawnValid_ = true;
    flush();
}

}  // namespace quipola::terminal

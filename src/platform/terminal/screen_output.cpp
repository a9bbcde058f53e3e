#include "platform/terminal/screen_output.h"

#include <langinfo.h>

#include <algorithm>
#include <cstring>

#include "platform/blank_colours.h"
#include "platform/code_page_437.h"
#include "platform/palette.h"
#include "platform/terminal/curses_headers.h"

namespace quipola::terminal {
namespace {

const cchar_t* lineDrawingCharacter(LinePiece piece) {
    switch (piece) {
        case LinePiece::Vertical:
            return WACS_VLINE;
        case LinePiece::Horizontal:
            return WACS_HLINE;
        case LinePiece::DownAndRight:
            return WACS_ULCORNER;
        case LinePiece::DownAndLeft:
            return WACS_URCORNER;
        case LinePiece::UpAndRight:
            return WACS_LLCORNER;
        case LinePiece::UpAndLeft:
            return WACS_LRCORNER;
        case LinePiece::VerticalAndRight:
            return WACS_LTEE;
        case LinePiece::VerticalAndLeft:
            return WACS_RTEE;
        case LinePiece::DownAndHorizontal:
            return WACS_TTEE;
        case LinePiece::UpAndHorizontal:
            return WACS_BTEE;
        case LinePiece::Cross:
            return WACS_PLUS;
        case LinePiece::Shade:
            return WACS_CKBOARD;
        case LinePiece::Block:
            return WACS_BLOCK;
        case LinePiece::None:
            return nullptr;
    }
    return nullptr;
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

ScreenOutput::ScreenOutput() : utf8_(localeIsUtf8()) {
    if (has_colors()) {
        start_color();
        use_default_colors();  // pair 0 keeps the terminal's own colours around the screen
        colours_ = COLORS;
        maxPairs_ = std::min(COLOR_PAIRS, 1 << 16);
    }
}

std::optional<int> ScreenOutput::pairFor(int fg, int bg) {
    const int key = fg * 256 + bg;
    if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
    if (nextPair_ >= maxPairs_ || init_extended_pair(nextPair_, fg, bg) == ERR) return std::nullopt;
    pairs_.emplace(key, nextPair_);
    return nextPair_++;
}

// False when no colour pair was left for this cell.
bool ScreenOutput::characterFor(const Cell& cell, cchar_t& character) {
    const TerminalColours colours = terminalColours(cell.text, cell.back, colours_);
    attr_t attributes = A_NORMAL;
    if (colours.bold) attributes |= A_BOLD;
    if (colours.reverse) attributes |= A_REVERSE;
    int pair = 0;
    bool complete = true;
    if (colours_ >= 8) {
        int& known =
            pairsByCellColours_[static_cast<std::size_t>((cell.text & 15) * 16 + (cell.back & 15))];
        if (known == 0) {
            const std::optional<int> found = pairFor(colours.fg, colours.bg);
            complete = found.has_value();
            known = found.value_or(0);
        }
        pair = known;
    }

    wchar_t text[CCHARW_MAX + 1] = {};
    if (utf8_) {
        text[0] = static_cast<wchar_t>(unicodeFromCodePage437(cell.code));
    } else {
        const AsciiFallback fallback = asciiFallbackFromCodePage437(cell.code);
        text[0] = static_cast<wchar_t>(fallback.ascii);
        if (const cchar_t* line = lineDrawingCharacter(fallback.piece)) {
            attr_t lineAttributes = A_NORMAL;
            short linePair = 0;
            if (getcchar(line, text, &lineAttributes, &linePair, nullptr) != ERR) {
                attributes |= lineAttributes;
            } else {
                text[0] = static_cast<wchar_t>(fallback.ascii);
                text[1] = 0;
            }
        }
    }
    // The pair goes through the int argument: short pair numbers stop at 32767.
    setcchar(&character, text, attributes, 0, &pair);
    return complete;
}

// Puts the cells in runs: one call for each stretch of changed cells on a row, which costs
// ncurses far less than a call for each cell.
bool ScreenOutput::putCells(const CellGrid& cells, bool everyCell) {
    bool complete = true;
    std::array<cchar_t, kScreenColumns> run{};
    for (int row = 0; row < kScreenRows; ++row) {
        int column = 0;
        while (column < kScreenColumns) {
            const auto changed = [&](int c) {
                return everyCell || !drawnValid_ || cellAt(cells, c, row) != cellAt(drawn_, c, row);
            };
            if (!changed(column)) {
                ++column;
                continue;
            }
            const int start = column;
            int length = 0;
            for (; column < kScreenColumns && changed(column); ++column) {
                complete = characterFor(cellAt(cells, column, row),
                                        run[static_cast<std::size_t>(length++)]) &&
                           complete;
            }
            mvwadd_wchnstr(stdscr, placement_.originRow + row, placement_.originColumn + start,
                           run.data(), length);
        }
    }
    return complete;
}

void ScreenOutput::putGrid(const CellGrid& given, bool everyCell) {
    const CellGrid cells = withBlanksInNeighbourColours(given);
    if (!putCells(cells, everyCell) && !pairs_.empty()) {
        // The pairs ran out (an eight-colour terminal has fewer pairs than combinations): start
        // over with only the combinations on screen now.
        pairs_.clear();
        pairsByCellColours_.fill(0);
        nextPair_ = 1;
        putCells(cells, true);
    }
    drawn_ = cells;
    drawnValid_ = true;
}

void ScreenOutput::putNotice(TerminalSize size) {
    const std::vector<std::string> lines = tooSmallNotice(size);
    const int count = static_cast<int>(lines.size());
    const int top = std::max(0, (size.rows - count) / 2);
    for (int i = 0; i < count; ++i) {
        const int width = std::min(static_cast<int>(lines[i].size()), size.columns);
        const int left = std::max(0, (size.columns - width) / 2);
        mvwaddnstr(stdscr, top + i, left, lines[i].c_str(), width);
    }
}

void ScreenOutput::flush() {
    wnoutrefresh(stdscr);
    doupdate();
}

void ScreenOutput::redrawWhole(TerminalSize size, const std::optional<CellGrid>& grid) {
    resizeterm(size.rows, size.columns);
    placement_ = placementIn(size);
    werase(stdscr);
    drawnValid_ = false;
    if (placement_.tooSmall) {
        putNotice(size);
    } else if (grid) {
        putGrid(*grid, true);
    }
    clearok(curscr, TRUE);
    flush();
}

void ScreenOutput::update(const CellGrid& grid) {
    if (placement_.tooSmall) return;
    putGrid(grid, false);
    flush();
}

}  // namespace quipola::terminal

// The floor the benchmark holds Quipola against: the least a program can do to put one full
// 80 x 25 screen of coloured characters up through ncursesw. It starts ncurses the way Quipola
// does, draws every cell once, refreshes once and waits for a key. Whatever Quipola spends on
// its first frame beyond this is its own doing.

#include <clocale>
#include <cstddef>
#include <string_view>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "text_mode/pc_palette.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// A mix of plain letters and box drawing, as on Quipola's form, so the bytes per character are
// alike too.
constexpr std::wstring_view kPattern =
    L"\u2502 Floor: one full coloured screen \u2500\u2500\u2500 ";

// The benchmark knows the floor's screen is complete when this closes the last row.
constexpr std::wstring_view kLastRowEnd = L"FLOOR END";

int colourFor(int pcColour) {
    // The entries Quipola sends, so the floor's colour changes are as long as Quipola's.
    if (COLORS >= 256) return quipola::kPcTo256[static_cast<std::size_t>(pcColour)];
    return pcColour % COLORS;
}

void putCell(int row, int column, wchar_t character, int pair) {
    const wchar_t text[2] = {character, 0};
    cchar_t cell;
    setcchar(&cell, text, A_NORMAL, 0, &pair);
    mvwadd_wch(stdscr, row, column, &cell);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    curs_set(0);
    const bool colour = has_colors();
    if (colour) {
        start_color();
        use_default_colors();
    }

    for (int row = 0; row < kRows; ++row) {
        // A new pair on every row, two colour changes on each: a bar on the left, then the band.
        int barPair = 0;
        int bandPair = 0;
        if (colour) {
            barPair = 2 * row + 1;
            bandPair = 2 * row + 2;
            init_extended_pair(barPair, colourFor(15), colourFor(row % 8));
            init_extended_pair(bandPair, colourFor((row + 9) % 16), colourFor((row + 1) % 8));
        }
        for (int column = 0; column < kColumns; ++column) {
            const int fromEnd = kColumns - 1 - column;
            wchar_t character = kPattern[static_cast<std::size_t>(column) % kPattern.size()];
            if (row == kRows - 1 && fromEnd < static_cast<int>(kLastRowEnd.size())) {
                character = kLastRowEnd[kLastRowEnd.size() - 1 - static_cast<std::size_t>(fromEnd)];
            }
            putCell(row, column, character, column < 2 ? barPair : bandPair);
        }
    }
    wrefresh(stdscr);

    wint_t key = 0;
    wget_wch(stdscr, &key);
    endwin();
    return 0;
}

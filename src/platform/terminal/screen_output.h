#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/cell.h"
#include "platform/terminal/curses_headers.h"
#include "platform/terminal/terminal_size.h"

namespace quipola::terminal {

// Draws the cell grid through ncursesw, once its screen is set up: colours reduced to what the
// terminal offers, code page 437 as Unicode (or line drawing and ASCII outside UTF-8), only the
// cells that changed, and the too-small notice.
class ScreenOutput {
  public:
    // Reads what the terminal offers; needs ncurses' screen started.
    ScreenOutput();

    // Repaints everything for a terminal of this size: after a resize or a resume the screen's
    // contents are unknown. Shows the grid, if there is one yet, or the notice.
    void redrawWhole(TerminalSize size, const std::optional<CellGrid>& grid);

    // Shows the grid, sending only the cells that differ from what is on the screen.
    void update(const CellGrid& grid);

    const Placement& placement() const { return placement_; }

  private:
    std::optional<int> pairFor(int fg, int bg);
    bool characterFor(const Cell& cell, cchar_t& character);
    bool putCells(const CellGrid& cells, bool everyCell);
    void putGrid(const CellGrid& given, bool everyCell);
    void putNotice(TerminalSize size);
    static void flush();

    bool utf8_ = true;
    int colours_ = 0;
    int maxPairs_ = 0;
    std::unordered_map<int, int> pairs_;         // terminal (fg * 256 + bg) to colour pair
    std::array<int, 256> pairsByCellColours_{};  // the same by a cell's colours; 0 not yet known
    int nextPair_ = 1;
    Placement placement_;
    CellGrid drawn_{};  // what the screen holds at the origin
    bool drawnValid_ = false;
};

}  // namespace quipola::terminal

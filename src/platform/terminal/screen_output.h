#pragma once

#include <optional>
#include <unordered_map>

#include "platform/cell.h"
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
    bool putCell(int column, int row, const Cell& cell);
    void putGrid(const CellGrid& given, bool everyCell);
    void putNotice(TerminalSize size);
    static void flush();

    bool utf8_ = true;
    int colours_ = 0;
    int maxPairs_ = 0;
    std::unordered_map<int, int> pairs_;  // terminal (fg * 256 + bg) to colour pair
    int nextPair_ = 1;
    Placement placement_;
    CellGrid drawn_{};  // what the screen holds at the origin
    bool drawnValid_ = false;
};

}  // namespace quipola::terminal

#pragma once

#include <optional>
#include <string>

#include "platform/cell.h"
#include "platform/terminal/attribute_strings.h"
#include "platform/terminal/terminal_size.h"

namespace quipola::terminal {

// Draws the cell grid on the terminal with the terminal's own strings: colours reduced to what
// it offers, code page 437 as UTF-8 (or line drawing and ASCII outside UTF-8), only the cells
// that changed, each change of colour sent once, and the too-small notice. One write a frame.
class ScreenOutput {
  public:
    // Needs the terminal's entry loaded; writes to `fd`.
    explicit ScreenOutput(int fd);

    // Repaints everything for a terminal of this size: after a resize or a resume the screen's
    // contents are unknown. Shows the grid, if there is one yet, or the notice.
    void redrawWhole(TerminalSize size, const std::optional<CellGrid>& grid);

    // Shows the grid, sending only the cells that differ from what is on the screen.
    void update(const CellGrid& grid);

    const Placement& placement() const { return placement_; }

  private:
    struct Pen {
        int fg = -1;
        int bg = -1;
        bool bold = false;
        bool reverse = false;
        bool lineDrawing = false;

        friend bool operator==(const Pen&, const Pen&) = default;
    };

    void putCells(const CellGrid& cells, bool everyCell);
    void putCell(const Cell& cell);
    static int blankRunAt(const CellGrid& cells, int column, int row, int end);
    bool eraseBlanks(const Cell& blank, int count);
    void putNotice(TerminalSize size);
    void moveTo(int column, int row);
    void usePen(const Pen& pen);
    void resetPen();
    void flush();

    int fd_;
    bool utf8_ = true;
    AttributeStrings strings_;
    std::string clear_;       // default colours, then the whole screen cleared
    bool canErase_ = false;   // ech fills with the background colour (bce)
    std::string out_;         // what the frame sends, written at once
    std::optional<Pen> pen_;  // what the terminal draws with now; unknown after a reset of ours
    Placement placement_;
    CellGrid drawn_{};  // what the screen holds at the origin
    bool drawnValid_ = false;
};

}  // namespace quipola::terminal

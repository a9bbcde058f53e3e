#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "platform/cell.h"

namespace quipola::display {

// Where a surface lies on the screen and the colours it starts with. Children are the controls
// lying on top of it (the boxes and buttons on the form): the surface never draws under them.
struct SurfaceLayout {
    Rect client;
    std::uint8_t back = 0;
    std::uint8_t text = 7;
    std::vector<Rect> children;
};

// A client area that text is printed into: the form, or one of the two boxes. It keeps a print
// position and its colours, but no copy of what it printed: the cells are the only record.
class Surface {
  public:
    Surface(CellGrid& cells, SurfaceLayout layout);

    // Blanks in the background colour; the print position goes to the top-left cell.
    void clear();

    // Draws the text at the print position and ends the line. CR, LF and CR LF break the line, a
    // tab moves to the next multiple of 8; nothing wraps or scrolls, and what falls outside the
    // client area is not drawn while the position counts on.
    void printLine(std::string_view text);

    void setTextColour(std::uint8_t colour) { text_ = colour; }

    // Takes the colour and repaints the client area in it at once; the print position stays.
    void setBackColour(std::uint8_t colour);

    // Blanks whatever of this surface lies inside the area (screen cells), as after a window
    // that covered it went away.
    void blankWithin(const Rect& area);

    std::uint8_t textColour() const { return text_; }
    std::uint8_t backColour() const { return back_; }
    int column() const { return column_; }
    int row() const { return row_; }
    const Rect& client() const { return layout_.client; }

  private:
    bool owns(int screenColumn, int screenRow) const;
    void put(std::uint8_t code);
    void newLine();

    CellGrid& cells_;
    SurfaceLayout layout_;
    std::uint8_t text_;
    std::uint8_t back_;
    int column_ = 0;
    int row_ = 0;
};

}  // namespace quipola::display

#pragma once

#include <array>
#include <optional>
#include <string>

#include "text_mode/code_page_437.h"

namespace quipola::terminal {

// The current terminal's strings for colours, attributes and line drawing, each worked out from
// terminfo once and kept: formatting a colour change costs more than the rest of a cell.
class AttributeStrings {
  public:
    // Reads the terminal's entry; needs it loaded (setupterm).
    AttributeStrings();

    // How many colours the terminal offers; 0 without colour.
    int colours() const { return colours_; }

    const std::string& reset() const { return reset_; }  // attributes and colours to default
    const std::string& bold() const { return bold_; }
    const std::string& reverse() const { return reverse_; }
    const std::string& foreground(int colour);
    const std::string& background(int colour);

    // The character that draws the line piece in the terminal's line-drawing set, if it has one.
    std::optional<char> lineDrawing(LinePiece piece) const;
    const std::string& lineDrawingOn() const { return lineDrawingOn_; }
    const std::string& lineDrawingOff() const { return lineDrawingOff_; }

  private:
    int colours_ = 0;
    std::string reset_;
    std::string bold_;
    std::string reverse_;
    std::string lineDrawingOn_;
    std::string lineDrawingOff_;
    std::string lineDrawingMap_;  // terminfo's acsc: pairs of (VT100 character, this terminal's)
    std::array<std::optional<std::string>, 256> foregrounds_;
    std::array<std::optional<std::string>, 256> backgrounds_;
};

}  // namespace quipola::terminal

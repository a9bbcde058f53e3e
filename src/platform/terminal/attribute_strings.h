#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/terminal_colours.h"
#include "text_mode/code_page_437.h"

namespace quipola::terminal {

// The current terminal's strings for colours, attributes and line drawing, each worked out from
// terminfo once and kept: formatting a colour change costs more than the rest of a cell.
class AttributeStrings {
  public:
    // Reads the terminal's entry; needs it loaded (setupterm).
    AttributeStrings();

    // What colours the terminal takes: how many, and whether as RGB values.
    const ColourDepth& depth() const { return depth_; }

    const std::string& reset() const { return reset_; }  // attributes and colours to default
    const std::string& bold() const { return bold_; }
    const std::string& reverse() const { return reverse_; }
    // For a colour number as terminalColours gives it; good until the next call.
    const std::string& foreground(int colour);
    const std::string& background(int colour);

    // The character that draws the line piece in the terminal's line-drawing set, if it has one.
    std::optional<char> lineDrawing(LinePiece piece) const;
    const std::string& lineDrawingOn() const { return lineDrawingOn_; }
    const std::string& lineDrawingOff() const { return lineDrawingOff_; }

  private:
    struct KnownColour {
        int colour;
        std::string string;
    };
    static const std::string& known(std::vector<KnownColour>& strings, const char* name,
                                    int colour);

    ColourDepth depth_;
    std::string reset_;
    std::string bold_;
    std::string reverse_;
    std::string lineDrawingOn_;
    std::string lineDrawingOff_;
    std::string lineDrawingMap_;  // terminfo's acsc: pairs of (VT100 character, this terminal's)
    // A screen has sixteen colours at most: a short list looked through is quickest.
    std::vector<KnownColour> foregrounds_;
    std::vector<KnownColour> backgrounds_;
};

}  // namespace quipola::terminal

/*
 * Reads the loaded terminfo entry into strings for reset, bold, reverse, colours and the alternate
 * character set, and answers line-drawing lookups from its acsc map. The constructor reads the
 * fixed capabilities once. A colour string is formatted on its first request and kept in a short
 * per-direction list, so later requests for that colour return the stored string.
 */
#include "platform/terminal/attribute_strings.h"

#include "platform/terminal/curses_headers.h"
#include "platform/terminal/terminfo_strings.h"

namespace quipola::terminal {
namespace {

// The VT100 line-drawing character for each piece, as terminfo's acsc names them.
char vt100Character(LinePiece piece) {
    switch (piece) {
        case LinePiece::Vertical:
            return 'x';
        case LinePiece::Horizontal:
            return 'q';
        case LinePiece::DownAndRight:
            return 'l';
        case LinePiece::DownAndLeft:
            return 'k';
        case LinePiece::UpAndRight:
            return 'm';
        case LinePiece::UpAndLeft:
            return 'j';
        case LinePiece::VerticalAndRight:
            return 't';
        case LinePiece::VerticalAndLeft:
            return 'u';
        case LinePiece::DownAndHorizontal:
            return 'w';
        case LinePiece::UpAndHorizontal:
            return 'v';
        case LinePiece::Cross:
            return 'n';
        case LinePiece::Shade:
            return 'a';
        case LinePiece::Block:
            return '0';
        // None maps to '\0', which lineDrawing takes as nothing to draw.
        case LinePiece::None:
            return '\0';
    }
    return '\0';
}

}  // namespace

AttributeStrings::AttributeStrings()
    : reset_(capability("sgr0")),
      bold_(capability("bold")),
      reverse_(capability("rev")),
      lineDrawingOn_(capability("smacs")),
      lineDrawingOff_(capability("rmacs")),
      lineDrawingMap_(capability("acsc")) {
    const int colours = tigetnum("colors");
    // A colour count without both setaf and setab leaves depth_ default-constructed, since there
    // would be no way to send a colour.
    if (colours > 0 && !capability("setaf").empty() && !capability("setab").empty()) {
        depth_.colours = colours;
        // CO, where an entry has it, says how many of the lowest values are palette colours.
        depth_.direct = directColourFrom(rgbCapability(), colours, tigetnum("CO"));
    }
}

const std::string& AttributeStrings::known(std::vector<KnownColour>& strings, const char* name,
                                           int colour) {
    for (const KnownColour& entry : strings) {
        // On a miss the formatted string is appended. Because the returned reference points into
        // the vector, a later push_back may reallocate it.
        if (entry.colour == colour) return entry.string;
    }
    strings.push_back({colour, capabilityWith(name, colour)});
    return strings.back().string;
}

const std::string& AttributeStrings::foreground(int colour) {
    return known(foregrounds_, "setaf", colour);
}

const std::string& AttributeStrings::background(int colour) {
    return known(backgrounds_, "setab", colour);
}

std::optional<char> AttributeStrings::lineDrawing(LinePiece piece) const {
    const char wanted = vt100Character(piece);
    // Without smacs the set cannot be switched on, so no piece is offered even if acsc maps it.
    if (wanted == '\0' || lineDrawingOn_.empty()) return std::nullopt;
    // acsc is read as pairs. With "qqxx", Vertical asks for 'x', finds it at index 2, and gets
    // index 3's 'x'. An odd trailing character is skipped.
    for (std::size_t i = 0; i + 1 < lineDrawingMap_.size(); i += 2) {
        if (lineDrawingMap_[i] == wanted) return lineDrawingMap_[i + 1];
    }
    return std::nullopt;
}

}  // namespace quipola::terminal

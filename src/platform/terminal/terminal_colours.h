#pragma once

#include <optional>

#include "platform/terminal/direct_colour.h"

namespace quipola::terminal {

// What colours a terminal takes, from its entry: how many (terminfo's colors, 0 without), and
// whether they are RGB values rather than palette numbers.
struct ColourDepth {
    int colours = 0;
    std::optional<DirectColour> direct;
};

// How one cell's colours reach a terminal of that depth. fg and bg are the numbers its setaf and
// setab take, or -1 for the terminal's default where it has no colour.
struct TerminalColours {
    int fg = -1;
    int bg = -1;
    bool bold = false;     // eight colours: stands in for the bright half of the palette
    bool reverse = false;  // no colour at all: keeps light-on-dark apart from dark-on-light

    friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

TerminalColours terminalColours(int text, int back, const ColourDepth& depth);

}  // namespace quipola::terminal

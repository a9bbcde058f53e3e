#pragma once

namespace quipola::terminal {

// How one cell's colours reach a terminal offering `coloursAvailable` colours (terminfo's colors).
// fg and bg are terminal colour numbers, or -1 for the terminal's default where it has no colour.
struct TerminalColours {
    int fg = -1;
    int bg = -1;
    bool bold = false;     // eight colours: stands in for the bright half of the palette
    bool reverse = false;  // no colour at all: keeps light-on-dark apart from dark-on-light

    friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

TerminalColours terminalColours(int text, int back, int coloursAvailable);

}  // namespace quipola::terminal

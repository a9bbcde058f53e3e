#pragma once

#include <array>

namespace quipola {

// The PC text palette's 16 colours as 256-colour terminal indices: the fixed colour-cube and grey
// entries nearest to the true PC colours, so the screen looks right whatever the user's theme.
inline constexpr std::array<int, 16> kPcTo256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                                 240, 63, 83, 87, 203, 207, 227, 231};

// The same colours as ANSI indices: PC order has blue and red swapped against ANSI order.
inline constexpr std::array<int, 16> kPcToAnsi = {0, 4,  2,  6,  1, 5,  3,  7,
                                                  8, 12, 10, 14, 9, 13, 11, 15};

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

}  // namespace quipola

#include "platform/terminal/eight_colours.h"

#include <array>
#include <cstddef>

namespace quipola::terminal {
namespace {

// The ink shown in place of each PC colour on a background of its own number (black on dark
// grey, dark grey on black, blue on light blue, ...). The background itself stays the dark twin:
// it is shared with the area around the text and with the blanks there, whose unseen ink may be
// anything, so it has to follow from the background alone. Each ink here is, of the fourteen
// colours with another number, the one nearest the PC ink by their distance in CIELAB worked out
// from the PC RGB values; the figure after each is that distance.
constexpr std::array<int, 16> kInkInstead = {
    7,   // black:         light grey (70); brown 78 and red 85 are darker but further
    5,   // blue:          magenta (43)
    14,  // green:         yellow (60)
    7,   // cyan:          light grey (38)
    6,   // red:           brown (31)
    1,   // magenta:       blue (43)
    4,   // brown:         red (31)
    8,   // light grey:    dark grey (34), which is black made bold
    7,   // dark grey:     light grey (34)
    5,   // light blue:    magenta (45)
    14,  // light green:   yellow (57)
    15,  // light cyan:    white (45)
    6,   // light red:     brown (41)
    9,   // light magenta: light blue (49)
    10,  // yellow:        light green (57)
    11,  // white:         light cyan (45)
};

}  // namespace

EightColourPair eightColourPair(int text, int back) {
    text &= 15;
    back &= 15;
    const int shownBack = back & 7;
    if (text == back || (text & 7) != shownBack) return {text, shownBack};
    return {kInkInstead[static_cast<std::size_t>(text)], shownBack};
}

}  // namespace quipola::terminal

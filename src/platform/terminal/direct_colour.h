#pragma once

#include <optional>
#include <string>

#include "text_mode/pc_palette.h"

namespace quipola::terminal {

// How a terminal whose setaf and setab take RGB values packs them: so many bits for each
// component, red highest, and the lowest values kept back for the terminal's own palette
// (xterm-direct keeps 8 of them, xterm-direct256 all 256).
struct DirectColour {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int paletteBelow = 8;

    friend bool operator==(const DirectColour&, const DirectColour&) = default;
};

// A terminfo entry's RGB capability as user_caps(5) allows it: a flag (the colours' bits shared
// out evenly), a number (the bits of each component) or a string ("8/8/8", the bits of each).
struct RgbCapability {
    enum class Kind { Absent, Flag, Number, Text };
    Kind kind = Kind::Absent;
    int number = 0;
    std::string text;
};

// Whether an entry with this RGB capability and `colours` colours takes RGB values, and how.
// `paletteBelow` is what the entry says of its palette (its CO), or 0 where it says nothing.
std::optional<DirectColour> directColourFrom(const RgbCapability& rgb, int colours,
                                             int paletteBelow);

// The value that shows the colour on such a terminal.
int directColourValue(Rgb colour, const DirectColour& packing);

}  // namespace quipola::terminal

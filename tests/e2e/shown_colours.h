#pragma once

// The colours a program's output shows in, read from the bytes it wrote rather than from the
// session's emulator, which sees only palette numbers: a direct-colour terminal is sent RGB
// values, and libvterm 0.1.4 misreads the colon form of them (38:2::R:G:B) that xterm-direct's
// entry sends.

#include <string>
#include <string_view>
#include <vector>

namespace quipola::e2e {

struct ShownColour {
    enum class Kind { Default, Palette, Rgb };
    Kind kind = Kind::Default;
    int value = 0;  // a palette number, or 0xRRGGBB

    friend bool operator==(const ShownColour&, const ShownColour&) = default;
    std::string describe() const;
};

struct ShownCell {
    std::u32string chars;  // a blank cell reads as one space
    ShownColour ink;
    ShownColour back;
    bool bold = false;
    bool reverse = false;
};

// Every cell, row by row.
struct ShownScreen {
    int columns = 0;
    int rows = 0;
    std::vector<ShownCell> cells;

    const ShownCell& at(int column, int row) const {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
};

// The output with every SGR colour in the colon form (38:2::R:G:B, 48:2:R:G:B, 38:5:N) given in
// the semicolon form instead, which libvterm reads right.
std::string withSemicolonColours(std::string_view output);

// The screen that the whole output, from the program's start, leaves on a terminal of that size.
ShownScreen screenShownBy(std::string_view output, int columns, int rows);

}  // namespace quipola::e2e

#pragma once

#include <array>
#include <cstdint>

namespace quipola {

// The Unicode character a code page 437 code stands for, as the PC's text screen showed it.
// Code 0 shows blank, so it maps to a space.
char32_t unicodeFromCodePage437(std::uint8_t code);

// The line-drawing pieces a terminal without Unicode can still draw through its alternate
// character set. Double and mixed lines have no such pieces: they fall back to single lines.
enum class LinePiece : std::uint8_t {
    None,
    Vertical,           // │
    Horizontal,         // ─
    DownAndRight,       // ┌
    DownAndLeft,        // ┐
    UpAndRight,         // └
    UpAndLeft,          // ┘
    VerticalAndRight,   // ├
    VerticalAndLeft,    // ┤
    DownAndHorizontal,  // ┬
    UpAndHorizontal,    // ┴
    Cross,              // ┼
    Shade,              // ░ ▒ ▓
    Block,              // █ and the half blocks
};

// How a code is drawn where the locale is not UTF-8: a line-drawing piece where there is one,
// otherwise (and wherever the terminal lacks that piece) the nearest printable ASCII character.
struct AsciiFallback {
    LinePiece piece = LinePiece::None;
    char ascii = ' ';

    friend bool operator==(const AsciiFallback&, const AsciiFallback&) = default;
};

AsciiFallback asciiFallbackFromCodePage437(std::uint8_t code);

}  // namespace quipola

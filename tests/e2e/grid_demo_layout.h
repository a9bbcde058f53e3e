#pragma once

// Where grid_demo puts its test cells, shared with the tests that read them back.

#include <array>
#include <cstdint>

namespace quipola::e2e::demo {

// Row 0: the title in white (15) on blue (1), across the whole row.
inline constexpr int kTitleRow = 0;
inline constexpr char kTitle[] = "Quipola grid demo";

// Rows 2 to 7: on each background, the letters A to P in text colours 0 to 15.
inline constexpr int kColourFirstRow = 2;
inline constexpr int kColourFirstColumn = 2;
inline constexpr std::array<int, 6> kBackgrounds = {0, 1, 4, 7, 8, 15};

// Row 9: single glyphs, light grey (7) on black (0), every other column from column 2.
inline constexpr int kGlyphRow = 9;
inline constexpr int kGlyphFirstColumn = 2;
inline constexpr std::array<std::uint8_t, 11> kGlyphs = {1,  2,   15,  24,  25, 26,
                                                         27, 127, 219, 176, 3};

// Rows 11 to 13: a single-line box (columns 2 to 10) and a double-line box (columns 14 to 22),
// light grey on black, with "Box" inside the first.
inline constexpr int kBoxTop = 11;
inline constexpr int kBoxBottom = 13;
inline constexpr int kSingleBoxLeft = 2;
inline constexpr int kSingleBoxRight = 10;
inline constexpr int kDoubleBoxLeft = 14;
inline constexpr int kDoubleBoxRight = 22;

// Row 16: plain ASCII, light grey on black.
inline constexpr int kAsciiRow = 16;
inline constexpr char kAscii[] = "The quick brown fox jumps over the lazy dog 0123456789 !?";

// --ticks: row 23 counts the times a wait for input ran out.
inline constexpr int kTicksRow = 23;
// --echo: row 24 names the last event, numbered: "#3 Press 7 5".
inline constexpr int kStatusRow = 24;

}  // namespace quipola::e2e::demo

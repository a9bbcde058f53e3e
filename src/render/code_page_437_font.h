#pragma once

#include <array>
#include <cstdint>

namespace quipola::render {

// A glyph of the 8×16 font: a byte per pixel row from the top, the leftmost pixel in the most
// significant bit.
using GlyphBitmap = std::array<std::uint8_t, 16>;

// Every code page 437 code's glyph, converted from GNU Unifont when the program is built (see
// tools/font): the program carries its font and opens no font file when it runs.
extern const std::array<GlyphBitmap, 256> kCodePage437Font;

}  // namespace quipola::render

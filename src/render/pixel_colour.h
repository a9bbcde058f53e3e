#pragma once

#include <cstdint>

#include "text_mode/pc_palette.h"

namespace quipola::render {

// A colour as an opaque ARGB8888 word.
constexpr std::uint32_t argbFromRgb(Rgb colour) {
    return 0xFF000000u | static_cast<std::uint32_t>(colour.red) << 16 |
           static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
}

// A cell's colour number. The PC's attribute byte holds four bits for each colour, so only those
// count; a larger number cannot reach past the palette.
constexpr std::uint32_t argbFromPalette(std::uint8_t colour) {
    return argbFromRgb(kPcRgb[colour & 0x0Fu]);
}

// What lies around the screen where the area's shape differs from its own.
inline constexpr std::uint32_t kBarColour = argbFromRgb(Rgb{});

}  // namespace quipola::render

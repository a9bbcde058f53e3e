#pragma once

#include <array>
#include <cstdint>

namespace quipola::render {

// The 8×16 bitmap of a code (row-major, MSB leftmost), as the font has it.
const std::array<std::uint8_t, 16>& glyphRows(std::uint8_t code);

}  // namespace quipola::render

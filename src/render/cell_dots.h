#pragma once

#include <cstdint>

namespace quipola::render {

// The nine dots of one pixel row of a cell, the leftmost in bit 8. The VGA draws the font's eight
// and adds a ninth: for the line-drawing codes 0xC0-0xDF a copy of the eighth, so that lines and
// blocks run on into the next cell; for every other code the background, which keeps letters
// apart.
std::uint16_t cellRowDots(std::uint8_t code, int row);

}  // namespace quipola::render

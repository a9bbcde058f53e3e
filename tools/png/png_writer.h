#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quipola::png {

// A PNG file of an image of 0xAARRGGBB pixels, row-major, as 8-bit RGB (neither the screen nor
// the icon has transparency). Deflated at the highest level: a text screen and pixel art are
// mostly runs, and the files are checked in or shipped.
std::string pngFromPixels(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace quipola::png

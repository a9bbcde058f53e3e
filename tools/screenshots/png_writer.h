#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quipola::screenshots {

// A PNG file of an image of 0xAARRGGBB pixels, row-major, as 8-bit RGB (the screen has no
// transparency). Deflated at the highest level: a text screen is mostly runs, and the pictures
// live in the repository.
std::string pngFromPixels(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace quipola::screenshots

#pragma once

// PNG files written without a compression library: the image data goes into stored (uncompressed)
// deflate blocks, which every PNG reader takes. An icon of a few thousand pixels stays small
// enough, and building the package needs nothing beyond the compiler.

#include <string>
#include <vector>

#include "rect_svg.h"

namespace quipola::icon {

// An opaque RGB image, `width` pixels a row, rows top to bottom.
std::string encodePng(const std::vector<Colour>& pixels, int width, int height);

}  // namespace quipola::icon

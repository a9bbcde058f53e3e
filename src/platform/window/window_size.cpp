/*
 * Takes the smaller whole-number quotient of the two sides, but never less than 1: a 1600 × 900
 * usable area gives 2.
 */
#include "platform/window/window_size.h"

#include <algorithm>

#include "render/screen_image.h"

namespace quipola::window {

int openingScale(int usableWidth, int usableHeight) {
    return std::max(
        1, std::min(usableWidth / render::kImageWidth, usableHeight / render::kImageHeight));
}

}  // namespace quipola::window

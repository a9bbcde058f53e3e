#include <algorithm>
#include <cstddef>

#include "render/pixel_colour.h"
#include "render/screen_image.h"

namespace quipola::render {
namespace {

// Where the scaled screen starts along one side of the area: centred where it fits. Where the
// area is smaller than even the unscaled screen (a window squeezed below 720×400), the screen
// starts at 0 and only its far end is cut off: the menu bar and the left edge stay in sight, and
// the area's coordinates stay the screen's own, so the mouse needs no negative offset.
int startAlong(int area, int screen) {
    return area >= screen ? (area - screen) / 2 : 0;
}

}  // namespace

Fit fitScreen(int areaWidth, int areaHeight) {
    const int scale = std::max(1, std::min(areaWidth / kImageWidth, areaHeight / kImageHeight));
    const int width = kImageWidth * scale;
    const int height = kImageHeight * scale;
    return {scale, startAlong(areaWidth, width), startAlong(areaHeight, height), width, height};
}

Image renderScreenScaled(const CellGrid& cells, int areaWidth, int areaHeight) {
    const int width = std::max(0, areaWidth);
    const int height = std::max(0, areaHeight);
    Image image{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kBarColour)};
    if (image.pixels.empty()) return image;

    const Image native = renderScreen(cells);
    const Fit fit = fitScreen(width, height);
    const int shownWidth = std::min(fit.width, width - fit.x);
    const int shownHeight = std::min(fit.height, height - fit.y);
    for (int y = 0; y < shownHeight; ++y) {
        // Nearest pixel: each native pixel becomes a scale × scale block.
        const std::uint32_t* source =
            native.pixels.data() + static_cast<std::size_t>(y / fit.scale) * kImageWidth;
        std::uint32_t* target =
            image.pixels.data() + static_cast<std::size_t>(fit.y + y) * width + fit.x;
        for (int x = 0; x < shownWidth; ++x) target[x] = source[x / fit.scale];
    }
    return image;
}

}  // namespace quipola::render

/*
 * Checks that renderScreenScaled places the native 720x400 screen in a larger or smaller area as
 * whole blocks of one native pixel each, with black around it. Both images are drawn from the same
 * busy grid. Every pixel of the scaled image is then compared with the native pixel its block
 * comes from, or with black outside the placed screen. A second test covers areas with no pixels.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "render/screen_image.h"

namespace quipola::render {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;

std::uint32_t pixelAt(const Image& image, int x, int y) {
    // Row-major index with no bounds check, so callers must keep x and y inside the image.
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

// A screen with something different in every cell and no black anywhere, so that a bar can never
// be mistaken for a piece of the screen.
CellGrid busyScreen() {
    CellGrid cells{};
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            // The code wraps modulo 256 through the cast. Both colours run from 1 to 15, so colour
            // 0, which is black, never appears.
            cellAt(cells, column, row) = {static_cast<std::uint8_t>(column * 3 + row * 11),
                                          static_cast<std::uint8_t>(1 + (column * 7 + row) % 15),
                                          static_cast<std::uint8_t>(1 + (column + row) % 15)};
        }
    }
    return cells;
}

struct ScaledCase {
    int areaWidth;
    int areaHeight;
    // The offsets are the leftover split evenly. For 1500x900 at scale 2, the screen takes
    // 1440x800, which leaves 60 and 100, so x is 30 and y is 50. Where the area is smaller than
    // the screen, as with 700x300, the offset is 0 and only the top-left part is expected.
    int scale;  // where the screen lands, written out rather than asked of fitScreen
    int x;
    int y;
};

const ScaledCase kScaledCases[] = {
    {720, 400, 1, 0, 0},     {1440, 800, 2, 0, 0}, {1500, 900, 2, 30, 50}, {2160, 1200, 3, 0, 0},
    {2200, 1300, 3, 20, 50}, {700, 300, 1, 0, 0},  {800, 300, 1, 40, 0},
};

TEST(RenderScreenScaled, EachPixelBecomesAWholeBlockAndTheRestIsBlackBars) {
    const CellGrid cells = busyScreen();
    const Image native = renderScreen(cells);
    for (const ScaledCase& area : kScaledCases) {
        SCOPED_TRACE(std::to_string(area.areaWidth) + "x" + std::to_string(area.areaHeight));
        const Image image = renderScreenScaled(cells, area.areaWidth, area.areaHeight);
        ASSERT_EQ(image.width, area.areaWidth);
        ASSERT_EQ(image.height, area.areaHeight);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(area.areaWidth) * area.areaHeight);
        int mismatches = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Division truncates toward zero, so a pixel just left of the screen also gives 0.
                // With x 30 and scale 2, pixel 29 gives -1/2, which is 0. That is why onScreen
                // also checks x >= area.x.
                const int nativeX = (x - area.x) / area.scale;
                const int nativeY = (y - area.y) / area.scale;
                const bool onScreen =
                    x >= area.x && y >= area.y && nativeX < kImageWidth && nativeY < kImageHeight;
                const std::uint32_t expected =
                    onScreen ? pixelAt(native, nativeX, nativeY) : kBlack;
                // ++mismatches only runs when the pixel differs, so every mismatch is counted but
                // only the first five are reported.
                if (pixelAt(image, x, y) != expected && ++mismatches <= 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                                  << pixelAt(image, x, y) << ", not " << expected;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(RenderScreenScaled, AnAreaWithNoPixelsGivesAnEmptyImage) {
    const CellGrid cells = busyScreen();
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 400}, std::pair{720, 0},
                                        std::pair{-1, 400}, std::pair{720, -3}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const Image image = renderScreenScaled(cells, width, height);
        // Zero or negative widths and heights must all yield an image with no area and no pixels.
        EXPECT_EQ(image.width * image.height, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
}

}  // namespace
}  // namespace quipola::render

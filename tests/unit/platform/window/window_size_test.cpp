#include "platform/window/window_size.h"

#include <gtest/gtest.h>

namespace quipola::window {
namespace {

TEST(WindowSize, TheLargestWholeMultipleThatFitsTheUsableDisplay) {
    struct Case {
        int width, height;
        int scale;
    };
    const Case cases[] = {
        {1920, 1080, 2},  // 1440 x 800
        {1920, 1040, 2},  // a panel taken off
        {1440, 800, 2},   // exactly twice
        {1439, 800, 1},   // a pixel short in width
        {1440, 799, 1},   // and in height
        {2560, 1440, 3},  // height decides: 2160 x 1200
        {3840, 2160, 5},  // 3600 x 2000
        {3840, 1200, 3},  // a wide one: height decides
        {1000, 2000, 1},  // a tall one: width decides
        {720, 400, 1},    // exactly once
        {640, 480, 1},    // smaller than the screen: once all the same
        {0, 0, 1},        // no bounds known
    };
    for (const Case& c : cases)
        EXPECT_EQ(openingScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

}  // namespace
}  // namespace quipola::window

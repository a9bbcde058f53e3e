#include <gtest/gtest.h>

#include <string>

#include "render/screen_image.h"

namespace quipola::render {
namespace {

struct FitCase {
    int areaWidth;
    int areaHeight;
    Fit expected;
};

const FitCase kFitCases[] = {
    {720, 400, {1, 0, 0, 720, 400}},       // exactly the native size
    {1440, 800, {2, 0, 0, 1440, 800}},     // exactly twice
    {1500, 900, {2, 30, 50, 1440, 800}},   // twice, with bars on every side
    {1439, 800, {1, 359, 200, 720, 400}},  // a pixel short of twice: once, centred
    {1920, 1080, {2, 240, 140, 1440, 800}},
    {2880, 1000, {2, 720, 100, 1440, 800}},  // wide: the height decides
    {800, 1600, {1, 40, 600, 720, 400}},     // tall: the width decides
    {2160, 1200, {3, 0, 0, 2160, 1200}},
    // Smaller than the screen: scale 1, and the screen starts at 0 along the side that is too
    // short, centred along the other.
    {700, 300, {1, 0, 0, 720, 400}},
    {800, 300, {1, 40, 0, 720, 400}},
    {700, 500, {1, 0, 50, 720, 400}},
    {0, 0, {1, 0, 0, 720, 400}},
    {-5, -5, {1, 0, 0, 720, 400}},
};

TEST(FitScreen, TheLargestWholeScaleThatFitsCentredWithSmallAreasAnchoredAtZero) {
    for (const FitCase& fit : kFitCases) {
        SCOPED_TRACE(std::to_string(fit.areaWidth) + "x" + std::to_string(fit.areaHeight));
        const Fit actual = fitScreen(fit.areaWidth, fit.areaHeight);
        EXPECT_EQ(actual.scale, fit.expected.scale);
        EXPECT_EQ(actual.x, fit.expected.x);
        EXPECT_EQ(actual.y, fit.expected.y);
        EXPECT_EQ(actual.width, fit.expected.width);
        EXPECT_EQ(actual.height, fit.expected.height);
    }
}

}  // namespace
}  // namespace quipola::render

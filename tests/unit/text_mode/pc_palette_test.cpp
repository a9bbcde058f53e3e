#include "text_mode/pc_palette.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quipola {
namespace {

std::string named(int colour) {
    return "PC colour " + std::to_string(colour);
}

// The fixed part of the 256-colour palette, as xterm lays it out: a 6x6x6 cube from 16 and a
// ramp of 24 greys from 232.
Rgb fixedEntry(int index) {
    constexpr int kCubeLevels[] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
        return {grey, grey, grey};
    }
    const int cube = index - 16;
    return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]),
            static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
            static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

int squaredDistance(Rgb a, Rgb b) {
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

TEST(PcPalette, EachTwoHundredFiftySixColourEntryIsTheFixedOneNearestThePcColour) {
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE(named(colour));
        const Rgb pc = kPcRgb[static_cast<std::size_t>(colour)];
        const int chosen = kPcTo256[static_cast<std::size_t>(colour)];
        ASSERT_GE(chosen, 16) << "the first sixteen follow the user's theme";
        for (int other = 16; other < 256; ++other) {
            EXPECT_LE(squaredDistance(fixedEntry(chosen), pc),
                      squaredDistance(fixedEntry(other), pc))
                << "entry " << other << " is nearer";
        }
    }
}

TEST(PcPalette, AnsiIndicesHaveTheRedGreenAndBlueBitsOfThePcColour) {
    // ANSI numbers its dark eight with red as bit 0, green bit 1 and blue bit 2; brown counts as
    // the red and green that it mixes.
    for (int colour = 0; colour < 8; ++colour) {
        SCOPED_TRACE(named(colour));
        const Rgb pc = kPcRgb[static_cast<std::size_t>(colour)];
        const int expected =
            (pc.red != 0 ? 1 : 0) | (pc.green != 0 ? 2 : 0) | (pc.blue != 0 ? 4 : 0);
        EXPECT_EQ(kPcToAnsi[static_cast<std::size_t>(colour)], expected);
    }
}

TEST(PcPalette, BrightColoursAreTheDarkOnesPlusEightInEveryTable) {
    // The eight-colour rule leans on this: a bright colour's dark twin is colour & 7.
    for (int colour = 0; colour < 8; ++colour) {
        SCOPED_TRACE(named(colour));
        EXPECT_EQ(kPcToAnsi[static_cast<std::size_t>(colour + 8)],
                  kPcToAnsi[static_cast<std::size_t>(colour)] + 8);
        const Rgb dark = kPcRgb[static_cast<std::size_t>(colour)];
        const Rgb bright = kPcRgb[static_cast<std::size_t>(colour + 8)];
        EXPECT_GT(bright.red + bright.green + bright.blue, dark.red + dark.green + dark.blue);
    }
}

TEST(PcPalette, TheSixteenColoursAreAllDifferent) {
    std::vector<Rgb> seen;
    for (const Rgb& colour : kPcRgb) {
        for (const Rgb& before : seen) EXPECT_NE(colour, before);
        seen.push_back(colour);
    }
}

}  // namespace
}  // namespace quipola

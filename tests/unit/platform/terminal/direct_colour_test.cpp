/*
 * Checks how a direct-colour packing is chosen from a terminfo entry's RGB capability, colour
 * count and palette size, and how PC colours become packed values. Small builders make
 * capabilities of each kind for a table run through directColourFrom. The PC palette written as
 * 24-bit RGB is then compared with what terminalColours and directColourValue produce for full and
 * reduced bit widths.
 */
#include "platform/terminal/direct_colour.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/terminal/terminal_colours.h"

namespace quipola::terminal {
namespace {

// A capability of kind Flag; every other field keeps its default.
RgbCapability flag() {
    RgbCapability rgb;
    rgb.kind = RgbCapability::Kind::Flag;
    return rgb;
}

RgbCapability number(int bits) {
    RgbCapability rgb;
    rgb.kind = RgbCapability::Kind::Number;
    rgb.number = bits;
    return rgb;
}

RgbCapability text(const char* bits) {
    RgbCapability rgb;
    rgb.kind = RgbCapability::Kind::Text;
    rgb.text = bits;
    return rgb;
}

// Default-constructed, for the cases where the entry has no RGB capability at all.
const RgbCapability kAbsent;

struct PackingCase {
    const char* name;
    RgbCapability rgb;
    int colours;
    int paletteBelow;
    std::optional<DirectColour> expected;
};

// Bits per channel come from the colour count when only a flag or a number is given: 1 << 16
// colours as a flag splits 16 bits as 6, 6 and 4, and number(8) with 1 << 20 colours keeps 8 and 8
// but leaves blue 4. A string must be exactly three numbers; anything else refuses packing.
const PackingCase kPackingCases[] = {
    {"flag, 24 bits", flag(), 1 << 24, 8, DirectColour{8, 8, 8, 8}},
    {"flag, CO#256", flag(), 1 << 24, 256, DirectColour{8, 8, 8, 256}},
    {"flag, no CO", flag(), 1 << 24, -2, DirectColour{8, 8, 8, 8}},
    {"flag, 16 bits: blue loses", flag(), 1 << 16, 0, DirectColour{6, 6, 4, 8}},
    {"number", number(5), 1 << 15, 0, DirectColour{5, 5, 5, 8}},
    {"number beyond the colours", number(8), 1 << 20, 0, DirectColour{8, 8, 4, 8}},
    {"string", text("5/6/5"), 1 << 16, 0, DirectColour{5, 6, 5, 8}},
    {"string, not three numbers", text("8/8"), 1 << 24, 0, std::nullopt},
    {"string, something after", text("8/8/8x"), 1 << 24, 0, std::nullopt},
    {"no capability, too many colours for a palette", kAbsent, 1 << 24, 0,
     DirectColour{8, 8, 8, 8}},
    {"no capability, 256 colours", kAbsent, 256, 0, std::nullopt},
    {"no capability, 8 colours", kAbsent, 8, 0, std::nullopt},
};

TEST(DirectColour, PackingFollowsTheEntrysRgbCapability) {
    for (const PackingCase& c : kPackingCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(directColourFrom(c.rgb, c.colours, c.paletteBelow), c.expected);
    }
}

// The PC palette as 24-bit RGB values.
constexpr int kPcAsRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

TEST(DirectColour, EveryPcColourGoesOutAsItsRgbValue) {
    const ColourDepth depth{1 << 24, DirectColour{}};
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE("PC colour " + std::to_string(colour));
        const int rgb = kPcAsRgb[colour];
        EXPECT_EQ(terminalColours(colour, 8, depth).fg, rgb);
        EXPECT_EQ(terminalColours(7, colour, depth).bg, rgb);
        // colour ^ 8 pairs each colour with its bright or dark twin, the pair least distinct on a
        // palette.
        const TerminalColours shown = terminalColours(colour, colour ^ 8, depth);
        EXPECT_FALSE(shown.bold) << "bold would brighten what is already exact";
        EXPECT_FALSE(shown.reverse);
    }
}

TEST(DirectColour, AValueAmongThePalettesTakesAStepMoreGreen) {
    const DirectColour wholePaletteBelow{8, 8, 8, 256};
    // 0x0000AA is 170, among the 256 palette entries, so green rises one step to 0x0001AA, which
    // is 426. Black stays 0, and 0xAAAAAA is far above 256.
    EXPECT_EQ(directColourValue(kPcRgb[1], wholePaletteBelow), 0x0001AA);
    EXPECT_EQ(directColourValue(kPcRgb[0], wholePaletteBelow), 0) << "black stays the palette's";
    EXPECT_EQ(directColourValue(kPcRgb[7], wholePaletteBelow), 0xAAAAAA);
    EXPECT_EQ(directColourValue(kPcRgb[1], DirectColour{}), 0x0000AA) << "past xterm's eight";
}

TEST(DirectColour, FewerBitsKeepTheNearestStep) {
    const DirectColour sixSixFour{6, 6, 4, 8};
    // With 6, 6 and 4 bits, red sits in bits 10 to 15, green in 4 to 9 and blue in 0 to 3, so
    // white fills all 16 bits.
    EXPECT_EQ(directColourValue(kPcRgb[15], sixSixFour), 0xFFFF);
    // Two thirds of 63 is 42, of 15 is 10; a third, 21 and 5.
    EXPECT_EQ(directColourValue(kPcRgb[7], sixSixFour), 42 << 10 | 42 << 4 | 10);
    // kPcRgb[9] is 85, 85, 255: a third of 63 for red and green, and all of blue's 15.
    EXPECT_EQ(directColourValue(kPcRgb[9], sixSixFour), 21 << 10 | 21 << 4 | 15);
}

}  // namespace
}  // namespace quipola::terminal

#include "platform/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace quipola::terminal {
namespace {

struct PaletteCase {
    int text;
    int back;
    int colours;
    TerminalColours expected;
};

const PaletteCase kPaletteCases[] = {
    // 256 colours: the fixed palette entries nearest the PC colours.
    {0, 0, 256, {16, 16}},
    {1, 4, 256, {19, 124}},
    {6, 7, 256, {130, 248}},
    {8, 9, 256, {240, 63}},
    {15, 14, 256, {231, 227}},
    {12, 13, 88, {9, 13}},    // 88 colours: no such entries, the 16-colour rule
    {3, 11, 1000, {37, 87}},  // more than 256 still uses the same entries
    // 16 colours: blue and red trade places.
    {1, 4, 16, {4, 1}},
    {4, 1, 16, {1, 4}},
    {6, 3, 16, {3, 6}},
    {9, 12, 16, {12, 9}},
    {14, 8, 16, {11, 8}},
    {15, 7, 16, {15, 7}},
    // 8 colours: the dark half, bold for bright text, bright backgrounds darkened.
    {1, 0, 8, {4, 0, false}},
    {9, 0, 8, {4, 0, true}},
    {15, 1, 8, {7, 4, true}},
    {0, 15, 8, {0, 7, false}},
    {14, 12, 8, {3, 1, true}},
    // ... but an ink that would be lost in its background takes the nearest colour that is not.
    {8, 0, 8, {7, 0, false}},
    {0, 8, 8, {7, 0, false}},
    {15, 7, 8, {6, 7, true}},
    {7, 15, 8, {0, 7, true}},
    // No colour: the terminal's own, reversed where the background is the lighter.
    {7, 0, 0, {-1, -1, false, false}},
    {15, 1, 2, {-1, -1, true, false}},
    {0, 7, 0, {-1, -1, false, true}},
    {1, 15, -1, {-1, -1, false, true}},
};

TEST(TerminalColours, PcColoursReachEachKindOfTerminal) {
    for (const PaletteCase& c : kPaletteCases) {
        SCOPED_TRACE(std::to_string(c.text) + " on " + std::to_string(c.back) + " with " +
                     std::to_string(c.colours) + " colours");
        const TerminalColours actual = terminalColours(c.text, c.back, ColourDepth{c.colours, {}});
        EXPECT_EQ(actual.fg, c.expected.fg);
        EXPECT_EQ(actual.bg, c.expected.bg);
        EXPECT_EQ(actual.bold, c.expected.bold);
        EXPECT_EQ(actual.reverse, c.expected.reverse);
    }
}

TEST(TerminalColours, TextStaysApartFromItsBackgroundAtEveryDepth) {
    const ColourDepth kDepths[] = {
        {8, {}}, {16, {}}, {88, {}}, {256, {}}, {1 << 24, DirectColour{}},
    };
    // Bold is no difference: not every terminal brightens bold text.
    for (const ColourDepth& depth : kDepths) {
        for (int text = 0; text < 16; ++text) {
            for (int back = 0; back < 16; ++back) {
                if (text == back) continue;
                SCOPED_TRACE(std::to_string(text) + " on " + std::to_string(back) + " with " +
                             std::to_string(depth.colours) + " colours");
                const TerminalColours shown = terminalColours(text, back, depth);
                EXPECT_NE(shown.fg, shown.bg);
                EXPECT_FALSE(shown.reverse);
            }
        }
    }
}

}  // namespace
}  // namespace quipola::terminal

#include "platform/terminal/eight_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "text_mode/pc_palette.h"

namespace quipola::terminal {
namespace {

std::string pair(int text, int back) {
    return std::to_string(text) + " on " + std::to_string(back);
}

// CIELAB from sRGB under daylight (D65): distances there follow how different colours look far
// better than distances between RGB values do.
struct Lab {
    double lightness;
    double a;
    double b;
};

double linear(std::uint8_t component) {
    const double value = component / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double kEdge = 216.0 / 24389.0;
    return t > kEdge ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

Lab labOf(int pcColour) {
    const Rgb rgb = kPcRgb[static_cast<std::size_t>(pcColour)];
    const double r = linear(rgb.red);
    const double g = linear(rgb.green);
    const double b = linear(rgb.blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    return {116.0 * labCurve(y) - 16.0, 500.0 * (labCurve(x) - labCurve(y)),
            200.0 * (labCurve(y) - labCurve(z))};
}

double distance(int first, int second) {
    const Lab p = labOf(first);
    const Lab q = labOf(second);
    return std::hypot(p.lightness - q.lightness, p.a - q.a, p.b - q.b);
}

bool sameNumber(int first, int second) {
    return (first & 7) == (second & 7);
}

TEST(EightColours, InkAndBackgroundKeepDifferentNumbersWhereverThePcColoursDiffer) {
    for (int text = 0; text < 16; ++text) {
        for (int back = 0; back < 16; ++back) {
            SCOPED_TRACE(pair(text, back));
            const EightColourPair shown = eightColourPair(text, back);
            EXPECT_GE(shown.ink, 0);
            EXPECT_LT(shown.ink, 16);
            EXPECT_EQ(shown.back, back & 7) << "a background follows from the background alone";
            if (text != back) {
                EXPECT_FALSE(sameNumber(shown.ink, shown.back)) << "ink " << shown.ink;
            }
        }
    }
}

TEST(EightColours, OnlyAnInkLostInItsBackgroundChanges) {
    for (int text = 0; text < 16; ++text) {
        for (int back = 0; back < 16; ++back) {
            if (text != back && sameNumber(text, back)) continue;
            SCOPED_TRACE(pair(text, back));
            EXPECT_EQ(eightColourPair(text, back).ink, text);
        }
    }
}

TEST(EightColours, ALostInkGivesWayToTheNearestInLookOfTheInksLeft) {
    for (int text = 0; text < 16; ++text) {
        const int back = text ^ 8;  // the one background whose number is the text's own
        SCOPED_TRACE(pair(text, back));
        const int chosen = eightColourPair(text, back).ink;
        for (int other = 0; other < 16; ++other) {
            if (sameNumber(other, back)) continue;
            EXPECT_LE(distance(chosen, text), distance(other, text))
                << "ink " << other << " is nearer than " << chosen;
        }
    }
}

struct ShownCase {
    int text;
    int back;
    EightColourPair shown;
};

const ShownCase kShownCases[] = {
    {0, 8, {7, 0}},     // the prompt on the form: light grey on black
    {8, 0, {7, 0}},     // a shadow over black: light grey on black
    {7, 15, {8, 7}},    // dark grey on light grey, as near as grey gets
    {15, 7, {11, 7}},   // white on light grey: light cyan
    {10, 2, {14, 2}},   // light green on green: yellow
    {13, 8, {13, 0}},   // the form's own text keeps its colour
    {0, 9, {0, 1}},     // How to play's text on its light blue
    {10, 8, {10, 0}},   // the tutorial's text
    {14, 14, {14, 6}},  // the same colour twice stays the same
};

TEST(EightColours, TheScreensPairsComeOutAsChosen) {
    for (const ShownCase& c : kShownCases) {
        SCOPED_TRACE(pair(c.text, c.back));
        EXPECT_EQ(eightColourPair(c.text, c.back), c.shown);
    }
}

}  // namespace
}  // namespace quipola::terminal

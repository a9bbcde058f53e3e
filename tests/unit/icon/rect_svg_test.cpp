/*
 * Checks readRectSvg, which accepts only an svg root whose viewBox starts at 0 0 and rect children
 * with x, y, width, height and a #rrggbb fill. It also checks rasterize, which turns that picture
 * into pixels. Each refusal is a std::runtime_error whose message names what was rejected, and
 * rasterize refuses any pixel no rectangle covers.
 */
#include "rect_svg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quipola::icon {
namespace {

constexpr Colour kBlue{0x00, 0x00, 0xAA};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF};

// Wraps the given elements in an svg root with the given viewBox, by default 4 units wide and 2
// high.
std::string svgWith(const std::string& inside, const std::string& viewBox = "0 0 4 2") {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
           viewBox + "\">\n" + inside + "\n</svg>\n";
}

// Comments and the title are skipped, attribute order is free, hex digits may be upper or lower
// case, and sizes may be fractional. Rects keep the order they appear in.
TEST(RectSvg, ReadsTheViewBoxAndTheRectanglesInTheOrderDrawn) {
    const RectPicture picture = readRectSvg(svgWith(
        "<title>t</title><!-- <rect x=\"9\" y=\"9\" width=\"1\" height=\"1\" fill=\"#123456\"/> -->"
        "<rect x=\"0\" y=\"0\" width=\"4\" height=\"2\" fill=\"#0000aa\"/>\n"
        "<rect fill=\"#FFFFFF\" height=\"1\" width=\"1.5\" y=\"1\" x=\"2\" />"));
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 2);
    ASSERT_EQ(picture.rects.size(), 2u) << "the rectangle in the comment is not drawn";
    EXPECT_EQ(picture.rects[0].fill, kBlue);
    EXPECT_EQ(picture.rects[1].fill, kWhite);
    EXPECT_EQ(picture.rects[1].x, 2);
    EXPECT_EQ(picture.rects[1].y, 1);
    EXPECT_EQ(picture.rects[1].width, 1.5);
    EXPECT_EQ(picture.rects[1].height, 1);
}

TEST(RectSvg, RefusesWhatItWouldNotDrawAsARendererDoes) {
    const std::string rect = "<rect x=\"0\" y=\"0\" width=\"4\" height=\"2\" fill=\"#000000\"/>";
    struct Refusal {
        std::string svg;
        std::string reason;
    };
    // Each case gives the exact message expected. These are refused: any other element, even a g
    // group around a rect; transform or style on a rect; a missing attribute; a named colour;
    // units on a number; a viewBox not at 0 0 or with zero size; no svg root; and no rect outside
    // comments.
    const Refusal cases[] = {
        {svgWith(rect + "<path d=\"M0 0h1v1z\"/>"), "an element other than rect: 'path'"},
        {svgWith("<g>" + rect + "</g>"), "an element other than rect: 'g'"},
        {svgWith("<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\" "
                 "transform=\"scale(2)\"/>"),
         "a rect with the attribute 'transform'"},
        {svgWith("<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" style=\"fill:red\"/>"),
         "a rect with the attribute 'style'"},
        {svgWith("<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"), "a rect without fill"},
        {svgWith("<rect x=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>"), "a rect without y"},
        {svgWith("<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"red\"/>"),
         "fill is not a #rrggbb colour: 'red'"},
        {svgWith("<rect x=\"0px\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>"),
         "x is not a plain number: '0px'"},
        {svgWith(rect, "1 1 4 2"), "the svg element needs a viewBox=\"0 0 width height\""},
        {svgWith(rect, "0 0 0 2"), "an empty viewBox"},
        {"<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>", "no svg element"},
        {svgWith("<!-- " + rect + " -->"), "no rect to draw"},
    };
    for (const Refusal& c : cases) {
        try {
            readRectSvg(c.svg);
            ADD_FAILURE() << "accepted:\n" << c.svg;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.reason) << c.svg;
        }
    }
}

// With 8 pixels for a 4-by-4 viewBox, each unit becomes two pixels. Each pixel takes the colour of
// the last rect containing its centre. Pixel 4,2 has its centre at 2.25,1.25 in units, inside the
// background and the third rect, so it is c; pixel 2,0 at 1.25,0.25 is white.
TEST(RectSvg, RasterizesEachPixelInTheColourOfTheLastRectangleOverItsCentre) {
    const RectPicture picture{
        4, 4, {{0, 0, 4, 4, kBlue}, {1, 0, 2, 1, kWhite}, {2, 1, 2, 1, Colour{1, 2, 3}}}};
    const Colour o = kBlue;
    const Colour w = kWhite;
    const Colour c{1, 2, 3};
    // Twice the viewBox: every grid square becomes two by two pixels.
    const std::vector<Colour> expected = {
        o, o, w, w, w, w, o, o,  //
        o, o, w, w, w, w, o, o,  //
        o, o, o, o, c, c, c, c,  //
        o, o, o, o, c, c, c, c,  //
        o, o, o, o, o, o, o, o,  //
        o, o, o, o, o, o, o, o,  //
        o, o, o, o, o, o, o, o,  //
        o, o, o, o, o, o, o, o,  //
    };
    EXPECT_EQ(rasterize(picture, 8), expected);
}

// At 4 pixels the bare unit square from 1 to 2 in each direction holds pixels 2–3. The first of
// them, 2,2, with its centre at 1.25,1.25 in units, is named in the error.
TEST(RectSvg, RefusesToRasterizeAPictureWithAHole) {
    const RectPicture picture{2, 2, {{0, 0, 2, 1, kBlue}, {0, 1, 1, 1, kBlue}}};
    try {
        rasterize(picture, 4);
        ADD_FAILURE() << "a picture with its bottom-right corner bare was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "no rect covers the pixel at 2,2");
    }
}

}  // namespace
}  // namespace quipola::icon

/*
 * Checks the layouts surfaceLayout computes for the quipola form: the form's client area and
 * colours, the rectangles of its six children, and the client areas of its two boxes.
 */
#include "ui/surface_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/control_list.h"

namespace quipola::ui {
namespace {

using display::Rect;

TEST(SurfaceLayouts, FormClientLiesBelowTheMenuBarInsideTheBorder) {
    const auto form = surfaceLayout(app::quipolaForm(), 0);
    // Column 1 sits inside the left border and row 2 below the caption and menu bar; 78 columns
    // and 22 rows leave column 79 and row 24 for the border.
    EXPECT_EQ(form.client, (Rect{1, 2, 78, 22}));
    EXPECT_EQ(form.back, 8);
    EXPECT_EQ(form.text, 13);
}

TEST(SurfaceLayouts, FormKeepsOffEveryBoxAndButton) {
    const auto children = surfaceLayout(app::quipolaForm(), 0).children;
    const Rect expected[] = {
        {2, 6, 76, 7},    // shome, screen rows 6-12
        {2, 14, 76, 4},   // pline, rows 14-17
        {34, 18, 12, 1},  // punchme
        {73, 22, 6, 2},   // gogo
        {1, 22, 13, 2},   // howto
        {28, 22, 24, 2},  // ME
    };
    // The size check rules out extra rectangles, since the lookups below ignore order.
    ASSERT_EQ(children.size(), std::size(expected));
    for (const Rect& r : expected)
        EXPECT_NE(std::find(children.begin(), children.end(), r), children.end())
            << r.column << "," << r.row;
}

TEST(SurfaceLayouts, BoxesPrintInsideTheirFramesInTheirOwnColours) {
    struct Case {
        int control;
        Rect client;
    };
    // Each box's client is its frame shrunk by one cell on every side: shome's {2,6,76,7} becomes
    // {3,7,74,5}.
    const Case cases[] = {{1, {3, 7, 74, 5}}, {2, {3, 15, 74, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const auto layout = surfaceLayout(app::quipolaForm(), c.control);
        EXPECT_EQ(layout.client, c.client);
        EXPECT_EQ(layout.back, 7);
        EXPECT_EQ(layout.text, 0);
        // Boxes hold no children of their own.
        EXPECT_TRUE(layout.children.empty());
    }
}

}  // namespace
}  // namespace quipola::ui

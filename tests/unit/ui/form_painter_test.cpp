/*
 * Checks the first frame the form painter produces. This covers the outer border with its centred
 * caption, the five menu titles on row 1, the frames of the two boxes, the form's background cells
 * and the faces of the buttons. Most tests read the composed screen from ShownForm, whose surfaces
 * were cleared after painting. The last two tests build their own grids. One checks that painting
 * skips the surfaces' client areas, and the other checks how paintButton swaps colours on focus.
 * Cells compare as code, text colour, back colour.
 */
#include "ui/form_painter.h"

#include <gtest/gtest.h>

#include "display/cell_painting.h"
#include "unit/ui/form_fixture.h"

namespace quipola::ui::test {
namespace {

using FirstFrame = ShownForm;

// Compares count cells running right from column on one row, and reports each column that differs.
void expectCells(const CellGrid& cells, int column, int row, int count, Cell expected) {
    for (int c = column; c < column + count; ++c)
        EXPECT_EQ(cellAt(cells, c, row), expected) << "column " << c << ", row " << row;
}

// "Quipola" is 7 characters, so right counts the columns after it. Centring may leave one column
// of difference; for example, a start at 36 gives left 36 and right 80 - 43 = 37.
TEST_F(FirstFrame, CaptionIsCentredInTheTopBorder) {
    const CellGrid cells = shown();
    const int at = find("Quipola", 0);
    ASSERT_GE(at, 0);
    const int left = at;
    const int right = kScreenColumns - (at + 7);
    EXPECT_LE(std::abs(left - right), 1) << "left " << left << ", right " << right;
    EXPECT_EQ(cellAt(cells, 0, 0).code, 218);
    EXPECT_EQ(cellAt(cells, 79, 0).code, 191);
}

TEST_F(FirstFrame, BorderRunsRoundTheScreen) {
    const CellGrid cells = shown();
    // Rows 1 to 23 carry the side edges at columns 0 and 79, and row 24 holds the bottom edge.
    for (int r = 1; r <= 23; ++r) {
        EXPECT_EQ(cellAt(cells, 0, r).code, 179) << "row " << r;
        EXPECT_EQ(cellAt(cells, 79, r).code, 179) << "row " << r;
    }
    EXPECT_EQ(cellAt(cells, 0, 24).code, 192);
    for (int c = 1; c < 79; ++c) EXPECT_EQ(cellAt(cells, c, 24).code, 196) << "column " << c;
    // The sizing grip: a corner drawn apart from the frame's own colours.
    EXPECT_EQ(cellAt(cells, 79, 24).code, 217);
    EXPECT_NE(cellAt(cells, 79, 24).back, cellAt(cells, 0, 24).back);
}

TEST_F(FirstFrame, MenuBarShowsTheFiveTitlesInOrder) {
    const char* titles[] = {
        "My Mother in Law: ", "My Wife:", "My Kids: ", "My life experiences:", "My vacation:"};
    // Each title must start to the right of the previous one. Titles are matched with their
    // trailing spaces, and the first starts at column 2.
    int previous = 0;
    for (const char* title : titles) {
        const int at = find(title, 1);
        EXPECT_GT(at, previous) << title;
        previous = at;
    }
    EXPECT_EQ(find("My Mother in Law: ", 1), 2);
}

// The joke box starts with the focus, so its frame is drawn in double lines.
TEST_F(FirstFrame, BoxesHaveFramesInTheirColoursDoubleWhereTheFocusIs) {
    // Both boxes span columns 2 to 77: corners at 2 and 77 with 74 edge cells between them, all
    // text 0 on back 7.
    const CellGrid cells = shown();
    struct Box {
        const char* name;
        int top, bottom;
        display::FrameLines lines;
    };
    for (const Box& box : {Box{"shome", 6, 12, display::kDoubleLines},
                           Box{"pline", 14, 17, display::kSingleLines}}) {
        SCOPED_TRACE(box.name);
        const display::FrameLines& l = box.lines;
        EXPECT_EQ(cellAt(cells, 2, box.top), (Cell{l.topLeft, 0, 7}));
        expectCells(cells, 3, box.top, 74, Cell{l.horizontal, 0, 7});
        EXPECT_EQ(cellAt(cells, 77, box.top), (Cell{l.topRight, 0, 7}));
        for (int r = box.top + 1; r < box.bottom; ++r) {
            EXPECT_EQ(cellAt(cells, 2, r), (Cell{l.vertical, 0, 7}));
            expectCells(cells, 3, r, 74, Cell{' ', 0, 7});  // the inside, cleared by the box
            EXPECT_EQ(cellAt(cells, 77, r), (Cell{l.vertical, 0, 7}));
        }
        EXPECT_EQ(cellAt(cells, 2, box.bottom), (Cell{l.bottomLeft, 0, 7}));
        expectCells(cells, 3, box.bottom, 74, Cell{l.horizontal, 0, 7});
        EXPECT_EQ(cellAt(cells, 77, box.bottom), (Cell{l.bottomRight, 0, 7}));
    }
    // The glyphs a focused frame is drawn with, in code page 437.
    EXPECT_EQ(display::kDoubleLines.topLeft, 201);
    EXPECT_EQ(display::kDoubleLines.horizontal, 205);
    EXPECT_EQ(display::kSingleLines.topLeft, 218);
}

// Only cells not covered by a control are checked. On row 18, columns 34 to 45 hold the punch-line
// button, so columns 1 to 33 and 46 to 78 are checked. On rows 22 and 23 the buttons take columns
// 1 to 13, 28 to 51 and 73 to 78, which leaves 14 to 27 and 52 to 72.
TEST_F(FirstFrame, FormCellsShowTheFormsColours) {
    const CellGrid cells = shown();
    const Cell form{' ', 13, 8};
    for (int r : {2, 3, 4, 5, 13, 19, 20, 21}) expectCells(cells, 1, r, 78, form);
    for (int r = 6; r <= 17; ++r) {
        EXPECT_EQ(cellAt(cells, 1, r), form) << "row " << r;
        EXPECT_EQ(cellAt(cells, 78, r), form) << "row " << r;
    }
    expectCells(cells, 1, 18, 33, form);
    expectCells(cells, 46, 18, 33, form);
    for (int r : {22, 23}) {
        expectCells(cells, 14, r, 14, form);
        expectCells(cells, 52, r, 21, form);
    }
}

// The 12-column button shows "<PUNCH LINE>" from column 34, with brackets in its edge cells. Every
// cell is unlit, with text 0 on back 2.
TEST_F(FirstFrame, PunchLineButtonShowsItsCaptionBetweenAngleBrackets) {
    const CellGrid cells = shown();
    EXPECT_EQ(text(cells, 34, 18, 12), "<PUNCH LINE>");
    for (int c = 34; c <= 45; ++c) {
        EXPECT_EQ(cellAt(cells, c, 18).text, 0) << "column " << c;
        EXPECT_EQ(cellAt(cells, c, 18).back, 2) << "column " << c;
    }
}

// Each face is the button's full first row. The caption fills the inner width between two blank
// edge cells, so it sits at offset 1. The second row is all blanks in the button's back colour.
TEST_F(FirstFrame, TwoRowButtonsShowTheirCaptionsInTheirFirstRow) {
    const CellGrid cells = shown();
    struct Case {
        int column, width, back;
        std::string_view face;  // the first row, edge cells included
    };
    const Case cases[] = {
        {1, 13, 9, " How to play "},
        {28, 24, 6, " About \"ZU\" the Quipola "},
        {73, 6, 13, " Exit "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face));
        EXPECT_EQ(text(cells, c.column, 22, c.width), c.face);
        for (int i = 0; i < c.width; ++i) {
            EXPECT_EQ(cellAt(cells, c.column + i, 22).text, 0);
            EXPECT_EQ(cellAt(cells, c.column + i, 22).back, c.back);
        }
        expectCells(cells, c.column, 23, c.width, Cell{' ', 0, static_cast<std::uint8_t>(c.back)});
    }
}

TEST_F(FirstFrame, FocusStartsOnShomeWithNoButtonHighlighted) {
    EXPECT_EQ(window.focusedControl(), kShome);
    EXPECT_FALSE(window.menuOpen());
    const CellGrid cells = shown();
    // These are caption cells of punchme, howto, ME and gogo. Text 0 means no button is lit.
    for (auto [column, row] : {std::pair{35, 18}, {2, 22}, {29, 22}, {74, 22}})
        EXPECT_EQ(cellAt(cells, column, row).text, 0);
}

// The base grid is filled with a marker before painting, so any cell the painter writes loses it.
// A cell keeps the marker only in the form's client area outside every child rectangle, or inside
// either box's client area. Every other cell must be painted.
TEST(FormPainting, LeavesTheClientAreasAlone) {
    testing::VirtualClock clock;
    testing::ScriptedTerminal terminal{clock};
    display::Screen screen{terminal};
    const Cell marker{'x', 5, 3};
    screen.base().fill(marker);
    FormWindow window{app::quipolaForm(), screen};
    window.paint();

    const auto layouts = app::quipolaSurfaces();
    for (int r = 0; r < kScreenRows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
            const bool formCell =
                layouts[0].client.contains(c, r) &&
                std::none_of(layouts[0].children.begin(), layouts[0].children.end(),
                             [&](const auto& child) { return child.contains(c, r); });
            const bool boxInside =
                layouts[1].client.contains(c, r) || layouts[2].client.contains(c, r);
            if (formCell || boxInside) {
                EXPECT_EQ(cellAt(screen.base(), c, r), marker) << c << "," << r;
            } else {
                EXPECT_NE(cellAt(screen.base(), c, r), marker) << c << "," << r;
            }
        }
    }
}

TEST(ButtonPainting, FocusTurnsTheButtonBlackWithItsCaptionInItsColour) {
    ControlDescription button;
    button.kind = ControlKind::CommandButton;
    button.caption = "Go";
    button.back = 12;
    CellGrid cells{};
    // The button spans columns 10 to 17 and rows 3 to 4. "Go" has an inner width of 6, so the
    // spare 4 splits evenly and the caption starts at 10 + 1 + 2 = 13. Focus swaps the colours, so
    // back 12 becomes the text colour and 0 the back.
    const display::Rect at{10, 3, 8, 2};

    paintButton(cells, at, button, false);
    EXPECT_EQ(cellAt(cells, 13, 3), (Cell{'G', 0, 12}));  // spare 4: 2 either side
    EXPECT_EQ(cellAt(cells, 14, 3), (Cell{'o', 0, 12}));
    EXPECT_EQ(cellAt(cells, 10, 4), (Cell{' ', 0, 12}));

    paintButton(cells, at, button, true);
    EXPECT_EQ(cellAt(cells, 13, 3), (Cell{'G', 12, 0}));
    EXPECT_EQ(cellAt(cells, 14, 3), (Cell{'o', 12, 0}));
    EXPECT_EQ(cellAt(cells, 17, 4), (Cell{' ', 12, 0}));
}

}  // namespace
}  // namespace quipola::ui::test

/*
 * Checks how a Surface writes text into a shared CellGrid: line breaks, tab stops, clipping at the
 * right and bottom edges, keeping out of child rects, and colour changes. Each test starts from
 * cells whose code is 0. A cell the surface drew as a blank then reads ' ', and one it never
 * touched stays 0.
 */
#include "display/surface.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text.h"

namespace quipola::display {
namespace {

using test::rowText;

// A box like shome: client rows 7-11, columns 3-76.
SurfaceLayout boxLayout() {
    // Client Rect{x, y, width, height}, back colour 7, text colour 0 and no child rects.
    return {Rect{3, 7, 74, 5}, 7, 0, {}};
}

// Cells no surface has drawn on read as code 0.
CellGrid untouched() {
    CellGrid cells;
    cells.fill(Cell{0, 0, 0});
    return cells;
}

// firstRow and secondRow are read from columns 3–14 of screen rows 7 and 8. columnAfter and
// rowAfter are the cursor in client coordinates after printLine.
struct PrintCase {
    const char* name;
    std::string text;
    std::string firstRow;  // the first 12 cells of client row 0
    std::string secondRow;
    int columnAfter;
    int rowAfter;
};

// CR and LF each end a line and CR LF counts once, but LF CR counts twice. A tab moves to the next
// multiple of 8, and from a stop a full 8 further, so in 'abcdefgh\tx' the x lands at column 16,
// past the 12 cells read. Every printLine leaves the cursor at column 0 of a new row.
TEST(Surface, PrintsLinesWithBreaksAndTabs) {
    const PrintCase cases[] = {
        {"plain", "Hello", "Hello       ", "            ", 0, 1},
        {"carriage return", "ab\rcd", "ab          ", "cd          ", 0, 2},
        {"line feed", "ab\ncd", "ab          ", "cd          ", 0, 2},
        {"CR LF is one break", "ab\r\ncd", "ab          ", "cd          ", 0, 2},
        {"LF CR is two", "ab\n\rcd", "ab          ", "            ", 0, 3},
        {"tab from 0 gives 8", "\tx", "        x   ", "            ", 0, 1},
        {"tab to next multiple", "abc\tx", "abc     x   ", "            ", 0, 1},
        {"tab on a stop", "abcdefgh\tx", "abcdefgh    ", "            ", 0, 1},
        {"empty line", "", "            ", "            ", 0, 1},
        {"arrows are glyphs", "\x18\x19\x1a\x1b", "\x18\x19\x1a\x1b        ", "            ", 0, 1},
    };
    for (const auto& c : cases) {
        CellGrid cells = untouched();
        Surface box(cells, boxLayout());
        box.clear();
        box.printLine(c.text);
        EXPECT_EQ(rowText(cells, 7, 3, 15), c.firstRow) << c.name;
        EXPECT_EQ(rowText(cells, 8, 3, 15), c.secondRow) << c.name;
        EXPECT_EQ(box.column(), c.columnAfter) << c.name;
        EXPECT_EQ(box.row(), c.rowAfter) << c.name;
    }
}

// Text past column 76 is dropped rather than wrapped: 74 of the 80 characters land, column 77
// keeps code 0, and the next row stays blank.
TEST(Surface, ClipsAtTheRightEdgeWithoutWrapping) {
    CellGrid cells = untouched();
    Surface box(cells, boxLayout());
    box.clear();
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty.push_back(static_cast<char>('0' + i % 10));
    box.printLine(eighty);
    EXPECT_EQ(rowText(cells, 7, 3, 77), eighty.substr(0, 74));
    EXPECT_EQ(cellAt(cells, 77, 7).code, 0);  // outside the box: untouched
    EXPECT_EQ(rowText(cells, 8, 3, 10), "       ");
    EXPECT_EQ(box.row(), 1);
}

TEST(Surface, DrawsNothingBelowTheLastRowButKeepsCounting) {
    CellGrid cells = untouched();
    Surface box(cells, boxLayout());
    box.clear();
    for (int line = 1; line <= 6; ++line) box.printLine("line " + std::to_string(line));
    EXPECT_EQ(rowText(cells, 11, 3, 9), "line 5");
    EXPECT_EQ(cellAt(cells, 3, 12).code, 0);  // row 12 is the box's border, never drawn on
    EXPECT_EQ(box.row(), 6);
    box.printLine("a tab\tpast the edge");
    EXPECT_EQ(box.row(), 7);
}

// The child frame covers columns 2–77 of rows 6–12. The seventh line, client row 6 on screen row
// 8, draws 'u' in column 1 beside the frame. Neither that text nor clear writes any cell inside
// the frame.
TEST(Surface, KeepsOutOfItsChildren) {
    CellGrid cells = untouched();
    Surface form(cells, SurfaceLayout{Rect{1, 2, 78, 22}, 8, 13, {Rect{2, 6, 76, 7}}});
    form.clear();
    for (int line = 0; line < 6; ++line) form.printLine("");
    form.printLine("under the box");
    EXPECT_EQ(cellAt(cells, 1, 8), (Cell{'u', 13, 8}));  // beside the box: the form's own
    EXPECT_EQ(cellAt(cells, 2, 8).code, 0);              // the box's cells are left alone
    EXPECT_EQ(cellAt(cells, 2, 7).code, 0);              // even by a clear
}

// setBackColour repaints the whole client in blanks at once, even with the same colour. The blanks
// keep text colour 13, and the cursor row is kept, so 'second' lands on row 3 under the erased
// 'first'.
TEST(Surface, BackColourRepaintsAtOnceAndKeepsThePosition) {
    CellGrid cells = untouched();
    Surface form(cells, SurfaceLayout{Rect{1, 2, 78, 22}, 8, 13, {}});
    form.clear();
    form.printLine("first");
    form.setBackColour(8);  // the same colour still repaints
    EXPECT_EQ(cellAt(cells, 1, 2), (Cell{' ', 13, 8}));
    form.setBackColour(0);
    EXPECT_EQ(cellAt(cells, 40, 20), (Cell{' ', 13, 0}));
    form.printLine("second");
    EXPECT_EQ(cellAt(cells, 1, 3), (Cell{'s', 13, 0}));
}

// Changing the text colour leaves cells already drawn as they were.
TEST(Surface, TextColourAppliesToLaterOutputOnly) {
    CellGrid cells = untouched();
    Surface form(cells, SurfaceLayout{Rect{1, 2, 78, 22}, 8, 13, {}});
    form.clear();
    form.printLine("a");
    form.setTextColour(0);
    form.printLine("b");
    EXPECT_EQ(cellAt(cells, 1, 2), (Cell{'a', 13, 8}));
    EXPECT_EQ(cellAt(cells, 1, 3), (Cell{'b', 0, 8}));
}

}  // namespace
}  // namespace quipola::display

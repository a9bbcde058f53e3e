/*
 * Tests withBlanksInNeighbourColours, which returns a copy of the grid in which only the text
 * colour of blank cells (space, code 0 and code 255) changes. A blank takes its text colour from
 * the nearest visible cell on its left with the same background, otherwise from one on its right,
 * otherwise from the background colour itself. As a result, two grids that differ only in the
 * unseen text colour of blanks come out equal.
 */
#include "platform/blank_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace quipola {
namespace {

// Each string gives one character per cell, and the colour strings hold one hex digit per cell.
struct RowCase {
    const char* name;
    std::string codes;  // the first cells of row 0
    std::string texts;  // their text colours, one hex digit a cell
    std::string backs;  // their backgrounds
    std::string expectedTexts;
};

TEST(BlankColours, BlanksTakeANeighboursTextColourOnTheSameBackground) {
    const RowCase cases[] = {
        {"gap inside a word run takes the left colour", "ab cd", "11122", "00000", "11122"},
        {"blank before any text takes the right colour", "  ab", "5511", "0000", "1111"},
        {"no text at all: the background's colour", "    ", "dddd", "8888", "8888"},
        {"a new background stops the carry", "a  b", "1562", "0077", "1122"},
        {"visible cells keep their colour", "a\xdb\x02z", "1234", "0000", "1234"},
        {"code 0 and 255 are blanks too", std::string("a\0\xff", 3), "1ef", "000", "111"},
    };
    // For example, in "a  b" with backgrounds 0,0,7,7, the first blank takes a's 1 from the left.
    // The second blank sits on a new background and takes b's 2 from the right.
    for (const auto& c : cases) {
        CellGrid cells;
        // The unset cells are filler: spaces in text colour 9 on background 0.
        cells.fill(Cell{' ', 9, 0});
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            cellAt(cells, static_cast<int>(i), 0) =
                Cell{static_cast<std::uint8_t>(c.codes[i]),
                     static_cast<std::uint8_t>(std::stoi(std::string(1, c.texts[i]), nullptr, 16)),
                     static_cast<std::uint8_t>(std::stoi(std::string(1, c.backs[i]), nullptr, 16))};
        }
        // Keep the rest of the row from feeding colours back in from the right.
        cellAt(cells, static_cast<int>(c.codes.size()), 0) = Cell{' ', 9, 15};
        const CellGrid shown = withBlanksInNeighbourColours(cells);
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            const Cell& cell = cellAt(shown, static_cast<int>(i), 0);
            EXPECT_EQ(cell.text, std::stoi(std::string(1, c.expectedTexts[i]), nullptr, 16))
                << c.name << " at " << i;
            EXPECT_EQ(cell.code, static_cast<std::uint8_t>(c.codes[i])) << c.name;
            // Codes and backgrounds always pass through unchanged; only the text colour of blanks
            // moves.
            EXPECT_EQ(cell.back, std::stoi(std::string(1, c.backs[i]), nullptr, 16)) << c.name;
        }
    }
}

TEST(BlankColours, AFormRepaintedInAnUnseenColourLooksTheSameToTheTerminal) {
    CellGrid before;
    before.fill(Cell{' ', 13, 8});
    CellGrid after;
    after.fill(Cell{' ', 0, 8});
    // Both grids are blank on background 8 with no visible text, so both fall back to the
    // background colour 8 and compare equal.
    EXPECT_EQ(withBlanksInNeighbourColours(before), withBlanksInNeighbourColours(after));
}

}  // namespace
}  // namespace quipola

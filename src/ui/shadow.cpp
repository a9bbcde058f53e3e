/*
 * Draws a window's shadow by recolouring cells beside and below its frame while keeping their
 * characters.
 */
#include "ui/shadow.h"

#include "ui/cell_writer.h"
#include "ui/look.h"

namespace quipola::ui {

namespace {

void darken(CellGrid& cells, int column, int row) {
    // Cells off the screen are passed over, so a frame near an edge casts only the part of its
    // shadow that fits.
    if (Cell* cell = display::cellOnScreen(cells, column, row)) {
        cell->text = look::kShadowText;
        cell->back = look::kShadowBack;
    }
}

}  // namespace

void drawShadow(CellGrid& cells, const display::Rect& frame) {
    // The strip to the right starts kShadowRows below the frame's top and runs the same distance
    // past its bottom, so it also covers the corner below and to the right.
    for (int row = frame.row + look::kShadowRows; row < frame.bottom() + look::kShadowRows; ++row)
        for (int column = frame.right(); column < frame.right() + look::kShadowColumns; ++column)
            darken(cells, column, row);
    for (int row = frame.bottom(); row < frame.bottom() + look::kShadowRows; ++row)
        for (int column = frame.column + look::kShadowColumns; column < frame.right(); ++column)
            darken(cells, column, row);
}

}  // namespace quipola::ui

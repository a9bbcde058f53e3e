#pragma once

#include "display/geometry.h"
#include "platform/cell.h"

namespace quipola::ui {

// Draws a shadow to the right of and below a rectangle: the cells keep their characters and turn
// dark. Every window that pops up over the form casts one.
void drawShadow(CellGrid& cells, const display::Rect& frame);

}  // namespace quipola::ui

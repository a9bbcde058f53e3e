#pragma once

#include "display/geometry.h"
#include "platform/cell.h"
#include "ui/form_description.h"
#include "ui/frame_layout.h"

namespace quipola::ui {

// The form's border: the top row with the control-menu box, the caption and the minimize and
// maximize buttons, the sides, and the bottom row with the sizing grip of a sizable border.
void paintFormFrame(CellGrid& cells, const ControlDescription& form, const FrameLayout& frame);

// A picture box's frame on its outer cells, in the box's colours: single lines, or double lines
// while the box has the focus, so that Enter and Tab are never pressed blind. The inside is left
// to the box's surface.
void paintBoxFrame(CellGrid& cells, const display::Rect& outer, const ControlDescription& box,
                   bool focused);

// A command button: its caption black on its colour, or, with the focus, in its colour on black.
// A button one row high shows '<' and '>' at its ends; a taller one shows the caption in its
// first row.
void paintButton(CellGrid& cells, const display::Rect& outer, const ControlDescription& button,
                 bool focused);

}  // namespace quipola::ui

#pragma once

#include "display/geometry.h"
#include "ui/form_description.h"

namespace quipola::ui {

// Cells a border takes on each side.
constexpr int borderCells(BorderStyle border) {
    return border == BorderStyle::None ? 0 : 1;
}

// Cells the single-line frame of a menu or a box takes on each side.
inline constexpr int kMenuFrameCells = borderCells(BorderStyle::SingleLine);

// Whether the form carries a menu bar: it does when any menu title hangs from it.
bool hasMenuBar(const FormDescription& form);

// The screen cells a control covers, border included: the form's own position is on the screen,
// any other control's is relative to its parent's client area. Menu entries are laid out by the
// menu bar instead and have no rectangle of their own here.
display::Rect outerRect(const FormDescription& form, int index);

// The cells inside a control's border: for the form also below its menu bar.
display::Rect clientRect(const FormDescription& form, int index);

// Whether the control is a box or a button standing directly on the form.
bool standsOnForm(const ControlDescription& control);

}  // namespace quipola::ui

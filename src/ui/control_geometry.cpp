/*
 * Works out the screen rectangles of a form's controls from their descriptions. outerRect and
 * clientRect call each other: a child's outer rectangle is offset from its parent's client area,
 * which comes from the parent's own outer rectangle, so the recursion climbs until it reaches a
 * control with parent kNoParent, whose position is taken as it stands.
 */
#include "ui/control_geometry.h"

#include <algorithm>

namespace quipola::ui {

namespace {

constexpr int kMenuBarRows = 1;

const ControlDescription& control(const FormDescription& form, int index) {
    return form.controls[static_cast<std::size_t>(index)];
}

}  // namespace

bool hasMenuBar(const FormDescription& form) {
    return std::any_of(form.controls.begin(), form.controls.end(), [](const auto& c) {
        return c.kind == ControlKind::MenuTitle && c.parent == 0;
    });
}

display::Rect outerRect(const FormDescription& form, int index) {
    const ControlDescription& c = control(form, index);
    if (c.parent == kNoParent) return display::Rect{c.left, c.top, c.width, c.height};
    const display::Rect origin = clientRect(form, c.parent);
    return display::Rect{origin.column + c.left, origin.row + c.top, c.width, c.height};
}

display::Rect clientRect(const FormDescription& form, int index) {
    const ControlDescription& c = control(form, index);
    const display::Rect outer = outerRect(form, index);
    const int border = borderCells(c.border);
    // Only a Form loses a row, and only when hasMenuBar finds a menu title whose parent is index
    // 0.
    const int menuRows = (c.kind == ControlKind::Form && hasMenuBar(form)) ? kMenuBarRows : 0;
    // Outer {0, 0, 80, 25} with a border and a menu bar gives {1, 2, 78, 22}.
    return display::Rect{outer.column + border, outer.row + border + menuRows,
                         outer.columns - 2 * border, outer.rows - 2 * border - menuRows};
}

bool standsOnForm(const ControlDescription& control) {
    return control.parent == 0 &&
           (control.kind == ControlKind::PictureBox || control.kind == ControlKind::CommandButton);
}

}  // namespace quipola::ui

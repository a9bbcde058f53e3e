/*
 * Finds which part of the form lies under a screen cell by trying the frame buttons first, then
 * the menu titles, then the client area's controls.
 */
#include "ui/hit_test.h"

#include "ui/control_geometry.h"

namespace quipola::ui {

FormPart formPartAt(const FormDescription& form, const FrameLayout& frame, const MenuLayout& menus,
                    int column, int row) {
    using Kind = FormPart::Kind;
    if (frame.controlBox && frame.controlBox->contains(column, row)) return {Kind::ControlBox, 0};
    if (frame.minimizeButton && frame.minimizeButton->contains(column, row))
        return {Kind::MinimizeButton, 0};
    if (frame.maximizeButton && frame.maximizeButton->contains(column, row))
        return {Kind::MaximizeButton, 0};
    for (const auto& title : menus.titles)
        if (title.slot.contains(column, row)) return {Kind::MenuTitle, title.control};
    // Anything outside the client area that no earlier test claimed counts as frame.
    if (!clientRect(form, 0).contains(column, row)) return {Kind::Frame, 0};
    // Later controls lie on top of earlier ones.
    for (auto c = form.controls.rbegin(); c != form.controls.rend(); ++c) {
        if (standsOnForm(*c) && c->visible && outerRect(form, c->index).contains(column, row))
            return {Kind::Control, c->index};
    }
    // A cell inside the client area that lies on no visible control belongs to the form itself,
    // control 0.
    return {Kind::Control, 0};
}

}  // namespace quipola::ui

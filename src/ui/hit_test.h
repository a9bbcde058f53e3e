#pragma once

#include "ui/form_description.h"
#include "ui/frame_layout.h"
#include "ui/menu_layout.h"

namespace quipola::ui {

// What of the form lies under a screen cell, menus and control menu aside.
struct FormPart {
    enum class Kind {
        Control,     // a box, a button, or the form's client area (control 0)
        MenuTitle,   // a title on the menu bar
        ControlBox,  // the box that opens the control menu
        MinimizeButton,
        MaximizeButton,
        Frame,  // the rest of the border, the caption and the empty end of the menu bar
    };
    Kind kind = Kind::Frame;
    int control = 0;  // the control under the cell; for the frame's parts the form

    friend bool operator==(const FormPart&, const FormPart&) = default;
};

FormPart formPartAt(const FormDescription& form, const FrameLayout& frame, const MenuLayout& menus,
                    int column, int row);

}  // namespace quipola::ui

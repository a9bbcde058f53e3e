#include <cstdint>

#include "ui/control_geometry.h"
#include "ui/form_window.h"

namespace quipola::ui {

namespace {

display::SurfaceLayout layoutOf(const FormDescription& form, const ControlDescription& c) {
    display::SurfaceLayout layout;
    layout.client = clientRect(form, c.index);
    layout.back = static_cast<std::uint8_t>(c.back & 15);
    layout.text = static_cast<std::uint8_t>(c.text & 15);
    return layout;
}

}  // namespace

// The form is the first surface; the picture boxes follow in index order. The form's surface
// keeps off every box and button standing on it.
display::SurfaceLayouts surfaceLayouts(const FormDescription& form) {
    display::SurfaceLayouts layouts;
    layouts[0] = layoutOf(form, form.controls[0]);
    std::size_t next = 1;
    for (const auto& c : form.controls) {
        if (!standsOnForm(c) || !c.visible) continue;
        layouts[0].children.push_back(outerRect(form, c.index));
        if (c.kind == ControlKind::PictureBox && next < layouts.size())
            layouts[next++] = layoutOf(form, c);
    }
    return layouts;
}

}  // namespace quipola::ui

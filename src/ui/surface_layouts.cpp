/*
 * Builds the printing surface for a form or picture box: client rectangle, colours and, for the
 * form, what stands on it.
 */
#include "ui/surface_layouts.h"

#include <cstdint>

#include "ui/control_geometry.h"

namespace quipola::ui {

display::SurfaceLayout surfaceLayout(const FormDescription& form, int control) {
    const ControlDescription& c = form.controls[static_cast<std::size_t>(control)];
    display::SurfaceLayout layout;
    layout.client = clientRect(form, c.index);
    // Only the low four bits are kept, so both colours come out between 0 and 15.
    layout.back = static_cast<std::uint8_t>(c.back & 15);
    layout.text = static_cast<std::uint8_t>(c.text & 15);
    // A picture box gets no children; only the form lists the boxes and buttons it must keep off.
    if (c.kind != ControlKind::Form) return layout;
    for (const auto& child : form.controls)
        if (standsOnForm(child) && child.visible)
            layout.children.push_back(outerRect(form, child.index));
    return layout;
}

}  // namespace quipola::ui

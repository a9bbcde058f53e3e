#pragma once

#include "display/surface.h"
#include "ui/form_description.h"

namespace quipola::ui {

// Where a control prints: the client area and colours of the form or of a picture box. The form's
// keeps off every box and button standing on it.
display::SurfaceLayout surfaceLayout(const FormDescription& form, int control);

}  // namespace quipola::ui

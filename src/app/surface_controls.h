#pragma once

#include "display/display.h"

namespace quipola::app {

// The three surfaces the actions print into, laid out where the form Quipola has its client area
// and the boxes shome and pline.
display::SurfaceLayouts quipolaSurfaces();

}  // namespace quipola::app

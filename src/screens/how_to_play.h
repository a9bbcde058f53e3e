#pragma once

#include "app/run_state.h"
#include "display/display.h"

namespace quipola::screens {

// How to play was pressed: explain the menus and the joke box, and arm the tutorial for the next
// PUNCH LINE.
void howToPlay(display::Display& display, RunState& run);

}  // namespace quipola::screens

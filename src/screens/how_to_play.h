#pragma once

#include "display/display.h"
#include "state/run_state.h"

namespace quipola::screens {

// How to play was pressed: explain the menus and the joke box, and arm the tutorial for the next
// PUNCH LINE.
void howToPlay(display::Display& display, RunState& run);

}  // namespace quipola::screens

#pragma once

#include "display/display.h"
#include "state/run_state.h"

namespace quipola::jokes {

// PUNCH LINE was pressed: show the pending punch lines, or, right after How to play, the rest of
// the tutorial; either way nothing is pending afterwards.
void revealPunchLine(display::Display& display, RunState& run);

}  // namespace quipola::jokes

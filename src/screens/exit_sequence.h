#pragma once

#include "display/display.h"
#include "state/run_state.h"

namespace quipola::screens {

// Exit was pressed: offer more jokes and ask; on No back to the main screen, on Yes the farewell,
// a blessing and the end of the program.
void exitSequence(display::Display& display, RunState& run);

}  // namespace quipola::screens

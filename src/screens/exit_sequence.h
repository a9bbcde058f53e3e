#pragma once

#include "app/run_state.h"
#include "display/display.h"

namespace quipola::screens {

// Exit was pressed: offer more jokes and ask; on No back to the main screen, on Yes the farewell,
// a blessing and the end of the program.
void exitSequence(display::Display& display, RunState& run);

}  // namespace quipola::screens

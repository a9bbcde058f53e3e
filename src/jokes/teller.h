#pragma once

#include "display/display.h"
#include "jokes/topic.h"
#include "state/run_state.h"

namespace quipola::jokes {

// A topic item was picked: draw a joke number other than the last one and put the joke up, its
// punch lines held back.
void tellJoke(Topic topic, display::Display& display, RunState& run);

}  // namespace quipola::jokes

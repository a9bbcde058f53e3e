#pragma once

#include "display/display.h"

namespace quipola::screens {

// About was pressed: ZU introduces himself, with beeps, pauses and two notes of music.
void about(display::Display& display);

}  // namespace quipola::screens

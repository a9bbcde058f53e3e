#pragma once

// The real program in a pseudo-terminal: how to start it, and how to point at its form wherever
// the terminal's size has put it.

#include <string>

#include "pty_session.h"

namespace quipola::e2e {

// The program in a terminal of this size. Sound goes to SDL's dummy driver unless a test says
// otherwise: it keeps SDL from looking for a sound card, takes the same time as a real one, and a
// developer's machine with a sound card does not beep through the suite.
SessionOptions quipolaSession(const std::string& term = "xterm-256color",
                              const std::string& lang = "C.UTF-8", int columns = 80, int rows = 25);

// The same options with the program's wall clock held still at `stamp` (as libfaketime reads it,
// "2026-12-12 12:34:56.78"; in UTC), so that its draws from the time of day are known. The
// monotonic clock, which times its pauses, runs on.
SessionOptions withHeldClock(SessionOptions options, const std::string& stamp);

// A cell of the 80 x 25 form, before centring.
struct Place {
    int column = 0;
    int row = 0;
};

// Where the form's top-left corner lands in a terminal of this size.
Place originIn(int columns, int rows);
Place originOf(const PtySession& session);

// A press and a release of the left button over a cell of the form. In an 80 x 25 terminal the
// form fills the screen, and a cell of the form is the screen's cell.
void click(PtySession& session, Place place);

}  // namespace quipola::e2e

#pragma once

namespace quipola::display {

enum class RunEndCause {
    Finished,    // the program ended itself (the farewell's last box)
    Closed,      // Close from the control menu, Alt+F4
    Break,       // Ctrl+C / Ctrl+Break
    EndOfInput,  // the terminal went away
};

// Thrown from wherever the run ends; main catches it, gives the terminal back and exits.
struct RunEnded {
    RunEndCause cause;
};

}  // namespace quipola::display

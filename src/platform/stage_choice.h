#pragma once

namespace quipola {

// Where the form is shown: the character terminal the program was started in, or a window of its
// own on the display.
enum class Stage { Terminal, Window };

// What the user asked for.
enum class StageRequest { Automatic, Window, Terminal };

// A request for one stage gets it (and fails there if it cannot be had). Otherwise a terminal on
// both standard input and output is used as it is, since that is where the user is looking; failing
// that, a window where there is a display to open it on; failing both, the terminal after all,
// whose backend then says why it cannot run.
Stage chooseStage(bool stdinIsTerminal, bool stdoutIsTerminal, bool displayAvailable,
                  StageRequest requested);

// Whether the environment names a display server to open a window on, X or Wayland; a name set
// empty is none.
bool displayNamed(const char* x11Display, const char* waylandDisplay);

}  // namespace quipola

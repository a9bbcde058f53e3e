#pragma once

#include <string>

namespace quipola::terminal {

// Why the terminal cannot be used, in one line without the program's name; empty if it can.
// Looks only at the descriptors and TERM; writes nothing.
std::string descriptorsAndTermError();

// Why the terminal type just loaded cannot run the form (no cursor addressing, a hard-copy or
// generic terminal); empty if it can. `name` is TERM.
std::string loadedTerminalError(const std::string& name);

// Why newterm could not load TERM, asked again of terminfo for a clear reason.
std::string unloadableTerminalError(const std::string& name);

}  // namespace quipola::terminal

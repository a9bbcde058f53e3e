#pragma once

#include <termios.h>

#include <string>

namespace quipola::terminal {

// Why the terminal cannot be used, in one line without the program's name; empty if it can.
// Looks only at the descriptors and TERM; writes nothing.
std::string descriptorsAndTermError();

// Why the terminal type just loaded cannot run the form (no cursor addressing, a hard-copy or
// generic terminal); empty if it can. `name` is TERM.
std::string loadedTerminalError(const std::string& name);

// Why setupterm could not load TERM, from the status it gave (and errno).
std::string unloadableTerminalError(const std::string& name, int status, int error);

// The modes of the run from the modes before it: keys one by one, unechoed, Ctrl+C, Ctrl+Z and
// Ctrl+S as plain bytes for the program to read.
termios rawModes(const termios& original);

}  // namespace quipola::terminal

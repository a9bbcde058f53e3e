#pragma once

#include <termios.h>

#include <string>

namespace quipola::terminal::signal_guard {

// The process-wide side of the terminal: signal handlers that give the terminal back before the
// process ends or stops, and take it again on resuming in the foreground. Everything a handler
// needs is prepared here in advance; handlers only write bytes, set terminal modes and note
// what happened for the program to act on.

// Takes the descriptor that wakes the program's input wait; false, with `error` set, if none
// can be had.
bool prepare(std::string& error);

// The descriptor that turns readable when a handler has noted something.
int wakeDescriptor();

// Installs the handlers. A signal that the program was started with ignored (nohup, a shell
// without job control) stays ignored, except the faults. Returns whether Ctrl+Z can suspend.
bool install();

// What taking and giving back the terminal send, and the modes before and during the run.
void setSequences(const std::string& leave, const std::string& reenter, const termios& original,
                  const termios& program);

// The terminal is the program's now: a signal must give it back.
void markTaken();

// The terminal is the program's: false while stopped or waiting in the background.
bool owned();

// Gives the terminal back now, never waiting long on a terminal that does not read.
void giveBack();

// Stops the process as Ctrl+Z would in a cooked terminal, if the process may stop.
void suspend();

struct Notices {
    bool resized = false;  // the window changed size
    bool resumed = false;  // the process came back from a stop: the screen's contents are unknown
};

// What the handlers noted since the last call. Costs no system call: it is asked on every
// turn of the input wait and before every frame.
Notices takeNotices();

// Empties the wake-up descriptor once the wait has found it readable. A handler notes first and
// wakes second, so a notice is never lost to a drain: at worst one wake-up finds nothing new.
void drainWakeups();

// Puts the previous handlers back and releases the wake-up descriptor.
void uninstall();

}  // namespace quipola::terminal::signal_guard

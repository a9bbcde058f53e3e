/*
 * Turns startup conditions into one-line reasons the terminal cannot be used, empty when it can,
 * and derives the run's raw modes from the modes found at start. descriptorsAndTermError needs no
 * terminfo entry, while loadedTerminalError reads capabilities and so only makes sense after the
 * entry for TERM is loaded.
 */
#include "platform/terminal/startup_checks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/curses_headers.h"
#include "platform/terminal/terminfo_strings.h"

namespace quipola::terminal {

std::string descriptorsAndTermError() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set";
    return {};
}

std::string loadedTerminalError(const std::string& name) {
    // Usable means cursor addressing and neither the generic (gn) nor the hard-copy (hc) flag;
    // tigetflag returns a negative value for a name that is not a boolean capability, so only a
    // positive result rules a terminal out.
    const bool usable = !capability("cup").empty() && tigetflag("gn") <= 0 &&
                        tigetflag("hc") <= 0 && name != "dumb";
    if (!usable) return "terminal type TERM=" + name + " cannot move its cursor";
    return {};
}

std::string unloadableTerminalError(const std::string& name, int status, int error) {
    // Running out of descriptors is checked before the status, whatever TERM names.
    if (error == EMFILE || error == ENFILE) {
        return "no file descriptor left to read the terminal type: " +
               std::string(std::strerror(error));
    }
    // Status -1 from setupterm means no terminfo database was found; any other failure is reported
    // as an unknown name.
    if (status == -1) return "no terminfo database to look up TERM=" + name;
    return "unknown terminal type TERM=" + name;
}

termios rawModes(const termios& original) {
    termios modes = original;
    modes.c_iflag &=
        ~static_cast<tcflag_t>(BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // A read returns once at least one byte has come, with no inter-byte timer.
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

}  // namespace quipola::terminal

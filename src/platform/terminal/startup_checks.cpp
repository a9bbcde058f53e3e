#include "platform/terminal/startup_checks.h"

#include <unistd.h>

#include <cstdlib>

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
    const bool usable = !capability("cup").empty() && tigetflag("gn") <= 0 &&
                        tigetflag("hc") <= 0 && name != "dumb";
    if (!usable) return "terminal type TERM=" + name + " cannot move its cursor";
    return {};
}

std::string unloadableTerminalError(const std::string& name) {
    int status = 0;
    // With a status to fill in, setupterm reports instead of printing and exiting.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) == OK) {
        del_curterm(cur_term);
        return "cannot start the terminal TERM=" + name;
    }
    if (status == -1) return "no terminfo database to look up TERM=" + name;
    return "unknown terminal type TERM=" + name;
}

}  // namespace quipola::terminal

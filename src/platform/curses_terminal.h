#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/terminal.h"

namespace quipola {

// The real terminal, through its terminfo entry (ncurses' terminfo library); the program reads
// and writes its bytes itself. Takes over standard input and output for the run: the
// alternate screen, raw keys, the mouse, and every signal that could end or stop the run while
// the terminal is not as the user left it. The 80 x 25 screen sits centred in a larger terminal;
// a smaller one shows what size is needed until it is resized.
//
// Only one can be open at a time: the signal handlers that put the terminal back are
// process-wide.
class CursesTerminal : public Terminal {
  public:
    // Checks that standard input and output are terminals and that TERM names a terminal that
    // can move its cursor; if not, returns nothing and sets `error` to one line saying why
    // (without the program's name), having written nothing to either. Expects the locale to be
    // set already (setlocale(LC_ALL, "")).
    static std::unique_ptr<CursesTerminal> open(std::string& error);

    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void show(const CellGrid& cells) override;
    std::optional<InputEvent> nextEvent(std::optional<std::chrono::nanoseconds> timeout) override;
    void discardPendingInput() override;
    void bell() override;

    // Gives the terminal back as it was found: mouse reports off, primary screen, cursor shown,
    // echo and line editing on. Safe to call more than once; nothing is drawn after it, and
    // nextEvent reports the end of input.
    void restore();

    // Gives the terminal back at once, from anywhere (a terminate handler, say): the leave
    // sequence and the original modes, never waiting long. Nothing is drawn after it.
    static void leaveInEmergency();

  private:
    struct Impl;
    explicit CursesTerminal(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace quipola

#include "platform/curses_terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/terminal/bounded_write.h"
#include "platform/terminal/curses_headers.h"
#include "platform/terminal/screen_output.h"
#include "platform/terminal/signal_guard.h"
#include "platform/terminal/startup_checks.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_size.h"
#include "platform/terminal/terminfo_strings.h"

namespace quipola {
namespace {

using terminal::signal_guard::Notices;
using SteadyClock = std::chrono::steady_clock;

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
// Only one terminal can be open at a time: the signal handlers that give it back are
// process-wide.
bool gOpened = false;

// How long a terminal that has stopped reading may hold up a write that must not hang.
constexpr std::chrono::milliseconds kWriteLimit{250};

// Should anything call exit() with the terminal still taken, it is given back on the way out.
void registerExitHook() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] { terminal::signal_guard::giveBack(); });
}

std::chrono::nanoseconds monotonicNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        SteadyClock::now().time_since_epoch());
}

// Swallows mouse reports already on their way when the mouse was turned off, while the terminal
// is still raw so that nothing waits for a line end.
void drainInput() {
    constexpr int kQuietMilliseconds = 20;
    constexpr int kMostRounds = 10;
    char bytes[256];
    for (int round = 0; round < kMostRounds; ++round) {
        pollfd input{kInputFd, POLLIN, 0};
        if (poll(&input, 1, kQuietMilliseconds) <= 0) break;
        if (read(kInputFd, bytes, sizeof bytes) <= 0) break;
    }
}

}  // namespace

struct CursesTerminal::Impl {
    Impl(std::chrono::milliseconds escapeDelay, std::vector<terminal::KeyString> keys)
        : input(kInputFd, escapeDelay, std::move(keys)) {}

    std::string name;    // TERM
    termios original{};  // the modes before the run
    termios program{};   // the modes of the run: raw, no echo
    std::optional<terminal::ScreenOutput> output;
    terminal::TerminalInput input;
    terminal::TerminalSize size;
    std::string mouseOff;
    bool active = false;
    bool endOfInput = false;
    std::optional<CellGrid> grid;  // the last grid shown, to redraw from at any moment
    std::deque<InputEvent> pending;

    // Acts on what the signal handlers noted: a new size, or a screen to paint again whole.
    void followChanges() {
        const Notices notices = terminal::signal_guard::takeNotices();
        if (!notices.resized && !notices.resumed) return;
        // Drawn whole when taken back; not at all before the first frame.
        if (!terminal::signal_guard::owned() || !output) return;
        redrawWhole();
    }

    // The first frame takes the terminal: the alternate screen, the line-drawing set, the
    // cursor hidden, no wrapping at the right margin (the screen's last cell may be the
    // terminal's), the mouse; from here on a signal has all of that to give back.
    void startDrawing() {
        output.emplace(kOutputFd);
        const terminal::MouseStrings mouse = terminal::mouseStrings(name);
        mouseOff = mouse.off;
        const bool wrapSwitch =
            !terminal::capability("rmam").empty() && !terminal::capability("smam").empty();
        const std::string take = terminal::capability("smcup") + terminal::capability("enacs") +
                                 terminal::capability("civis") +
                                 (wrapSwitch ? terminal::capability("rmam") : std::string());
        const std::string leave = mouse.off + terminal::capability("sgr0") +
                                  terminal::capability("op") + terminal::cursorToLastLine() +
                                  terminal::capability("cnorm") +
                                  (wrapSwitch ? terminal::capability("smam") : std::string()) +
                                  terminal::capability("rmcup");
        terminal::signal_guard::setSequences(leave, take + mouse.on, original, program);
        terminal::writeAll(kOutputFd, take.data(), take.size());
        redrawWhole();
        // After the first frame, so that no report comes before there is a screen to point at.
        terminal::writeAll(kOutputFd, mouse.on.data(), mouse.on.size());
    }

    void redrawWhole() {
        if (auto measured = terminal::readTerminalSize(kOutputFd)) size = *measured;
        output->redrawWhole(size, grid);
    }

    void queue(const terminal::DecodedInput& decoded) {
        const bool noticeUp = output && output->placement().tooSmall;
        if (const auto* key = std::get_if<KeyPress>(&decoded)) {
            // Behind the notice the form cannot be seen: a key typed there is dropped rather
            // than kept to act, unseen or later, on what it was never meant for. Ctrl+C still
            // ends the run.
            if (noticeUp && key->key != Key::Break) return;
            pending.emplace_back(*key);
        } else if (const auto* mouse = std::get_if<terminal::TerminalMouse>(&decoded)) {
            if (!output || noticeUp) return;
            const terminal::Placement& placement = output->placement();
            if (auto event =
                    terminal::mouseEventFrom(*mouse, placement.originColumn, placement.originRow)) {
                pending.emplace_back(*event);
            }
        } else {
            // Gives the terminal back, stops, and on resuming takes it again (in the foreground);
            // the screen is then redrawn from the notice it leaves.
            terminal::signal_guard::suspend();
        }
    }

    void queueDecoded() {
        for (const auto& decoded : input.takeDecoded()) queue(decoded);
    }

    // Waits until input, a signal's notice or the deadline; then reads what came.
    void waitAndRead(std::optional<std::chrono::nanoseconds> deadline) {
        std::optional<std::chrono::nanoseconds> until = deadline;
        if (const auto held = input.deadline(); held && (!until || *held < *until)) until = held;
        int waitMilliseconds = -1;
        if (until) {
            const auto left = *until - monotonicNow();
            // Rounded up, so that the wait never ends just short of the deadline and spins.
            waitMilliseconds = static_cast<int>(
                std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        // While stopped in the background, only a signal can change anything: reading the
        // terminal there would stop the process again.
        const bool reads = terminal::signal_guard::owned();
        pollfd fds[2] = {{terminal::signal_guard::wakeDescriptor(), POLLIN, 0},
                         {kInputFd, POLLIN, 0}};
        const int ready = poll(fds, reads ? 2 : 1, waitMilliseconds);
        if (ready < 0) {
            if (errno != EINTR && errno != EAGAIN) endOfInput = true;
            return;
        }
        if (fds[0].revents != 0) terminal::signal_guard::drainWakeups();
        const auto now = monotonicNow();
        if (reads && fds[1].revents != 0) {
            if ((fds[1].revents & POLLNVAL) != 0 ||
                input.readWaiting(now) == terminal::TerminalInput::Read::Ended) {
                endOfInput = true;
            }
        } else {
            // Nothing more came in the escape delay: what is held is given up.
            input.giveUpIfDue(now);
        }
        queueDecoded();
    }
};

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
    if (gOpened) {
        error = "the terminal is already in use";
        return nullptr;
    }
    error = terminal::descriptorsAndTermError();
    if (!error.empty()) return nullptr;
    if (!terminal::signal_guard::prepare(error)) return nullptr;
    const std::string name = std::getenv("TERM");

    termios original{};
    tcgetattr(kOutputFd, &original);
    // Installed before anything changes, so that a signal always finds what to give back.
    terminal::signal_guard::install();
    errno = 0;
    int status = 0;
    // With a status to fill in, setupterm reports instead of printing and exiting.
    if (setupterm(name.c_str(), kOutputFd, &status) != OK) {
        const int reason = errno;
        terminal::signal_guard::uninstall();
        error = terminal::unloadableTerminalError(name, status, reason);
        return nullptr;
    }
    error = terminal::loadedTerminalError(name);
    if (!error.empty()) {
        del_curterm(cur_term);
        terminal::signal_guard::uninstall();
        return nullptr;
    }

    auto impl = std::make_unique<Impl>(terminal::escapeDelayFrom(std::getenv("ESCDELAY")),
                                       terminal::terminalKeyStrings());
    impl->name = name;
    impl->original = original;
    impl->program = terminal::rawModes(original);
    tcsetattr(kOutputFd, TCSANOW, &impl->program);
    impl->size = terminal::readTerminalSize(kOutputFd).value_or(terminal::TerminalSize{80, 24});

    // Nothing is sent until the first frame: a start that fails after this point leaves no
    // trace on the terminal but its modes, which a signal puts back too.
    terminal::signal_guard::setSequences({}, {}, original, impl->program);
    terminal::signal_guard::markTaken();
    registerExitHook();
    impl->active = true;
    gOpened = true;
    return std::unique_ptr<CursesTerminal>(new CursesTerminal(std::move(impl)));
}

CursesTerminal::CursesTerminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

CursesTerminal::~CursesTerminal() {
    restore();
}

void CursesTerminal::show(const CellGrid& cells) {
    Impl& impl = *impl_;
    impl.grid = cells;
    if (!impl.active) return;
    impl.followChanges();
    if (!terminal::signal_guard::owned()) return;
    if (!impl.output) {
        impl.startDrawing();
    } else {
        impl.output->update(cells);
    }
}

std::optional<InputEvent> CursesTerminal::nextEvent(
    std::optional<std::chrono::nanoseconds> timeout) {
    Impl& impl = *impl_;
    std::optional<std::chrono::nanoseconds> deadline;
    if (timeout) deadline = monotonicNow() + *timeout;
    // Even with no time left, what has already arrived is read once.
    bool lookedAfterDeadline = false;
    for (;;) {
        if (!impl.active || impl.endOfInput) return EndOfInput{};
        impl.followChanges();
        if (!impl.pending.empty()) {
            InputEvent event = impl.pending.front();
            impl.pending.pop_front();
            return event;
        }
        if (deadline && monotonicNow() >= *deadline) {
            if (lookedAfterDeadline) return std::nullopt;
            lookedAfterDeadline = true;
        }
        impl.waitAndRead(deadline);
    }
}

void CursesTerminal::discardPendingInput() {
    Impl& impl = *impl_;
    if (!impl.active) return;
    impl.pending.clear();
    impl.input.discard();
    if (terminal::signal_guard::owned()) tcflush(kInputFd, TCIFLUSH);
}

void CursesTerminal::bell() {
    if (!impl_->active || !terminal::signal_guard::owned()) return;
    const std::string ring = terminal::capability("bel");
    terminal::writeAll(kOutputFd, ring.data(), ring.size());
}

void CursesTerminal::restore() {
    Impl& impl = *impl_;
    if (!impl.active) return;
    impl.active = false;
    // Stopped in the background, the terminal was given back already, and touching it would
    // stop the process again.
    const bool owned = terminal::signal_guard::owned();
    if (owned) {
        terminal::writeWithin(kOutputFd, impl.mouseOff.data(), impl.mouseOff.size(), kWriteLimit);
        if (!impl.mouseOff.empty()) drainInput();
    }
    // The leave sequence, then the modes the terminal had, never waiting long on a terminal
    // that no longer reads.
    terminal::signal_guard::giveBack();
    if (owned) tcflush(kInputFd, TCIFLUSH);
    del_curterm(cur_term);
    terminal::signal_guard::uninstall();
    gOpened = false;
}

void CursesTerminal::leaveInEmergency() {
    terminal::signal_guard::giveBack();
}

}  // namespace quipola

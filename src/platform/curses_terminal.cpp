#include "platform/curses_terminal.h"

#include "platform/blank_colours.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/code_page_437.h"
#include "platform/key_decoder.h"
#include "platform/palette.h"

// Function-like macros such as clear() and erase() would break the standard containers' members.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
// term.h names every terminfo capability as a macro; these collide with ordinary words here.
#undef bell
#undef lines
#undef columns

namespace quipola {
namespace {

constexpr int kEscapeDelayMilliseconds = 25;
constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;

// ---------------------------------------------------------------------------------------------
// What the signal handlers need, prepared in advance: they may only write bytes and set termios.

constexpr std::size_t kSequenceCapacity = 1024;

struct Sequence {
    char bytes[kSequenceCapacity] = {};
    std::size_t length = 0;

    void assign(const std::string& text) {
        length = std::min(text.size(), kSequenceCapacity);
        std::memcpy(bytes, text.data(), length);
    }
};

struct SignalShared {
    std::atomic<bool> active{false};  // the terminal is ours: leaving it needs the sequence
    Sequence leave;                   // mouse off, attributes off, cursor shown, primary screen
    Sequence reenter;                 // back to the alternate screen after a stop
    termios original{};               // the modes the terminal had before the run
    termios program{};                // the modes of the run (raw, no echo)
    int wakeWrite = -1;               // wakes the watcher thread
    std::atomic<bool> resized{false};
    std::atomic<bool> redrawWhole{false};
};
static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers set these flags");

SignalShared gShared;

void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;  // the terminal is gone: nothing more to do
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

void wakeWatcher() {
    if (gShared.wakeWrite < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(gShared.wakeWrite, &byte, 1);
}

// Async-signal-safe.
void leaveTerminalFromSignal() {
    if (!gShared.active.exchange(false)) return;
    writeAll(kOutputFd, gShared.leave.bytes, gShared.leave.length);
    tcsetattr(kOutputFd, TCSADRAIN, &gShared.original);
    tcflush(kInputFd, TCIFLUSH);
}

void setDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void unblock(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

// Termination and crash signals: give the terminal back, then end the way the signal would have.
void onEndingSignal(int signal) {
    leaveTerminalFromSignal();
    setDefaultAction(signal);
    unblock(signal);
    raise(signal);
}

// Ctrl+Z (and any stop request): the shell gets its terminal back while the run is stopped.
void onStopSignal(int) {
    const int savedErrno = errno;
    const bool wasActive = gShared.active.load();
    if (wasActive) {
        writeAll(kOutputFd, gShared.leave.bytes, gShared.leave.length);
        tcsetattr(kOutputFd, TCSADRAIN, &gShared.original);
    }
    struct sigaction ours {};
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    unblock(SIGTSTP);  // the stop happens here, until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
    if (wasActive && gShared.active.load()) {
        tcsetattr(kOutputFd, TCSADRAIN, &gShared.program);
        writeAll(kOutputFd, gShared.reenter.bytes, gShared.reenter.length);
    }
    gShared.redrawWhole = true;
    wakeWatcher();
    errno = savedErrno;
}

void onContinueSignal(int) {
    const int savedErrno = errno;
    gShared.redrawWhole = true;
    wakeWatcher();
    errno = savedErrno;
}

void onResizeSignal(int) {
    const int savedErrno = errno;
    gShared.resized = true;
    wakeWatcher();
    errno = savedErrno;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV,
                                  SIGABRT, SIGBUS, SIGFPE,  SIGILL};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

struct HandlerSlot {
    int signal;
    void (*handler)(int);
    int flags;
    // A signal the program was started with ignored (nohup, a shell without job control)
    // stays ignored; a crash is never ignorable.
    bool keepIgnored;
};

constexpr std::size_t kHandledSignalCount = std::size(kEndingSignals) + 3;

std::array<HandlerSlot, kHandledSignalCount> handlerSlots() {
    std::array<HandlerSlot, kHandledSignalCount> slots{};
    std::size_t next = 0;
    for (int signal : kEndingSignals) {
        const bool crash = std::find(std::begin(kCrashSignals), std::end(kCrashSignals), signal) !=
                           std::end(kCrashSignals);
        slots[next++] = {signal, onEndingSignal, 0, !crash};
    }
    // Interrupted reads elsewhere (audio, files) carry on; the input wait uses poll, which
    // always returns early and is simply called again.
    slots[next++] = {SIGTSTP, onStopSignal, SA_RESTART, true};
    slots[next++] = {SIGCONT, onContinueSignal, SA_RESTART, false};
    slots[next++] = {SIGWINCH, onResizeSignal, SA_RESTART, false};
    return slots;
}

// ---------------------------------------------------------------------------------------------
// Terminfo strings.

// Padding ($<5>) means nothing to terminal emulators and must not reach them as text.
std::string withoutPadding(const char* capability) {
    std::string text;
    for (const char* p = capability; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        text.push_back(*p);
    }
    return text;
}

const char* capabilityOrNull(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
    return value;
}

std::string capability(const char* name) {
    const char* value = capabilityOrNull(name);
    return value == nullptr ? std::string() : withoutPadding(value);
}

std::string capabilityWith(const char* name, int parameter) {
    const char* value = capabilityOrNull(name);
    if (value == nullptr) return {};
    const char* expanded = tiparm(value, parameter);
    return expanded == nullptr ? std::string() : withoutPadding(expanded);
}

// Where the shell's prompt should come back on a terminal without an alternate screen.
std::string cursorToLastLine() {
    const char* move = capabilityOrNull("cup");
    if (move == nullptr) return {};
    // Terminals clamp the row, so this is the last line whatever the size is by then.
    const char* expanded = tiparm(move, 998, 0);
    return expanded == nullptr ? std::string() : withoutPadding(expanded);
}

std::string startUpError() {
    if (!isatty(kInputFd)) return "standard input is not a terminal";
    if (!isatty(kOutputFd)) return "standard output is not a terminal";
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set";
    const std::string name = term;

    int status = 0;
    // With a status to fill in, setupterm reports instead of printing and exiting.
    if (setupterm(term, kOutputFd, &status) != OK) {
        if (status == -1) return "no terminfo database to look up TERM=" + name;
        return "unknown terminal type TERM=" + name;
    }
    const bool usable = capabilityOrNull("cup") != nullptr && tigetflag("gn") <= 0 &&
                        tigetflag("hc") <= 0 && name != "dumb";
    del_curterm(cur_term);
    if (!usable) return "terminal type TERM=" + name + " cannot move its cursor";
    return {};
}

// ---------------------------------------------------------------------------------------------

NamedKey namedKeyFor(int code) {
    switch (code) {
        case KEY_UP:
            return NamedKey::Up;
        case KEY_DOWN:
            return NamedKey::Down;
        case KEY_LEFT:
            return NamedKey::Left;
        case KEY_RIGHT:
            return NamedKey::Right;
        case KEY_BTAB:
            return NamedKey::BackTab;
        case KEY_ENTER:
            return NamedKey::Enter;
        case KEY_F(4):
            return NamedKey::F4;
        case KEY_F(10):
            return NamedKey::F10;
        // xterm reports modified function keys as F(n + 12 * modifier code); Alt is the fourth.
        case KEY_F(52):
            return NamedKey::AltF4;
        default:
            return NamedKey::Other;
    }
}

const cchar_t* lineDrawingCharacter(LinePiece piece) {
    switch (piece) {
        case LinePiece::Vertical:
            return WACS_VLINE;
        case LinePiece::Horizontal:
            return WACS_HLINE;
        case LinePiece::DownAndRight:
            return WACS_ULCORNER;
        case LinePiece::DownAndLeft:
            return WACS_URCORNER;
        case LinePiece::UpAndRight:
            return WACS_LLCORNER;
        case LinePiece::UpAndLeft:
            return WACS_LRCORNER;
        case LinePiece::VerticalAndRight:
            return WACS_LTEE;
        case LinePiece::VerticalAndLeft:
            return WACS_RTEE;
        case LinePiece::DownAndHorizontal:
            return WACS_TTEE;
        case LinePiece::UpAndHorizontal:
            return WACS_BTEE;
        case LinePiece::Cross:
            return WACS_PLUS;
        case LinePiece::Shade:
            return WACS_CKBOARD;
        case LinePiece::Block:
            return WACS_BLOCK;
        case LinePiece::None:
            return nullptr;
    }
    return nullptr;
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct CursesTerminal::Impl {
    // Everything below is guarded by mutex: the watcher thread redraws at once on a resize or a
    // resume while the program is busy elsewhere.
    std::mutex mutex;
    std::thread watcher;
    int wakeRead = -1;
    bool stopping = false;
    bool active = false;

    SCREEN* screen = nullptr;
    bool utf8 = true;
    int colours = 0;
    int maxPairs = 0;
    std::unordered_map<int, int> pairs;  // terminal (fg * 256 + bg) to colour pair
    int nextPair = 1;
    bool mouse = false;
    std::string mouseOff;  // turns off what was turned on, whoever turned it on

    int rows = 0;
    int columns = 0;
    int originX = 0;
    int originY = 0;
    bool tooSmall = false;

    std::optional<CellGrid> grid;  // the last grid shown, to redraw from at any moment
    CellGrid drawn{};              // what stdscr holds at the origin
    bool drawnValid = false;

    KeyDecoder decoder;
    bool canSuspend = false;  // not when started with stops ignored
    std::deque<InputEvent> pending;
    bool endOfInput = false;

    std::array<struct sigaction, kHandledSignalCount> previousActions{};

    // --- drawing ---

    void measure() {
        getmaxyx(stdscr, rows, columns);
        tooSmall = columns < kScreenColumns || rows < kScreenRows;
        originX = tooSmall ? 0 : (columns - kScreenColumns) / 2;
        originY = tooSmall ? 0 : (rows - kScreenRows) / 2;
    }

    // A colour pair for these terminal colours, or nothing once every pair is taken.
    std::optional<int> pairFor(int fg, int bg) {
        const int key = fg * 256 + bg;
        if (auto found = pairs.find(key); found != pairs.end()) return found->second;
        if (nextPair >= maxPairs || init_extended_pair(nextPair, fg, bg) == ERR) {
            return std::nullopt;
        }
        pairs.emplace(key, nextPair);
        return nextPair++;
    }

    // False when no colour pair was left for this cell.
    bool putCell(int column, int row, const Cell& cell) {
        const TerminalColours colours = terminalColours(cell.text, cell.back, this->colours);
        attr_t attributes = A_NORMAL;
        if (colours.bold) attributes |= A_BOLD;
        if (colours.reverse) attributes |= A_REVERSE;
        int pair = 0;
        bool complete = true;
        if (this->colours >= 8) {
            std::optional<int> found = pairFor(colours.fg, colours.bg);
            complete = found.has_value();
            pair = found.value_or(0);
        }

        wchar_t text[CCHARW_MAX + 1] = {};
        if (utf8) {
            text[0] = static_cast<wchar_t>(unicodeFromCodePage437(cell.code));
        } else {
            const AsciiFallback fallback = asciiFallbackFromCodePage437(cell.code);
            text[0] = static_cast<wchar_t>(fallback.ascii);
            if (const cchar_t* line = lineDrawingCharacter(fallback.piece)) {
                attr_t lineAttributes = A_NORMAL;
                short linePair = 0;
                if (getcchar(line, text, &lineAttributes, &linePair, nullptr) != ERR) {
                    attributes |= lineAttributes;
                } else {
                    text[0] = static_cast<wchar_t>(fallback.ascii);
                    text[1] = 0;
                }
            }
        }
        cchar_t character;
        // The pair goes through the int argument: short pair numbers stop at 32767.
        setcchar(&character, text, attributes, 0, &pair);
        mvwadd_wch(stdscr, originY + row, originX + column, &character);
        return complete;
    }

    void putGrid(const CellGrid& given, bool everyCell) {
        const CellGrid cells = withBlanksInNeighbourColours(given);
        bool complete = true;
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const Cell& cell = cellAt(cells, column, row);
                if (everyCell || !drawnValid || cell != cellAt(drawn, column, row)) {
                    complete = putCell(column, row, cell) && complete;
                }
            }
        }
        if (!complete && !pairs.empty()) {
            // The pairs ran out (an eight-colour terminal has fewer pairs than combinations):
            // start over with only the combinations on screen now.
            pairs.clear();
            nextPair = 1;
            for (int row = 0; row < kScreenRows; ++row) {
                for (int column = 0; column < kScreenColumns; ++column) {
                    putCell(column, row, cellAt(cells, column, row));
                }
            }
        }
        drawn = cells;
        drawnValid = true;
    }

    void putNotice() {
        const std::string needed = "Quipola needs a terminal of " + std::to_string(kScreenColumns) +
                                   " x " + std::to_string(kScreenRows) + ".";
        const std::string actual =
            "This one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".";
        const std::string lines[] = {needed, actual};
        const int count = rows >= 2 ? 2 : 1;
        const int top = std::max(0, (rows - count) / 2);
        for (int i = 0; i < count; ++i) {
            const int width = std::min(static_cast<int>(lines[i].size()), columns);
            const int left = std::max(0, (columns - width) / 2);
            mvwaddnstr(stdscr, top + i, left, lines[i].c_str(), width);
        }
    }

    void update() {
        wnoutrefresh(stdscr);
        doupdate();
    }

    // Repaints everything: after a resize or a resume the screen's contents are unknown.
    void redrawWhole() {
        measure();
        werase(stdscr);
        drawnValid = false;
        if (tooSmall) {
            putNotice();
        } else if (grid) {
            putGrid(*grid, true);
        }
        clearok(curscr, TRUE);
        update();
    }

    void followResize() {
        winsize size{};
        if (ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
            resizeterm(size.ws_row, size.ws_col);
        }
    }

    void watch() {
        for (;;) {
            pollfd wake{wakeRead, POLLIN, 0};
            if (poll(&wake, 1, -1) < 0 && errno != EINTR) return;
            char drain[64];
            while (read(wakeRead, drain, sizeof drain) > 0) {
            }
            std::lock_guard lock(mutex);
            if (stopping) return;
            const bool resized = gShared.resized.exchange(false);
            const bool resumed = gShared.redrawWhole.exchange(false);
            if (resized) followResize();
            if (resized || resumed) {
                reset_prog_mode();
                redrawWhole();
            }
        }
    }

    // --- input ---

    void queueKeys(KeyToken token) {
        for (const DecodedKey& key : decoder.feed(token)) {
            if (const KeyPress* press = std::get_if<KeyPress>(&key)) {
                pending.emplace_back(*press);
            } else if (canSuspend) {
                // Runs the stop handler, which gives the terminal back, stops, and on resuming
                // takes it again and asks the watcher to redraw.
                raise(SIGTSTP);
            }
        }
    }

    void queueMouse() {
        MEVENT report{};
        if (getmouse(&report) != OK) return;
        if (std::optional<DecodedKey> escape = decoder.endOfBurst()) {
            pending.emplace_back(std::get<KeyPress>(*escape));
        }
        if (tooSmall) return;
        MouseReport mouseReport;
        mouseReport.moved = (report.bstate & REPORT_MOUSE_POSITION) != 0;
        mouseReport.pressed = (report.bstate & BUTTON1_PRESSED) != 0;
        mouseReport.released = (report.bstate & BUTTON1_RELEASED) != 0;
        mouseReport.clicked = (report.bstate & BUTTON1_CLICKED) != 0;
        mouseReport.x = report.x;
        mouseReport.y = report.y;
        if (std::optional<MouseEvent> event = mouseEventFrom(mouseReport, originX, originY)) {
            pending.emplace_back(*event);
        }
    }

    // Takes one key or report that ncurses has ready, without waiting; false if there is none.
    bool readReady() {
        wint_t key = 0;
        const int kind = wget_wch(stdscr, &key);
        if (kind == ERR) return false;
        if (kind == KEY_CODE_YES) {
            if (key == KEY_MOUSE) {
                queueMouse();
            } else if (key != KEY_RESIZE) {  // the watcher follows resizes itself
                queueKeys(namedKeyFor(static_cast<int>(key)));
            }
        } else {
            queueKeys(static_cast<char32_t>(key));
        }
        return true;
    }

    // Swallows mouse reports already on their way when the mouse was turned off, while the
    // terminal is still raw so that nothing waits for a line end.
    static void drainInput() {
        constexpr int kQuietMilliseconds = 20;
        constexpr int kMostRounds = 10;
        char bytes[256];
        for (int round = 0; round < kMostRounds; ++round) {
            pollfd input{kInputFd, POLLIN, 0};
            if (poll(&input, 1, kQuietMilliseconds) <= 0) break;
            if (read(kInputFd, bytes, sizeof bytes) <= 0) break;
        }
    }
};

// ---------------------------------------------------------------------------------------------

namespace {

CursesTerminal* gOpenTerminal = nullptr;

void restoreAtExit() {
    if (gOpenTerminal != nullptr) gOpenTerminal->restore();
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
    if (gOpenTerminal != nullptr) {
        error = "the terminal is already in use";
        return nullptr;
    }
    error = startUpError();
    if (!error.empty()) return nullptr;

    auto impl = std::make_unique<Impl>();
    tcgetattr(kOutputFd, &gShared.original);

    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "cannot create a pipe: " + std::string(std::strerror(errno));
        return nullptr;
    }
    impl->wakeRead = wake[0];
    gShared.wakeWrite = wake[1];

    // Installed before ncurses starts, so that it leaves these signals to us.
    const auto slots = handlerSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        sigaction(slots[i].signal, nullptr, &impl->previousActions[i]);
        if (slots[i].keepIgnored && impl->previousActions[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = slots[i].handler;
        action.sa_flags = slots[i].flags;
        sigfillset(&action.sa_mask);
        sigaction(slots[i].signal, &action, nullptr);
        if (slots[i].signal == SIGTSTP) impl->canSuspend = true;
    }

    impl->screen = newterm(nullptr, stdout, stdin);
    if (impl->screen == nullptr) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            sigaction(slots[i].signal, &impl->previousActions[i], nullptr);
        }
        close(wake[0]);
        close(wake[1]);
        gShared.wakeWrite = -1;
        error = "cannot start the terminal";
        return nullptr;
    }

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    // Refreshing must finish even with keys waiting: show() promises the screen is up to date.
    typeahead(-1);
    set_escdelay(kEscapeDelayMilliseconds);
    curs_set(0);

    if (has_colors()) {
        start_color();
        use_default_colors();  // pair 0 keeps the terminal's own colours around the screen
        impl->colours = COLORS;
        impl->maxPairs = std::min(COLOR_PAIRS, 1 << 16);
    }
    impl->utf8 = localeIsUtf8();

    std::string mouseOn;
    if (mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0) {
        impl->mouse = true;
        mouseinterval(0);  // presses and releases as they come; clicks are the form's business
        const char* xtermMouse = capabilityOrNull("XM");
        const std::string reportFormat = capability("kmous");
        std::string extraOn;
        std::string extraOff;
        // Any-motion tracking, for the pointer the program draws itself.
        if (xtermMouse == nullptr || std::strstr(xtermMouse, "1003") == nullptr) {
            extraOn += "\033[?1003h";
            extraOff += "\033[?1003l";
        }
        // SGR reports have no coordinate limit; only where ncurses expects them.
        if (reportFormat == "\033[<") {
            extraOn += "\033[?1006h";
            extraOff += "\033[?1006l";
        }
        const std::string basicOn =
            xtermMouse != nullptr ? capabilityWith("XM", 1) : std::string("\033[?1000h");
        const std::string basicOff =
            xtermMouse != nullptr ? capabilityWith("XM", 0) : std::string("\033[?1000l");
        impl->mouseOff = extraOff + basicOff;
        mouseOn = basicOn + extraOn;
        // ncurses has turned on its part; the rest goes out once its output is flushed below.
        wnoutrefresh(stdscr);
        doupdate();
        writeAll(kOutputFd, extraOn.data(), extraOn.size());
    }

    const std::string leave = impl->mouseOff + capability("sgr0") + capability("op") +
                              cursorToLastLine() + capability("cnorm") + capability("rmkx") +
                              capability("rmcup");
    const std::string reenter =
        capability("smcup") + capability("smkx") + capability("civis") + mouseOn;
    gShared.leave.assign(leave);
    gShared.reenter.assign(reenter);
    tcgetattr(kOutputFd, &gShared.program);
    gShared.resized = false;
    gShared.redrawWhole = false;
    gShared.active = true;
    impl->active = true;

    static bool exitHookInstalled = false;
    if (!exitHookInstalled) {
        std::atexit(restoreAtExit);
        exitHookInstalled = true;
    }

    impl->redrawWhole();
    Impl* watched = impl.get();
    impl->watcher = std::thread([watched] { watched->watch(); });

    std::unique_ptr<CursesTerminal> terminal(new CursesTerminal(std::move(impl)));
    gOpenTerminal = terminal.get();
    return terminal;
}

CursesTerminal::CursesTerminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

CursesTerminal::~CursesTerminal() {
    restore();
    if (gOpenTerminal == this) gOpenTerminal = nullptr;
}

void CursesTerminal::show(const CellGrid& cells) {
    std::lock_guard lock(impl_->mutex);
    impl_->grid = cells;
    if (!impl_->active || impl_->tooSmall) return;
    impl_->putGrid(cells, false);
    impl_->update();
}

std::optional<InputEvent> CursesTerminal::nextEvent(
    std::optional<std::chrono::nanoseconds> timeout) {
    using Clock = std::chrono::steady_clock;
    const bool waitsForever = !timeout.has_value();
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(timeout.value_or(Clock::duration::zero()));
    // Times poll() woke for input that ncurses then had nothing to make of: twice in a row with
    // nothing left to read is the end of input, which stays readable forever.
    int emptyWakes = 0;

    for (;;) {
        {
            std::lock_guard lock(impl_->mutex);
            if (!impl_->active || impl_->endOfInput) return EndOfInput{};
            if (!impl_->pending.empty()) {
                InputEvent event = impl_->pending.front();
                impl_->pending.pop_front();
                return event;
            }
            if (impl_->readReady()) {
                emptyWakes = 0;
                continue;
            }
            if (std::optional<DecodedKey> escape = impl_->decoder.endOfBurst()) {
                return std::get<KeyPress>(*escape);
            }
        }

        if (emptyWakes >= 2) {
            int waiting = 0;
            if (ioctl(kInputFd, FIONREAD, &waiting) != 0 || waiting == 0) {
                std::lock_guard lock(impl_->mutex);
                impl_->endOfInput = true;
                continue;
            }
        }

        int waitMilliseconds = -1;
        if (!waitsForever) {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) return std::nullopt;
            // Rounded up, so that the wait never ends just short of the deadline and spins.
            waitMilliseconds =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        pollfd input{kInputFd, POLLIN, 0};
        const int ready = poll(&input, 1, waitMilliseconds);
        if (ready < 0) {
            if (errno == EINTR) continue;
            std::lock_guard lock(impl_->mutex);
            impl_->endOfInput = true;
            continue;
        }
        if (ready > 0) {
            if ((input.revents & POLLNVAL) != 0) {
                std::lock_guard lock(impl_->mutex);
                impl_->endOfInput = true;
                continue;
            }
            ++emptyWakes;
        }
    }
}

void CursesTerminal::discardPendingInput() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->active) return;
    flushinp();
    impl_->pending.clear();
    impl_->decoder.reset();
}

void CursesTerminal::bell() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->active) beep();
}

void CursesTerminal::restore() {
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->active) return;
        impl_->stopping = true;
    }
    wakeWatcher();
    if (impl_->watcher.joinable()) impl_->watcher.join();

    std::lock_guard lock(impl_->mutex);
    impl_->active = false;
    writeAll(kOutputFd, impl_->mouseOff.data(), impl_->mouseOff.size());
    tcdrain(kOutputFd);
    Impl::drainInput();
    flushinp();
    endwin();
    // From here on a signal has nothing to give back; endwin has restored the modes.
    gShared.active = false;
    tcflush(kInputFd, TCIFLUSH);
    delscreen(impl_->screen);
    impl_->screen = nullptr;

    const auto slots = handlerSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        sigaction(slots[i].signal, &impl_->previousActions[i], nullptr);
    }
    close(impl_->wakeRead);
    close(gShared.wakeWrite);
    impl_->wakeRead = -1;
    gShared.wakeWrite = -1;
}

}  // namespace quipola

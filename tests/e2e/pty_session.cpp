/*
 * Runs a program in a pseudo-terminal and mirrors everything it writes into a libvterm screen that
 * tests can inspect cell by cell. The constructor builds argv and the environment, sets up the
 * emulator and its callbacks, opens the pty and forks; the child takes the terminal as its
 * controlling terminal and execs. pump is the one reader of the program's output: it appends the
 * bytes to output_ and feeds them to vterm, whose callbacks record alternate screen, cursor, mouse
 * mode and bells. Keys and mouse events go through vterm and come back through onEmulatorOutput to
 * be written to the program. waitFor and waitExit repeat pump under a steady-clock deadline, and
 * the end of output marks the point after which waitExit reaps the process.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quipola::e2e {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Rounds up, so 0.3 ms left becomes 1 ms rather than a zero that poll would treat as an instant
// return; once the deadline has passed it returns exactly zero, which the callers test as "time is
// up".
std::chrono::milliseconds leftUntil(SteadyClock::time_point deadline) {
    const auto left = deadline - SteadyClock::now();
    if (left <= SteadyClock::duration::zero()) return std::chrono::milliseconds::zero();
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

// Builds the environment from scratch instead of passing the test's own. put first erases any
// earlier entry of that name, so the last change wins: an option TERM=dumb replaces
// xterm-256color, and a nullopt value only erases.
std::vector<std::string> environmentFor(const SessionOptions& options) {
    std::vector<std::pair<std::string, std::string>> variables;
    auto put = [&](const std::string& name, const std::optional<std::string>& value) {
        std::erase_if(variables, [&](const auto& variable) { return variable.first == name; });
        if (value) variables.emplace_back(name, *value);
    };
    for (const char* inherited :
         {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "MSAN_OPTIONS"}) {
        if (const char* value = std::getenv(inherited)) put(inherited, std::string(value));
    }
    put("TERM", "xterm-256color");
    put("LANG", "C.UTF-8");
    for (const auto& [name, value] : options.environment) put(name, value);

    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers point into the strings' own buffers, so the vector must outlive them and must not
// change size meanwhile; the trailing nullptr ends the list as execve needs.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child between fork and exec only async-signal-safe calls are allowed.
[[noreturn]] void runChild(const SessionOptions& options, int terminal, char* const* argv,
                           char* const* envp) {
    // A session of its own with the terminal as its controlling terminal and standard streams.
    if (login_tty(terminal) != 0) _exit(126);
    // The child inherits the test process's signal mask across fork and exec, so every signal is
    // unblocked here.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Ignored dispositions survive execve, so each one is put back to default first; SIGKILL and
    // SIGSTOP cannot be changed. Only then are the chosen signals set to ignored.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP) ::signal(signal, SIG_DFL);
    }
    for (int signal : options.ignoredSignals) ::signal(signal, SIG_IGN);
    // Tests that kill the program with SIGQUIT or SIGSEGV want its terminal, not a core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    // Opened once for whichever streams need it. The descriptor is closed only above 2, so one
    // that landed on a standard stream number is kept.
    if (!options.stdinIsTerminal || !options.stdoutIsTerminal) {
        const int null = ::open("/dev/null", O_RDWR);
        if (!options.stdinIsTerminal) dup2(null, STDIN_FILENO);
        if (!options.stdoutIsTerminal) dup2(null, STDOUT_FILENO);
        if (null > STDERR_FILENO) close(null);
    }
    // Closed after the redirections, so a failed execve below writes its message nowhere.
    if (options.stderrClosed) close(STDERR_FILENO);
    if (options.openFilesLimit) {
        const rlimit files{*options.openFilesLimit, *options.openFilesLimit};
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (options.addressSpaceLimit) {
        const rlimit space{*options.addressSpaceLimit, *options.addressSpaceLimit};
        setrlimit(RLIMIT_AS, &space);
    }
    // execve does no PATH search, so the program must be given as a path. Failure exits 127, and a
    // failed login_tty exits 126, the codes shells use for these cases.
    execve(argv[0], argv, envp);
    constexpr char kMessage[] = "pty_session: cannot run the program\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(127);
}

// Encodes one code point as UTF-8. Example: U+00E9 is below 0x800, giving 0xC0|(0xE9>>6)=0xC3 and
// 0x80|(0xE9&0x3F)=0xA9.
void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The length comes from the lead byte alone and continuation bytes are taken as they are; a
// sequence cut short by the end of the text is built from the bytes present. Example: 0xC3 0xA9
// has length 2, c starts as 0xC3&0x1F=3 and becomes (3<<6)|0x29=0xE9.
std::u32string fromUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            c = (c << 6) |
                (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        result.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

// Turns a libvterm colour into a palette index 0 to 255, or kDefaultColour for the terminal's
// default, or kRgbColour for a direct colour.
int colourValue(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
        return kDefaultColour;
    }
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return kRgbColour;
}

}  // namespace

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) appendUtf8(result, c);
    return result;
}

// Reports the signal when there is one, because code stays -1 in that case.
std::string ExitStatus::describe() const {
    if (signal != 0) return "killed by signal " + std::to_string(signal);
    return "exit code " + std::to_string(code);
}

PtySession::PtySession(const SessionOptions& options)
    : columns_(options.columns), rows_(options.rows) {
    // The program is argv[0] as well as the path given to execve.
    std::vector<std::string> argumentStrings{options.program};
    argumentStrings.insert(argumentStrings.end(), options.arguments.begin(),
                           options.arguments.end());
    std::vector<std::string> environmentStrings = environmentFor(options);
    std::vector<char*> argv = pointersTo(argumentStrings);
    std::vector<char*> envp = pointersTo(environmentStrings);

    // libvterm takes rows before columns. The emulator is made before the pty so that it is in
    // place before any output can arrive.
    vterm_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, &PtySession::onEmulatorOutput, this);
    screen_ = vterm_obtain_screen(vterm_);
    callbacks_.settermprop = &PtySession::onTermProp;
    callbacks_.bell = &PtySession::onBell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    // With the alternate screen enabled, mode 1049 switches buffers in the emulator and reports
    // VTERM_PROP_ALTSCREEN to onTermProp.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);

    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns_);
    size.ws_row = static_cast<unsigned short>(rows_);
    // No termios given: the kernel's defaults are a freshly opened terminal's cooked modes. They
    // are read before the program starts, which could otherwise change them first.
    int terminal = -1;
    if (openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) {
        vterm_free(vterm_);
        throw std::runtime_error("openpty failed: " + std::string(std::strerror(errno)));
    }
    // Close-on-exec keeps the master end out of the program after execve, so only this process
    // holds it.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    tcgetattr(master_, &modesAtStart_);
    pid_ = fork();
    if (pid_ < 0) {
        close(master_);
        close(terminal);
        vterm_free(vterm_);
        throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    }
    // runChild never returns, so only the parent goes on past this line.
    if (pid_ == 0) runChild(options, terminal, argv.data(), envp.data());
    // Only the program holds the terminal's other end, so its exit shows as end of output.
    close(terminal);
}

// A program not yet reaped by waitExit is killed and waited for, retrying waitpid after an
// interrupting signal, so it does not outlive the session.
PtySession::~PtySession() {
    if (!exitStatus_) {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (master_ >= 0) close(master_);
    vterm_free(vterm_);
}

// Bytes libvterm produces are the encodings of keys and mouse events in the program's current
// modes; they go straight to the program.
void PtySession::onEmulatorOutput(const char* bytes, std::size_t length, void* user) {
    static_cast<PtySession*>(user)->writeToProgram(bytes, length);
}

// Returns 1 for every property, including those not recorded, so libvterm takes all of them as
// handled.
int PtySession::onTermProp(VTermProp property, VTermValue* value, void* user) {
    auto* session = static_cast<PtySession*>(user);
    switch (property) {
        case VTERM_PROP_ALTSCREEN:
            session->alternateScreen_ = value->boolean != 0;
            break;
        case VTERM_PROP_CURSORVISIBLE:
            session->cursorVisible_ = value->boolean != 0;
            break;
        case VTERM_PROP_MOUSE:
            session->mouseMode_ = value->number;
            break;
        default:
            break;
    }
    return 1;
}

int PtySession::onBell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
}

// Repeats until every byte is written, since write may take only part. It stops silently after
// hangUp (master_ is -1) or on any error other than EINTR.
void PtySession::writeToProgram(const char* bytes, std::size_t length) {
    while (master_ >= 0 && length > 0) {
        const ssize_t written = write(master_, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;  // the program has gone; what it would have read no longer matters
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Reads at most 64 KiB per call and returns true only when bytes were fed; a caller loops to drain
// more.
bool PtySession::pump(std::chrono::milliseconds timeout) {
    if (outputEnded_ || master_ < 0) return false;
    pollfd ready{master_, POLLIN, 0};
    const int count = poll(&ready, 1, static_cast<int>(timeout.count()));
    // A timeout or a failed poll counts as "nothing came".
    if (count <= 0) return false;
    char bytes[65536];
    const ssize_t length = read(master_, bytes, sizeof bytes);
    // A read of zero or a lasting error ends the output for good; the modes are read at that
    // moment for modesAtExit.
    if (length <= 0) {
        if (length < 0 && (errno == EINTR || errno == EAGAIN)) return false;
        // EIO: every copy of the terminal's other end is closed, so the program is done.
        outputEnded_ = true;
        termios modes{};
        if (tcgetattr(master_, &modes) == 0) modesAtExit_ = modes;
        return false;
    }
    // output_ keeps the raw bytes while vterm gets the same bytes to build the screen.
    output_.append(bytes, static_cast<std::size_t>(length));
    vterm_input_write(vterm_, bytes, static_cast<std::size_t>(length));
    return true;
}

// The condition is checked before the first read, so one that already holds returns at once, and
// again after every pump. Each pump gets only the time left, so the whole wait never passes the
// deadline.
bool PtySession::waitFor(const Condition& condition, std::chrono::milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    for (;;) {
        if (condition(*this)) return true;
        if (outputEnded_) return false;
        const auto left = leftUntil(deadline);
        if (left == std::chrono::milliseconds::zero()) return false;
        pump(left);
    }
}

bool PtySession::waitForText(std::string_view utf8, std::chrono::milliseconds timeout) {
    // Copied because the view need not be null-terminated and the lambda holds it by reference for
    // the whole wait.
    const std::string text(utf8);
    return waitFor([&](const PtySession& session) { return session.screenContains(text); },
                   timeout);
}

// Two phases: read until the terminal closes, then reap. A status once reaped is returned again on
// later calls without waiting.
std::optional<ExitStatus> PtySession::waitExit(std::chrono::milliseconds timeout) {
    if (exitStatus_) return exitStatus_;
    const auto deadline = SteadyClock::now() + timeout;
    while (!outputEnded_) {
        const auto left = leftUntil(deadline);
        if (left == std::chrono::milliseconds::zero()) return std::nullopt;
        pump(left);
    }
    // The terminal closes a moment before the process is gone: wait on a process descriptor.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    for (;;) {
        int status = 0;
        // WNOHANG so the loop can give up at the deadline; a waitpid error also ends it, leaving
        // exitStatus_ empty.
        const pid_t reaped = waitpid(pid_, &status, WNOHANG);
        if (reaped == pid_) {
            ExitStatus result;
            // For a signal, code keeps its default -1, which describe and exitedWith rely on.
            if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
            exitStatus_ = result;
            break;
        }
        const auto left = leftUntil(deadline);
        if (reaped < 0 || left == std::chrono::milliseconds::zero()) break;
        // Without a process descriptor (an old kernel), look again every few milliseconds.
        pollfd exited{process, POLLIN, 0};
        // With nfds 0 poll only sleeps 5 ms; with a pidfd it wakes when the process ends.
        poll(&exited, process >= 0 ? 1 : 0, process >= 0 ? static_cast<int>(left.count()) : 5);
    }
    if (process >= 0) close(process);
    return exitStatus_;
}

// Characters are read up to the first zero; an empty cell becomes one space, so blank and space
// cells read alike. libvterm's position is row first.
ScreenCell PtySession::cellAt(int column, int row) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    ScreenCell result;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
        result.chars.push_back(static_cast<char32_t>(cell.chars[i]));
    }
    if (result.chars.empty()) result.chars.push_back(U' ');
    result.fg = colourValue(cell.fg, true);
    result.bg = colourValue(cell.bg, false);
    result.bold = cell.attrs.bold != 0;
    result.reverse = cell.attrs.reverse != 0;
    return result;
}

std::u32string PtySession::rowChars(int row) const {
    std::u32string text;
    // A cell with combining characters adds more than one char32_t, so an index into the result
    // need not equal a column.
    for (int column = 0; column < columns_; ++column) text += cellAt(column, row).chars;
    return text;
}

std::string PtySession::rowText(int row) const {
    std::u32string text = rowChars(row);
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return toUtf8(text);
}

// Each row is searched on its own, so text that wraps from one row to the next is not found.
bool PtySession::screenContains(std::string_view utf8) const {
    const std::u32string wanted = fromUtf8(utf8);
    for (int row = 0; row < rows_; ++row) {
        if (rowChars(row).find(wanted) != std::u32string::npos) return true;
    }
    return false;
}

std::string PtySession::screenDump() const {
    std::string dump;
    for (int row = 0; row < rows_; ++row) {
        // Row numbers below 10 get an extra space so the bars line up down to row 99.
        dump += std::to_string(row) + (row < 10 ? " |" : "|") + rowText(row) + "\n";
    }
    return dump;
}

void PtySession::sendKey(VTermKey key, VTermModifier modifiers) {
    vterm_keyboard_key(vterm_, key, modifiers);
}

void PtySession::sendFunctionKey(int number, VTermModifier modifiers) {
    // VTERM_KEY_FUNCTION(4) is F4, so number is the function key's own number.
    vterm_keyboard_key(vterm_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(number)), modifiers);
}

void PtySession::sendCharacter(char32_t character, VTermModifier modifiers) {
    vterm_keyboard_unichar(vterm_, static_cast<uint32_t>(character), modifiers);
}

void PtySession::sendText(std::string_view utf8) {
    // Each code point goes through the emulator with no modifiers, as typing would send it.
    for (char32_t c : fromUtf8(utf8)) sendCharacter(c);
}

void PtySession::sendBytes(std::string_view bytes) {
    // Past the emulator, so the bytes do not follow the modes the program set.
    writeToProgram(bytes.data(), bytes.size());
}

void PtySession::mouseMove(int column, int row, VTermModifier modifiers) {
    vterm_mouse_move(vterm_, row, column, modifiers);
}

void PtySession::mouseButton(int button, bool pressed, VTermModifier modifiers) {
    vterm_mouse_button(vterm_, button, pressed, modifiers);
}

// Resizes the emulator even after hangUp, and the pty only while the master is open.
void PtySession::resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    vterm_set_size(vterm_, rows, columns);
    if (master_ < 0) return;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
}

// The emulator keeps its old size, so cellAt and screenDump still use the old rows and columns.
void PtySession::resizeQuietly(int columns, int rows) {
    if (master_ < 0) return;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::sendSignal(int signal) {
    // Sent with kill straight to the process, not through the terminal's line discipline.
    kill(pid_, signal);
}

// Closing the master hangs up the terminal for the program's session. Setting outputEnded_ makes
// waitExit skip reading and go straight to reaping.
void PtySession::hangUp() {
    if (master_ < 0) return;
    close(master_);
    master_ = -1;
    outputEnded_ = true;
}

// Empty once the master is closed by hangUp, or when the modes cannot be read.
std::optional<termios> PtySession::currentModes() const {
    termios modes{};
    if (master_ < 0) return std::nullopt;
    if (tcgetattr(master_, &modes) != 0) return std::nullopt;
    return modes;
}

}  // namespace quipola::e2e

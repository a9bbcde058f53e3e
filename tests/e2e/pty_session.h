#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quipola::e2e {

// Long enough for a sanitizer build on a busy machine; a test that needs it has failed anyway.
inline constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

// Colour values of a ScreenCell that are not palette indices.
inline constexpr int kDefaultColour = -1;
inline constexpr int kRgbColour = -2;

// One cell as the emulated terminal shows it.
struct ScreenCell {
    std::u32string chars;  // a blank cell reads as one space
    int fg = kDefaultColour;
    int bg = kDefaultColour;
    bool bold = false;
    bool reverse = false;
};

struct ExitStatus {
    int code = -1;   // the exit code, or -1 when a signal ended the process
    int signal = 0;  // the ending signal, or 0

    bool exitedWith(int expected) const { return signal == 0 && code == expected; }
    std::string describe() const;
};

// How to start the program under test.
struct SessionOptions {
    std::string program;
    std::vector<std::string> arguments;
    int columns = 80;
    int rows = 25;
    bool stdinIsTerminal = true;      // otherwise /dev/null
    bool stdoutIsTerminal = true;     // otherwise /dev/null
    bool stderrClosed = false;        // started with 2>&-
    std::vector<int> ignoredSignals;  // as nohup would leave SIGHUP; the rest start as default
    // Limits as ulimit -n and ulimit -v (in bytes) would set them; none when not given.
    std::optional<unsigned long> openFilesLimit;
    std::optional<unsigned long> addressSpaceLimit;
    // Changes to the environment, which starts as PATH, HOME, TERM=xterm-256color, LANG=C.UTF-8
    // and any sanitizer options of the test itself. A value of nullopt removes the variable.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;

    SessionOptions& set(std::string name, std::string value) {
        environment.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    SessionOptions& unset(std::string name) {
        environment.emplace_back(std::move(name), std::nullopt);
        return *this;
    }
};

// A program running in a pseudo-terminal, watched through libvterm: everything it writes is fed
// to the emulator, and keys and mouse go through the emulator so that they follow the modes the
// program set (cursor keys, mouse protocol). Every wait is for a condition, with a deadline.
class PtySession {
  public:
    explicit PtySession(const SessionOptions& options);  // throws std::runtime_error
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    using Condition = std::function<bool(const PtySession&)>;

    // Reads the program's output until the condition holds (true) or the deadline or the end of
    // output comes first (false).
    bool waitFor(const Condition& condition, std::chrono::milliseconds timeout = kDefaultTimeout);
    bool waitForText(std::string_view utf8, std::chrono::milliseconds timeout = kDefaultTimeout);

    // Reads until the program has closed the terminal, then reaps it; nothing on timeout.
    std::optional<ExitStatus> waitExit(std::chrono::milliseconds timeout = kDefaultTimeout);

    // --- the screen ---
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    ScreenCell cellAt(int column, int row) const;
    std::u32string rowChars(int row) const;  // every column
    std::string rowText(int row) const;      // UTF-8, trailing blanks dropped
    bool screenContains(std::string_view utf8) const;
    std::string screenDump() const;  // all rows, for failure messages
    bool alternateScreen() const { return alternateScreen_; }
    // As libvterm has it, which is right while the program runs. libvterm also brings the
    // visibility back with a saved cursor (DECRC, leaving mode 1049) where xterm does not, so once
    // the program has left the alternate screen, ask its output (terminal_given_back.h).
    bool cursorVisible() const { return cursorVisible_; }
    int mouseMode() const { return mouseMode_; }  // a VTERM_PROP_MOUSE_* value
    int bells() const { return bells_; }

    // --- input, through the emulator ---
    void sendKey(VTermKey key, VTermModifier modifiers = VTERM_MOD_NONE);
    void sendFunctionKey(int number, VTermModifier modifiers = VTERM_MOD_NONE);  // F1 is 1
    void sendCharacter(char32_t character, VTermModifier modifiers = VTERM_MOD_NONE);
    void sendText(std::string_view utf8);
    void sendBytes(std::string_view bytes);  // straight to the program, past the emulator
    void mouseMove(int column, int row, VTermModifier modifiers = VTERM_MOD_NONE);
    void mouseButton(int button, bool pressed, VTermModifier modifiers = VTERM_MOD_NONE);

    // Changes the terminal's size, as a user dragging the window would.
    void resize(int columns, int rows);
    // Changes only the pty's size, leaving the emulator as it is: for a test that has stopped
    // reading the program's output on purpose.
    void resizeQuietly(int columns, int rows);
    void sendSignal(int signal);
    // Closes the terminal from this side, as a closed window or a dropped connection does. The
    // screen and output stay as they were; waitExit still reaps the program.
    void hangUp();
    pid_t pid() const { return pid_; }

    // --- what the program left behind ---
    const std::string& output() const { return output_; }  // every byte it wrote
    bool outputEnded() const { return outputEnded_; }
    const termios& modesAtStart() const { return modesAtStart_; }
    std::optional<termios> currentModes() const;
    // The modes when the program closed the terminal, read at that moment.
    const std::optional<termios>& modesAtExit() const { return modesAtExit_; }

  private:
    static void onEmulatorOutput(const char* bytes, std::size_t length, void* user);
    static int onTermProp(VTermProp property, VTermValue* value, void* user);
    static int onBell(void* user);

    // Waits up to `timeout` for output and feeds what came; false if nothing did.
    bool pump(std::chrono::milliseconds timeout);
    void writeToProgram(const char* bytes, std::size_t length);

    pid_t pid_ = -1;
    int master_ = -1;
    int columns_;
    int rows_;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    std::string output_;
    bool outputEnded_ = false;
    std::optional<ExitStatus> exitStatus_;
    termios modesAtStart_{};
    std::optional<termios> modesAtExit_;
    bool alternateScreen_ = false;
    bool cursorVisible_ = true;
    int mouseMode_ = 0;
    int bells_ = 0;
};

std::string toUtf8(std::u32string_view text);

}  // namespace quipola::e2e

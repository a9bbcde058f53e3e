// What the robustness tests of the real program share: where the form's controls are, what About
// shows and when, how a run ends by Ctrl+C, and what /proc says about the process. Starting the
// program and clicking on its form come from quipola_session.h, the terminal given back from
// terminal_given_back.h.

#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "quipola_session.h"
#include "terminal_given_back.h"

namespace quipola::e2e::robust {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// --- the form ----------------------------------------------------------------------------------

inline constexpr Place kControlBox{2, 0};
inline constexpr Place kControlMenuClose{6, 8};
inline constexpr Place kWifeMenuTitle{23, 1};
inline constexpr Place kHowToPlayButton{6, 22};
inline constexpr Place kAboutButton{40, 22};
inline constexpr Place kExitButton{75, 22};

inline constexpr std::string_view kExitQuestionTitle = "ORDERING INFORMATION:";
inline constexpr std::string_view kReplyToNo = "OK... YOU ASKED FOR IT!";
inline constexpr std::string_view kFinalBoxText = "SHIPPING CHARGES AND TAXES INCLUDED.";
inline constexpr std::string_view kControlMenuCloseItem = "Close      Alt+F4";
inline constexpr std::string_view kFirstWifeItem = "is a problem";
inline constexpr std::string_view kHowToPlayText = "To get ZU to tell you a one liner";
inline constexpr std::string_view kBreakMessage = "*Break*";

// About: the heading flashes three times with a beep each, the monologue follows in the upper box
// with its pauses, then two notes and the closing lines in the lower box, and all is cleared.
inline constexpr std::string_view kAboutHeading = "WHAT'S THERE TO SAY?";
inline constexpr std::array<std::string_view, 5> kMonologue = {
    "I'm in your computer hiding from my Wife,",
    "my Kids are monsters,",
    "I can't stand my Mother in Law,",
    "my vacations are nightmares,",
    "my life's a mess.......",
};
inline constexpr std::string_view kWhyJokes =
    "So to pass the time, I tell jokes cause I'm boerd in here.";
inline constexpr std::string_view kPointToExit = "Press EXIT for ordering information.";
// From the first heading to the end: the rest of the flashes, the monologue's pauses, the notes
// and the closing pause, in steps of a quarter of a millisecond, and two dotted quarter notes.
inline constexpr auto kAboutLength =
    std::chrono::microseconds(250) * (3 * 1000 + 4 * 5000 + 3000 + 9000 + 13000) + 2 * 937'500us;
// Room for About on a busy machine, in a sanitizer build.
inline constexpr auto kAboutDeadline = 45'000ms;
// A process that is told to go and is still there after this has not gone promptly.
inline constexpr auto kPromptly = 3'000ms;

inline std::u32string utf32(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = lead & (length == 1 ? 0x7F : length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        text.push_back(c);
        i += length;
    }
    return text;
}

// The characters of a row of the form, all 80 columns, whatever the centring.
inline std::u32string formRow(const PtySession& session, int row, Place origin) {
    const std::u32string text = session.rowChars(origin.row + row);
    const auto from = std::min<std::size_t>(static_cast<std::size_t>(origin.column), text.size());
    return text.substr(from, 80);
}

// Whether the text stands on a row of the form from this column on.
inline bool formRowHas(const PtySession& session, int row, int column, std::string_view text,
                       Place origin) {
    const std::u32string shown = formRow(session, row, origin);
    const std::u32string wanted = utf32(text);
    return shown.size() >= static_cast<std::size_t>(column) + wanted.size() &&
           shown.compare(static_cast<std::size_t>(column), wanted.size(), wanted) == 0;
}

// The whole form, in place: caption, menu bar, both boxes, the buttons and the closing corner.
inline bool formShownAt(const PtySession& session, Place origin) {
    const ScreenCell corner = session.cellAt(origin.column + 79, origin.row + 24);
    return corner.bg != kDefaultColour && formRowHas(session, 0, 35, " Quipola ", origin) &&
           formRowHas(session, 1, 2, "My Mother in Law:", origin) &&
           // The joke box has the focus: double lines, or single ones where line drawing has
           // no double pieces.
           (formRowHas(session, 6, 2, "\u2554\u2550", origin) ||
            formRowHas(session, 6, 2, "\u250C\u2500", origin)) &&
           formRowHas(session, 14, 2, "\u250C\u2500", origin) &&
           formRowHas(session, 18, 34, "<PUNCH LINE>", origin) &&
           formRowHas(session, 22, 2, "How to play", origin) &&
           formRowHas(session, 22, 29, "About \"ZU\" the Quipola", origin) &&
           formRowHas(session, 22, 74, "Exit", origin);
}

inline ::testing::AssertionResult waitForForm(PtySession& session,
                                              std::chrono::milliseconds timeout = kDefaultTimeout) {
    if (session.waitFor([](const PtySession& s) { return formShownAt(s, originOf(s)); }, timeout)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the form never appeared whole at column " << originOf(session).column << ", row "
           << originOf(session).row << "; the screen:\n"
           << session.screenDump();
}

inline ::testing::AssertionResult waitForText(PtySession& session, std::string_view text,
                                              std::chrono::milliseconds timeout = kDefaultTimeout) {
    if (session.waitForText(text, timeout)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" never appeared; the screen:\n"
                                         << session.screenDump();
}

inline ::testing::AssertionResult waitForTextGone(
    PtySession& session, std::string_view text,
    std::chrono::milliseconds timeout = kDefaultTimeout) {
    const std::string wanted(text);
    if (session.waitFor([&](const PtySession& s) { return !s.screenContains(wanted); }, timeout)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" stayed; the screen:\n"
                                         << session.screenDump();
}

// Waits until `mismatch` finds nothing wrong with the screen (an empty description); a screen is
// drawn over several reads, so one look straight after the first sign of it may be too early.
inline ::testing::AssertionResult waitUntilRight(
    PtySession& session, const std::function<std::string(const PtySession&)>& mismatch,
    std::chrono::milliseconds timeout = kDefaultTimeout) {
    if (session.waitFor([&](const PtySession& s) { return mismatch(s).empty(); }, timeout)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << mismatch(session) << "; the screen:\n"
                                         << session.screenDump();
}

// Starts About from the keyboard, so that no pointer is drawn over the form: the focus starts on
// the upper box and About's button is the fourth stop after it.
inline void startAboutByKeys(PtySession& session) {
    for (int stop = 0; stop < 4; ++stop) session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_ENTER);
}

inline std::vector<std::string> screenRows(const PtySession& session) {
    std::vector<std::string> rows;
    for (int row = 0; row < session.rows(); ++row) rows.push_back(session.rowText(row));
    return rows;
}

// Every row of the screen that is not blank.
inline std::vector<std::string> textOnScreen(const PtySession& session) {
    std::vector<std::string> rows;
    for (const std::string& row : screenRows(session)) {
        if (row.find_first_not_of(' ') != std::string::npos) rows.push_back(row);
    }
    return rows;
}

// --- ending by Ctrl+C --------------------------------------------------------------------------

// The run ends promptly as Ctrl+C ends it: "*Break*", status 0, and the terminal as it was.
inline void expectEndedByBreak(PtySession& session) {
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    EXPECT_TRUE(session.screenContains(kBreakMessage)) << session.screenDump();
    expectTerminalGivenBack(session);
}

inline void expectBreakEnding(PtySession& session) {
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    expectEndedByBreak(session);
}

// --- the process -------------------------------------------------------------------------------

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

inline constexpr std::string_view kStoppedMarker = "shell: the job has stopped";

// A shell as the user has one: bash in monitor mode runs the program as a foreground job of its
// own; when the job stops, bash takes the terminal back, runs `afterStop`, says so and waits for
// a line, then resumes the job with fg. bash without a terminal of its own does not reset the
// terminal's modes when a job stops, so what is seen then is what the program left.
inline SessionOptions underJobControl(SessionOptions options, const std::string& afterStop = "") {
    options.arguments = {"-c",
                         "set -m\n"
                         "\"$0\"\n" +
                             afterStop + "\nprintf '\\n%s\\n' '" + std::string(kStoppedMarker) +
                             "'\n"
                             "read -r line\n"
                             "fg %1 >/dev/null\n",
                         options.program};
    options.program = "/bin/bash";
    return options;
}

// The process the shell started, found among its children.
inline std::optional<pid_t> childOf(pid_t parent) {
    std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                           "/children");
    pid_t child = 0;
    if (children >> child) return child;
    return std::nullopt;
}

// One letter of /proc/<pid>/stat: R, S, T (stopped), Z...
inline char processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t end = text.rfind(')');
    return end == std::string::npos || end + 2 >= text.size() ? '?' : text[end + 2];
}

// A field of /proc/<pid>/status in kilobytes (VmHWM, VmRSS), if the process is there.
inline std::optional<long> statusKilobytes(pid_t pid, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(std::string(field) + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return std::nullopt;
}

// User and system time the process has used so far, all threads together.
inline std::optional<std::chrono::milliseconds> cpuTime(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // The command name may hold blanks and parentheses; the fields follow its last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) ticks += std::stoll(field);  // utime, stime
    }
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

// User and system time of every child this process has reaped.
inline std::chrono::milliseconds reapedChildrenCpuTime() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) {
        return std::chrono::milliseconds(t.tv_sec * 1000 + t.tv_usec / 1000);
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A directory of the test's own, removed with everything in it at the end.
class ScratchDirectory {
  public:
    explicit ScratchDirectory(const std::string& purpose)
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("quipola-" + purpose + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A terminfo entry of the test's own, compiled with tic into a scratch directory for TERMINFO to
// point at.
class OwnTerminfo {
  public:
    explicit OwnTerminfo(const std::string& source) : directory_("terminfo") {
        const std::filesystem::path file = directory_.path() / "entry.src";
        std::ofstream(file) << source;
        const std::string command =
            "tic -x -o '" + directory_.path().string() + "' '" + file.string() + "' 2>/dev/null";
        compiled_ = std::system(command.c_str()) == 0;
    }

    // Empty if tic failed.
    std::string directory() const { return compiled_ ? directory_.path().string() : ""; }

  private:
    ScratchDirectory directory_;
    bool compiled_ = false;
};

// Debian keeps xterm-16color in ncurses-term, which a minimal system lacks.
inline constexpr const char* kSixteenColourEntry =
    "xterm-16color|xterm with 16 colours,\n"
    "\tcolors#16, pairs#256,\n"
    "\tsetab=\\E[%?%p1%{8}%<%t%p1%{40}%+%e%p1%{92}%+%;%dm,\n"
    "\tsetaf=\\E[%?%p1%{8}%<%t%p1%{30}%+%e%p1%{82}%+%;%dm,\n"
    "\tuse=xterm,\n";

// xterm-256color without REP. libvterm 0.1.4 arms its pending wrap after a REP that stops one
// column short of the right margin, so the next character, although written with autowrap off,
// wraps and scrolls the screen. ncurses ends the bottom row of a single-byte locale's frame in
// exactly that way; a real xterm draws it right. Without the capability the emulator reads the
// program's output as the terminal would.
inline constexpr const char* kWithoutRepeatEntry =
    "xterm-256color-norep|xterm-256color without rep,\n"
    "\trep@,\n"
    "\tuse=xterm-256color,\n";

// The sound card as a file the program writes to: SDL's disk driver writes its stream into a FIFO
// that this side drains, at the pace of real playback. It tells when the first sound comes
// through, and can stop listening then, which the program sees as its device failing mid-run.
class SpeakerTap {
  public:
    enum class AfterFirstSound { KeepListening, Fail };

    explicit SpeakerTap(AfterFirstSound after)
        : directory_("speaker"), path_(directory_.path() / "speaker.raw"), after_(after) {
        mkfifo(path_.c_str(), 0600);
        // Opened before the program starts: SDL's open for writing waits for a reader. SDL may
        // open and close the file more than once; a writer of our own keeps the reading end from
        // seeing the end of the stream in between.
        fifo_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        keepOpen_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        stop_ = eventfd(0, EFD_CLOEXEC);
        sounded_ = eventfd(0, EFD_CLOEXEC);
        if (fifo_ >= 0) reader_ = std::thread([this] { drain(); });
    }
    ~SpeakerTap() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = write(stop_, &one, sizeof one);
        if (reader_.joinable()) reader_.join();
        if (fifo_ >= 0) close(fifo_);
        if (keepOpen_ >= 0) close(keepOpen_);
        close(stop_);
        close(sounded_);
    }
    SpeakerTap(const SpeakerTap&) = delete;
    SpeakerTap& operator=(const SpeakerTap&) = delete;

    bool ready() const { return fifo_ >= 0 && keepOpen_ >= 0 && stop_ >= 0 && sounded_ >= 0; }
    void configure(SessionOptions& options) const {
        options.set("SDL_AUDIODRIVER", "disk").set("SDL_DISKAUDIOFILE", path_.string());
    }

    // Waits until a sample that is not silence has come through.
    bool waitForSound(std::chrono::milliseconds timeout) const {
        pollfd sounded{sounded_, POLLIN, 0};
        return poll(&sounded, 1, static_cast<int>(timeout.count())) == 1;
    }
    std::size_t bytesHeard() const { return bytes_.load(); }

  private:
    void drain() {
        std::array<std::int16_t, 4096> samples{};
        bool heard = false;
        for (;;) {
            std::array<pollfd, 2> ready{pollfd{fifo_, POLLIN, 0}, pollfd{stop_, POLLIN, 0}};
            if (poll(ready.data(), ready.size(), -1) < 0) continue;
            if (ready[1].revents != 0) return;
            const ssize_t length = read(fifo_, samples.data(), sizeof samples);
            if (length <= 0) continue;
            bytes_ += static_cast<std::size_t>(length);
            const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
            if (heard) continue;
            for (std::size_t i = 0; i < count && !heard; ++i) heard = samples[i] != 0;
            if (!heard) continue;
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t ignored = write(sounded_, &one, sizeof one);
            if (after_ == AfterFirstSound::Fail) {
                // Nobody reads any more: the program's next write finds a broken pipe.
                close(fifo_);
                close(keepOpen_);
                fifo_ = -1;
                keepOpen_ = -1;
                return;
            }
        }
    }

    ScratchDirectory directory_;
    std::filesystem::path path_;
    AfterFirstSound after_;
    int fifo_ = -1;
    int keepOpen_ = -1;
    int stop_ = -1;
    int sounded_ = -1;
    std::atomic<std::size_t> bytes_{0};
    std::thread reader_;
};

}  // namespace quipola::e2e::robust

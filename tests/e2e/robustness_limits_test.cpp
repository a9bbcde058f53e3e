// Started in odd ways: stderr closed, LINES and COLUMNS left in the environment, few file
// descriptors, little memory; and a terminal whose reader has stopped when a signal comes.

#include <sys/syscall.h>

#include <set>
#include <thread>

#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

void pressHowToPlayByKeys(PtySession& session) {
    for (int stop = 0; stop < 3; ++stop) session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_ENTER);
}

// Ends the run with Alt+F4 and checks that all was well.
void expectCleanClose(PtySession& session) {
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

TEST(RobustStart, WithStderrClosedIdlesWithoutCpu) {
    SessionOptions options = quipolaSession();
    options.stderrClosed = true;
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    const auto before = cpuTime(session.pid());
    ASSERT_TRUE(before);
    // A spinning wait would burn the whole second.
    std::this_thread::sleep_for(1s);
    const auto after = cpuTime(session.pid());
    ASSERT_TRUE(after);
    EXPECT_LT(*after - *before, 100ms);
    expectCleanClose(session);
}

class RobustSizeVariables
    : public ::testing::TestWithParam<std::vector<std::pair<std::string, std::string>>> {};

TEST_P(RobustSizeVariables, TheTerminalsOwnSizeIsUsed) {
    SessionOptions options = quipolaSession();
    for (const auto& [name, value] : GetParam()) options.set(name, value);
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    EXPECT_FALSE(session.screenContains("needs a terminal"));
    expectCleanClose(session);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustSizeVariables,
    ::testing::Values(std::vector<std::pair<std::string, std::string>>{{"LINES", "24"}},
                      std::vector<std::pair<std::string, std::string>>{{"LINES", "30"},
                                                                       {"COLUMNS", "100"}}),
    [](const auto& info) { return info.index == 0 ? "Lines24" : "Lines30Columns100"; });

// Whether the process sleeps in a write: the terminal has stopped taking its output.
bool blockedInWrite(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    return (syscall >> number) && number == SYS_write;
}

TEST(RobustSignal, EndsPromptlyWhenTheTerminalNoLongerReads) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    // From here on nothing reads the program's output; each resize makes it draw the whole
    // screen again, until the terminal's buffer is full and its write waits.
    const auto deadline = SteadyClock::now() + kDefaultTimeout;
    for (int round = 0; !blockedInWrite(session.pid()); ++round) {
        ASSERT_LT(SteadyClock::now(), deadline) << "the program never filled the terminal";
        const bool wide = round % 2 == 0;
        session.resizeQuietly(wide ? 120 : 80, wide ? 40 : 25);
        std::this_thread::sleep_for(2ms);
    }
    const auto signalled = SteadyClock::now();
    session.sendSignal(SIGTERM);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(session.pid(), &status, WNOHANG)) == 0 &&
           SteadyClock::now() - signalled < kPromptly) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(ended, session.pid()) << "SIGTERM did not end it while its output was blocked";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // Whatever of the leave sequence could not be written, the modes are the shell's again.
    const std::optional<termios> modes = session.currentModes();
    ASSERT_TRUE(modes);
    EXPECT_TRUE(sameModes(session.modesAtStart(), *modes));
}

// How a start under a limit ended: refused before anything was drawn, or run and closed well.
enum class Outcome { Refused, Ran, DiedGivingBack };

std::string describe(Outcome outcome) {
    switch (outcome) {
        case Outcome::Refused:
            return "refused";
        case Outcome::Ran:
            return "ran";
        case Outcome::DiedGivingBack:
            return "died, terminal given back";
    }
    return "?";
}

// A refusal is one line on stderr (which is the terminal here), a non-zero status and not one
// escape code.
::testing::AssertionResult isRefusal(PtySession& session) {
    const std::optional<ExitStatus> status = session.waitExit();
    if (!status) return ::testing::AssertionFailure() << "neither the form nor an exit";
    const std::string& output = session.output();
    if (status->exitedWith(0)) return ::testing::AssertionFailure() << "refused with status 0";
    if (output.find('\033') != std::string::npos) {
        return ::testing::AssertionFailure()
               << "escape codes before refusing; " << lastWords(session);
    }
    if (std::count(output.begin(), output.end(), '\n') != 1) {
        return ::testing::AssertionFailure() << "not one line: " << output;
    }
    return ::testing::AssertionSuccess();
}

// What libraries print when they cannot have their descriptors or sound card.
bool libraryTextOnScreen(const PtySession& session) {
    for (const char* text : {"ALSA", "pipe", "SDL", "rror", "annot"}) {
        if (session.screenContains(text)) return true;
    }
    return false;
}

TEST(RobustLimits, FewFileDescriptorsRefuseCleanlyOrRunCleanly) {
    std::set<Outcome> seen;
    for (unsigned long limit = 3; limit <= 10; ++limit) {
        SCOPED_TRACE("ulimit -n " + std::to_string(limit));
        SessionOptions options = quipolaSession();
        options.openFilesLimit = limit;
        options.set("SDL_AUDIODRIVER", "alsa");  // a real driver, which talks when it fails
        // ncurses keeps the little it allocated when newterm fails for want of a descriptor;
        // in a sanitized build that would be reported as a leak of ours, on the terminal.
        if (kAddressSanitizer) options.set("ASAN_OPTIONS", "detect_leaks=0");
        PtySession session(options);
        const bool drawn = session.waitFor(
            [](const PtySession& s) { return s.outputEnded() || formShownAt(s, originOf(s)); });
        ASSERT_TRUE(drawn) << session.screenDump();
        if (!formShownAt(session, originOf(session))) {
            EXPECT_TRUE(isRefusal(session));
            seen.insert(Outcome::Refused);
            continue;
        }
        // The sound card is looked for after the first frame; How to play, three stops on from
        // the upper box, proves the program went on.
        pressHowToPlayByKeys(session);
        ASSERT_TRUE(waitForText(session, kHowToPlayText));
        EXPECT_FALSE(libraryTextOnScreen(session)) << session.screenDump();
        expectCleanClose(session);
        seen.insert(Outcome::Ran);
    }
    EXPECT_TRUE(seen.count(Outcome::Refused)) << "no limit was low enough to refuse";
    EXPECT_TRUE(seen.count(Outcome::Ran)) << "no limit was high enough to run";
}

// The last line the program wrote after giving the terminal back, if it did.
std::string textAfterLeaving(const std::string& output) {
    const std::size_t left = output.rfind("\033[?1049l");
    if (left == std::string::npos) return {};
    return output.substr(left);
}

TEST(RobustLimits, LittleMemoryEndsWithTheTerminalGivenBackAndTheReasonShown) {
    if (kAddressSanitizer) GTEST_SKIP() << "a sanitized binary cannot load under such a limit";
    // What the program needs once it runs: its address space at its peak.
    long peakKilobytes = 0;
    {
        PtySession session(quipolaSession());
        ASSERT_TRUE(waitForForm(session));
        session.sendKey(VTERM_KEY_TAB);
        ASSERT_TRUE(session.waitFor([&](const PtySession&) {
            return statusKilobytes(session.pid(), "VmPeak").value_or(0) > 0;
        }));
        peakKilobytes = statusKilobytes(session.pid(), "VmPeak").value_or(0);
        expectCleanClose(session);
    }
    ASSERT_GT(peakKilobytes, 0);

    std::set<Outcome> seen;
    // From just below the peak down to where the program cannot even be loaded.
    for (long limit = peakKilobytes - 1024; limit > 2048; limit = limit * 3 / 4) {
        SCOPED_TRACE("ulimit -v " + std::to_string(limit));
        SessionOptions options = quipolaSession();
        options.addressSpaceLimit = static_cast<unsigned long>(limit) * 1024;
        PtySession session(options);
        ASSERT_TRUE(session.waitFor([](const PtySession& s) {
            return s.outputEnded() || formShownAt(s, originOf(s));
        })) << session.screenDump();
        if (!formShownAt(session, originOf(session)) &&
            session.output().find('\033') == std::string::npos) {
            EXPECT_TRUE(isRefusal(session));
            seen.insert(Outcome::Refused);
            continue;
        }
        // Drive it through a screen; under the limit it may fail anywhere on the way.
        pressHowToPlayByKeys(session);
        session.waitFor([](const PtySession& s) { return s.screenContains(kHowToPlayText); },
                        2'000ms);
        session.sendFunctionKey(4, VTERM_MOD_ALT);
        const std::optional<ExitStatus> status = session.waitExit(kPromptly);
        ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
        expectTerminalGivenBack(session);
        if (status->exitedWith(0)) {
            seen.insert(Outcome::Ran);
        } else {
            EXPECT_NE(textAfterLeaving(session.output()).find("quipola: "), std::string::npos)
                << "no reason after the terminal came back; " << lastWords(session);
            seen.insert(Outcome::DiedGivingBack);
        }
    }
    std::string outcomes;
    for (Outcome o : seen) outcomes += describe(o) + "; ";
    RecordProperty("outcomes", outcomes);
    EXPECT_TRUE(seen.count(Outcome::Refused) || seen.count(Outcome::DiedGivingBack))
        << "no limit was low enough to fail: " << outcomes;
}

}  // namespace
}  // namespace quipola::e2e::robust

// The check that a program gave its terminal back, tried on small shell scripts that each leave
// one thing behind: every leftover must be caught, and a script that tidies up must pass.

#include "terminal_given_back.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"

namespace quipola::e2e {
namespace {

// A shell running `script` in the pseudo-terminal; printf there turns \033 into an escape.
SessionOptions shellRunning(const std::string& script) {
    SessionOptions options;
    options.program = "/bin/sh";
    options.arguments = {"-c", script};
    return options;
}

// The failures expectTerminalGivenBack reports about the session, caught instead of failing the
// test that asks.
std::vector<std::string> failuresOf(const PtySession& session) {
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        expectTerminalGivenBack(session);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

std::string joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += message + "\n---\n";
    return text;
}

struct LeftoverCase {
    const char* name;
    const char* script;
    // Each must be in a failure of its own, and there must be no other failure.
    std::vector<std::string> reported;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class Leftover : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftover, IsReportedAndNothingElse) {
    const LeftoverCase& c = GetParam();
    PtySession session(shellRunning(c.script));
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    ASSERT_TRUE(status->exitedWith(0)) << status->describe();
    const std::vector<std::string> failures = failuresOf(session);
    ASSERT_EQ(failures.size(), c.reported.size()) << joined(failures);
    for (std::size_t i = 0; i < failures.size(); ++i)
        EXPECT_NE(failures[i].find(c.reported[i]), std::string::npos)
            << "expected \"" << c.reported[i] << "\" in:\n"
            << failures[i];
}

INSTANTIATE_TEST_SUITE_P(
    TerminalGivenBack, Leftover,
    ::testing::Values(
        // In the program's own order: the mouse on last and off first, the screen the other way.
        LeftoverCase{"Nothing",
                     "printf '\\033[?1049h\\033[?25l\\033[?7l\\033[?1006;1000h\\033[?1003h"
                     "\\033[?1003l\\033[?1006;1000l\\033[?25h\\033[?7h\\033[?1049l'",
                     {}},
        LeftoverCase{"AlternateScreen",
                     "printf '\\033[?1049h'",
                     {"still on the alternate screen", "{ 1049 }"}},
        // libvterm switches screens for 1047 and 1049 only: here the output alone tells.
        LeftoverCase{"OlderAlternateScreen", "printf '\\0337\\033[?47h'", {"{ 47 }"}},
        LeftoverCase{"HiddenCursor", "printf '\\033[?25l'", {"{ 25 }"}},
        LeftoverCase{"NoAutowrap", "printf '\\033[?7l'", {"{ 7 }"}},
        LeftoverCase{"MouseReports",
                     "printf '\\033[?1006;1000h\\033[?1003h'",
                     {"mouse reports still on", "{ 1000, 1003, 1006 }"}},
        LeftoverCase{
            "ButtonEventReports", "printf '\\033[?1002h'", {"mouse reports still on", "{ 1002 }"}},
        LeftoverCase{"ApplicationKeys",
                     "printf '\\033[?1h\\033='",
                     {"{ 1 }", "the keypad is still in application mode"}},
        LeftoverCase{"NoEcho", "stty -echo", {"modes before"}}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

// libvterm keeps the cursor's visibility with the cursor that mode 1049 saves, and shows the
// cursor again on leaving the alternate screen; xterm saves no visibility with the cursor and
// keeps it hidden. What the program wrote, not the emulator, says which.
TEST(TerminalGivenBack, ACursorHiddenOnTheAlternateScreenStaysHiddenAfterIt) {
    PtySession session(shellRunning("printf '\\033[?1049h\\033[?25l\\033[?1049l'"));
    ASSERT_TRUE(session.waitExit());
    EXPECT_TRUE(session.cursorVisible()) << "the emulator's answer";
    EXPECT_FALSE(cursorLeftShown(session.output()));
    const std::vector<std::string> failures = failuresOf(session);
    ASSERT_EQ(failures.size(), 1u) << joined(failures);
    EXPECT_NE(failures[0].find("{ 25 }"), std::string::npos) << failures[0];
}

TEST(TerminalGivenBack, PrivateModesFollowTheirLastSetting) {
    const std::string output = "\033[?1000;1006h\033[?1000l\033[?1049h\033[?1049;25l\033[?7h";
    EXPECT_EQ(privateModesLeftOn(output, {1000, 1006, 1049}), std::vector<int>{1006});
    EXPECT_EQ(privateModesLeftOff(output, {7, 25}), std::vector<int>{25});
}

TEST(TerminalGivenBack, SequencesThatSetNoModeAreLeftOut) {
    // A mode report request (DECRQM), the Linux console's cursor shape, an unfinished sequence.
    const std::string output = "\033[?1049$p\033[?1c\033[?1000";
    EXPECT_EQ(privateModesLeftOn(output, {1, 1000, 1049}), std::vector<int>{});
    EXPECT_TRUE(cursorLeftShown("\033[?25l\033[?1c\033[?25h"));
}

}  // namespace
}  // namespace quipola::e2e

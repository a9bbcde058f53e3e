// The ways a run ends at once: Close (Alt+F4, or from the control menu) and Ctrl+Break. None of
// them asks anything, and each gives the terminal back as it found it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app_screen.h"

namespace quipola::e2e::app {
namespace {

constexpr char kBreakLine[] = "*Break*\r\n";
constexpr char kLeaveAlternateScreen[] = "\033[?1049l";

struct EndingCase {
    const char* name;
    const char* term;
    std::function<::testing::AssertionResult(PtySession&)> end;
    bool isBreak;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

bool controlMenuOpen(const PtySession& session) {
    return session.screenContains("Close      Alt+F4");
}

::testing::AssertionResult altF4(PtySession& session) {
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult closeByKeys(PtySession& session) {
    session.sendCharacter(U' ', VTERM_MOD_ALT);
    if (!session.waitFor(controlMenuOpen))
        return ::testing::AssertionFailure() << "Alt+Space opened no control menu";
    // Close is the only item that can be lit, so it is lit from the start.
    session.sendKey(VTERM_KEY_ENTER);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult closeByMouse(PtySession& session) {
    // The control-menu box, [≡], then Close.
    if (auto shown = clickOnceThePressShows(session, 2, 0, controlMenuOpen); !shown) return shown;
    click(session, {5, 8});
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ctrlC(PtySession& session) {
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    return ::testing::AssertionSuccess();
}

// Ctrl+Break cuts into an action between two of its steps.
::testing::AssertionResult ctrlCDuringAbout(PtySession& session) {
    click(session, {40, kMe.area.row});
    if (!session.waitForText("WHAT'S THERE TO SAY?"))
        return ::testing::AssertionFailure() << "About never started";
    return ctrlC(session);
}

const EndingCase kCases[] = {
    {"AltF4", "xterm-256color", altF4, false},
    {"AltF4Tmux", "tmux-256color", altF4, false},
    {"CloseFromTheControlMenuByKeys", "xterm-256color", closeByKeys, false},
    {"CloseFromTheControlMenuByMouse", "xterm-256color", closeByMouse, false},
    {"CtrlC", "xterm-256color", ctrlC, true},
    {"CtrlCTmux", "tmux-256color", ctrlC, true},
    {"CtrlCDuringAbout", "xterm-256color", ctrlCDuringAbout, true},
};

class AppEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(AppEnding, EndsAtOnceWithStatusZeroAndTheTerminalGivenBack) {
    const EndingCase& ending = GetParam();
    PtySession session(quipolaSession(ending.term));
    ASSERT_TRUE(waitForFirstFrame(session));
    ASSERT_TRUE(ending.end(session));
    // A message box would wait for an answer, and the run would not end.
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status) << "still running:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    const std::string& output = session.output();
    EXPECT_EQ(output.find("DO YOU WANT TO EXIT?"), std::string::npos);
    EXPECT_EQ(output.find("PAYABLE TO"), std::string::npos);

    const std::size_t left = output.rfind(kLeaveAlternateScreen);
    ASSERT_NE(left, std::string::npos);
    const std::size_t breakLine = output.find(kBreakLine, left);
    if (ending.isBreak) {
        // Written on the shell's screen, once the form is gone.
        EXPECT_NE(breakLine, std::string::npos) << "no *Break* after leaving the form";
        EXPECT_TRUE(session.screenContains("*Break*")) << session.screenDump();
    } else {
        EXPECT_EQ(output.find("*Break*"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(AppWays, AppEnding, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e::app

// Ctrl+Z and the other stops. Under a job-control shell the program really stops: the shell must
// find its terminal as it was, and on fg the program must take it again and draw the whole screen,
// since the shell wrote over it. Without job control (a session of its own, as the harness starts
// it) the kernel drops the stop, and the program must still come back whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

enum class Stop { CtrlZ, SigTstp, SigStop };

struct SuspendCase {
    const char* name;
    bool jobControl;
    Stop stop;
    const char* where;  // "MainScreen", "ExitQuestion" or "AboutPause"
};

void PrintTo(const SuspendCase& c, std::ostream* out) {
    *out << c.name;
}

// Brings the run to the place the case names, and says what must be on the screen there.
::testing::AssertionResult reach(PtySession& session, std::string_view where,
                                 std::string& mustShow) {
    if (where == "ExitQuestion") {
        click(session, kExitButton);
        mustShow = kExitQuestionTitle;
    } else if (where == "AboutPause") {
        startAboutByKeys(session);
        mustShow = kMonologue[0];
    } else {
        mustShow = "PUNCH LINE";
    }
    return waitForText(session, mustShow);
}

// What stays in view of the form in each of the places above: its caption, its menu bar, the two
// buttons left of the pointer, and the bottom-right corner.
constexpr std::array<std::string_view, 5> kAlwaysInView = {
    " Quipola ", "My Mother in Law:", "My vacation:", "How to play", "About \"ZU\" the Quipola"};

bool formInView(const PtySession& session) {
    const Place origin = originOf(session);
    return session.cellAt(origin.column + 79, origin.row + 24).chars == U"\u2518" &&
           formRowHas(session, 0, 35, kAlwaysInView[0], origin) &&
           formRowHas(session, 1, 2, kAlwaysInView[1], origin) &&
           formRowHas(session, 1, 65, kAlwaysInView[2], origin) &&
           formRowHas(session, 22, 2, kAlwaysInView[3], origin) &&
           formRowHas(session, 22, 29, kAlwaysInView[4], origin);
}

// Whether all of it went out again after `from`: a repaint of the changed cells alone would not
// send the caption, the menu bar and the buttons again.
::testing::AssertionResult wholeFormSentAfter(const PtySession& session, std::size_t from) {
    const std::string sent = session.output().substr(from);
    for (std::string_view part : kAlwaysInView) {
        if (sent.find(part) == std::string::npos) {
            return ::testing::AssertionFailure() << "\"" << part << "\" was not drawn again";
        }
    }
    return ::testing::AssertionSuccess();
}

class RobustSuspend : public ::testing::TestWithParam<SuspendCase> {};

TEST_P(RobustSuspend, TheTerminalIsGivenBackAndTheScreenComesBackWhole) {
    const SuspendCase& c = GetParam();
    const SessionOptions plain = quipolaSession();
    PtySession session(c.jobControl ? underJobControl(plain) : plain);
    ASSERT_TRUE(waitForForm(session));
    std::string mustShow;
    ASSERT_TRUE(reach(session, c.where, mustShow));
    const std::optional<pid_t> program = c.jobControl ? childOf(session.pid()) : session.pid();
    ASSERT_TRUE(program) << "the shell has no child";

    const std::size_t beforeStop = session.output().size();
    if (c.stop == Stop::CtrlZ) {
        session.sendCharacter(U'z', VTERM_MOD_CTRL);
    } else {
        kill(*program, c.stop == Stop::SigTstp ? SIGTSTP : SIGSTOP);
    }

    std::size_t beforeResume = 0;
    if (c.jobControl) {
        ASSERT_TRUE(waitForText(session, kStoppedMarker)) << "the job never stopped";
        EXPECT_EQ(processState(*program), 'T');
        SCOPED_TRACE("while stopped");
        expectTerminalGivenBack(session, session.currentModes());
        beforeResume = session.output().size();
        session.sendKey(VTERM_KEY_ENTER);  // the shell's read returns, and fg resumes the job
    } else if (c.stop == Stop::SigStop) {
        // A stop that cannot be caught leaves the program no chance to give the terminal back;
        // what matters is the redraw when it continues.
        int status = 0;
        ASSERT_EQ(waitpid(*program, &status, WUNTRACED), *program);
        ASSERT_TRUE(WIFSTOPPED(status));
        beforeResume = session.output().size();
        kill(*program, SIGCONT);
    } else {
        // The kernel drops the stop of a process group no shell looks after: the program has
        // given the terminal back and taken it again by the time it draws anew.
        ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
            const std::size_t left = s.output().find("\033[?1049l", beforeStop);
            return left != std::string::npos &&
                   s.output().find("\033[?1049h", left) != std::string::npos;
        })) << "the terminal was not left and taken again";
        beforeResume = session.output().find("\033[?1049h", beforeStop);
    }

    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        return s.alternateScreen() && formInView(s) && s.screenContains(mustShow) &&
               wholeFormSentAfter(s, beforeResume);
    })) << wholeFormSentAfter(session, beforeResume).message()
        << "; the screen:\n"
        << session.screenDump();
    EXPECT_FALSE(cursorLeftShown(session.output())) << "the cursor shows again";
    EXPECT_EQ(session.mouseMode(), VTERM_PROP_MOUSE_MOVE) << "the mouse was not taken again";

    // And it still answers: Ctrl+C ends the run as always.
    expectBreakEnding(session);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustSuspend,
    ::testing::Values(SuspendCase{"ShellCtrlZMainScreen", true, Stop::CtrlZ, "MainScreen"},
                      SuspendCase{"ShellCtrlZExitQuestion", true, Stop::CtrlZ, "ExitQuestion"},
                      SuspendCase{"ShellCtrlZAboutPause", true, Stop::CtrlZ, "AboutPause"},
                      SuspendCase{"ShellSigTstpMainScreen", true, Stop::SigTstp, "MainScreen"},
                      SuspendCase{"ShellSigTstpExitQuestion", true, Stop::SigTstp, "ExitQuestion"},
                      SuspendCase{"NoShellCtrlZMainScreen", false, Stop::CtrlZ, "MainScreen"},
                      SuspendCase{"NoShellSigTstpExitQuestion", false, Stop::SigTstp,
                                  "ExitQuestion"},
                      SuspendCase{"NoShellSigStopMainScreen", false, Stop::SigStop, "MainScreen"},
                      SuspendCase{"NoShellSigStopAboutPause", false, Stop::SigStop, "AboutPause"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust

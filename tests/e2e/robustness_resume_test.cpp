// Coming back from a stop: at whatever size the terminal has by then, and only in the foreground.

#include <sys/wait.h>

#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

enum class Stop { CtrlZ, SigStop };

struct ResizedCase {
    const char* name;
    Stop stop;
    int columns;
    int rows;
};

void PrintTo(const ResizedCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustResumeResized : public ::testing::TestWithParam<ResizedCase> {};

TEST_P(RobustResumeResized, ReadsTheSizeAgain) {
    const ResizedCase& c = GetParam();
    const SessionOptions plain = quipolaSession();
    const bool shell = c.stop == Stop::CtrlZ;
    PtySession session(shell ? underJobControl(plain) : plain);
    ASSERT_TRUE(waitForForm(session));
    const std::optional<pid_t> program = shell ? childOf(session.pid()) : session.pid();
    ASSERT_TRUE(program);

    if (shell) {
        session.sendCharacter(U'z', VTERM_MOD_CTRL);
        ASSERT_TRUE(waitForText(session, kStoppedMarker));
        session.resize(c.columns, c.rows);
        session.sendKey(VTERM_KEY_ENTER);  // fg
    } else {
        kill(*program, SIGSTOP);
        int status = 0;
        ASSERT_EQ(waitpid(*program, &status, WUNTRACED), *program);
        session.resize(c.columns, c.rows);
        kill(*program, SIGCONT);
    }

    if (c.columns >= 80 && c.rows >= 25) {
        EXPECT_TRUE(waitForForm(session)) << "not centred at the new size";
    } else {
        const std::string actual =
            "This one is " + std::to_string(c.columns) + " x " + std::to_string(c.rows) + ".";
        EXPECT_TRUE(waitForText(session, actual));
    }
    expectBreakEnding(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustResumeResized,
                         ::testing::Values(ResizedCase{"CtrlZLarger", Stop::CtrlZ, 120, 40},
                                           ResizedCase{"CtrlZSmaller", Stop::CtrlZ, 70, 20},
                                           ResizedCase{"SigStopLarger", Stop::SigStop, 120, 40},
                                           ResizedCase{"SigStopSmaller", Stop::SigStop, 70, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

class RobustResumeInBackground : public ::testing::TestWithParam<std::string> {};

TEST_P(RobustResumeInBackground, LeavesTheTerminalToTheShellUntilForeground) {
    PtySession session(underJobControl(quipolaSession(), GetParam()));
    ASSERT_TRUE(waitForForm(session));
    const std::optional<pid_t> program = childOf(session.pid());
    ASSERT_TRUE(program);
    session.sendCharacter(U'z', VTERM_MOD_CTRL);
    ASSERT_TRUE(waitForText(session, kStoppedMarker));
    // Continued in the background, it stops again, as a job that needs its terminal does there,
    // without touching the terminal. (Continuing made it runnable before the shell spoke, so a
    // stop seen now is the new one.)
    ASSERT_TRUE(session.waitFor([&](const PtySession&) { return processState(*program) == 'T'; }))
        << "still running in the background, state " << processState(*program);
    {
        SCOPED_TRACE("in the background");
        expectTerminalGivenBack(session, session.currentModes());
    }

    // The sentinel: brought to the foreground, it takes the terminal and draws the form whole.
    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) {
        return s.alternateScreen() && formShownAt(s, originOf(s));
    })) << session.screenDump();
    expectBreakEnding(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustResumeInBackground,
                         ::testing::Values("bg %1 >/dev/null 2>&1", "kill -CONT %1"),
                         [](const auto& info) { return info.index == 0 ? "Bg" : "KillCont"; });

}  // namespace
}  // namespace quipola::e2e::robust

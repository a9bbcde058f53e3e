// Every way a run of the real program can end, from every place it can be in when it does: the
// terminal must come back as it was, and the process must be gone promptly with the right status.

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

// --- where the run is when it ends ------------------------------------------------------------

struct Situation {
    const char* name;
    std::function<::testing::AssertionResult(PtySession&)> reach;  // from the first frame
};

void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

const Situation kAtMainScreen{"MainScreen",
                              [](PtySession&) { return ::testing::AssertionSuccess(); }};
const Situation kAtExitQuestion{"ExitQuestion", [](PtySession& s) {
                                    click(s, kExitButton);
                                    return waitForText(s, kExitQuestionTitle);
                                }};
const Situation kAtReplyToNo{"ReplyToNo", [](PtySession& s) {
                                 click(s, kExitButton);
                                 if (auto shown = waitForText(s, kExitQuestionTitle); !shown) {
                                     return shown;
                                 }
                                 s.sendCharacter(U'n');
                                 return waitForText(s, kReplyToNo);
                             }};
const Situation kAtDropDown{"DropDown", [](PtySession& s) {
                                click(s, kWifeMenuTitle);
                                return waitForText(s, kFirstWifeItem);
                            }};
const Situation kAtDropDownByKeys{"DropDownByKeys", [](PtySession& s) {
                                      s.sendFunctionKey(10);
                                      s.sendKey(VTERM_KEY_DOWN);
                                      return waitForText(s, "is fat");
                                  }};
const Situation kAtControlMenu{"ControlMenu", [](PtySession& s) {
                                   s.sendCharacter(U' ', VTERM_MOD_ALT);
                                   return waitForText(s, kControlMenuCloseItem);
                               }};
const Situation kAtAboutPause{"AboutPause", [](PtySession& s) {
                                  startAboutByKeys(s);
                                  return waitForText(s, kMonologue[0]);
                              }};

// --- endings the user asks for -----------------------------------------------------------------

struct EndingCase {
    const char* name;
    std::function<void(PtySession&)> end;  // from the first frame
};

void PrintTo(const EndingCase& ending, std::ostream* out) {
    *out << ending.name;
}

// Answers the farewell's last box once it is up; the farewell takes several seconds to get there.
void sitThroughFarewell(PtySession& session, const std::function<void()>& dismissLastBox) {
    ASSERT_TRUE(waitForText(session, kFinalBoxText, kAboutDeadline));
    dismissLastBox();
}

std::vector<EndingCase> endingCases() {
    return {
        {"ExitYesByMouse",
         [](PtySession& s) {
             click(s, kExitButton);
             ASSERT_TRUE(waitForText(s, kExitQuestionTitle));
             s.sendCharacter(U'y');
             sitThroughFarewell(s, [&] { s.sendKey(VTERM_KEY_ENTER); });
         }},
        {"ExitYesByKeys",
         [](PtySession& s) {
             // The focus starts on the upper box; Exit is two stops on.
             s.sendKey(VTERM_KEY_TAB);
             s.sendKey(VTERM_KEY_TAB);
             s.sendKey(VTERM_KEY_ENTER);
             ASSERT_TRUE(waitForText(s, kExitQuestionTitle));
             s.sendCharacter(U'y', VTERM_MOD_ALT);
             sitThroughFarewell(s, [&] { s.sendKey(VTERM_KEY_ESCAPE); });
         }},
        {"AltF4", [](PtySession& s) { s.sendFunctionKey(4, VTERM_MOD_ALT); }},
        {"AltF4AsEscThenF4", [](PtySession& s) { s.sendBytes("\033\033OS"); }},
        {"AltF4InADropDown",
         [](PtySession& s) {
             ASSERT_TRUE(kAtDropDown.reach(s));
             s.sendFunctionKey(4, VTERM_MOD_ALT);
         }},
        {"ControlMenuEnter",
         [](PtySession& s) {
             ASSERT_TRUE(kAtControlMenu.reach(s));
             s.sendKey(VTERM_KEY_ENTER);
         }},
        {"ControlMenuC",
         [](PtySession& s) {
             ASSERT_TRUE(kAtControlMenu.reach(s));
             s.sendCharacter(U'c');
         }},
        {"ControlMenuByMouse",
         [](PtySession& s) {
             click(s, kControlBox);
             ASSERT_TRUE(waitForText(s, kControlMenuCloseItem));
             click(s, kControlMenuClose);
         }},
    };
}

class RobustEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(RobustEnding, StatusZeroAndTheTerminalGivenBackClean) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    GetParam().end(session);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{}) << "left behind on the screen";
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustEnding, ::testing::ValuesIn(endingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Ctrl+C ------------------------------------------------------------------------------------

class RobustBreak : public ::testing::TestWithParam<Situation> {};

TEST_P(RobustBreak, SaysBreakWithStatusZeroAndTheTerminalGivenBack) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    ASSERT_TRUE(GetParam().reach(session));
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{std::string(kBreakMessage)});
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustBreak,
                         ::testing::Values(kAtMainScreen, kAtExitQuestion, kAtReplyToNo,
                                           kAtDropDown, kAtDropDownByKeys, kAtControlMenu),
                         [](const auto& info) { return std::string(info.param.name); });

// About's pauses run to their end: Ctrl+C is taken in at once but acted on only when the pause is
// over, before anything more is shown.
struct AboutBreakCase {
    const char* name;
    std::string_view shownBefore;  // the last thing on the screen when Ctrl+C comes
    std::string_view neverShown;   // what would come after the pause
    std::chrono::milliseconds pause;
};

void PrintTo(const AboutBreakCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustAboutBreak : public ::testing::TestWithParam<AboutBreakCase> {};

TEST_P(RobustAboutBreak, StopsWhenThePauseEnds) {
    const AboutBreakCase& c = GetParam();
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    startAboutByKeys(session);
    ASSERT_TRUE(waitForText(session, c.shownBefore));
    ASSERT_EQ(session.bells(), 3) << "the heading's three beeps";
    const auto pressed = SteadyClock::now();
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(c.pause + kPromptly);
    const auto waited = SteadyClock::now() - pressed;
    ASSERT_TRUE(status) << "About went on; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    EXPECT_EQ(session.output().find(c.neverShown), std::string::npos)
        << "About went on past the pause";
    EXPECT_EQ(session.bells(), 3) << "a beep after Ctrl+C";
    // The pause was not cut short. Ctrl+C comes as soon as this side sees the line, which on a
    // busy machine may be a while into the pause.
    EXPECT_GE(waited, c.pause / 2);
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{std::string(kBreakMessage)});
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustAboutBreak,
    ::testing::Values(AboutBreakCase{"FirstLine", kMonologue[0], kMonologue[1], 1250ms},
                      AboutBreakCase{"ThirdLine", kMonologue[2], kMonologue[3], 1250ms},
                      AboutBreakCase{"FourthLine", kMonologue[3], kMonologue[4], 1250ms}),
    [](const auto& info) { return std::string(info.param.name); });

// --- signals from outside ----------------------------------------------------------------------

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustSignal : public ::testing::TestWithParam<std::tuple<SignalCase, Situation>> {};

TEST_P(RobustSignal, EndsTheRunPromptlyWithTheTerminalGivenBack) {
    const auto& [signal, situation] = GetParam();
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    ASSERT_TRUE(situation.reach(session));
    session.sendSignal(signal.signal);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    // The program gives the terminal back and then lets the signal end it as it would have.
    EXPECT_EQ(status->signal, signal.signal) << status->describe();
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustSignal,
    ::testing::Combine(::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Hup", SIGHUP},
                                         SignalCase{"Quit", SIGQUIT}, SignalCase{"Int", SIGINT}),
                       ::testing::Values(kAtMainScreen, kAtExitQuestion, kAtDropDown,
                                         kAtAboutPause)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param).name;
    });

// --- the terminal going away -------------------------------------------------------------------

class RobustHangUp : public ::testing::TestWithParam<Situation> {};

TEST_P(RobustHangUp, TheClosedTerminalEndsTheRunPromptly) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    ASSERT_TRUE(GetParam().reach(session));
    session.hangUp();  // the kernel sends SIGHUP to the terminal's session
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running after its terminal closed";
    EXPECT_EQ(status->signal, SIGHUP) << status->describe();
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustHangUp,
                         ::testing::Values(kAtMainScreen, kAtExitQuestion, kAtDropDown,
                                           kAtAboutPause),
                         [](const auto& info) { return std::string(info.param.name); });

// Under nohup the hang-up signal is ignored and the program finds the end of its input instead.
// It must end the run there, and never spin on an input that is readable forever.
const Situation kAtAboutClosingPause{"AboutClosingPause", [](PtySession& s) {
                                         startAboutByKeys(s);
                                         return waitForText(s, kPointToExit, kAboutDeadline);
                                     }};

class RobustEndOfInput : public ::testing::TestWithParam<Situation> {};

TEST_P(RobustEndOfInput, EndsTheRunWithoutSpinning) {
    SessionOptions options = quipolaSession();
    options.ignoredSignals = {SIGHUP};
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    ASSERT_TRUE(GetParam().reach(session));

    const std::chrono::milliseconds reapedBefore = reapedChildrenCpuTime();
    const std::optional<std::chrono::milliseconds> usedBefore = cpuTime(session.pid());
    ASSERT_TRUE(usedBefore);
    const auto hungUp = SteadyClock::now();
    session.hangUp();
    // About's closing pause still runs its course before the run ends.
    const std::optional<ExitStatus> status = session.waitExit(kAboutDeadline);
    const auto lasted =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - hungUp);
    ASSERT_TRUE(status) << "still running after its terminal closed";
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();

    const std::chrono::milliseconds used = reapedChildrenCpuTime() - reapedBefore - *usedBefore;
    RecordProperty("lasted_ms", std::to_string(lasted.count()));
    RecordProperty("cpu_ms", std::to_string(used.count()));
    // Shutting down costs a little, more under the sanitizers; a spin would take all of the time.
    EXPECT_LE(used, 300ms + lasted / 10)
        << "used " << used.count() << " ms of CPU in " << lasted.count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustEndOfInput,
                         ::testing::Values(kAtMainScreen, kAtExitQuestion, kAtDropDown,
                                           kAtAboutClosingPause),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust

// Input as an attacker or a careless user sends it: reports cut off or split by a slow link,
// several reports and keys in one read, presses without releases, bad UTF-8 before Ctrl+C, key
// forms of other terminals, stray reports on a terminal without a mouse, and ESCDELAY.

#include <thread>

#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

inline constexpr std::string_view kJokePrompt = "Hit the punch line bar...";
inline constexpr std::string_view kFirstMotherInLawItem = "is fat";

// A cell of the form as the terminal numbers it in reports: from 1, centring included.
struct ReportCell {
    int column;
    int row;
};
ReportCell reportCell(const PtySession& session, Place place) {
    const Place origin = originOf(session);
    return {origin.column + place.column + 1, origin.row + place.row + 1};
}

std::string sgrReport(int button, ReportCell at, char final) {
    return "\033[<" + std::to_string(button) + ";" + std::to_string(at.column) + ";" +
           std::to_string(at.row) + final;
}
std::string sgrPress(ReportCell at) {
    return sgrReport(0, at, 'M');
}
std::string sgrClick(ReportCell at) {
    return sgrPress(at) + sgrReport(0, at, 'm');
}
std::string sgrMotion(ReportCell at) {
    return sgrReport(35, at, 'M');
}

std::string x10Report(int button, ReportCell at) {
    return std::string("\033[M") + static_cast<char>(32 + button) +
           static_cast<char>(32 + at.column) + static_cast<char>(32 + at.row);
}
std::string x10Click(ReportCell at) {
    return x10Report(0, at) + x10Report(3, at);
}
std::string x10Motion(ReportCell at) {
    return x10Report(35, at);
}

// --- a report cut off during About
// ----------------------------------------------------------------

class RobustCutOffReport : public ::testing::TestWithParam<std::string> {};

TEST_P(RobustCutOffReport, IsGivenUpAndNothingStalls) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    startAboutByKeys(session);
    ASSERT_TRUE(waitForText(session, kAboutHeading));
    session.sendBytes(GetParam());
    // About goes on and a resize is followed...
    ASSERT_TRUE(waitForText(session, kMonologue[0]));
    session.resize(100, 30);
    ASSERT_TRUE(waitForForm(session)) << "the resize was not followed";
    ASSERT_TRUE(waitForText(session, kMonologue[1]));
    // ...and Ctrl+C is not swallowed.
    expectBreakEnding(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustCutOffReport,
                         ::testing::Values("\033[<", "\033[<35;10", "\033[M", "\033[1;"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// --- several reports and keys in one read -------------------------------------------------------

struct BurstCase {
    const char* name;
    const char* term;
    bool sgr;
    const char* after;  // "motion", "key" or "click"
};

void PrintTo(const BurstCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustClickBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(RobustClickBurst, EveryClickCounts) {
    const BurstCase& c = GetParam();
    PtySession session(quipolaSession(c.term));
    ASSERT_TRUE(waitForForm(session));
    const auto clickAt = [&](Place p) {
        return c.sgr ? sgrClick(reportCell(session, p)) : x10Click(reportCell(session, p));
    };
    const auto motionAt = [&](Place p) {
        return c.sgr ? sgrMotion(reportCell(session, p)) : x10Motion(reportCell(session, p));
    };
    const std::string after = c.after;
    if (after == "click") {
        // The title's click opens its menu; the item's, in the same read, chooses from it.
        const Place item{kWifeMenuTitle.column + 1, 3};
        session.sendBytes(clickAt(kWifeMenuTitle) + clickAt(item));
        EXPECT_TRUE(waitForText(session, kJokePrompt));
    } else {
        session.sendBytes(clickAt(kHowToPlayButton) +
                          (after == "motion" ? motionAt({40, 9}) : std::string("q")));
        EXPECT_TRUE(waitForText(session, kHowToPlayText));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Robust, RobustClickBurst,
    ::testing::Values(BurstCase{"SgrThenMotion", "xterm-256color", true, "motion"},
                      BurstCase{"SgrThenKey", "xterm-256color", true, "key"},
                      BurstCase{"SgrThenClick", "xterm-256color", true, "click"},
                      BurstCase{"X10ThenMotion", "screen-256color", false, "motion"},
                      BurstCase{"X10ThenKey", "screen-256color", false, "key"},
                      BurstCase{"X10ThenClick", "tmux-256color", false, "click"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RobustClicks, APressWithoutReleaseDoesNotEatTheNextClick) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    session.sendBytes(sgrPress(reportCell(session, {40, 9})));
    session.sendBytes(sgrClick(reportCell(session, kHowToPlayButton)));
    EXPECT_TRUE(waitForText(session, kHowToPlayText));
}

TEST(RobustClicks, AClickAfterEscLightsTheBarPressesTheButton) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    const Place title{kWifeMenuTitle.column - 20, 1};  // the first title, "My Mother in Law:"
    const Place origin = originOf(session);
    const ScreenCell unlit = session.cellAt(origin.column + title.column, origin.row + 1);
    session.sendKey(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        const ScreenCell now = s.cellAt(origin.column + title.column, origin.row + 1);
        return now.bg != unlit.bg || now.fg != unlit.fg || now.reverse != unlit.reverse;
    })) << "the menu bar never lit up";
    click(session, kHowToPlayButton);
    EXPECT_TRUE(waitForText(session, kHowToPlayText));
}

// --- a report split by a slow link, on the exit question -----------------------------------------

class RobustSplitReport : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RobustSplitReport, NeverTypesAKeyThatActs) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    click(session, kExitButton);
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));
    const auto& [head, tail] = GetParam();
    session.sendBytes(head);
    // Longer than the escape delay, as a slow link may hold the rest of a report back.
    std::this_thread::sleep_for(60ms);
    session.sendBytes(tail);
    // The sentinel: N answers No. Had the tail been typed, its Y or Space would have said Yes.
    session.sendBytes("n");
    EXPECT_TRUE(waitForText(session, kReplyToNo));
    EXPECT_FALSE(session.screenContains("May ")) << "a blessing: the question was answered Yes";
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustSplitReport,
                         ::testing::Values(std::pair<std::string, std::string>{"\033[", "M Y&"},
                                           std::pair<std::string, std::string>{"\033[M", " Y&"},
                                           std::pair<std::string, std::string>{"\033[",
                                                                               "<0;20;12M"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// --- bad UTF-8 before Ctrl+C
// ----------------------------------------------------------------------

class RobustBadUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(RobustBadUtf8, CtrlCStillBreaks) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    session.sendBytes(GetParam());
    expectEndedByBreak(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustBadUtf8,
                         ::testing::Values("\xC3\x03", "\xE2\x03", "\xF0\x9F\x03"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// --- Alt+F4 in xterm's modifier form under other terminal types ---------------------------------

class RobustAltF4Form : public ::testing::TestWithParam<std::string> {};

TEST_P(RobustAltF4Form, Closes) {
    PtySession session(quipolaSession(GetParam()));
    ASSERT_TRUE(session.waitForText("PUNCH LINE"));
    session.sendBytes("\033[1;3S");
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << "still running; the screen:\n" << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    EXPECT_FALSE(session.screenContains(kBreakMessage));
    expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustAltF4Form,
                         ::testing::Values("screen", "screen-256color", "vt220", "linux",
                                           "rxvt-unicode-256color"),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : info.param) name += std::isalnum(ch) ? ch : '_';
                             return name;
                         });

// --- a stray report on a terminal without a mouse
// -------------------------------------------------

TEST(RobustStrayReport, IsNeverTypingOnATerminalWithoutAMouse) {
    PtySession session(quipolaSession("vt220"));
    ASSERT_TRUE(session.waitForText("PUNCH LINE"));
    // Exit is the second stop after the upper box.
    session.sendBytes("\t\t\r");
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));
    session.sendBytes("\033[M Y&");
    session.sendBytes("n");
    EXPECT_TRUE(waitForText(session, kReplyToNo));
    EXPECT_FALSE(session.screenContains("May ")) << "the report answered Yes";
}

// --- ESCDELAY
// -------------------------------------------------------------------------------------

struct EscapeDelayCase {
    const char* name;
    std::optional<std::string> escdelay;
    bool altSpace;  // whether Esc and Space 300 ms apart make Alt+Space
};

void PrintTo(const EscapeDelayCase& c, std::ostream* out) {
    *out << c.name;
}

class RobustEscapeDelay : public ::testing::TestWithParam<EscapeDelayCase> {};

TEST_P(RobustEscapeDelay, IsHonoured) {
    const EscapeDelayCase& c = GetParam();
    SessionOptions options = quipolaSession();
    if (c.escdelay) options.set("ESCDELAY", *c.escdelay);
    PtySession session(options);
    ASSERT_TRUE(waitForForm(session));
    session.sendBytes("\033");
    std::this_thread::sleep_for(300ms);
    session.sendBytes(" ");
    if (c.altSpace) {
        EXPECT_TRUE(waitForText(session, kControlMenuCloseItem));
    } else {
        // Esc alone lit the menu bar; Down opens its first menu, which proves both were read.
        session.sendKey(VTERM_KEY_DOWN);
        EXPECT_TRUE(waitForText(session, kFirstMotherInLawItem));
        EXPECT_FALSE(session.screenContains(kControlMenuCloseItem));
    }
}

INSTANTIATE_TEST_SUITE_P(Robust, RobustEscapeDelay,
                         ::testing::Values(EscapeDelayCase{"Unset", std::nullopt, false},
                                           EscapeDelayCase{"OneSecond", "1000", true},
                                           EscapeDelayCase{"Unreadable", "soon", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipola::e2e::robust

// The smallest terminals: 80 x 24, what most terminal windows open at, where the form shows
// without its bottom border; and anything smaller, where a notice stands in for the form and no
// key or click reaches it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

constexpr std::string_view kHowToLeave = "Make it larger, or press Ctrl+C to quit.";
constexpr Place kAtTop{0, 0};

int occurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST(RobustSmallest, At80x24TheFormShowsAllButItsBottomBorderAndClicksLand) {
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", 80, 24));
    const auto formUp = [](const PtySession& s) {
        return formRowHas(s, 0, 35, " Quipola ", kAtTop) &&
               formRowHas(s, 6, 2, "\u2554\u2550", kAtTop) &&
               formRowHas(s, 18, 34, "<PUNCH LINE>", kAtTop) &&
               formRowHas(s, 22, 74, "Exit", kAtTop) && s.cellAt(0, 23).chars == U"\u2502" &&
               s.cellAt(79, 23).chars == U"\u2502";
    };
    ASSERT_TRUE(session.waitFor(formUp)) << session.screenDump();
    // The last row is the form's empty row above its border, and the border itself is not there.
    for (int column = 1; column < 79; ++column) {
        EXPECT_EQ(session.cellAt(column, 23).chars, U" ") << column;
        EXPECT_NE(session.cellAt(column, 23).bg, kDefaultColour) << column;
    }

    // A click lands where it would at 80 x 25.
    click(session, kExitButton);
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForText(session, kReplyToNo));
    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(waitForTextGone(session, kReplyToNo));

    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

// Tab Tab Enter would open the exit question and y answer it, all unseen. Ctrl+Z after them is the
// sentinel: it is read after them, and gives the terminal back and takes it again (without job
// control the stop itself is dropped), so once the program has taken the terminal a second time
// every key before it has been read.
TEST(RobustSmallest, KeysBehindTheNoticeActOnNothing) {
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", 70, 20));
    ASSERT_TRUE(waitForText(session, kHowToLeave));
    constexpr std::string_view kTakeTheScreen = "\033[?1049h";
    const int takenBefore = occurrences(session.output(), kTakeTheScreen);

    session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_ENTER);
    session.sendCharacter(U'y');
    session.sendCharacter(U'z', VTERM_MOD_CTRL);
    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        return occurrences(s.output(), kTakeTheScreen) > takenBefore &&
               s.screenContains(kHowToLeave);
    })) << "the program never took the terminal again:\n"
        << session.screenDump();

    session.resize(80, 25);
    ASSERT_TRUE(waitForForm(session));
    // The focus is where it started, on the joke box, and no question was ever asked.
    EXPECT_TRUE(formRowHas(session, 6, 2, "\u2554\u2550", kAtTop)) << session.screenDump();
    EXPECT_FALSE(session.screenContains(kExitQuestionTitle));
    // Keys work again now that the form is there: a Tab moves the focus on.
    session.sendKey(VTERM_KEY_TAB);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) {
        return formRowHas(s, 14, 2, "\u2554\u2550", kAtTop);
    })) << session.screenDump();

    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
}

TEST(RobustSmallest, CtrlCBehindTheNoticeEndsTheRunWithBreak) {
    PtySession session(quipolaSession("xterm-256color", "C.UTF-8", 70, 20));
    ASSERT_TRUE(waitForText(session, kHowToLeave));
    session.sendCharacter(U'c', VTERM_MOD_CTRL);
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
    EXPECT_EQ(textOnScreen(session), std::vector<std::string>{std::string(kBreakMessage)});
}

}  // namespace
}  // namespace quipola::e2e::robust

// Keys typed ahead. What comes while an action runs waits until the action ends; a message box the
// action opens answers only what comes after it is on the screen. Each case moves the mouse into
// the box as its sentinel: the program reads it after the keys before it, so once the pointer shows
// there, those keys have been read, and the box is still up.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "pty_session.h"
#include "robustness_support.h"

namespace quipola::e2e::robust {
namespace {

constexpr std::string_view kPleaseWait = "Please wait...";
constexpr Place kExitCaption{74, 22};
constexpr int kFocusedButtonFace = 16;  // black, as a 256-colour terminal reads it back

// Moves the mouse onto the first letter of a text on the screen and waits until the program has
// drawn its pointer there (the cell's colours swapped).
::testing::AssertionResult pointAtText(PtySession& session, std::string_view text) {
    for (int row = 0; row < session.rows(); ++row) {
        const std::size_t at = session.rowText(row).find(text);
        if (at == std::string::npos) continue;
        const int column = static_cast<int>(at);
        const int backBefore = session.cellAt(column, row).bg;
        session.mouseMove(column, row);
        if (session.waitFor(
                [&](const PtySession& s) { return s.cellAt(column, row).bg != backBefore; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the pointer never showed:\n"
                                             << session.screenDump();
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" is not on the screen:\n"
                                         << session.screenDump();
}

void expectEndsWithStatusZero(PtySession& session) {
    const std::optional<ExitStatus> status = session.waitExit(kPromptly);
    ASSERT_TRUE(status) << session.screenDump();
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    expectTerminalGivenBack(session);
}

TEST(RobustTypeAhead, AnEnterDuringTheFarewellLeavesTheLastBoxUpUntilTheNextEnter) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    click(session, kExitButton);
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));
    session.sendCharacter(U'y');
    ASSERT_TRUE(waitForText(session, kPleaseWait, kAboutDeadline));
    session.sendKey(VTERM_KEY_ENTER);  // typed while the farewell still runs
    ASSERT_TRUE(waitForText(session, kFinalBoxText, kAboutDeadline));

    ASSERT_TRUE(pointAtText(session, kFinalBoxText));
    EXPECT_TRUE(session.screenContains(kFinalBoxText)) << "the early Enter closed the box";

    session.sendKey(VTERM_KEY_ENTER);
    expectEndsWithStatusZero(session);
}

TEST(RobustTypeAhead, TwoEntersOnExitLeaveTheQuestionUpAndTheSecondActsAfterIt) {
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForForm(session));
    // The focus starts on the joke box; Exit is two stops on.
    session.sendKey(VTERM_KEY_TAB);
    session.sendKey(VTERM_KEY_TAB);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) {
        return s.cellAt(kExitCaption.column, kExitCaption.row).bg == kFocusedButtonFace;
    })) << session.screenDump();

    session.sendKey(VTERM_KEY_ENTER);
    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));
    ASSERT_TRUE(pointAtText(session, "DO YOU WANT TO EXIT?"));
    EXPECT_TRUE(session.screenContains(kExitQuestionTitle)) << "the second Enter answered it";
    EXPECT_FALSE(session.screenContains(kPleaseWait));

    // Answered No, the exit is over, and the Enter that waited presses Exit again.
    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForText(session, kReplyToNo));
    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(waitForTextGone(session, kReplyToNo));
    ASSERT_TRUE(waitForText(session, kExitQuestionTitle));

    session.sendCharacter(U'n');
    ASSERT_TRUE(waitForText(session, kReplyToNo));
    session.sendKey(VTERM_KEY_ENTER);
    ASSERT_TRUE(waitForTextGone(session, kReplyToNo));
    session.sendFunctionKey(4, VTERM_MOD_ALT);
    expectEndsWithStatusZero(session);
}

}  // namespace
}  // namespace quipola::e2e::robust

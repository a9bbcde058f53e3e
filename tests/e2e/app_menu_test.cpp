// Picking a topic from the menu bar, by keys and by mouse, and clicks that are bound to nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app_screen.h"
#include "jokes/catalogue.h"

namespace quipola::e2e::app {
namespace {

using jokes::Topic;

// A fresh "is fat" joke: its number, the prompt under the joke box in black, its set-up in the
// joke box, and nothing yet in the punch-line box.
void expectFatJokeTold(const PtySession& session) {
    const std::optional<int> number = shownNumber(session);
    ASSERT_TRUE(number.has_value()) << session.screenDump();
    // The draw is repeated while it gives the last number, which is 0 before any joke.
    EXPECT_GE(*number, 1);
    EXPECT_LE(*number, jokes::topNumber(Topic::fatmil));
    const std::string digits = std::to_string(*number);
    EXPECT_EQ(textAt(session, kFormClient.column, kNumberRow, kFormClient.columns),
              padded(" " + digits, static_cast<std::size_t>(kFormClient.columns)));
    for (int column = 2; column < 2 + static_cast<int>(digits.size()); ++column) {
        EXPECT_EQ(session.cellAt(column, kNumberRow).fg, pc(kFormText)) << "column " << column;
        EXPECT_EQ(session.cellAt(column, kNumberRow).bg, pc(kFormBack)) << "column " << column;
    }

    EXPECT_EQ(textAt(session, kFormClient.column, kGapRow, kFormClient.columns),
              padded(std::string(kPromptColumn - kFormClient.column, ' ') + std::string(kPrompt),
                     static_cast<std::size_t>(kFormClient.columns)));
    for (int column = kPromptColumn; column < kPromptColumn + static_cast<int>(kPrompt.size());
         ++column) {
        EXPECT_EQ(session.cellAt(column, kGapRow).fg, pc(0)) << "column " << column;
        EXPECT_EQ(session.cellAt(column, kGapRow).bg, pc(kFormBack)) << "column " << column;
    }

    const jokes::Joke joke =
        jokes::jokeAt(Topic::fatmil, *number).value_or(jokes::missingJokeStandIn());
    const auto width = static_cast<std::size_t>(kShomeInside.columns);
    const std::vector<std::string> shome = {padded(joke.setupRow1, width),
                                            padded(joke.setupRow2, width), padded("", width),
                                            padded("", width), padded("", width)};
    for (int line = 0; line < kShomeInside.rows; ++line) {
        EXPECT_EQ(
            textAt(session, kShomeInside.column, kShomeInside.row + line, kShomeInside.columns),
            shome[static_cast<std::size_t>(line)])
            << "joke box line " << line;
    }
    const ScreenCell setUp = session.cellAt(kShomeInside.column, kShomeInside.row);
    EXPECT_EQ(setUp.fg, pc(kBoxText));
    EXPECT_EQ(setUp.bg, pc(kBoxBack));
    for (int line = 0; line < kPlineInside.rows; ++line) {
        EXPECT_EQ(
            textAt(session, kPlineInside.column, kPlineInside.row + line, kPlineInside.columns),
            padded("", width))
            << "punch-line box line " << line;
    }
}

// --- picking "is fat" --------------------------------------------------------------------------

struct PickCase {
    const char* name;
    const char* term;
    std::function<::testing::AssertionResult(PtySession&)> pick;
};

void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.name;
}

::testing::AssertionResult pickByMouse(PtySession& session) {
    if (auto shown =
            clickOnceThePressShows(session, kMenuTitles[0].column + 3, kMenuRow, dropDownOpen);
        !shown)
        return shown;
    click(session, {kFatItemColumn + 2, kFatItemRow});
    return ::testing::AssertionSuccess();
}

const PickCase kPickCases[] = {
    {"KeysXterm", "xterm-256color", pickFatByKeys},
    {"KeysTmux", "tmux-256color", pickFatByKeys},
    {"MouseXterm", "xterm-256color", pickByMouse},
    {"MouseTmux", "tmux-256color", pickByMouse},
};

class AppMenuPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(AppMenuPick, IsFatTellsAJokeWithItsNumberAndThePrompt) {
    PtySession session(quipolaSession(GetParam().term));
    ASSERT_TRUE(waitForFirstFrame(session));
    ASSERT_TRUE(GetParam().pick(session));
    ASSERT_TRUE(session.waitFor(jokeShown)) << session.screenDump();
    EXPECT_FALSE(dropDownOpen(session)) << "the menus close on a choice";
    expectFatJokeTold(session);
}

INSTANTIATE_TEST_SUITE_P(AppWays, AppMenuPick, ::testing::ValuesIn(kPickCases),
                         [](const ::testing::TestParamInfo<PickCase>& info) {
                             return std::string(info.param.name);
                         });

// --- clicks bound to nothing -------------------------------------------------------------------

struct IdleClickCase {
    const char* name;
    int column;  // pressed here, released one cell to the right, on the same control
    int row;
    bool opensMenu;
    Focus focusAfter = kOnShome;  // a click on a box gives it the focus
};

void PrintTo(const IdleClickCase& c, std::ostream* out) {
    *out << c.name;
}

const IdleClickCase kIdleClicks[] = {
    {"FirstMenuTitle", kMenuTitles[0].column + 3, kMenuRow, true},
    {"LastMenuTitle", kMenuTitles[4].column + 3, kMenuRow, true},
    {"JokeBox", 40, 9, false},
    {"JokeBoxFrame", 40, kShome.row, false},
    {"PunchLineBox", 40, 15, false, kOnPline},
    {"FormUnderTheTitles", 60, 3, false},
    {"GapRow", 10, kGapRow, false},
    {"FormBetweenTheButtons", 60, 22, false},
};

// A button report in xterm's SGR form, sent past the emulator: it need not follow a motion
// report to its cell, so the pointer jumping there shows that the program has taken it.
void sendSgrButton(PtySession& session, int column, int row, bool pressed) {
    session.sendBytes("\033[<0;" + std::to_string(column + 1) + ";" + std::to_string(row + 1) +
                      (pressed ? "M" : "m"));
}

// The pointer swaps a cell's colours: its background becomes the text colour the cell had.
bool pointerAt(const PtySession& session, int column, int row) {
    const Colours under =
        firstFrameColours()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return session.cellAt(column, row).bg == pc(under.text);
}

class AppIdleClick : public ::testing::TestWithParam<IdleClickCase> {};

TEST_P(AppIdleClick, RunsNothing) {
    const IdleClickCase& target = GetParam();
    PtySession session(quipolaSession());
    ASSERT_TRUE(waitForFirstFrame(session));
    // Press and release wait for each other to be taken: a click with more input hard behind it
    // can go missing, and then this test would pass without a click.
    sendSgrButton(session, target.column, target.row, true);
    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        return pointerAt(s, target.column, target.row);
    })) << session.screenDump();
    const int releasedAt = target.column + 1;
    sendSgrButton(session, releasedAt, target.row, false);
    ASSERT_TRUE(session.waitFor([&](const PtySession& s) {
        return pointerAt(s, releasedAt, target.row);
    })) << session.screenDump();
    if (target.opensMenu) {
        ASSERT_TRUE(dropDownOpen(session)) << "a press on a title opens its drop-down";
        session.sendKey(VTERM_KEY_ESCAPE);
        ASSERT_TRUE(session.waitFor([](const PtySession& s) {
            return !dropDownOpen(s) && menuBarPlain(s);
        })) << session.screenDump();
    }
    ASSERT_TRUE(inputHandled(session));
    // Only the pointer, still where the button went up, and the focus tell the click happened.
    EXPECT_TRUE(showsFirstFrame(session, target.focusAfter, {{releasedAt, target.row}}));
}

INSTANTIATE_TEST_SUITE_P(AppTargets, AppIdleClick, ::testing::ValuesIn(kIdleClicks),
                         [](const ::testing::TestParamInfo<IdleClickCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e::app

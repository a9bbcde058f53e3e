/*
 * Drives the whole app through AppHarness. Key presses, clicks and timed events are queued on the
 * fake terminal, and runScript plays them. runScript returns the cause the run ended with, or
 * nothing if it did not end. Results are then read from the screen rows, the run state, the fake
 * clock, the terminal's frame history, bells and window requests, and the audio's rests. The
 * binding table and dispatch are also checked directly, on their own, apart from the app.
 */
#include "app/quipola_app.h"

#include <gtest/gtest.h>

#include "app/bindings.h"
#include "display/run_end.h"
#include "fakes/app_harness.h"
#include "support/text.h"

namespace quipola::app {
namespace {

using namespace std::chrono_literals;
using display::RunEndCause;
using test::trimmed;
using testing::AppHarness;

// Screen cells of the controls.
constexpr int kPunchRow = 18, kPunchColumn = 40;
constexpr int kAboutRow = 22, kAboutColumn = 40;
constexpr int kHowToRow = 22, kHowToColumn = 5;
constexpr int kExitRow = 22, kExitColumn = 75;

// There are 27 bindings, one per control in index order. Actions are bound only from index 3, the
// first command button, onward, and the menu titles 7, 11, 15, 19 and 23 are skipped. The form and
// the two picture boxes therefore have no action.
TEST(Bindings, OneForEachControlInOrderAndOnlyTheActionsBound) {
    const auto table = bindingTable();
    ASSERT_EQ(table.size(), 27u);
    for (int index = 0; index < 27; ++index) {
        EXPECT_EQ(indexOf(table[static_cast<std::size_t>(index)].control), index);
        const bool bound = static_cast<bool>(table[static_cast<std::size_t>(index)].action);
        const bool title = index == 7 || index == 11 || index == 15 || index == 19 || index == 23;
        EXPECT_EQ(bound, index >= 3 && !title) << index;
    }
}

// Two entries match the same click, but only the first runs. A click on gogo matches no entry and
// changes neither counter.
TEST(Bindings, DispatchRunsTheFirstMatchingEntryOnly) {
    int first = 0;
    int second = 0;
    const Binding table[] = {
        {Event::Click, ControlName::punchme, [&](display::Display&, RunState&) { ++first; }},
        {Event::Click, ControlName::punchme, [&](display::Display&, RunState&) { ++second; }},
    };
    AppHarness h;
    dispatch(table, Event::Click, ControlName::punchme, h.display(), h.run());
    dispatch(table, Event::Click, ControlName::gogo, h.display(), h.run());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// F10 opens the menu bar, Down opens the first title, and Enter picks its first item. The told
// joke's number must show as a whole number after one leading blank on row 2. The punch line then
// appears on row 15 once the button is clicked, and punch1 is left empty.
TEST(QuipolaApp, TellsAJokeFromAMenuPickByKeysAndShowsItsPunchLineByMouse) {
    AppHarness h;
    h.terminal.press(Key::F10);
    h.terminal.press(Key::Down);   // opens "My Mother in Law: "
    h.terminal.press(Key::Enter);  // "is fat"
    EXPECT_EQ(h.runScript(), std::nullopt);
    const float told = h.run().jokenum;
    EXPECT_NE(told, 0.0F);
    EXPECT_EQ(trimmed(h.row(2, 1, 79)), " " + std::to_string(static_cast<int>(told)));
    const std::string punch = h.run().punch1;
    EXPECT_FALSE(punch.empty());

    h.terminal.click(kPunchColumn, kPunchRow);
    h.runScript();
    EXPECT_EQ(trimmed(h.row(15, 3, 77)), punch);
    EXPECT_EQ(h.run().punch1, "");
}

TEST(QuipolaApp, ClicksOnTitlesBoxesAndTheFormRunNothing) {
    AppHarness h;
    // jokenum is 3 and punch1 is "p1" beforehand. Both must be unchanged afterwards, and the clock
    // must still read zero, since no action ran or waited.
    h.run() = RunState{3.0F, 3.0F, "p1", "p2", ""};
    const CellGrid before = h.app.screen().base();
    h.terminal.click(10, 9);   // shome
    h.terminal.click(10, 15);  // pline
    h.terminal.click(60, 20);  // the form
    h.terminal.click(20, 13);  // the gap row
    h.runScript();
    EXPECT_EQ(h.run().jokenum, 3.0F);
    EXPECT_EQ(h.run().punch1, "p1");
    EXPECT_EQ(h.clock.now(), 0ns);
    // Only the focus moved (a box's frame shows it); every letter stayed as it was.
    const CellGrid& after = h.app.screen().base();
    // These are the frame cells of the two boxes: their top and bottom rows 6, 12, 14 and 17, and
    // their sides at columns 2 and 77 between rows 6 and 17. Focus changes may redraw these cells,
    // so they are skipped.
    const auto onABoxFrame = [](int column, int row) {
        const bool side = column == 2 || column == 77;
        return (row == 6 || row == 12 || row == 14 || row == 17) || (side && row > 6 && row < 17);
    };
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            if (!onABoxFrame(column, row)) {
                EXPECT_EQ(cellAt(after, column, row).code, cellAt(before, column, row).code)
                    << column << "," << row;
            }
}

// About keeps running past 12 seconds, so a punch-line click at 3 seconds must wait. Any frame
// with the punch line's first letter at column 3, row 15 must come after 12 seconds.
TEST(QuipolaApp, APunchLineClickDuringAboutWaitsUntilAboutHasEnded) {
    AppHarness h;
    h.run().punch1 = "waiting punch line";
    h.terminal.click(kAboutColumn, kAboutRow);
    h.terminal.click(kPunchColumn, kPunchRow, 3s);  // in the middle of the monologue
    h.runScript();
    EXPECT_EQ(trimmed(h.row(15, 3, 77)), "waiting punch line");
    // The punch line appeared only once About had cleared everything at its end.
    for (const auto& frame : h.terminal.history()) {
        if (cellAt(frame.cells, 3, 15).code == 'w') {
            EXPECT_GT(frame.at, 12s);
        }
    }
}

// Alt+F4 while the exit question is up must neither end the run nor answer. The 'n' answers, and
// Enter dismisses the message that follows. The whole script is used up and the run does not end.
TEST(QuipolaApp, AltF4IsNothingInAMessageBox) {
    AppHarness h;
    h.terminal.send(MouseEvent{MouseAction::Click, kExitColumn, kExitRow});
    h.terminal.pressOnceShown(Key::AltF4, "DO YOU WANT TO EXIT?");
    h.terminal.typeOnceShown('n', "DO YOU WANT TO EXIT?");
    h.terminal.pressOnceShown(Key::Enter, "OK... YOU ASKED FOR IT!");
    EXPECT_EQ(h.runScript(), std::nullopt);
    EXPECT_TRUE(h.terminal.scriptDone());
}

// Keys typed before a message box is on the screen are not its answer: they wait, with the rest
// of what came during the action, and act on the form once the action is over.
TEST(QuipolaApp, KeysTypedBeforeTheExitQuestionWaitForTheEndOfTheExit) {
    AppHarness h;
    h.terminal.send(MouseEvent{MouseAction::Click, kExitColumn, kExitRow});
    h.terminal.type('y');  // already there when the question comes up
    h.terminal.typeOnceShown('n', "DO YOU WANT TO EXIT?");
    h.terminal.pressOnceShown(Key::Enter, "OK... YOU ASKED FOR IT!");
    EXPECT_EQ(h.runScript(), std::nullopt);  // the 'y' never answered the question
    EXPECT_TRUE(h.terminal.scriptDone());
}

// Clicking "How to play" and then the punch-line button runs the tutorial. It sets tutorflag to a
// single blank and advances the fake clock by 24 × 250 ms, which is 6 seconds.
TEST(QuipolaApp, HowToPlayThenPunchLineGivesTheTutorial) {
    AppHarness h;
    h.terminal.click(kHowToColumn, kHowToRow);
    h.terminal.click(kPunchColumn, kPunchRow);
    h.runScript();
    EXPECT_EQ(h.run().tutorflag, " ");
    EXPECT_EQ(h.clock.now(), 24 * 250ms);
}

struct EndCase {
    const char* name;
    std::vector<InputEvent> input;
    std::optional<RunEndCause> cause;
};

// Alt+F4 and Close from the control menu end the run as Closed. Break ends it as Break even inside
// an open menu or the exit question. No case may ring the bell, and every case must use up its
// script.
TEST(QuipolaApp, EndsOnAltF4CloseAndCtrlBreak) {
    const EndCase cases[] = {
        {"Alt+F4", {KeyPress{Key::AltF4}}, RunEndCause::Closed},
        {"Close by keys",
         {KeyPress{Key::AltSpace}, KeyPress{Key::Character, 'c'}},
         RunEndCause::Closed},
        {"Ctrl+C", {KeyPress{Key::Break}}, RunEndCause::Break},
        {"Ctrl+C in a menu",
         {KeyPress{Key::F10}, KeyPress{Key::Down}, KeyPress{Key::Break}},
         RunEndCause::Break},
        {"Ctrl+C in the exit question",
         {MouseEvent{MouseAction::Click, kExitColumn, kExitRow}, KeyPress{Key::Break}},
         RunEndCause::Break},
    };
    for (const auto& c : cases) {
        AppHarness h;
        for (const auto& event : c.input) h.terminal.send(event);
        EXPECT_EQ(h.runScript(), c.cause) << c.name;
        EXPECT_TRUE(h.terminal.scriptDone()) << c.name;
        EXPECT_EQ(h.terminal.bells().size(), 0u) << c.name;
    }
}

// The frame's minimize and maximize buttons, on the top row.
constexpr int kMinimizeColumn = 74, kMaximizeColumn = 77;

// requests lists the window requests expected, in the order they must be made.
struct WindowCommandCase {
    const char* name;
    std::vector<InputEvent> input;
    std::vector<WindowRequest> requests;
};

// With both abilities, Maximize asks for full screen, and Restore or a second maximize click asks
// for windowed. Restore while already windowed asks for nothing. The control menu must be closed
// at the end of each case.
TEST(QuipolaApp, AWindowIsAskedToMinimizeFillTheScreenAndComeBack) {
    constexpr WindowAbilities kWindow{.minimize = true, .fullScreen = true};
    const WindowCommandCase cases[] = {
        {"Minimize by keys",
         {KeyPress{Key::AltSpace}, KeyPress{Key::Character, 'n'}},
         {WindowRequest::Minimize}},
        {"Maximize, then Restore, by keys",
         {KeyPress{Key::AltSpace}, KeyPress{Key::Character, 'x'}, KeyPress{Key::AltSpace},
          KeyPress{Key::Character, 'r'}},
         {WindowRequest::FullScreen, WindowRequest::Windowed}},
        {"Restore while windowed is nothing",
         {KeyPress{Key::AltSpace}, KeyPress{Key::Character, 'r'}, KeyPress{Key::Escape}},
         {}},
        {"the minimize button",
         {MouseEvent{MouseAction::Click, kMinimizeColumn, 0}},
         {WindowRequest::Minimize}},
        {"the maximize button twice",
         {MouseEvent{MouseAction::Click, kMaximizeColumn, 0},
          MouseEvent{MouseAction::Click, kMaximizeColumn, 0}},
         {WindowRequest::FullScreen, WindowRequest::Windowed}},
    };
    for (const auto& c : cases) {
        AppHarness h;
        h.terminal.giveAbilities(kWindow);
        for (const auto& event : c.input) h.terminal.send(event);
        EXPECT_EQ(h.runScript(), std::nullopt) << c.name;
        EXPECT_EQ(h.terminal.requests(), c.requests) << c.name;
        EXPECT_FALSE(h.app.form().menuOpen()) << c.name;
    }
}

// Without window abilities, the other control-menu items and the frame buttons make no request and
// leave the form's screen unchanged. Close still ends the run as Closed.
TEST(QuipolaApp, InATerminalOnlyCloseActsOnTheWindow) {
    const WindowCommandCase cases[] = {
        {"the other items by keys",
         {KeyPress{Key::AltSpace}, KeyPress{Key::Character, 'n'}, KeyPress{Key::Character, 'x'},
          KeyPress{Key::Character, 'r'}, KeyPress{Key::Character, 'm'},
          KeyPress{Key::Character, 's'}, KeyPress{Key::Escape}},
         {}},
        {"the frame buttons",
         {MouseEvent{MouseAction::Click, kMinimizeColumn, 0},
          MouseEvent{MouseAction::Click, kMaximizeColumn, 0}},
         {}},
    };
    for (const auto& c : cases) {
        AppHarness h;
        const CellGrid before = h.app.screen().base();
        for (const auto& event : c.input) h.terminal.send(event);
        EXPECT_EQ(h.runScript(), std::nullopt) << c.name;
        EXPECT_EQ(h.terminal.requests(), c.requests) << c.name;
        EXPECT_FALSE(h.app.form().menuOpen()) << c.name;
        EXPECT_EQ(h.app.screen().base(), before) << c.name;  // the form as it was
    }
    AppHarness h;
    h.terminal.press(Key::AltSpace);
    h.terminal.type('c');
    EXPECT_EQ(h.runScript(), RunEndCause::Closed);
}

// The window can go to full screen by its own keys while the program waits: the maximize button
// then stands for Restore.
TEST(QuipolaApp, TheFormFollowsTheWindowGoingFullScreenByItself) {
    // With isFullScreen already set, the first maximize click asks for windowed, not full screen.
    AppHarness h;
    h.terminal.giveAbilities({.minimize = true, .fullScreen = true, .isFullScreen = true});
    h.terminal.send(MouseEvent{MouseAction::Click, kMaximizeColumn, 0});
    h.runScript();
    EXPECT_EQ(h.terminal.requests(), std::vector{WindowRequest::Windowed});
}

// Break arrives at 2 seconds, but the run ends only when the pause is over, at 2750 ms. Row 8,
// where the second monologue line would go, stays blank.
TEST(QuipolaApp, CtrlBreakDuringAPauseOfAboutEndsWhenThePauseIsOver) {
    AppHarness h;
    h.terminal.click(kAboutColumn, kAboutRow);
    h.terminal.press(Key::Break, 2s);  // during the first monologue pause (1.5 s to 2.75 s)
    EXPECT_EQ(h.runScript(), RunEndCause::Break);
    EXPECT_EQ(h.clock.now(), 2750ms);
    EXPECT_EQ(trimmed(h.row(8, 3, 77)), "");  // the second monologue line never came
}

// Right after About's script nothing has rested yet. One more step waits for the last tone to end
// and then rests exactly once.
TEST(QuipolaApp, TheSoundRestsOnceTheLastToneHasEnded) {
    AppHarness h;
    h.terminal.click(kAboutColumn, kAboutRow);
    h.runScript();
    EXPECT_EQ(h.audio.rests(), 0);
    h.app.step();  // nothing to read: the loop waits for the last note to end, then rests it
    EXPECT_EQ(h.audio.rests(), 1);
}

}  // namespace
}  // namespace quipola::app

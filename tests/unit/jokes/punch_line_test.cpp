/*
 * Tests revealPunchLine against an AppHarness, whose display() and run() are passed in and whose
 * terminal records each frame that present() pushes. On an ordinary press it blanks the form and
 * the gap row, keeps the set-up, shows the pending punch1 and punch2 in the punch-line box, and
 * then empties both; a second press clears the box. Before any joke it changes nothing on screen.
 * When tutorflag is exactly "y" it instead plays a blinking tutorial timed on the fake clock, then
 * leaves everything blank and resets the flag, so the next press is ordinary again.
 */
#include "jokes/punch_line.h"

#include <gtest/gtest.h>

#include "fakes/app_harness.h"
#include "screens/how_to_play.h"
#include "support/text.h"

namespace quipola::jokes {
namespace {

using namespace std::chrono_literals;
using test::trimmed;
using testing::AppHarness;

// Screen rows used by the checks: the form's client row, the gap row, and the first text rows of
// the set-up (shome) and punch-line (pline) boxes.
constexpr int kFormRow = 2;
constexpr int kGapRow = 13;
constexpr int kShomeRow = 7;
constexpr int kPlineRow = 15;

// Trims columns 3 to 77 of a row, so box text compares without its padding.
std::string boxRow(const AppHarness& h, int row) {
    return trimmed(h.row(row, 3, 77));
}

// Looks only at character codes and not at colours: rows 2 to 5 across columns 1 to 78 must all be
// spaces, and so must column 40 of the gap row.
bool formIsBlank(const CellGrid& cells) {
    for (int row = 2; row <= 5; ++row)
        for (int column = 1; column <= 78; ++column)
            if (cellAt(cells, column, row).code != ' ') return false;
    return cellAt(cells, 40, kGapRow).code == ' ';
}

TEST(PunchLine, ShowsBothPendingLinesAndEmptiesThem) {
    AppHarness h;
    h.display().print(display::SurfaceId::form, " 4 ");
    h.display().print(display::SurfaceId::shome, "the set-up");
    h.display().print(display::SurfaceId::pline, "old text");
    h.run().punch1 = "first line";
    h.run().punch2 = "second line";
    revealPunchLine(h.display(), h.run());
    h.app.screen().present();
    EXPECT_TRUE(formIsBlank(h.terminal.shown()));
    EXPECT_EQ(boxRow(h, kShomeRow), "the set-up");
    EXPECT_EQ(boxRow(h, kPlineRow), "first line");
    EXPECT_EQ(boxRow(h, kPlineRow + 1), "second line");
    EXPECT_EQ(h.run().punch1, "");
    EXPECT_EQ(h.run().punch2, "");

    // Both pending lines are already empty at this point, so this press shows empty text over the
    // previous punch line.
    revealPunchLine(h.display(), h.run());  // pressed again: the punch line goes
    h.app.screen().present();
    EXPECT_EQ(boxRow(h, kPlineRow), "");
}

TEST(PunchLine, BeforeAnyJokeShowsNothing) {
    AppHarness h;
    // Compares the whole grid, colours included, so even a repaint in a different colour would
    // fail the test.
    const CellGrid before = h.terminal.shown();
    revealPunchLine(h.display(), h.run());
    h.app.screen().present();
    EXPECT_EQ(h.terminal.shown(), before);
}

TEST(PunchLine, OnlyTheExactFlagYGivesTheTutorial) {
    const std::pair<const char*, bool> cases[] = {
        {"y", true}, {"", false}, {" ", false}, {"Y", false}, {"yy", false}};
    for (const auto& [flag, tutorial] : cases) {
        AppHarness h;
        h.run().tutorflag = flag;
        h.run().punch1 = "pending";
        revealPunchLine(h.display(), h.run());
        // Only the tutorial waits on the clock, so a clock past zero shows that it ran. punch1 is
        // emptied in every case, tutorial or not.
        EXPECT_EQ(h.clock.now() > 0s, tutorial) << '"' << flag << '"';
        EXPECT_EQ(h.run().punch1, "") << flag;
    }
}

TEST(PunchLine, TutorialBlinksTwelveTimesAndLeavesEverythingEmpty) {
    AppHarness h;
    // howToPlay leaves the run in the state that makes the next reveal play the tutorial.
    screens::howToPlay(h.display(), h.run());
    h.run().punch1 = "a punch line never shown";
    const auto start = h.clock.now();
    const auto framesBefore = h.terminal.history().size();
    revealPunchLine(h.display(), h.run());
    h.app.screen().present();

    // 24 waits of 250 ms make 6 s in all, which matches 12 shown phases and 12 hidden ones.
    EXPECT_EQ(h.clock.now() - start, 24 * 250ms);
    int shown = 0;
    int hidden = 0;
    // Starts after the frames howToPlay produced, so only the reveal's own frames are counted.
    for (auto frame = h.terminal.history().begin() + static_cast<long>(framesBefore);
         frame != h.terminal.history().end(); ++frame) {
        const Cell corner = cellAt(frame->cells, 1, kFormRow);
        // A shown phase is recognised by '(' in column 1 of the form row, drawn as text colour 10
        // on background 8.
        if (corner.code == '(') {
            ++shown;
            EXPECT_EQ(corner.text, 10);
            EXPECT_EQ(corner.back, 8);
            EXPECT_EQ(cellAt(frame->cells, 5, kFormRow).code, 27);   // the arrow points at (N)
            EXPECT_EQ(cellAt(frame->cells, 35, kGapRow).code, 'P');  // "Please wait..."
            EXPECT_EQ(cellAt(frame->cells, 3, kPlineRow).code, 'T');
            EXPECT_EQ(cellAt(frame->cells, 3, kShomeRow).code, ' ');
        } else if (formIsBlank(frame->cells)) {
            ++hidden;
        }
    }
    EXPECT_EQ(shown, 12);
    // A lower bound only, because any frame with a blank form counts, not just the blink's off
    // phases.
    EXPECT_GE(hidden, 12);

    EXPECT_TRUE(formIsBlank(h.terminal.shown()));
    EXPECT_EQ(boxRow(h, kShomeRow), "");
    EXPECT_EQ(boxRow(h, kPlineRow), "");
    EXPECT_EQ(boxRow(h, kPlineRow + 1), "");
    // The form is left with text colour 12 on background 8 after the tutorial.
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).textColour(), 12);
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).backColour(), 8);
    // The flag becomes " ", which no longer equals "y", so the press at the end does not wait.
    EXPECT_EQ(h.run().tutorflag, " ");
    EXPECT_EQ(h.run().punch1, "");

    // The next press is an ordinary reveal.
    const auto afterTutorial = h.clock.now();
    revealPunchLine(h.display(), h.run());
    EXPECT_EQ(h.clock.now(), afterTutorial);
}

}  // namespace
}  // namespace quipola::jokes

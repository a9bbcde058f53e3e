/*
 * Drives exitSequence through AppHarness. A scripted terminal answers each message box once its
 * text is shown. The tests then read back the run state, the frame history, the notes played and
 * the clock's sleeps. Answering no must leave the run untouched and blank only where the boxes
 * lay. Answering yes must play ten tones with a colour-cycling block, store a blessing chosen by
 * the random generator, and end the run by throwing RunEnded.
 */
#include "screens/exit_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/random_generator.h"
#include "display/run_end.h"
#include "fakes/app_harness.h"
#include "screens/farewell_texts.h"
#include "support/text.h"
#include "ui/message_box_layout.h"

namespace quipola::screens {
namespace {

using namespace std::chrono_literals;
using test::rowText;
using test::trimmed;
using testing::AppHarness;

// Fills the joke box with 'S' and the punch-line box with 'P', so each cell left afterwards shows
// whether the sequence kept that content or blanked it.
void fillBoxes(AppHarness& h) {
    for (int line = 0; line < 5; ++line)
        h.display().print(display::SurfaceId::shome, std::string(74, 'S'));
    for (int line = 0; line < 2; ++line)
        h.display().print(display::SurfaceId::pline, std::string(74, 'P'));
}

TEST(ExitSequence, NoChangesNoValueAndLeavesBlanksWhereTheBoxesLay) {
    AppHarness h;
    fillBoxes(h);
    h.run() = RunState{4.0F, 4.0F, "p1", "p2", "y"};
    h.terminal.typeOnceShown('n', "DO YOU WANT TO EXIT?");
    h.terminal.pressOnceShown(Key::Enter, "OK... YOU ASKED FOR IT!");
    exitSequence(h.display(), h.run());
    h.app.screen().present();

    // Answering no changes none of the run-wide values, and the form cursor ends at row 1, column
    // 0.
    EXPECT_EQ(h.run().jokenum, 4.0F);
    EXPECT_EQ(h.run().lastjoke, 4.0F);
    EXPECT_EQ(h.run().punch1, "p1");
    EXPECT_EQ(h.run().punch2, "p2");
    EXPECT_EQ(h.run().tutorflag, "y");
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).row(), 1);
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).column(), 0);

    // The question's box (53 x 18 at 13,3 with the fictional address) and the reply's box.
    const display::Rect reply =
        ui::layOutMessageBox({"OK... YOU ASKED FOR IT!", display::MessageBoxKind::Ok, {}}).frame;
    // Inside the joke box each cell is either its old 'S' or a blank, and every cell covered by
    // the reply's frame must be blank.
    for (int row = 7; row <= 11; ++row) {
        for (int column = 3; column <= 76; ++column) {
            const Cell cell = h.cell(column, row);
            EXPECT_TRUE(cell.code == 'S' || cell.code == ' ') << column << "," << row;
            if (reply.contains(column, row)) {
                EXPECT_EQ(cell.code, ' ');
            }
        }
    }
    EXPECT_EQ(h.cell(3, 7).code, 'S');  // left of every box
    // The punch-line box keeps its edge at column 76 but is blank at column 40, where a box lay.
    EXPECT_EQ(h.cell(76, 16).code, 'P');
    EXPECT_EQ(h.cell(40, 16).code, ' ');
}

TEST(ExitSequence, TheQuestionShowsElevenLinesUnderItsTitle) {
    AppHarness h;
    h.terminal.typeOnceShown('n', "DO YOU WANT TO EXIT?");
    h.terminal.pressOnceShown(Key::Escape, "OK... YOU ASKED FOR IT!");
    exitSequence(h.display(), h.run());
    // The first frame with the question up.
    const CellGrid* asked = nullptr;
    // Row 3 only has to contain the title. The scan below then finds the topmost row that holds
    // it, and the eleven lines are read from two rows under that row.
    for (const auto& frame : h.terminal.history())
        if (rowText(frame.cells, 3, 0, 80).find("ORDERING INFORMATION:") != std::string::npos) {
            asked = &frame.cells;
            break;
        }
    ASSERT_NE(asked, nullptr);
    int top = 0;
    while (rowText(*asked, top, 0, 80).find("ORDERING INFORMATION:") == std::string::npos) ++top;
    // The text's left edge is taken from its first line. Each expected line is compared within 50
    // columns from there, after trimming.
    const int left = static_cast<int>(rowText(*asked, top + 2, 0, 80).find("If you want"));
    const std::vector<std::string> lines = {
        "If you want to add 400 more 'one liners'",
        "to the Quipola database, That's 550 JOKES IN ALL!",
        "",
        "Send just $19.95 to >  ORVANE INC.",
        std::string(kSellerPoBoxLine),
        std::string(kSellerCityLine),
        "",
        "     *** PLEASE SPECIFY DISK SIZE ***",
        "",
        "",
        "DO YOU WANT TO EXIT?",
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(trimmed(rowText(*asked, top + 2 + static_cast<int>(i), left, left + 50)),
                  lines[i]);
}

TEST(ExitSequence, YesFlashesTheBlockWithTonesBlessesAndEnds) {
    // Hundredths of a second since midnight: 45296 seconds times 100, plus 78.
    const int time = 4529678;  // 12:34:56.78
    AppHarness h(time);
    fillBoxes(h);
    h.run() = RunState{4.0F, 4.0F, "p1", "p2", ""};
    h.terminal.typeOnceShown('y', "DO YOU WANT TO EXIT?");
    h.terminal.pressOnceShown(Key::Enter, "SHIPPING CHARGES AND TAXES INCLUDED.");  // the last box
    // The sequence must end by throwing. Returning normally falls through to FAIL.
    try {
        exitSequence(h.display(), h.run());
        FAIL() << "the program did not end";
    } catch (const display::RunEnded& ended) {
        EXPECT_EQ(ended.cause, display::RunEndCause::Finished);
    }

    // Ten tones of 880 Hz, each starting when the one before ends.
    const auto& notes = h.audio.notes();
    // The ten tones follow one another with no gap, each five tone ticks long.
    ASSERT_EQ(notes.size(), 10u);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].hertz, 880);
        EXPECT_EQ(notes[i].length, display::kToneTick * 5);
        if (i > 0) {
            EXPECT_EQ(notes[i].start, notes[i - 1].start + display::kToneTick * 5);
        }
    }

    // The block in colours 1 to 10 on 0, each shown right after its tone started.
    std::vector<int> blockColours;
    // Cell (1,2) holds the 'T' of THAT'S. Each change of its text colour is recorded once, and the
    // first ten changes must appear exactly when their notes start.
    for (const auto& frame : h.terminal.history()) {
        const Cell first = cellAt(frame.cells, 1, 2);
        if (first.code == 'T' && (blockColours.empty() || blockColours.back() != first.text)) {
            blockColours.push_back(first.text);
            EXPECT_EQ(first.back, 0);
            if (blockColours.size() <= 10) {
                EXPECT_EQ(frame.at, notes[blockColours.size() - 1].start);
            }
        }
    }
    EXPECT_EQ(blockColours, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The blessing is drawn just before the pause of 2000 (half a second), at the time of day
    // then; the run drew nothing before it.
    const auto drawn = std::find_if(h.clock.sleeps().begin(), h.clock.sleeps().end(),
                                    [](const auto& sleep) { return sleep.length == 500ms; });
    ASSERT_NE(drawn, h.clock.sleeps().end());
    display::RandomGenerator generator;
    // Rebuilds the seed as the day time plus the sleep's start in hundredths. For a start at 3
    // seconds that would be 4529678 + 300. The generator then yields the same draw the sequence
    // made.
    generator.reseed(time + static_cast<int>(drawn->start / 10ms));
    // The draw is scaled by 9 and rounded half to even. The result must match the stored jokenum
    // and also indexes kBlessings below.
    const int blessing = display::roundHalfToEven(generator.next() * 9);
    EXPECT_EQ(h.run().jokenum, static_cast<float>(blessing));
    // The screen during the last pause, before the final box went up over it.
    const auto lastPause = std::find_if(h.clock.sleeps().begin(), h.clock.sleeps().end(),
                                        [](const auto& sleep) { return sleep.length == 3s; });
    ASSERT_NE(lastPause, h.clock.sleeps().end());
    // The last frame shown at or before the 3-second pause began.
    const CellGrid* lastFrame = nullptr;
    for (const auto& frame : h.terminal.history())
        if (frame.at <= lastPause->start) lastFrame = &frame.cells;
    ASSERT_NE(lastFrame, nullptr);
    const CellGrid& last = *lastFrame;
    EXPECT_EQ(rowText(last, 2, 1, 17), "THAT'S   $ 19.95");
    // The block's final colour is 10, the last of the cycle checked above.
    EXPECT_EQ(cellAt(last, 1, 2).text, 10);
    EXPECT_EQ(rowText(last, 3, 1, 42), "MAKE THE CHECK PAYABLE TO:   ORVANE INC. ");
    EXPECT_EQ(trimmed(rowText(last, 4, 1, 79)),
              std::string(29, ' ') + std::string(kSellerPoBoxLine));
    EXPECT_EQ(trimmed(rowText(last, 13, 1, 79)),
              "                                  Please wait...");
    EXPECT_EQ(cellAt(last, 35, 13).text, 14);
    const Blessing& expected = kBlessings[static_cast<std::size_t>(blessing)];
    // The first blessing starts one row lower than the others.
    const int firstRow = blessing == 0 ? 8 : 7;
    EXPECT_EQ(trimmed(rowText(last, firstRow, 3, 77)), expected.first);
    EXPECT_EQ(trimmed(rowText(last, 15, 3, 77)), expected.second);
    // Only jokenum is replaced by the blessing. The other run-wide values stay as set.
    EXPECT_EQ(h.run().lastjoke, 4.0F);
    EXPECT_EQ(h.run().punch1, "p1");
}

}  // namespace
}  // namespace quipola::screens

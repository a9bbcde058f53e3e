#include "screens/about.h"

#include <gtest/gtest.h>

#include "fakes/app_harness.h"
#include "support/text.h"

namespace quipola::screens {
namespace {

using namespace std::chrono_literals;
using test::trimmed;
using testing::AppHarness;

TEST(About, BeepsFlashesTalksPlaysAndClearsUp) {
    AppHarness h;
    h.run() = RunState{5.0F, 5.0F, "p1", "p2", "y"};
    const auto start = h.clock.now();
    about(h.display());
    h.app.screen().present();

    // The waits in order: three beeps each with its flash, the monologue, the first note, the pause
    // between the notes, the second note, the closing pause.
    std::vector<std::chrono::nanoseconds> waits;
    for (const auto& sleep : h.clock.sleeps()) waits.push_back(sleep.length);
    const std::vector<std::chrono::nanoseconds> expected = {
        250ms,  250ms,  250ms,  250ms,  250ms, 250ms,  // three beeps, each with its flash
        1250ms, 1250ms, 1250ms, 1250ms, 750ms, 937500us, 2250ms, 937500us, 3250ms};
    EXPECT_EQ(waits, expected);
    EXPECT_EQ(h.clock.now() - start, 12750ms + 2 * 937500us);

    // A beep before each of the three flashes, none before the heading that stays.
    ASSERT_EQ(h.terminal.bells().size(), 3u);
    EXPECT_EQ(h.terminal.bells()[0], start);
    EXPECT_EQ(h.terminal.bells()[1], start + 500ms);
    EXPECT_EQ(h.terminal.bells()[2], start + 1000ms);

    ASSERT_EQ(h.audio.notes().size(), 2u);
    EXPECT_EQ(h.audio.notes()[0].hertz, 1047);
    EXPECT_EQ(h.audio.notes()[1].hertz, 1397);
    EXPECT_EQ(h.audio.notes()[1].start - h.audio.notes()[0].start, 937500us + 2250ms);

    // Everything empty and the text colour 12 at the end; the run-wide values untouched.
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(trimmed(h.row(row, 1, 79)), "") << row;
    EXPECT_EQ(trimmed(h.row(7, 3, 77)), "");
    EXPECT_EQ(trimmed(h.row(15, 3, 77)), "");
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).textColour(), 12);
    EXPECT_EQ(h.run().punch1, "p1");
    EXPECT_EQ(h.run().tutorflag, "y");
}

TEST(About, ShowsTheMonologueAndThePunchLineBoxLines) {
    AppHarness h;
    about(h.display());
    const auto& history = h.terminal.history();
    auto shownAt = [&](std::chrono::nanoseconds at) {
        const CellGrid* latest = nullptr;
        for (const auto& frame : history)
            if (frame.at <= at) latest = &frame.cells;
        std::vector<std::string> rows;
        for (int row = 0; row < kScreenRows; ++row) {
            std::string text;
            for (int column = 0; column < kScreenColumns; ++column)
                text.push_back(static_cast<char>(cellAt(*latest, column, row).code));
            rows.push_back(text);
        }
        return rows;
    };
    // During the first note: heading, five lines, the first punch-line box line.
    const auto duringMusic = shownAt(1500ms + 5s + 750ms);
    EXPECT_EQ(trimmed(duringMusic[4].substr(1, 78)),
              "                           WHAT'S THERE TO SAY?");
    EXPECT_EQ(trimmed(duringMusic[7].substr(3, 74)), "I'm in your computer hiding from my Wife,");
    EXPECT_EQ(trimmed(duringMusic[11].substr(3, 74)), "my life's a mess.......");
    EXPECT_EQ(trimmed(duringMusic[15].substr(3, 74)),
              "So to pass the time, I tell jokes cause I'm boerd in here.");
    // During the closing pause.
    const auto closing = shownAt(14s);
    EXPECT_EQ(trimmed(closing[15].substr(3, 74)),
              "I only have 150 jokes in my data base at this time.");
    EXPECT_EQ(trimmed(closing[16].substr(3, 74)), "Press EXIT for ordering information.");
    EXPECT_EQ(trimmed(closing[11].substr(3, 74)), "my life's a mess.......");
    h.app.screen().present();
    EXPECT_EQ(cellAt(h.terminal.shown(), 28, 4).code, ' ');
}

TEST(About, TheHeadingShowsBlankForABeepBeforeEachFlash) {
    AppHarness h;
    const auto start = h.clock.now();
    about(h.display());
    // The heading's first letter, as the terminal showed it over time.
    const auto headingShown = [&](std::chrono::nanoseconds at) {
        const CellGrid* latest = nullptr;
        for (const auto& frame : h.terminal.history())
            if (frame.at <= at) latest = &frame.cells;
        return latest != nullptr && cellAt(*latest, 28, 4).code == 'W';
    };
    for (const auto bell : h.terminal.bells()) {
        // Blank from the bell until a beep's length later, then the flash.
        EXPECT_FALSE(headingShown(bell)) << (bell - start).count();
        EXPECT_FALSE(headingShown(bell + 249ms)) << (bell - start).count();
        EXPECT_TRUE(headingShown(bell + 250ms)) << (bell - start).count();
    }
    EXPECT_EQ(h.terminal.bells().size(), 3u);
}

}  // namespace
}  // namespace quipola::screens

/*
 * Runs howToPlay on a harness whose punch-line box already holds text and whose run state is
 * preset. It checks the help lines on the form at rows 2-5 and in the joke box at rows 7-11, the
 * colours they are drawn in, and that the old punch line is cleared. Of the run-wide values, only
 * tutorflag changes, to "y".
 */
#include "screens/how_to_play.h"

#include <gtest/gtest.h>

#include "fakes/app_harness.h"

namespace quipola::screens {
namespace {

using testing::AppHarness;

TEST(HowToPlay, ExplainsOnTheFormAndInTheJokeBoxAndArmsTheTutorial) {
    AppHarness h;
    h.display().print(display::SurfaceId::pline, "an old punch line");
    h.run() = RunState{3.0F, 3.0F, "pending", "second", ""};
    howToPlay(h.display(), h.run());
    h.app.screen().present();

    // Codes 24, 25 and 26 are the code page 437 up, down and right arrows.
    const std::string up(1, '\x18'), down(1, '\x19'), right(1, '\x1a');
    // Form lines: screen rows 2-5, columns 1-78; the second line loses its last two characters.
    EXPECT_EQ(h.row(2, 1, 79),
              up + " To get ZU to tell you a one liner, point the cursor to the above " + up +
                  " menus" + std::string(4, ' '));
    EXPECT_EQ(h.row(3, 1, 79), "or the [Alt] [Esc] or [Tab] key and a [" + right + "] or [" + down +
                                   "] cursor key, then press [Enter");
    EXPECT_EQ(h.row(4, 1, 79), std::string(78, ' '));
    EXPECT_EQ(h.row(5, 1, 65),
              "ZU will then tell you a one liner about the subject you picked " + down);
    // The arrow is drawn in text colour 0 on background 9.
    EXPECT_EQ(h.cell(1, 2), (Cell{24, 0, 9}));
    EXPECT_EQ(h.cell(40, 13), (Cell{' ', 0, 9}));  // the gap row in the help colours

    // Box lines: screen rows 7-11, columns 3-76.
    EXPECT_EQ(h.row(7, 3, 77),
              "the one liner joke will appear in this box pertaining to your menu choice.");
    EXPECT_EQ(h.row(9, 3, 77),
              "Hit the <PUNCH LINE> bar below to see the punch line of the featured joke.");
    EXPECT_EQ(h.row(10, 3, 77), std::string(74, ' '));
    EXPECT_EQ(h.row(11, 3, 50), "..................... HIT THE <PUNCH LINE> BAR.");
    EXPECT_EQ(h.cell(3, 7), (Cell{'t', 0, 7}));
    // Row 15 held the punch line printed beforehand, so a blank row shows it was cleared.
    EXPECT_EQ(h.row(15, 3, 77), std::string(74, ' '));

    EXPECT_EQ(h.run().tutorflag, "y");
    EXPECT_EQ(h.run().punch1, "pending");
    EXPECT_EQ(h.run().punch2, "second");
    EXPECT_EQ(h.run().jokenum, 3.0F);
    EXPECT_EQ(h.run().lastjoke, 3.0F);
    // The form's text colour is left at 0 afterwards.
    EXPECT_EQ(h.display().surface(display::SurfaceId::form).textColour(), 0);
}

}  // namespace
}  // namespace quipola::screens

/*
 * Tests tellJoke, which draws a joke number for a topic from a RandomGenerator seeded by the time
 * of day and stores it in the run's jokenum and lastjoke. It redraws when the number equals the
 * previous lastjoke. It paints the number in the form row, a prompt in the gap row and the set-up
 * in the joke box, and it stores both punch lines in the run for revealPunchLine to show later.
 * timeDrawingFirst searches for a harness start time whose first draw gives a chosen number, so
 * each test can force the joke it needs.
 */
#include "jokes/teller.h"

#include <gtest/gtest.h>

#include "display/random_generator.h"
#include "fakes/app_harness.h"
#include "jokes/catalogue.h"
#include "support/text.h"

namespace quipola::jokes {
namespace {

using namespace std::chrono_literals;
using test::trimmed;
using testing::AppHarness;

// A time of day at which the first draw of a fresh run gives that number for a topic.
int timeDrawingFirst(Topic topic, int number) {
    // Steps through a day in hundredths of a second (24 × 3600 × 100 = 8,640,000) in steps of 7.
    // Each step reseeds a fresh generator and scales its first draw by topNumber, rounding half to
    // even. For example, a draw of 0.25 with a top number of 10 gives 2.5, which rounds to 2.
    for (int hundredths = 0; hundredths < 8640000; hundredths += 7) {
        display::RandomGenerator generator;
        generator.reseed(hundredths);
        if (display::roundHalfToEven(generator.next() * topNumber(topic)) == number)
            return hundredths;
    }
    // Records a non-fatal failure and falls back to time 0, so the test carries on with whatever
    // that time draws.
    ADD_FAILURE() << "no time of day draws " << number;
    return 0;
}

// Screen cells of the form's client row, the joke box's and the punch-line box's text rows.
constexpr int kFormRow = 2;
constexpr int kGapRow = 13;
constexpr int kShomeRow = 7;
constexpr int kPlineRow = 15;
// The box text starts at column 3, and boxRow reads 75 cells without trimming, so tests can also
// see padding.
constexpr int kBoxColumn = 3;

std::string boxRow(const AppHarness& h, int row) {
    return h.row(row, kBoxColumn, kBoxColumn + 74);
}

TEST(Teller, FirstJokeOfARunIsNeverZero) {
    for (Topic topic : {Topic::fatmil, Topic::generalkid, Topic::dumbkid}) {
        AppHarness h(timeDrawingFirst(topic, 0));
        tellJoke(topic, h.display(), h.run());
        // The first draw is forced to 0 for each topic, yet the telling must end on another
        // number, with lastjoke following jokenum.
        EXPECT_NE(h.run().jokenum, 0.0F);
        EXPECT_EQ(h.run().lastjoke, h.run().jokenum);
    }
}

TEST(Teller, NeverTellsTheSameNumberTwiceInARowAcrossTopics) {
    AppHarness h;
    float previous = h.run().lastjoke;
    for (int telling = 0; telling < 300; ++telling) {
        const auto topic = static_cast<Topic>(telling % kTopicCount);
        // Advances 137 to 1507 ms per telling, so each telling reseeds from a different time.
        h.clock.advance(std::chrono::milliseconds(137 * (telling % 11 + 1)));
        const auto drawsBefore = h.clock.sleeps().size();
        tellJoke(topic, h.display(), h.run());
        EXPECT_NE(h.run().jokenum, previous) << telling;
        EXPECT_GE(h.run().jokenum, 0.0F);
        EXPECT_LE(h.run().jokenum, static_cast<float>(topNumber(topic)));
        // No sleep is recorded during a telling, including when it redraws.
        EXPECT_EQ(h.clock.sleeps().size(), drawsBefore);  // a telling never waits
        previous = h.run().jokenum;
    }
}

TEST(Teller, RedrawsPastThePreviousNumber) {
    const int time = timeDrawingFirst(Topic::generalkid, 2);
    AppHarness h(time);
    h.run().lastjoke = 2;
    tellJoke(Topic::generalkid, h.display(), h.run());
    // The forced first draw equals lastjoke, so the redraw must move past it. The fresh harness
    // below proves that the same time alone would give 2.
    EXPECT_NE(h.run().jokenum, 2.0F);

    // Without the repeat rule the same time gives 2.
    AppHarness fresh(time);
    tellJoke(Topic::generalkid, fresh.display(), fresh.run());
    EXPECT_EQ(fresh.run().jokenum, 2.0F);
}

TEST(Teller, ANumberAboveTheTopicsRangeNeverForcesARedraw) {
    const int time = timeDrawingFirst(Topic::generalkid, 1);
    AppHarness h(time);
    // 15 lies above the generalkid range, so it can never equal a draw, and the first draw of 1
    // stands.
    h.run().lastjoke = 15;
    tellJoke(Topic::generalkid, h.display(), h.run());
    EXPECT_EQ(h.run().jokenum, 1.0F);
}

TEST(Teller, PaintsNumberPromptAndSetUp) {
    const int time = timeDrawingFirst(Topic::fatmil, 7);
    AppHarness h(time);
    tellJoke(Topic::fatmil, h.display(), h.run());
    h.app.screen().present();
    ASSERT_EQ(h.run().jokenum, 7.0F);
    // The number is drawn in the form's first cells, padded to four columns.
    EXPECT_EQ(h.row(kFormRow, 1, 5), " 7  ");
    EXPECT_EQ(h.cell(2, kFormRow), (Cell{'7', 13, 8}));  // the form's colour before the telling
    EXPECT_EQ(h.row(kGapRow, 1, 54), "                            Hit the punch line bar...");
    // The prompt starts at column 29 of the gap row, in text colour 0 on background 8.
    EXPECT_EQ(h.cell(29, kGapRow), (Cell{'H', 0, 8}));
    EXPECT_EQ(trimmed(boxRow(h, kShomeRow)), "At the zoo...");
    EXPECT_EQ(trimmed(boxRow(h, kShomeRow + 1)), "");
    EXPECT_EQ(trimmed(boxRow(h, kPlineRow)), "");
    EXPECT_EQ(h.run().punch1, "Elephants were throwing peanuts at her.");
    EXPECT_EQ(h.run().punch2, "");
}

TEST(Teller, NextNumberTakesTheColourTheLastActionLeft) {
    AppHarness h(timeDrawingFirst(Topic::fatmil, 7));
    tellJoke(Topic::fatmil, h.display(), h.run());
    h.clock.advance(1s);
    tellJoke(Topic::mycar, h.display(), h.run());
    h.app.screen().present();
    // The first telling's prompt was painted in colour 0, so the second number comes out in 0
    // rather than the form's earlier 13.
    EXPECT_EQ(h.cell(2, kFormRow).text, 0);
}

TEST(Teller, SetUpInRowTwoAloneLeavesABlankFirstLine) {
    for (int number : {0, 1}) {
        AppHarness h(timeDrawingFirst(Topic::dumbkid, number));
        // lastjoke 5 keeps the forced numbers 0 and 1 from being redrawn.
        h.run().lastjoke = 5;
        tellJoke(Topic::dumbkid, h.display(), h.run());
        h.app.screen().present();
        ASSERT_EQ(h.run().jokenum, static_cast<float>(number));
        const Joke joke = *jokeAt(Topic::dumbkid, number);
        EXPECT_EQ(trimmed(boxRow(h, kShomeRow)), "");
        // For these jokes the set-up sits only in the second row, so the first box row stays
        // blank.
        EXPECT_EQ(trimmed(boxRow(h, kShomeRow + 1)), joke.setupRow2);
    }
}

TEST(Teller, EveryTellingSetsBothPunchLines) {
    AppHarness h(timeDrawingFirst(Topic::uglymil, 4));
    tellJoke(Topic::uglymil, h.display(), h.run());
    ASSERT_EQ(h.run().jokenum, 4.0F);
    // Joke 4 of uglymil has a second punch line, so punch2 is non-empty before the next telling
    // resets it.
    const Joke twoLiner = *jokeAt(Topic::uglymil, 4);
    EXPECT_EQ(h.run().punch2, twoLiner.punch2);
    EXPECT_FALSE(h.run().punch2.empty());

    h.clock.advance(3s);
    tellJoke(Topic::mycar, h.display(), h.run());
    const Joke oneLiner = *jokeAt(Topic::mycar, static_cast<int>(h.run().jokenum));
    EXPECT_EQ(h.run().punch1, oneLiner.punch1);
    EXPECT_EQ(h.run().punch2, "");  // not the earlier joke's second line
}

TEST(Teller, TheEmptyNumberOfFatmilGetsZusOwnAnswer) {
    AppHarness h(timeDrawingFirst(Topic::fatmil, 2));
    h.run().punch2 = "a stale line";
    tellJoke(Topic::fatmil, h.display(), h.run());
    h.app.screen().present();
    ASSERT_EQ(h.run().jokenum, 2.0F);
    const Joke standIn = missingJokeStandIn();
    EXPECT_EQ(h.row(kFormRow, 1, 5), " 2  ");
    // Number 2 of fatmil is still painted as the number, but the set-up and punch line come from
    // missingJokeStandIn.
    EXPECT_EQ(trimmed(boxRow(h, kShomeRow)), standIn.setupRow1);
    EXPECT_EQ(h.run().punch1, standIn.punch1);
    EXPECT_EQ(h.run().punch2, "");
}

}  // namespace
}  // namespace quipola::jokes

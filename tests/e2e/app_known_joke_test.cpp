// A joke known in advance: the draw is reseeded from the time of day, so with the wall clock
// frozen (faketime) the number, the set-up and the punch line follow from the time alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "app_screen.h"
#include "display/random_generator.h"
#include "jokes/catalogue.h"

namespace quipola::e2e::app {
namespace {

using jokes::Topic;

struct TimeOfDay {
    int hour;
    int minute;
    int second;
    int hundredth;

    int hundredthsSinceMidnight() const {
        return ((hour * 60 + minute) * 60 + second) * 100 + hundredth;
    }
    std::string stamp() const {
        char text[32];
        std::snprintf(text, sizeof text, "2026-12-12 %02d:%02d:%02d.%02d", hour, minute, second,
                      hundredth);
        return text;
    }
};

enum class Press { Click, TabsAndEnter };

struct KnownJokeCase {
    const char* name;
    TimeOfDay time;
    Press press;
};

void PrintTo(const KnownJokeCase& c, std::ostream* out) {
    *out << c.name << " at " << c.time.stamp();
}

// What a fresh run draws for "is fat" at that time: the generator's first state, reseeded before
// every draw, and drawn again while the number equals the last one (0 before any joke).
int numberDrawnAt(const TimeOfDay& time) {
    display::RandomGenerator generator;
    const int top = jokes::topNumber(Topic::fatmil);
    int number = 0;
    do {
        generator.reseed(time.hundredthsSinceMidnight());
        number = display::roundHalfToEven(generator.next() * top);
    } while (number == 0);
    return number;
}

// The wall clock stands still at the given moment (a time with no '@' before it); the monotonic
// clock is left alone, since the program times its pauses by it and a frozen one would never let a
// pause end. The library is preloaded directly rather than through the faketime command, which
// keeps a semaphore named after its process id and leaves it behind when it is killed, as a
// failing test does: a later run that draws the same id then refuses to start.
SessionOptions frozenAt(const TimeOfDay& time) {
    return withHeldClock(quipolaSession(), time.stamp());
}

// Neighbouring hundredths draw different jokes, so the first two cases tell whether the program
// reads the time to the hundredth. Number 2 of "is fat" has no joke: ZU says something else.
const KnownJokeCase kCases[] = {
    {"LunchTime", {12, 34, 56, 78}, Press::Click},
    {"AHundredthEarlier", {12, 34, 56, 77}, Press::TabsAndEnter},
    {"TheEmptyNumber", {12, 34, 56, 66}, Press::Click},
    {"Midnight", {0, 0, 0, 0}, Press::TabsAndEnter},
    {"Morning", {7, 15, 30, 25}, Press::Click},
};

class AppKnownJoke : public ::testing::TestWithParam<KnownJokeCase> {};

TEST_P(AppKnownJoke, IsFatShowsTheDrawnNumberSetUpAndPunchLine) {
    const KnownJokeCase& known = GetParam();
    const int number = numberDrawnAt(known.time);
    const jokes::Joke joke =
        jokes::jokeAt(Topic::fatmil, number).value_or(jokes::missingJokeStandIn());
    const auto width = static_cast<std::size_t>(kShomeInside.columns);

    PtySession session(frozenAt(known.time));
    ASSERT_TRUE(waitForFirstFrame(session));
    // The dynamic linker says so on the terminal when it cannot preload a library.
    ASSERT_EQ(session.output().find("cannot be preloaded"), std::string::npos)
        << "needs Debian's faketime";
    ASSERT_TRUE(pickFatByKeys(session));
    ASSERT_TRUE(session.waitFor(jokeShown)) << session.screenDump();
    EXPECT_EQ(shownNumber(session), number) << session.screenDump();
    EXPECT_EQ(textAt(session, kShomeInside.column, kShomeInside.row, kShomeInside.columns),
              padded(joke.setupRow1, width));
    EXPECT_EQ(textAt(session, kShomeInside.column, kShomeInside.row + 1, kShomeInside.columns),
              padded(joke.setupRow2, width));

    if (known.press == Press::Click) {
        click(session, {40, kPunchme.area.row});
    } else {
        for (int tab = 0; tab < 5; ++tab) session.sendKey(VTERM_KEY_TAB);
        session.sendKey(VTERM_KEY_ENTER);
    }
    auto punchLineShown = [&](const PtySession& s) {
        return textAt(s, kPlineInside.column, kPlineInside.row, kPlineInside.columns) ==
                   padded(joke.punch1, width) &&
               textAt(s, kPlineInside.column, kPlineInside.row + 1, kPlineInside.columns) ==
                   padded(joke.punch2, width);
    };
    ASSERT_TRUE(session.waitFor(punchLineShown))
        << "expected \"" << joke.punch1 << "\" / \"" << joke.punch2 << "\":\n"
        << session.screenDump();
    // The number and the prompt go; the set-up stays for the punch line to make sense.
    EXPECT_EQ(shownNumber(session), std::nullopt);
    EXPECT_EQ(textAt(session, kFormClient.column, kGapRow, kFormClient.columns),
              padded("", static_cast<std::size_t>(kFormClient.columns)));
    EXPECT_EQ(textAt(session, kShomeInside.column, kShomeInside.row, kShomeInside.columns),
              padded(joke.setupRow1, width));

    session.sendFunctionKey(4, VTERM_MOD_ALT);
    const std::optional<ExitStatus> status = session.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
}

INSTANTIATE_TEST_SUITE_P(AppTimes, AppKnownJoke, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KnownJokeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quipola::e2e::app

/*
 * Tells a random joke from a topic. It draws a number different from the last one told, looks up
 * that joke (falling back to missingJokeStandIn when jokeAt has nothing), stores its punch lines
 * in RunState for revealPunchLine, and draws the number, prompt and set-up on cleared surfaces.
 */
#include "jokes/teller.h"

#include <string_view>

#include "display/random_generator.h"
#include "jokes/catalogue.h"

namespace quipola::jokes {

namespace {
constexpr std::string_view kPrompt = "                            Hit the punch line bar...";
constexpr int kEmptyLinesAfterNumber = 10;
constexpr int kPromptColour = 0;
}  // namespace

void tellJoke(Topic topic, display::Display& display, RunState& run) {
    using display::SurfaceId;
    const int top = topNumber(topic);
    // Redraws until the number differs from run.lastjoke, so the same number is never told twice
    // in a row.
    do {
        run.jokenum = static_cast<float>(display::roundHalfToEven(display.randomDraw() * top));
    } while (run.jokenum == run.lastjoke);
    run.lastjoke = run.jokenum;

    // Any result of nothing, whether the placeholder or a number out of range, tells
    // missingJokeStandIn instead.
    const Joke joke = jokeAt(topic, static_cast<int>(run.jokenum)).value_or(missingJokeStandIn());
    run.punch1 = joke.punch1;
    // Every telling sets the second line too, so a two-line punch line never outlives its joke.
    run.punch2 = joke.punch2;

    display.clear(SurfaceId::form);
    display.clear(SurfaceId::shome);
    display.clear(SurfaceId::pline);
    display.printNumber(run.jokenum);
    for (int line = 0; line < kEmptyLinesAfterNumber; ++line) display.print(SurfaceId::form, "");
    display.setFormTextColour(kPromptColour);
    display.print(SurfaceId::form, kPrompt);
    // Both set-up rows are always printed, so a joke whose set-up is only in row 2 shows it under
    // a blank line.
    display.print(SurfaceId::shome, joke.setupRow1);
    display.print(SurfaceId::shome, joke.setupRow2);
}

}  // namespace quipola::jokes

/*
 * Plays the About screen as a timed script on the display. It clears the three surfaces and
 * flashes the heading three times, with a beep for each flash. It then prints the monologue on
 * shome with a pause after each line, and puts lines on pline around two notes of music. At the
 * end it clears every surface and leaves the form's text colour at 12. Each step waits in
 * display.pause, so the call returns only after the whole script, whose pauses add up to 48000.
 */
#include "screens/about.h"

#include <array>
#include <string_view>

namespace quipola::screens {

namespace {

using display::SurfaceId;

constexpr std::string_view kHeading = "                           WHAT'S THERE TO SAY?";
constexpr int kHeadingColour = 15;
constexpr int kColourAfterwards = 12;
constexpr int kFlashes = 3;
// All pause lengths here are in the units display.pause takes.
constexpr int kFlashPause = 1000;

struct MonologueLine {
    std::string_view text;
    int pauseAfter;
};

constexpr std::array<MonologueLine, 5> kMonologue = {{
    {"I'm in your computer hiding from my Wife,", 5000},
    {"my Kids are monsters,", 5000},
    {"I can't stand my Mother in Law,", 5000},
    {"my vacations are nightmares,", 5000},
    {"my life's a mess.......", 3000},
}};

constexpr std::string_view kWhyJokes = "So to pass the time, I tell jokes cause I'm boerd in here.";
constexpr std::string_view kFirstNote = "C...";
constexpr int kPauseBetweenNotes = 9000;
constexpr std::string_view kSecondNote = "F...";
constexpr std::string_view kJokeCount = "I only have 150 jokes in my data base at this time.";
constexpr std::string_view kPointToExit = "Press EXIT for ordering information.";
constexpr int kClosingPause = 13000;

void printHeading(display::Display& display) {
    // The two empty prints push the heading down two lines.
    display.print(SurfaceId::form, "");
    display.print(SurfaceId::form, "");
    display.print(SurfaceId::form, kHeading);
}

}  // namespace

void about(display::Display& display) {
    display.clear(SurfaceId::form);
    display.clear(SurfaceId::shome);
    display.clear(SurfaceId::pline);
    display.setFormTextColour(kHeadingColour);
    // Every flash ends by clearing the form, so the heading is printed once more after the loop to
    // stay on screen.
    for (int flash = 1; flash <= kFlashes; ++flash) {
        display.beep();
        display.clear(SurfaceId::form);
        printHeading(display);
        display.pause(kFlashPause);
        display.clear(SurfaceId::form);
    }
    printHeading(display);

    for (const auto& line : kMonologue) {
        display.print(SurfaceId::shome, line.text);
        display.pause(line.pauseAfter);
    }

    display.print(SurfaceId::pline, kWhyJokes);
    display.playMusic(kFirstNote);
    display.pause(kPauseBetweenNotes);
    display.playMusic(kSecondNote);
    // pline is cleared only after the second note, so the last two lines replace kWhyJokes.
    display.clear(SurfaceId::pline);
    display.print(SurfaceId::pline, kJokeCount);
    display.print(SurfaceId::pline, kPointToExit);
    display.pause(kClosingPause);

    display.clear(SurfaceId::form);
    // Colour 12, set after the final clear, is what later text on the form uses rather than the
    // heading's 15.
    display.setFormTextColour(kColourAfterwards);
    display.clear(SurfaceId::shome);
    display.clear(SurfaceId::pline);
}

}  // namespace quipola::screens

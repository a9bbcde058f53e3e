/*
 * Handles the PUNCH LINE press in one of two ways, chosen by run.tutorflag. Normally
 * ordinaryReveal shows the lines that tellJoke stored in run.punch1 and run.punch2. When the flag
 * equals kTutorialArmed, tutorialContinuation instead shows the box text and blinks the corner
 * explanation, and it marks the tutorial done so it runs once per arming. Both paths end with the
 * stored punch lines cleared.
 */
#include "jokes/punch_line.h"

#include <string>
#include <string_view>

#include "state/shared_lines.h"

namespace quipola::jokes {

namespace {

using display::SurfaceId;

constexpr std::string_view kBoxLine1 = "The joke's punch line will appear in this box.";
constexpr std::string_view kBoxLine2 = "ZU will then wait for a new menu selection.";
constexpr char kArrowLeft = 27;
const std::string kCornerLine =
    std::string("(N) ") + kArrowLeft + " the joke number will show up in this corner.";
constexpr int kBlinks = 12;
constexpr int kBlinkPause = 1000;
constexpr int kEmptyLinesBeforeWaiting = 10;
constexpr int kTutorialBack = 8;
constexpr int kTutorialText = 10;
constexpr int kTextAfterTutorial = 12;

void ordinaryReveal(display::Display& display, const RunState& run) {
    display.clear(SurfaceId::form);
    display.clear(SurfaceId::pline);
    // Each print ends its line, so punch2 appears under punch1. An empty punch2 prints only an
    // empty line.
    display.print(SurfaceId::pline, run.punch1);
    display.print(SurfaceId::pline, run.punch2);
}

void tutorialContinuation(display::Display& display, RunState& run) {
    display.clear(SurfaceId::form);
    display.setFormBackColour(kTutorialBack);
    display.setFormTextColour(kTutorialText);
    display.clear(SurfaceId::shome);
    display.print(SurfaceId::pline, kBoxLine1);
    display.print(SurfaceId::pline, kBoxLine2);
    // The flag is marked done before the blinking starts, so the next press takes the ordinary
    // path. This path never prints the stored punch lines, and they are cleared afterwards anyway.
    run.tutorflag = std::string(kTutorialDone);
    // Each of the 12 rounds shows the corner line, 10 empty lines and kWaitingLine, pauses, clears
    // the form and pauses again, so the form ends blank.
    for (int blink = 0; blink < kBlinks; ++blink) {
        display.print(SurfaceId::form, kCornerLine);
        for (int line = 0; line < kEmptyLinesBeforeWaiting; ++line)
            display.print(SurfaceId::form, "");
        display.print(SurfaceId::form, kWaitingLine);
        display.pause(kBlinkPause);
        display.clear(SurfaceId::form);
        display.pause(kBlinkPause);
    }
    display.setFormTextColour(kTextAfterTutorial);
    display.clear(SurfaceId::pline);
}

}  // namespace

void revealPunchLine(display::Display& display, RunState& run) {
    if (run.tutorflag == kTutorialArmed) {
        tutorialContinuation(display, run);
    } else {
        ordinaryReveal(display, run);
    }
    // Clearing these after either path means a second press prints only empty lines until tellJoke
    // stores new ones.
    run.punch1.clear();
    run.punch2.clear();
}

}  // namespace quipola::jokes

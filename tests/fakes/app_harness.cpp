/*
 * Runs the whole program on fakes: the constructor shows the first frame, and runScript steps the
 * app until the script and the app's waiting input are both used up.
 */
#include "fakes/app_harness.h"

#include "display/run_end.h"
#include "support/text.h"

namespace quipola::testing {

AppHarness::AppHarness(int hundredthsSinceMidnight) : clock(hundredthsSinceMidnight) {
    app.showFirstFrame();
}

std::optional<display::RunEndCause> AppHarness::runScript() {
    try {
        while (!terminal.scriptDone() || app.waitingInput() > 0) app.step();
    } catch (const display::RunEnded& ended) {
        // A RunEnded exception still presents the screen, so the last frame reaches the fake
        // terminal before the cause is returned.
        app.screen().present();
        return ended.cause;
    }
    app.screen().present();
    return std::nullopt;
}

std::string AppHarness::row(int rowIndex, int from, int to) const {
    return test::rowText(terminal.shown(), rowIndex, from, to);
}

}  // namespace quipola::testing

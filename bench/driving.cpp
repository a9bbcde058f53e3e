/*
 * Drives a Quipola session in a pseudo-terminal for the benchmark. It starts the program with a
 * chosen SDL audio driver, reads output until it falls quiet, presses keys and waits for the
 * screen to change, and presses Tab until a button shows its focused colours. settle is the shared
 * step: pressAndWaitForChange and tabTo call it after keys, so the next capture sees a finished
 * frame rather than half of one.
 */
#include "driving.h"

namespace quipola::bench {
namespace {

// A condition that is never met, so waitFor reads and emulates output for the whole length it is
// given.
bool never(const e2e::PtySession&) {
    return false;
}

// The most Tabs tabTo sends before it gives the button up as unreachable.
constexpr int kMostTabs = 8;

}  // namespace

e2e::SessionOptions quipolaOptions(const char* soundDriver) {
    e2e::SessionOptions options;
    options.program = QUIPOLA_PATH;
    options.set("SDL_AUDIODRIVER", soundDriver);
    return options;
}

void pumpFor(e2e::PtySession& session, std::chrono::milliseconds length) {
    session.waitFor(never, length);
}

void settle(e2e::PtySession& session) {
    // Each round pumps for kQuiet and returns only after a round with no new bytes, so a program
    // that never stops writing keeps this looping.
    for (;;) {
        const std::size_t before = session.output().size();
        pumpFor(session, kQuiet);
        if (session.output().size() == before) return;
    }
}

bool pressAndWaitForChange(e2e::PtySession& session, VTermKey key) {
    const Snapshot before = capture(session);
    session.sendKey(key);
    const bool changed = session.waitFor(
        [&](const e2e::PtySession& s) { return !sameScreen(capture(s), before); }, kStepTimeout);
    // Settles whether or not the screen changed within kStepTimeout, so the caller always gets a
    // quiet session back.
    settle(session);
    return changed;
}

bool quipolaFrameComplete(const e2e::PtySession& session) {
    const std::string bottom = session.rowText(24);
    return bottom.starts_with("└") && bottom.ends_with("┘") &&
           session.rowText(22).find("Exit") != std::string::npos;
}

// A button counts as focused when its cell has the first frame's colours swapped. The loop checks
// before each press, so a button that already has the focus gets no Tab.
bool tabTo(e2e::PtySession& session, const Button& button, const Snapshot& mainScreen) {
    const e2e::ScreenCell unfocused = mainScreen.at(button.column, button.row);
    auto focused = [&] {
        const e2e::ScreenCell now = session.cellAt(button.column, button.row);
        return now.fg == unfocused.bg && now.bg == unfocused.fg;
    };
    for (int tab = 0; tab < kMostTabs && !focused(); ++tab) {
        session.sendKey(VTERM_KEY_TAB);
        settle(session);
    }
    return focused();
}

}  // namespace quipola::bench

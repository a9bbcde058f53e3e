#pragma once

#include <chrono>
#include <string>

#include "pty_session.h"
#include "screen_snapshot.h"

namespace quipola::bench {

using namespace std::chrono_literals;

// Long enough for any single step on a loaded machine; a step that takes this long has failed.
inline constexpr std::chrono::milliseconds kStepTimeout = 10s;
// No output for this long means the program has finished drawing and waits.
inline constexpr std::chrono::milliseconds kQuiet = 100ms;

// SDL's dummy driver opens a device (and its thread) without any sound card.
inline constexpr const char* kSoundDevice = "dummy";
// A driver name SDL does not know: it opens no device at all.
inline constexpr const char* kNoSoundDevice = "none";

e2e::SessionOptions quipolaOptions(const char* soundDriver);

// Reads and emulates whatever the program writes for this long.
void pumpFor(e2e::PtySession& session, std::chrono::milliseconds length);
// Reads until the program has written nothing for kQuiet.
void settle(e2e::PtySession& session);
// Sends a key, waits until the screen changes and then until it is quiet again.
bool pressAndWaitForChange(e2e::PtySession& session, VTermKey key);

// --- Quipola's screen ---

// The frame ends with the bottom border (row 24) and the Exit button (row 22), the last cells
// the terminal library writes.
bool quipolaFrameComplete(const e2e::PtySession& session);

// A button's caption: focused, it shows in its colour on black, the other way round from
// unfocused.
struct Button {
    const char* name;
    int column;
    int row;
};
inline constexpr Button kPunchLineButton{"PUNCH LINE", 34, 18};
inline constexpr Button kHowToPlayButton{"How to play", 1, 22};
inline constexpr Button kAboutButton{"About", 28, 22};
inline constexpr Button kExitButton{"Exit", 75, 22};

// Presses Tab until the button has the focus. `mainScreen` is the first frame, where no button
// has it yet.
bool tabTo(e2e::PtySession& session, const Button& button, const Snapshot& mainScreen);

}  // namespace quipola::bench

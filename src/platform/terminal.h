#pragma once

#include <chrono>
#include <optional>

#include "platform/cell.h"
#include "platform/input_event.h"
#include "platform/window_control.h"

namespace quipola {

// The character terminal: shows an 80 x 25 cell grid and delivers keys and mouse reports.
// Resizing, centring and the too-small notice are the backend's own business: it keeps the last
// grid it was shown and redraws it whole whenever the terminal changes under it.
class Terminal {
  public:
    virtual ~Terminal() = default;

    // Makes the terminal show exactly these cells (only what changed needs to be sent).
    virtual void show(const CellGrid& cells) = 0;

    // Waits for the next input event. No timeout waits for as long as it takes, sleeping in the
    // kernel; with a timeout, returns nothing once it has passed.
    virtual std::optional<InputEvent> nextEvent(
        std::optional<std::chrono::nanoseconds> timeout) = 0;

    // Drops every input event already waiting.
    virtual void discardPendingInput() = 0;

    // Rings the terminal bell once.
    virtual void bell() = 0;

    // What the window the screen is shown in lets the program do with it; a terminal's lets it
    // do nothing, and asking is then ignored.
    virtual WindowAbilities windowAbilities() const { return {}; }
    virtual void carryOut(WindowRequest) {}
};

}  // namespace quipola

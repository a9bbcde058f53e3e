#pragma once

#include "display/display.h"
#include "display/input_queue.h"
#include "display/screen.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/terminal.h"
#include "state/run_state.h"
#include "ui/windows.h"

namespace quipola::app {

// The whole program over its three platform seams: the form, the display, the run-wide values and
// the event loop.
class QuipolaApp {
  public:
    QuipolaApp(Terminal& terminal, Clock& clock, AudioOut& audio);

    // Draws the form as it first appears and puts it on the terminal.
    void showFirstFrame();

    // Takes input and runs actions until the run ends, which it does by throwing
    // display::RunEnded.
    [[noreturn]] void run();

    // One pass of the loop: waits for one input (or for the sound to end) and handles it.
    void step();

    // Keys and clicks taken in but not yet handled.
    std::size_t waitingInput() const { return input_.waiting(); }

    RunState& runState() { return run_; }
    display::Display& display() { return display_; }
    display::Screen& screen() { return screen_; }
    ui::FormWindow& form() { return windows_.form(); }
    ui::Windows& windows() { return windows_; }

  private:
    Terminal& terminal_;
    display::Screen screen_;
    display::InputQueue input_;
    ui::Windows windows_;
    display::Display display_;
    RunState run_;
};

}  // namespace quipola::app

#pragma once

#include <optional>
#include <string>

#include "app/quipola_app.h"
#include "display/run_end.h"
#include "fakes/recording_audio.h"
#include "fakes/scripted_terminal.h"
#include "fakes/virtual_clock.h"

namespace quipola::testing {

// The whole program on the fake terminal, the virtual clock and a recording speaker.
struct AppHarness {
    explicit AppHarness(int hundredthsSinceMidnight = 12 * 360000);

    VirtualClock clock;
    ScriptedTerminal terminal{clock};
    RecordingAudio audio{clock};
    app::QuipolaApp app{terminal, clock, audio};

    display::Display& display() { return app.display(); }
    RunState& run() { return app.runState(); }

    // Runs the event loop until every scripted input has been handled; returns how the run
    // ended, if it did.
    std::optional<display::RunEndCause> runScript();

    // Text of a screen row as shown, code page 437 bytes.
    std::string row(int row, int from = 0, int to = kScreenColumns) const;
    const Cell& cell(int column, int row) const { return cellAt(terminal.shown(), column, row); }
};

}  // namespace quipola::testing

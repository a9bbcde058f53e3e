#pragma once

// Quipola in a window of its own, on an X server the benchmark starts itself (Xvfb), beside the
// floor: a bare SDL2 program that opens a window of the same size and fills it once.

#include <chrono>

#include "measurements.h"
#include "process_probe.h"

namespace quipola::bench {

struct WindowFirstFrames {
    FrameTimes quipola;
    FrameTimes floor;
};

// Times from exec until the window shows its first frame, read from outside the program through
// the X server's own pixels; Quipola and the floor take turns.
WindowFirstFrames measureWindowFirstFrames(int runs);

struct WindowIdle {
    bool measured = false;
    std::string note;
    Activity idle;
};

// What the program does while its window sits at the main screen with nothing happening.
WindowIdle measureWindowIdle(std::chrono::seconds length);

}  // namespace quipola::bench

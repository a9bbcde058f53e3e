#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "process_probe.h"

namespace quipola::bench {

// Times from exec to a complete first frame on the pty screen, one program's runs.
struct FrameTimes {
    bool measured = false;
    std::string note;  // why not, or what was run
    std::vector<double> milliseconds;
};

struct FirstFrames {
    FrameTimes quipola;
    FrameTimes floor;
    FrameTimes dialog;
};

// Runs Quipola, the floor program and `dialog --msgbox` in turn, `runs` times each, so that all
// three see the same machine at the same moments.
FirstFrames measureFirstFrames(int runs);

// The bytes of one update against the floor for the cells it changed.
struct UpdateBytes {
    std::string name;
    bool measured = false;
    std::size_t written = 0;
    std::size_t floor = 0;
};

// The first frame, the menu, a joke told, its PUNCH LINE and a pass of the tutorial's blink,
// in one run.
std::vector<UpdateBytes> measureUpdateBytes();

struct KeyLatency {
    bool measured = false;
    std::string note;
    std::vector<double> milliseconds;
};

// Tab presses that move the focus visibly, each timed until the change is on the screen.
KeyLatency measureKeyLatency(int presses);

// A run that sits at the main screen, then shows the About screen to its end.
struct QuietRun {
    bool measured = false;
    std::string note;
    bool audioThread = false;  // SDL's audio thread ran when idling began
    Activity idle;
    std::size_t idleBytes = 0;
    Activity about;
    double aboutMilliseconds = 0;
    long peakResidentKilobytes = 0;
};

QuietRun measureQuietRun(const char* soundDriver, std::chrono::seconds idleLength);

// A run that clicks Exit while the About screen closes, so the exit question comes up right after
// a note, and then leaves the question up.
struct QuestionIdle {
    bool measured = false;
    std::string note;
    bool audioThread = false;  // SDL's audio thread was there when the idling began
    Activity idle;
    long audioWakeUps = 0;  // of SDL's audio thread alone
};

QuestionIdle measureQuestionIdleAfterSound(const char* soundDriver,
                                           std::chrono::seconds idleLength);

}  // namespace quipola::bench

// Measures the real Quipola in a pseudo-terminal and prints one markdown table: how soon its
// first frame is up, how many bytes its updates take, what it costs while it waits or pauses,
// how soon a key shows, its memory and its size. Figures that are compared with something else
// (the floor program, dialog) are measured in the same run, side by side.
//
// A benchmark, not a test: it reports and never fails on a figure.

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "driving.h"
#include "host.h"
#include "measurements.h"
#include "statistics.h"
#include "window_measurements.h"

namespace quipola::bench {
namespace {

// Measured runs per contender in measureFirstFrames, after one unmeasured warm-up run each.
constexpr int kFirstFrameRuns = 20;
// How many timed presses measureKeyLatency collects. Presses that change nothing visible are not
// counted, so more Tabs than this may be sent.
constexpr int kKeyPresses = 200;
constexpr int kWindowRuns = 10;
// Used for the idle stretches in the terminal and in the window, and printed in the rows' figures.
constexpr std::chrono::seconds kIdleLength{10};

constexpr double kFirstFrameRatioGoal = 1.5;        // against the floor program
// Compared with a strict <, so Quipola must be faster than dialog: a ratio of exactly 1 is not
// met.
constexpr double kFirstFrameDialogRatioGoal = 1.0;  // below dialog --msgbox: the goal that counts
constexpr double kBytesRatioGoal = 2.0;             // against the floor for the changed cells
constexpr double kPauseCpuGoalPercent = 1.0;
constexpr double kKeyLatencyGoalMilliseconds = 1.0;
constexpr double kPeakMemoryGoalMegabytes = 16.0;

// vsnprintf cuts longer results to 511 characters and still ends them with a NUL. The gnu::format
// attribute lets the compiler check the arguments against the pattern.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    va_end(arguments);
    return buffer;
}

void progress(const std::string& step) {
    std::cerr << "quipola_bench: " << step << "\n";
}

// One line of the markdown table. run prints the four cells as they are, between pipes.
struct Row {
    std::string figure;
    std::string measured;
    std::string goal;
    std::string met;  // "yes", "no", or empty where there is only something to report
};

std::string yesNo(bool met) {
    // A miss is bolded in markdown so it stands out. Rows with no goal to judge leave met empty
    // and never call this.
    return met ? "yes" : "**no**";
}

std::string megabytes(double kilobytes) {
    // Kibibytes times 1024 give bytes, divided by 1e6 give decimal megabytes: 16000 KiB is
    // 16,384,000 B, shown as "16.4 MB".
    return format("%.1f MB", kilobytes * 1024 / 1e6);
}

std::string timesSummary(const FrameTimes& times) {
    // An unmeasured set shows its note in place of figures. Otherwise the range uses percentiles 0
    // and 1, the same fractions run uses for its max.
    if (!times.measured) return "not measured: " + times.note;
    return format("%.2f ms median (%.2f–%.2f ms, %zu runs)", median(times.milliseconds),
                  percentile(times.milliseconds, 0), percentile(times.milliseconds, 1),
                  times.milliseconds.size());
}

// Adds three report rows with no goal, one each for Quipola, the floor and dialog. Then it adds
// two judged ratio rows of medians, or "not measured" rows when a side is missing.
void addFirstFrameRows(std::vector<Row>& rows, const FirstFrames& frames) {
    rows.push_back({"time to first frame: Quipola", timesSummary(frames.quipola), "", ""});
    rows.push_back({"time to first frame: floor (ncursesw, one full coloured screen)",
                    timesSummary(frames.floor), "", ""});
    // The dialog label carries its version note only when it was measured. When it was not,
    // timesSummary puts the note in the measured column instead.
    rows.push_back({"time to first frame: `dialog --msgbox`" +
                        (frames.dialog.measured ? " (" + frames.dialog.note + ")" : ""),
                    timesSummary(frames.dialog), "", ""});

    // Used only inside branches that first check that Quipola was measured.
    const double quipola = median(frames.quipola.milliseconds);
    if (frames.quipola.measured && frames.floor.measured) {
        // For example, a 12 ms median against a 10 ms floor gives 1.20×, which is within 1.5× and
        // so met.
        const double ratio = quipola / median(frames.floor.milliseconds);
        rows.push_back({"first frame, Quipola ÷ floor (medians)", format("%.2f×", ratio),
                        format("≤ %.1f×", kFirstFrameRatioGoal),
                        yesNo(ratio <= kFirstFrameRatioGoal)});
    } else {
        rows.push_back({"first frame, Quipola ÷ floor", "not measured",
                        format("≤ %.1f×", kFirstFrameRatioGoal), ""});
    }
    if (frames.quipola.measured && frames.dialog.measured) {
        // For example, 9 ms against dialog's 10 ms gives 0.90×, which is met. Equal medians are
        // not.
        const double ratio = quipola / median(frames.dialog.milliseconds);
        rows.push_back({"first frame, Quipola ÷ dialog (medians)", format("%.2f×", ratio),
                        format("< %.0f×", kFirstFrameDialogRatioGoal),
                        yesNo(ratio < kFirstFrameDialogRatioGoal)});
    } else {
        rows.push_back({"first frame, Quipola ÷ dialog", "not measured: " + frames.dialog.note,
                        format("< %.0f×", kFirstFrameDialogRatioGoal), ""});
    }
}

// Adds one row per update, in the order measureUpdateBytes produced them.
void addBytesRows(std::vector<Row>& rows, const std::vector<UpdateBytes>& updates) {
    for (const UpdateBytes& update : updates) {
        const std::string figure = "bytes written: " + update.name;
        const std::string goal = format("≤ %.0f× floor", kBytesRatioGoal);
        // A floor of zero is treated as not measured, which also keeps the division below from
        // dividing by zero.
        if (!update.measured || update.floor == 0) {
            rows.push_back({figure, "not measured", goal, ""});
            continue;
        }
        // For example, 3000 B written against a 1200 B floor gives 2.50×, which is over 2× and so
        // not met.
        const double ratio =
            static_cast<double>(update.written) / static_cast<double>(update.floor);
        rows.push_back({figure,
                        format("%zu B; floor %zu B; %.2f×", update.written, update.floor, ratio),
                        goal, yesNo(ratio <= kBytesRatioGoal)});
    }
}

// Shows both CPU figures an Activity carries. The idle rows judge by the tick-based one, the pause
// row by cpuMilliseconds.
std::string cpuText(const Activity& activity) {
    return format("%.2f ms CPU (utime+stime %.0f ms)", activity.cpuMilliseconds,
                  activity.cpuMillisecondsFromTicks);
}

// Adds the idle row and the About-pause row for one sound setting. run calls it once with the
// device open and once without. An unmeasured run still adds both rows, with the run's note.
void addQuietRows(std::vector<Row>& rows, const QuietRun& run, const std::string& device) {
    const std::string idleFigure =
        format("idle %lld s at the main screen, %s", static_cast<long long>(kIdleLength.count()),
               device.c_str());
    const std::string pauseFigure = "pauses: the About screen, " + device;
    if (!run.measured) {
        rows.push_back({idleFigure, "not measured: " + run.note, "0 ms CPU, no wake-ups", ""});
        rows.push_back({pauseFigure, "not measured: " + run.note, "< 1 % of wall time", ""});
        return;
    }
    std::string idle = cpuText(run.idle) + format(", %ld wake-ups", run.idle.wakeUps);
    // Bytes written while idle appear only when there were some, but any at all fail the idle
    // goal.
    if (run.idleBytes > 0) idle += format(", %zu B written", run.idleBytes);
    idle += run.audioThread ? "; SDL's audio thread running" : "; no SDL audio thread";
    // Idle is met only when wake-ups, tick-based CPU and bytes written are all zero.
    rows.push_back({idleFigure, idle, "0 ms CPU, no wake-ups",
                    yesNo(run.idle.wakeUps == 0 && run.idle.cpuMillisecondsFromTicks == 0 &&
                          run.idleBytes == 0)});

    // CPU as a share of wall time, measured from Enter until the About text is gone. For example,
    // 70 ms of CPU over 14,000 ms is 0.500 %, under the 1 % goal.
    const double percent = run.about.cpuMilliseconds / run.aboutMilliseconds * 100;
    rows.push_back(
        {pauseFigure,
         cpuText(run.about) + format(" in %.1f s = %.3f %%; %ld wake-ups",
                                     run.aboutMilliseconds / 1000, percent, run.about.wakeUps),
         format("< %.0f %% of wall time", kPauseCpuGoalPercent),
         yesNo(percent < kPauseCpuGoalPercent)});
}

// Only the audio thread's wake-ups are judged here. The process's total wake-ups and CPU are
// reported beside them but do not decide the met column.
void addQuestionIdleRow(std::vector<Row>& rows, const QuestionIdle& run,
                        const std::string& device) {
    const std::string figure = format("idle %lld s with the exit question up after About, %s",
                                      static_cast<long long>(kIdleLength.count()), device.c_str());
    const std::string goal = "0 wake-ups of SDL's audio thread";
    if (!run.measured) {
        rows.push_back({figure, "not measured: " + run.note, goal, ""});
        return;
    }
    std::string measured = format("%ld wake-ups of the audio thread; ", run.audioWakeUps) +
                           cpuText(run.idle) + format(", %ld wake-ups in all", run.idle.wakeUps);
    measured += run.audioThread ? "; SDL's audio thread still there" : "; SDL's audio thread gone";
    rows.push_back({figure, measured, goal, yesNo(run.audioWakeUps == 0)});
}

void addWindowRows(std::vector<Row>& rows, const WindowFirstFrames& frames,
                   const WindowIdle& idle) {
    // Both window contenders are formatted by one loop over name and pointer pairs, with one
    // decimal place, coarser than the terminal rows.
    for (const auto& [name, times] :
         {std::pair<const char*, const FrameTimes*>{"Quipola in its window", &frames.quipola},
          {"floor (a bare SDL2 window of the same size, filled once)", &frames.floor}}) {
        const std::string figure = std::string("time to first frame under Xvfb: ") + name;
        if (!times->measured) {
            rows.push_back({figure, "not measured: " + times->note, "", ""});
            continue;
        }
        rows.push_back({figure,
                        format("%.1f ms median (%.1f–%.1f ms, %zu runs)",
                               median(times->milliseconds), percentile(times->milliseconds, 0),
                               percentile(times->milliseconds, 1), times->milliseconds.size()),
                        "", ""});
    }
    // Unlike the terminal rows, no ratio row is added when either side is unmeasured.
    if (frames.quipola.measured && frames.floor.measured) {
        const double ratio =
            median(frames.quipola.milliseconds) / median(frames.floor.milliseconds);
        rows.push_back({"window first frame, Quipola ÷ floor (medians)", format("%.2f×", ratio),
                        format("≤ %.1f×", kFirstFrameRatioGoal),
                        yesNo(ratio <= kFirstFrameRatioGoal)});
    }
    const std::string idleFigure = format("idle %lld s in the window at the main screen",
                                          static_cast<long long>(kIdleLength.count()));
    if (!idle.measured) {
        rows.push_back({idleFigure, "not measured: " + idle.note, "0 ms CPU, no wake-ups", ""});
        return;
    }
    // The window's idle goal checks wake-ups and tick-based CPU only; window bytes are not part of
    // it.
    rows.push_back({idleFigure, cpuText(idle.idle) + format(", %ld wake-ups", idle.idle.wakeUps),
                    "0 ms CPU, no wake-ups",
                    yesNo(idle.idle.wakeUps == 0 && idle.idle.cpuMillisecondsFromTicks == 0)});
}

// The peak comes from the sample taken when the About screen ended, so it covers the first frame,
// the idle stretch and About.
void addMemoryRow(std::vector<Row>& rows, const QuietRun& run, const std::string& device) {
    const std::string figure = "peak resident set (VmHWM), " + device;
    const std::string goal = format("report; < %.0f MB", kPeakMemoryGoalMegabytes);
    if (!run.measured) {
        rows.push_back({figure, "not measured: " + run.note, goal, ""});
        return;
    }
    // Uses the same conversion as megabytes, so the shown figure and the verdict agree. For
    // example, 15,700 KiB is 16.08 MB, which is not under 16.
    const double megabytesPeak = static_cast<double>(run.peakResidentKilobytes) * 1024 / 1e6;
    rows.push_back({figure,
                    megabytes(static_cast<double>(run.peakResidentKilobytes)) +
                        format(" (%ld KiB)", run.peakResidentKilobytes),
                    goal, yesNo(megabytesPeak < kPeakMemoryGoalMegabytes)});
}

// Prints one markdown list item per activity, each thread as its name, its wake-ups and its CPU in
// milliseconds. The separator starts as a space and becomes a comma after the first thread.
void printThreads(const char* title, const Activity& activity) {
    std::cout << "- " << title << ":";
    const char* separator = " ";
    for (const ThreadActivity& thread : activity.threads) {
        std::cout << separator
                  << format("%s %ld (%.2f ms)", thread.name.c_str(), thread.wakeUps,
                            thread.cpuMilliseconds);
        separator = ", ";
    }
    std::cout << "\n";
}

// Runs every measurement first, one after another, and only then builds and prints the table. A
// failed measurement yields a "not measured" row, but an exception ends the run before anything
// reaches stdout. Progress goes to stderr, so stdout holds only the report.
int run() {
    const std::string machine = machineDescription();

    progress(
        format("first frames, %d runs each of Quipola, the floor and dialog", kFirstFrameRuns));
    const FirstFrames frames = measureFirstFrames(kFirstFrameRuns);
    progress("bytes per update");
    const std::vector<UpdateBytes> updates = measureUpdateBytes();
    progress(format("key to screen, %d Tab presses", kKeyPresses));
    const KeyLatency latency = measureKeyLatency(kKeyPresses);
    progress("idle and the About screen, sound device open (about 30 s)");
    const QuietRun withDevice = measureQuietRun(kSoundDevice, kIdleLength);
    progress("idle and the About screen, no sound device (about 30 s)");
    const QuietRun withoutDevice = measureQuietRun(kNoSoundDevice, kIdleLength);
    progress("the exit question after About, sound device open (about 30 s)");
    const QuestionIdle questionAfterSound =
        measureQuestionIdleAfterSound(kSoundDevice, kIdleLength);
    progress(
        format("the window under Xvfb, %d runs each of Quipola and the floor, then %lld s idle",
               kWindowRuns, static_cast<long long>(kIdleLength.count())));
    const WindowFirstFrames windowFrames = measureWindowFirstFrames(kWindowRuns);
    const WindowIdle windowIdle = measureWindowIdle(kIdleLength);
    // Empty when the file cannot be read or copied, or strip fails. The size row then says strip
    // did not run.
    const auto size = binarySize(QUIPOLA_PATH);

    const std::string withDeviceName = "sound device open (SDL dummy driver)";
    const std::string withoutDeviceName = "no sound device";
    std::vector<Row> rows;
    // The rows are added in a fixed order, which is the order the table prints them in.
    addFirstFrameRows(rows, frames);
    addBytesRows(rows, updates);
    addQuietRows(rows, withDevice, withDeviceName);
    addQuietRows(rows, withoutDevice, withoutDeviceName);
    addQuestionIdleRow(rows, questionAfterSound, withDeviceName);
    addWindowRows(rows, windowFrames, windowIdle);
    if (latency.measured) {
        // The median is judged against 1 ms. The p90 and the max are only reported.
        const double middle = median(latency.milliseconds);
        rows.push_back({"key to screen: Tab until the focus change is on the pty screen",
                        format("%.3f ms median (p90 %.3f ms, max %.3f ms, %zu presses)", middle,
                               percentile(latency.milliseconds, 0.9),
                               percentile(latency.milliseconds, 1), latency.milliseconds.size()),
                        format("< %.0f ms", kKeyLatencyGoalMilliseconds),
                        yesNo(middle < kKeyLatencyGoalMilliseconds)});
    } else {
        rows.push_back({"key to screen", "not measured: " + latency.note,
                        format("< %.0f ms", kKeyLatencyGoalMilliseconds), ""});
    }
    addMemoryRow(rows, withDevice, withDeviceName);
    addMemoryRow(rows, withoutDevice, withoutDeviceName);
    rows.push_back(
        {"size of the binary, stripped",
         size ? format("%.0f KiB (%.0f KiB as built)", static_cast<double>(size->stripped) / 1024,
                       static_cast<double>(size->unstripped) / 1024)
              : std::string("not measured: strip did not run"),
         "report", ""});

    // stdout gets the machine and build type, the table, then the per-thread breakdown.
    std::cout << "Machine: " << machine << "; " << QUIPOLA_BUILD_TYPE << " build.\n\n";
    std::cout << "| figure | measured | goal | met |\n|---|---|---|---|\n";
    for (const Row& row : rows) {
        std::cout << "| " << row.figure << " | " << row.measured << " | " << row.goal << " | "
                  << row.met << " |\n";
    }
    // Only runs that were measured get a thread line, so this list can be shorter than the table.
    std::cout << "\nWake-ups and CPU by thread:\n";
    if (withDevice.measured) {
        printThreads("idle, sound device open", withDevice.idle);
        printThreads("About screen, sound device open", withDevice.about);
    }
    if (withoutDevice.measured) printThreads("idle, no sound device", withoutDevice.idle);
    if (windowIdle.measured) printThreads("idle in the window", windowIdle.idle);
    if (questionAfterSound.measured)
        printThreads("exit question after About, sound device open", questionAfterSound.idle);
    return 0;
}

}  // namespace
}  // namespace quipola::bench

int main() {
    // Any exception from a measurement is reported on stderr with exit status 1. Because printing
    // happens last, no partial table appears.
    try {
        return quipola::bench::run();
    } catch (const std::exception& error) {
        std::cerr << "quipola_bench: " << error.what() << "\n";
        return 1;
    }
}

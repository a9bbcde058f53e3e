#include "measurements.h"

#include <functional>
#include <optional>

#include "driving.h"
#include "host.h"
#include "screen_snapshot.h"
#include "update_floor.h"

namespace quipola::bench {
namespace {

using Clock = std::chrono::steady_clock;
using e2e::PtySession;

double millisecondsOf(Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

// --- first frame ---

constexpr std::string_view kFloorLastRowEnd = "FLOOR END";
// Short enough for one line of dialog's box, so it appears whole or not at all.
constexpr std::string_view kDialogText = "A message box, drawn by dialog.";

struct Contender {
    e2e::SessionOptions options;
    PtySession::Condition complete;
    FrameTimes* times;
};

// From the fork that execs the program to the first read after which the frame is complete.
std::optional<double> timeFirstFrame(const Contender& contender) {
    const auto start = Clock::now();
    PtySession session(contender.options);
    if (!session.waitFor(contender.complete, kStepTimeout)) return std::nullopt;
    return millisecondsOf(Clock::now() - start);
}

// --- bytes ---

// What the program writes between two quiet screens, against the floor for what changed.
UpdateBytes measureUpdate(PtySession& session, std::string name,
                          const std::function<void()>& action, const PtySession::Condition& done) {
    UpdateBytes update;
    update.name = std::move(name);
    const Snapshot before = capture(session);
    const std::size_t writtenBefore = session.output().size();
    action();
    update.measured = session.waitFor(done, kStepTimeout);
    settle(session);
    update.written = session.output().size() - writtenBefore;
    update.floor = updateFloorBytes(before, capture(session));
    return update;
}

PtySession::Condition screenChangedFrom(const Snapshot& before) {
    return [before](const PtySession& s) { return !sameScreen(capture(s), before); };
}

constexpr std::string_view kJokePrompt = "Hit the punch line bar...";
constexpr std::string_view kHowToPlayText = "To get ZU to tell you a one liner";
constexpr std::string_view kBlinkingText = "the joke number will show up in this corner";

bool blinkShown(const PtySession& s) {
    return s.screenContains(kBlinkingText);
}
bool blinkHidden(const PtySession& s) {
    return !blinkShown(s);
}

// --- key to screen ---

constexpr int kLongestTabCycle = 8;
// Between presses the program goes back to sleep, as it would between a person's keys.
constexpr std::chrono::milliseconds kBetweenKeys = 5ms;

// One Tab press of the focus cycle and what it changes on the screen.
struct FocusStep {
    bool visible = false;
    std::vector<ChangedCell> cells;
};

// Presses Tab through the focus cycle twice, watching what each press changes, and finds how
// long the cycle is. Returns its steps in order, starting with the next press from where the
// focus is left; nothing when no cycle of at most kLongestTabCycle presses repeats.
std::vector<FocusStep> learnTabCycle(PtySession& session) {
    std::vector<Snapshot> seen{capture(session)};
    for (int press = 0; press < 2 * kLongestTabCycle; ++press) {
        session.sendKey(VTERM_KEY_TAB);
        settle(session);
        seen.push_back(capture(session));
    }
    for (std::size_t period = 1; period <= kLongestTabCycle; ++period) {
        bool repeats = true;
        for (std::size_t k = 0; k + period < seen.size() && repeats; ++k) {
            repeats = sameScreen(seen[k], seen[k + period]);
        }
        if (!repeats) continue;
        const std::size_t now = (2 * kLongestTabCycle) % period;
        std::vector<FocusStep> steps;
        for (std::size_t i = 0; i < period; ++i) {
            const std::size_t from = (now + i) % period;
            FocusStep step;
            step.cells = changedCells(seen[from], seen[from + 1]);
            step.visible = !step.cells.empty();
            steps.push_back(std::move(step));
        }
        return steps;
    }
    return {};
}

// --- idle and pauses ---

constexpr std::string_view kAboutLastText = "Press EXIT for ordering information.";
// SDL's dummy driver opens in milliseconds; a program that keeps its device closed until a note
// plays shows no audio thread at all, and the idle time starts after this.
constexpr std::chrono::milliseconds kDeviceOpenTimeout = 2s;
// The About screen runs about 14 s; this is well past it.
constexpr std::chrono::milliseconds kAboutTimeout = 40s;

bool isAudioThread(const std::string& name) {
    return name.rfind("SDLAudio", 0) == 0;
}

bool audioThreadRunning(pid_t pid) {
    for (const ThreadSample& thread : sampleProcess(pid).threads) {
        if (isAudioThread(thread.name)) return true;
    }
    return false;
}

// The device opens just after the first frame; idling starts once its thread runs. Whether it
// ever came.
bool waitForAudioThread(PtySession& session) {
    const auto openBy = Clock::now() + kDeviceOpenTimeout;
    bool running = audioThreadRunning(session.pid());
    while (!running && Clock::now() < openBy) {
        pumpFor(session, 10ms);
        running = audioThreadRunning(session.pid());
    }
    settle(session);
    return running;
}

// The exit question's title, in the message box's title bar.
constexpr std::string_view kExitQuestionTitle = "ORDERING INFORMATION:";

}  // namespace

FirstFrames measureFirstFrames(int runs) {
    FirstFrames frames;
    std::vector<Contender> contenders;

    e2e::SessionOptions quipola = quipolaOptions(kSoundDevice);
    contenders.push_back({quipola, quipolaFrameComplete, &frames.quipola});

    e2e::SessionOptions floor;
    floor.program = FLOOR_PATH;
    contenders.push_back(
        {floor, [](const PtySession& s) { return s.rowText(24).ends_with(kFloorLastRowEnd); },
         &frames.floor});

    if (const auto dialog = findOnPath("dialog")) {
        e2e::SessionOptions options;
        options.program = *dialog;
        options.arguments = {"--msgbox", std::string(kDialogText), "7", "45"};
        contenders.push_back({options,
                              [](const PtySession& s) { return s.screenContains(kDialogText); },
                              &frames.dialog});
        frames.dialog.note = "dialog " + versionOf(*dialog).value_or("(version unknown)");
    } else {
        frames.dialog.note = "dialog is not installed (Debian package dialog)";
    }

    // One run each first, unmeasured, so that every binary and library is in the page cache.
    for (const Contender& contender : contenders) timeFirstFrame(contender);
    for (Contender& contender : contenders) contender.times->measured = true;
    for (int run = 0; run < runs; ++run) {
        // Each takes every place in the order in turn, so none always follows the same one.
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            Contender& contender =
                contenders[(k + static_cast<std::size_t>(run)) % contenders.size()];
            if (!contender.times->measured) continue;
            if (const auto time = timeFirstFrame(contender)) {
                contender.times->milliseconds.push_back(*time);
            } else {
                contender.times->measured = false;
                contender.times->note = "no complete first frame within 10 s";
            }
        }
    }
    return frames;
}

std::vector<UpdateBytes> measureUpdateBytes() {
    std::vector<UpdateBytes> updates;
    PtySession session(quipolaOptions(kSoundDevice));

    updates.push_back(measureUpdate(
        session, "first frame", [] {}, quipolaFrameComplete));
    if (!updates.back().measured) return updates;
    const Snapshot mainScreen = capture(session);

    // F10 and Down open the first title's drop-down with its first item, "is fat", chosen.
    UpdateBytes menu;
    menu.name = "menu opened (F10, Down)";
    menu.measured = true;
    for (const VTermKey key : {static_cast<VTermKey>(VTERM_KEY_FUNCTION(10)), VTERM_KEY_DOWN}) {
        const Snapshot before = capture(session);
        const std::size_t writtenBefore = session.output().size();
        menu.measured = pressAndWaitForChange(session, key) && menu.measured;
        menu.written += session.output().size() - writtenBefore;
        menu.floor += updateFloorBytes(before, capture(session));
    }
    updates.push_back(menu);

    updates.push_back(measureUpdate(
        session, "joke told (Enter on \"is fat\")", [&] { session.sendKey(VTERM_KEY_ENTER); },
        [](const PtySession& s) { return s.screenContains(kJokePrompt); }));

    if (tabTo(session, kPunchLineButton, mainScreen)) {
        const Snapshot before = capture(session);
        updates.push_back(measureUpdate(
            session, "PUNCH LINE (Enter)", [&] { session.sendKey(VTERM_KEY_ENTER); },
            screenChangedFrom(before)));
    } else {
        updates.push_back({"PUNCH LINE (Enter)", false, 0, 0});
    }

    // The tutorial: How to play, then PUNCH LINE blinks its corner text on and off.
    UpdateBytes blink;
    blink.name = "tutorial blink, one pass (off, on)";
    const bool tutorial = tabTo(session, kHowToPlayButton, mainScreen) &&
                          pressAndWaitForChange(session, VTERM_KEY_ENTER) &&
                          session.screenContains(kHowToPlayText) &&
                          tabTo(session, kPunchLineButton, mainScreen);
    if (tutorial) {
        session.sendKey(VTERM_KEY_ENTER);
        // The first showing brings the rest of the tutorial's text: measure a later pass.
        if (session.waitFor(blinkShown, kStepTimeout) &&
            session.waitFor(blinkHidden, kStepTimeout) &&
            session.waitFor(blinkShown, kStepTimeout)) {
            settle(session);
            const Snapshot shown = capture(session);
            const std::size_t writtenBefore = session.output().size();
            const bool hidden = session.waitFor(blinkHidden, kStepTimeout);
            settle(session);
            const Snapshot cleared = capture(session);
            const bool shownAgain = session.waitFor(blinkShown, kStepTimeout);
            settle(session);
            blink.measured = hidden && shownAgain;
            blink.written = session.output().size() - writtenBefore;
            blink.floor =
                updateFloorBytes(shown, cleared) + updateFloorBytes(cleared, capture(session));
        }
    }
    updates.push_back(blink);
    return updates;
}

KeyLatency measureKeyLatency(int presses) {
    KeyLatency latency;
    PtySession session(quipolaOptions(kSoundDevice));
    if (!session.waitFor(quipolaFrameComplete, kStepTimeout)) {
        latency.note = "no first frame";
        return latency;
    }
    settle(session);
    const std::vector<FocusStep> steps = learnTabCycle(session);
    if (steps.empty()) {
        latency.note = "Tab presses showed no repeating focus cycle";
        return latency;
    }
    for (std::size_t step = 0; static_cast<int>(latency.milliseconds.size()) < presses;
         step = (step + 1) % steps.size()) {
        const FocusStep& focus = steps[step];
        // A box taking the focus shows nothing: press on, untimed.
        const auto start = Clock::now();
        session.sendKey(VTERM_KEY_TAB);
        if (focus.visible) {
            if (!session.waitFor([&](const PtySession& s) { return shows(s, focus.cells); },
                                 kStepTimeout)) {
                latency.note = "a focus change never reached the screen";
                return latency;
            }
            latency.milliseconds.push_back(millisecondsOf(Clock::now() - start));
        }
        pumpFor(session, kBetweenKeys);
    }
    latency.measured = true;
    return latency;
}

QuietRun measureQuietRun(const char* soundDriver, std::chrono::seconds idleLength) {
    QuietRun run;
    PtySession session(quipolaOptions(soundDriver));
    if (!session.waitFor(quipolaFrameComplete, kStepTimeout)) {
        run.note = "no first frame";
        return run;
    }
    settle(session);
    const Snapshot mainScreen = capture(session);

    run.audioThread = waitForAudioThread(session);

    const ProcessSample idleStart = sampleProcess(session.pid());
    const std::size_t writtenBefore = session.output().size();
    pumpFor(session, idleLength);
    run.idle = activityBetween(idleStart, sampleProcess(session.pid()));
    run.idleBytes = session.output().size() - writtenBefore;

    if (!tabTo(session, kAboutButton, mainScreen)) {
        run.note = "Tab never reached the About button";
        return run;
    }
    const ProcessSample aboutStart = sampleProcess(session.pid());
    const auto start = Clock::now();
    session.sendKey(VTERM_KEY_ENTER);
    const auto aboutShows = [](const PtySession& s) { return s.screenContains(kAboutLastText); };
    const bool ended = session.waitFor(aboutShows, kAboutTimeout) &&
                       session.waitFor(std::not_fn(aboutShows), kAboutTimeout);
    const ProcessSample aboutEnd = sampleProcess(session.pid());
    run.aboutMilliseconds = millisecondsOf(Clock::now() - start);
    if (!ended) {
        run.note = "the About screen did not end";
        return run;
    }
    run.about = activityBetween(aboutStart, aboutEnd);
    run.peakResidentKilobytes = aboutEnd.peakResidentKilobytes;
    run.measured = run.idle.valid && run.about.valid;
    return run;
}

QuestionIdle measureQuestionIdleAfterSound(const char* soundDriver,
                                           std::chrono::seconds idleLength) {
    QuestionIdle run;
    PtySession session(quipolaOptions(soundDriver));
    if (!session.waitFor(quipolaFrameComplete, kStepTimeout)) {
        run.note = "no first frame";
        return run;
    }
    settle(session);
    if (!tabTo(session, kAboutButton, capture(session))) {
        run.note = "Tab never reached the About button";
        return run;
    }
    session.sendKey(VTERM_KEY_ENTER);
    // Clicked while About's closing lines are up, the button's question opens the moment About
    // ends, soon after its last note.
    if (!session.waitForText(kAboutLastText, kAboutTimeout)) {
        run.note = "the About screen never showed its last line";
        return run;
    }
    session.mouseMove(kExitButton.column, kExitButton.row);
    session.mouseButton(1, true);
    session.mouseButton(1, false);
    if (!session.waitForText(kExitQuestionTitle, kAboutTimeout)) {
        run.note = "the exit question never came up";
        return run;
    }
    settle(session);

    const ProcessSample start = sampleProcess(session.pid());
    run.audioThread = audioThreadRunning(session.pid());
    pumpFor(session, idleLength);
    run.idle = activityBetween(start, sampleProcess(session.pid()));
    for (const ThreadActivity& thread : run.idle.threads) {
        if (isAudioThread(thread.name)) run.audioWakeUps += thread.wakeUps;
    }
    run.measured = run.idle.valid;
    return run;
}

}  // namespace quipola::bench

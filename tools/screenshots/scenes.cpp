#include "screenshots/scenes.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/run_end.h"
#include "png_writer.h"
#include "render/screen_image.h"
#include "support/text.h"

namespace quipola::screenshots {

namespace {

using namespace std::chrono_literals;
using testing::AppHarness;

// The scenes press the buttons from the keyboard: a mouse pointer left standing on a caption
// would read as a misspelling in the pictures. The focus starts on the joke box; the tab order
// goes on to the punch-line box, Exit, How to play, About and PUNCH LINE.
constexpr int kTabsToExit = 2;
constexpr int kTabsToHowToPlay = 3;
constexpr int kTabsToAbout = 4;

constexpr std::string_view kCornerLine = "the joke number will show up in this corner.";
constexpr std::string_view kWaiting = "Please wait...";
constexpr std::string_view kPointToExit = "Press EXIT for ordering information.";
constexpr std::string_view kExitQuestionTitle = "ORDERING INFORMATION:";
constexpr auto kPauseBeforeGoodbye = 3s;

// The first frame the run showed with every one of `texts` on it. A scene that finds none has
// lost what it was meant to show, and says so rather than drawing the wrong picture.
CellGrid firstFrameShowing(const AppHarness& h, std::initializer_list<std::string_view> texts) {
    for (const auto& frame : h.terminal.history()) {
        if (std::all_of(texts.begin(), texts.end(),
                        [&](std::string_view text) { return test::showsText(frame.cells, text); }))
            return frame.cells;
    }
    throw std::runtime_error("no frame showed \"" + std::string(*texts.begin()) + "\"");
}

void pressAfterTabs(AppHarness& h, int tabs) {
    for (int tab = 0; tab < tabs; ++tab) h.terminal.press(Key::Tab);
    h.terminal.press(Key::Enter);
}

// From the joke box, one step back round the tab order.
void pressPunchLine(AppHarness& h) {
    h.terminal.press(Key::BackTab);
    h.terminal.press(Key::Enter);
}

void pickFirstJokeByKeys(AppHarness& h) {
    h.terminal.press(Key::F10);
    h.terminal.press(Key::Down);   // opens the first title's menu
    h.terminal.press(Key::Enter);  // its first item
}

CellGrid firstFrame(AppHarness& h) {
    return h.terminal.shown();
}

CellGrid jokeTold(AppHarness& h) {
    pickFirstJokeByKeys(h);
    h.runScript();
    return h.terminal.shown();
}

CellGrid punchLine(AppHarness& h) {
    pickFirstJokeByKeys(h);
    pressPunchLine(h);
    h.runScript();
    return h.terminal.shown();
}

CellGrid howToPlay(AppHarness& h) {
    pressAfterTabs(h, kTabsToHowToPlay);
    h.runScript();
    return h.terminal.shown();
}

CellGrid tutorial(AppHarness& h) {
    pressAfterTabs(h, kTabsToHowToPlay);
    pressAfterTabs(h, 2);  // on from How to play, past About
    h.runScript();
    return firstFrameShowing(h, {kCornerLine, kWaiting});
}

CellGrid about(AppHarness& h) {
    pressAfterTabs(h, kTabsToAbout);
    h.runScript();
    return firstFrameShowing(h, {kPointToExit});
}

CellGrid exitQuestion(AppHarness& h) {
    pressAfterTabs(h, kTabsToExit);
    h.terminal.typeOnceShown('n', kExitQuestionTitle);
    h.terminal.pressOnceShown(Key::Enter, "OK... YOU ASKED FOR IT!");
    h.runScript();
    return firstFrameShowing(h, {kExitQuestionTitle});
}

// The screen as the last pause began: the blessing and "Please wait..." are up and the final
// box is not yet.
CellGrid farewell(AppHarness& h) {
    pressAfterTabs(h, kTabsToExit);
    h.terminal.typeOnceShown('y', kExitQuestionTitle);
    h.terminal.pressOnceShown(Key::Enter, "SHIPPING CHARGES AND TAXES INCLUDED.");  // the final box
    if (h.runScript() != display::RunEndCause::Finished)
        throw std::runtime_error("the farewell did not end the run");
    const auto& sleeps = h.clock.sleeps();
    const auto lastPause = std::find_if(sleeps.rbegin(), sleeps.rend(), [](const auto& sleep) {
        return sleep.length == kPauseBeforeGoodbye;
    });
    if (lastPause == sleeps.rend()) throw std::runtime_error("the farewell never paused");
    const CellGrid* shown = nullptr;
    for (const auto& frame : h.terminal.history())
        if (frame.at <= lastPause->start) shown = &frame.cells;
    if (shown == nullptr) throw std::runtime_error("nothing was shown before the last pause");
    return *shown;
}

}  // namespace

const std::vector<Scene>& allScenes() {
    static const std::vector<Scene> scenes = {
        {"first-frame", "Quipola as it starts", firstFrame},
        {"joke-told", "A joke told after picking the first item of the first menu", jokeTold},
        {"punch-line", "That joke's punch line after PUNCH LINE", punchLine},
        {"how-to-play", "How to play", howToPlay},
        {"tutorial", "How to play, then PUNCH LINE: the blinking corner line", tutorial},
        {"about", "About during its closing pause", about},
        {"exit-question", "Exit: the ordering information and the question", exitQuestion},
        {"farewell", "Exit, Yes: the blessing before the final box", farewell},
    };
    return scenes;
}

CellGrid sceneCells(const Scene& scene) {
    AppHarness h(kSceneTime);
    return scene.capture(h);
}

std::string windowPicture(const Scene& scene) {
    const render::Image image = render::renderScreen(sceneCells(scene));
    return png::pngFromPixels(image.width, image.height, image.pixels);
}

}  // namespace quipola::screenshots

// The program in a window of its own, on an X server of the tests' own: every picture of the
// window must be, pixel for pixel, what the renderer makes of the cells the same steps give on the
// test fakes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fakes/app_harness.h"
#include "render/screen_image.h"
#include "screenshots/scenes.h"
#include "support/text.h"
#include "window_session.h"
#include "x_display.h"

namespace quipola::window_test {
namespace {

using testing::AppHarness;

// The fakes' run starts at the scenes' time of day; the program's wall clock is held there, so
// both draw the same jokes.
const std::vector<std::string> kHeldClock = {
    "LD_PRELOAD=/usr/$LIB/faketime/libfaketime.so.1",
    "FAKETIME=2026-12-12 12:34:56.78",
    "FAKETIME_DONT_FAKE_MONOTONIC=1",
    "TZ=UTC",
};

constexpr std::string_view kExitQuestion = "DO YOU WANT TO EXIT?";
constexpr std::string_view kReplyToNo = "OK... YOU ASKED FOR IT!";
constexpr std::string_view kFinalBox = "SHIPPING CHARGES AND TAXES INCLUDED.";

// The cells the fakes show after these steps.
CellGrid cellsAfter(const std::function<void(AppHarness&)>& steps) {
    AppHarness h(screenshots::kSceneTime);
    steps(h);
    h.runScript();
    return h.terminal.shown();
}

// The first cells the fakes showed with this text on them, after these steps.
CellGrid firstCellsShowing(const std::function<void(AppHarness&)>& steps, std::string_view text) {
    AppHarness h(screenshots::kSceneTime);
    steps(h);
    h.runScript();
    for (const auto& frame : h.terminal.history())
        if (test::showsText(frame.cells, text)) return frame.cells;
    ADD_FAILURE() << "the fakes never showed " << text;
    return {};
}

// The cells of a row between the frame lines either side of a text: a message box's line.
struct CellSpan {
    int row = 0;
    int first = 0;
    int last = 0;
};

CellSpan spanAround(const CellGrid& cells, std::string_view text) {
    constexpr std::uint8_t kSide = 179;
    for (int row = 0; row < kScreenRows; ++row) {
        const std::size_t at = test::rowText(cells, row, 0, kScreenColumns).find(text);
        if (at == std::string::npos) continue;
        CellSpan span{row, static_cast<int>(at), static_cast<int>(at)};
        while (span.first > 0 && cellAt(cells, span.first, row).code != kSide) --span.first;
        while (span.last < kScreenColumns - 1 && cellAt(cells, span.last, row).code != kSide)
            ++span.last;
        return span;
    }
    ADD_FAILURE() << "no row shows " << text;
    return {};
}

CellGrid sceneNamed(std::string_view name) {
    for (const screenshots::Scene& scene : screenshots::allScenes())
        if (scene.name == name) return screenshots::sceneCells(scene);
    ADD_FAILURE() << "no scene " << name;
    return {};
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display_.emplace(manager());
        ASSERT_TRUE(display_->ready()) << "the X server or its window manager did not start";
        session_.emplace(*display_, kHeldClock);
        ASSERT_TRUE(session_->windowFound()) << "the window never came up";
    }

    virtual XDisplay::Manager manager() const { return XDisplay::Manager::Absent; }

    ::testing::AssertionResult shows(const CellGrid& cells,
                                     std::chrono::milliseconds timeout = kStepTimeout) {
        if (session_->waitForCells(cells, timeout)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << session_->differences(cells);
    }

    WindowSession& session() { return *session_; }
    const XDisplay& display() const { return *display_; }

  private:
    std::optional<XDisplay> display_;
    std::optional<WindowSession> session_;
};

TEST_F(WindowTest, FirstFrameThenAJokeAndItsPunchLine) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    session().key("F10");
    session().key("Down");
    session().key("Return");
    ASSERT_TRUE(shows(sceneNamed("joke-told")));
    session().key("shift+Tab");
    session().key("Return");
    ASSERT_TRUE(shows(sceneNamed("punch-line")));
}

TEST_F(WindowTest, HowToPlay) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    // The scenes press buttons from the keyboard; here the mouse clicks, and the program's pointer
    // stands where it clicked.
    session().click(7, 22);
    ASSERT_TRUE(shows(cellsAfter([](AppHarness& h) { h.terminal.click(7, 22); })));
}

TEST_F(WindowTest, AltAloneMakesTheMenuBarActive) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    session().key("Alt_L");
    EXPECT_TRUE(shows(cellsAfter([](AppHarness& h) { h.terminal.press(Key::F10); })));
}

TEST_F(WindowTest, ExitAnsweredNoLeavesTheFormAsItWas) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    session().click(75, 22);
    ASSERT_TRUE(
        shows(firstCellsShowing([](AppHarness& h) { h.terminal.click(75, 22); }, kExitQuestion)));
    session().key("n");
    ASSERT_TRUE(shows(firstCellsShowing(
        [](AppHarness& h) {
            h.terminal.click(75, 22);
            h.terminal.typeOnceShown('n', kExitQuestion);
        },
        kReplyToNo)));
    session().key("Return");
    ASSERT_TRUE(shows(cellsAfter([](AppHarness& h) {
        h.terminal.click(75, 22);
        h.terminal.typeOnceShown('n', kExitQuestion);
        h.terminal.pressOnceShown(Key::Enter, kReplyToNo);
    })));
    session().key("alt+F4");
    EXPECT_EQ(session().waitExit(), 0);
}

TEST_F(WindowTest, ExitAnsweredYesEndsWithStatusZeroAndTheWindowGone) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    session().click(75, 22);
    ASSERT_TRUE(
        shows(firstCellsShowing([](AppHarness& h) { h.terminal.click(75, 22); }, kExitQuestion)));
    session().key("y");
    // The last box, up after the farewell's tones and pauses. The blessing around it is drawn
    // from the time of day, which runs on in the fakes as the farewell goes and stands still in
    // the program: only the box itself is compared.
    const CellGrid lastBox = firstCellsShowing(
        [](AppHarness& h) {
            h.terminal.click(75, 22);
            h.terminal.typeOnceShown('y', kExitQuestion);
        },
        kFinalBox);
    const render::Image wanted = render::renderScreen(lastBox);
    const CellSpan box = spanAround(lastBox, kFinalBox);
    ASSERT_TRUE(session().waitFor(
        [&](const Picture& p) {
            const render::Fit fit = render::fitScreen(p.width, p.height);
            for (int y = box.row * render::kCellHeight; y < (box.row + 1) * render::kCellHeight;
                 ++y) {
                for (int x = box.first * render::kCellWidth; x <= box.last * render::kCellWidth;
                     ++x) {
                    const std::uint32_t shown = p.pixels[static_cast<std::size_t>(
                        (fit.y + y * fit.scale) * p.width + fit.x + x * fit.scale)];
                    if (shown !=
                        wanted.pixels[static_cast<std::size_t>(y * render::kImageWidth + x)])
                        return false;
                }
            }
            return true;
        },
        60s))
        << "the last box never showed";
    session().key("Return");
    EXPECT_EQ(session().waitExit(), 0);
    EXPECT_TRUE(session().windowGone());
}

class ManagedWindowTest : public WindowTest {
  protected:
    XDisplay::Manager manager() const override { return XDisplay::Manager::Openbox; }
};

TEST_F(ManagedWindowTest, TheCloseButtonEndsWithStatusZero) {
    ASSERT_TRUE(shows(sceneNamed("first-frame")));
    // As the frame's close button does: the manager asks the window to close.
    EXPECT_EQ(runToEnd({"wmctrl", "-c", "Quipola"}, {display().environment()}).status, 0);
    EXPECT_EQ(session().waitExit(), 0);
    EXPECT_TRUE(session().windowGone());
}

// Whether a picture shows these cells but for one, scaled as the window scales them.
bool showsAllBut(const Picture& p, const CellGrid& cells, int column, int row) {
    const render::Image wanted = render::renderScreenScaled(cells, p.width, p.height);
    const render::Fit fit = render::fitScreen(p.width, p.height);
    const int left = fit.x + column * render::kCellWidth * fit.scale;
    const int top = fit.y + row * render::kCellHeight * fit.scale;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool skipped = x >= left && x < left + render::kCellWidth * fit.scale &&
                                 y >= top && y < top + render::kCellHeight * fit.scale;
            const auto at = static_cast<std::size_t>(y * p.width + x);
            if (!skipped && wanted.pixels[at] != p.pixels[at]) return false;
        }
    }
    return true;
}

TEST_F(ManagedWindowTest, AltEnterGoesFullScreenAndBack) {
    const CellGrid first = sceneNamed("first-frame");
    ASSERT_TRUE(shows(first));
    const auto windowed = session().lastPicture();
    ASSERT_TRUE(windowed);
    // Full screen brings the window under the X pointer, which waits in the screen's corner: the
    // program's pointer may then stand in the bottom-right cell, which is left out.
    session().key("alt+Return");
    ASSERT_TRUE(session().waitFor([&](const Picture& p) {
        return p.width == kDisplayWidth && p.height == kDisplayHeight &&
               showsAllBut(p, first, 79, 24);
    })) << "never full screen with the first frame";
    session().key("alt+Return");
    ASSERT_TRUE(session().waitFor([&](const Picture& p) {
        return p.width == windowed->width && p.height == windowed->height &&
               showsAllBut(p, first, 79, 24);
    })) << "never back to the window with the first frame";
}

}  // namespace
}  // namespace quipola::window_test

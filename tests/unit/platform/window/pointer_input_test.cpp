/*
 * Tests how PointerInput turns mouse positions in drawing-area pixels into terminal mouse reports.
 * The screen is 80 by 25 cells, drawn at a whole scale inside a possibly larger area. cellUnder
 * maps a pixel through a render::Fit, given as scale, left and top offsets, width and height, to a
 * cell, or to nothing over the bars around the screen. PointerInput keeps the last reported cell
 * between take calls, and pointerEventFrom scales SDL's event positions into those pixels.
 */
#include "platform/window/pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace quipola::window {
namespace {

// The screen at its own size in a window of exactly that size, and twice over in a full-screen
// 1920 x 1080 with bars of 240 pixels at the sides and 140 above and below.
constexpr render::Fit kOnce{1, 0, 0, 720, 400};
// 1440 x 800 is 720 x 400 doubled, and the bars are half the leftover: (1920 - 1440) / 2 = 240 and
// (1080 - 800) / 2 = 140.
constexpr render::Fit kTwiceWithBars{2, 240, 140, 1440, 800};

// At scale 1 a cell is 9 by 16 pixels: pixel (8, 15) is still cell (0, 0), and (719, 399) is cell
// (79, 24). At scale 2 a cell is 18 by 32 once the offsets are subtracted, so (960, 540) gives 720
// / 18 = 40 and 400 / 32 = 12.
TEST(PointerInput, APixelFallsInTheCellUnderItOrOutsideTheScreen) {
    struct Case {
        const char* name;
        render::Fit fit;
        int x, y;
        std::optional<ScreenCell> cell;
    };
    const Case cases[] = {
        {"top-left", kOnce, 0, 0, ScreenCell{0, 0}},
        {"a cell's last pixel", kOnce, 8, 15, ScreenCell{0, 0}},
        {"the next cell", kOnce, 9, 16, ScreenCell{1, 1}},
        {"bottom-right", kOnce, 719, 399, ScreenCell{79, 24}},
        {"past the right", kOnce, 720, 10, std::nullopt},
        {"past the bottom", kOnce, 10, 400, std::nullopt},
        {"left of the window", kOnce, -1, 10, std::nullopt},
        {"the left bar", kTwiceWithBars, 239, 500, std::nullopt},
        {"the top bar", kTwiceWithBars, 500, 139, std::nullopt},
        {"the screen's first pixel", kTwiceWithBars, 240, 140, ScreenCell{0, 0}},
        {"scaled cell (1, 0)", kTwiceWithBars, 240 + 18, 140 + 31, ScreenCell{1, 0}},
        {"scaled cell (1, 1)", kTwiceWithBars, 240 + 18, 140 + 32, ScreenCell{1, 1}},
        {"the middle", kTwiceWithBars, 960, 540, ScreenCell{40, 12}},
        {"the screen's last pixel", kTwiceWithBars, 1679, 939, ScreenCell{79, 24}},
        {"the right bar", kTwiceWithBars, 1680, 500, std::nullopt},
        {"the bottom bar", kTwiceWithBars, 500, 940, std::nullopt},
    };
    // cellUnder returns nothing for any pixel outside the fit's rectangle, negative ones included,
    // and the cell under it otherwise.
    for (const Case& c : cases) EXPECT_EQ(cellUnder(c.fit, c.x, c.y), c.cell) << c.name;
}

// Motion involves no button, so its button field is 0.
PointerEvent motion(int x, int y) {
    return {PointerEvent::Kind::Motion, 0, x, y};
}
PointerEvent buttonDown(int x, int y, int button = SDL_BUTTON_LEFT) {
    return {PointerEvent::Kind::ButtonDown, button, x, y};
}
PointerEvent buttonUp(int x, int y, int button = SDL_BUTTON_LEFT) {
    return {PointerEvent::Kind::ButtonUp, button, x, y};
}
// Leaving the window has no position; only the kind matters.
PointerEvent left() {
    return {PointerEvent::Kind::Left, 0, 0, 0};
}

// Only left-button presses and releases are reported, each at the cell under it, and a move is
// reported only when it lands in a cell other than the last one reported. Over the bars or after
// leaving the window nothing is reported and the last cell is forgotten, so coming back to the
// same cell reports it again.
TEST(PointerInput, ReportsCellsAsATerminalWould) {
    struct Case {
        const char* name;
        render::Fit fit;
        std::vector<PointerEvent> events;
        std::vector<MouseEvent> reports;
    };
    using enum MouseAction;
    const Case cases[] = {
        {"a click",
         kOnce,
         {buttonDown(100, 50), buttonUp(100, 50)},
         {{Press, 11, 3}, {Release, 11, 3}}},
        {"a click, scaled",
         kTwiceWithBars,
         {buttonDown(960, 540), buttonUp(960, 540)},
         {{Press, 40, 12}, {Release, 40, 12}}},
        {"moves within one cell report once",
         kOnce,
         {motion(0, 0), motion(5, 5), motion(8, 15)},
         {{Move, 0, 0}}},
        {"each new cell is reported",
         kOnce,
         {motion(0, 0), motion(9, 0), motion(9, 16)},
         {{Move, 0, 0}, {Move, 1, 0}, {Move, 1, 1}}},
        {"nothing over the bars",
         kTwiceWithBars,
         {motion(10, 10), buttonDown(10, 10), buttonUp(1900, 1000)},
         {}},
        {"back from the bars to the same cell",
         kTwiceWithBars,
         {motion(240, 140), motion(10, 10), motion(240, 140)},
         {{Move, 0, 0}, {Move, 0, 0}}},
        {"back into the window to the same cell",
         kOnce,
         {motion(100, 50), left(), motion(100, 50)},
         {{Move, 11, 3}, {Move, 11, 3}}},
        {"only the left button",
         kOnce,
         {buttonDown(100, 50, SDL_BUTTON_RIGHT), buttonUp(100, 50, SDL_BUTTON_RIGHT),
          buttonDown(100, 50, SDL_BUTTON_MIDDLE)},
         {}},
        {"a move after a press in the same cell is none",
         kOnce,
         {buttonDown(100, 50), motion(101, 51), buttonUp(101, 51)},
         {{Press, 11, 3}, {Release, 11, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new PointerInput per case, since the last reported cell carries from one take to the
        // next.
        PointerInput input;
        std::vector<MouseEvent> reports;
        for (const PointerEvent& event : c.events)
            if (const auto report = input.take(event, c.fit)) reports.push_back(*report);
        EXPECT_EQ(reports, c.reports);
    }
}

// overScreen follows the last motion: false before any motion, and true at (300, 300), which lies
// past the 240-pixel left bar. It is false at x = 100 inside that bar, and false again once the
// pointer has left the window.
TEST(PointerInput, KnowsWhetherThePointerIsOverTheScreen) {
    PointerInput input;
    EXPECT_FALSE(input.overScreen());
    input.take(motion(300, 300), kTwiceWithBars);
    EXPECT_TRUE(input.overScreen());
    input.take(motion(100, 300), kTwiceWithBars);
    EXPECT_FALSE(input.overScreen());
    input.take(motion(300, 300), kTwiceWithBars);
    input.take(left(), kTwiceWithBars);
    EXPECT_FALSE(input.overScreen());
}

TEST(PointerInput, ReadsSdlsEventsInPixelsOfTheDrawingArea) {
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    moved.motion.x = 100;
    moved.motion.y = 50;
    SDL_Event pressed{};
    pressed.type = SDL_MOUSEBUTTONDOWN;
    pressed.button.button = SDL_BUTTON_LEFT;
    pressed.button.x = 7;
    pressed.button.y = 9;
    // A copy of the press with only the type and button changed, so it keeps the position (7, 9).
    SDL_Event released = pressed;
    released.type = SDL_MOUSEBUTTONUP;
    released.button.button = SDL_BUTTON_RIGHT;
    SDL_Event gone{};
    gone.type = SDL_WINDOWEVENT;
    gone.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_Event shown{};
    shown.type = SDL_WINDOWEVENT;
    shown.window.event = SDL_WINDOWEVENT_SHOWN;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;

    // Positions are scaled by the second pair over the first, so in kDense 100 becomes 100 x 1440
    // / 720 = 200.
    constexpr DrawingArea kPlain{720, 400, 720, 400};
    constexpr DrawingArea kDense{720, 400, 1440, 800};  // two pixels to a point
    struct Case {
        const char* name;
        SDL_Event event;
        DrawingArea area;
        std::optional<PointerEvent> read;
    };
    const Case cases[] = {
        {"motion", moved, kPlain, PointerEvent{PointerEvent::Kind::Motion, 0, 100, 50}},
        {"motion, dense", moved, kDense, PointerEvent{PointerEvent::Kind::Motion, 0, 200, 100}},
        {"press", pressed, kPlain,
         PointerEvent{PointerEvent::Kind::ButtonDown, SDL_BUTTON_LEFT, 7, 9}},
        {"release", released, kDense,
         PointerEvent{PointerEvent::Kind::ButtonUp, SDL_BUTTON_RIGHT, 14, 18}},
        {"left the window", gone, kPlain, PointerEvent{PointerEvent::Kind::Left, 0, 0, 0}},
        {"another window event", shown, kPlain, std::nullopt},
        {"text", typed, kPlain, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pointerEventFrom(c.event, c.area), c.read) << c.name;
}

}  // namespace
}  // namespace quipola::window

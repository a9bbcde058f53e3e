#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input_event.h"
#include "render/screen_image.h"

namespace quipola::window {

struct ScreenCell {
    int column = 0;
    int row = 0;

    friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// The cell of the 80 x 25 screen under a pixel of the drawing area, with the screen drawn where
// the fit puts it; nothing over the black bars around it.
std::optional<ScreenCell> cellUnder(const render::Fit& fit, int x, int y);

// The window's drawing area, in the points that mouse events count and in the pixels drawn
// (more of them than points on a high-density display).
struct DrawingArea {
    int pointWidth = 0;
    int pointHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// A mouse event of the window as far as the program reads it, in pixels of the drawing area:
// the fields of SDL's mouse and window events, apart from SDL_Event so that the mapping can be
// tried without a display.
struct PointerEvent {
    enum class Kind { Motion, ButtonDown, ButtonUp, Left };
    Kind kind = Kind::Motion;
    int button = 0;  // ButtonDown, ButtonUp: SDL_BUTTON_LEFT and the others
    int x = 0;
    int y = 0;

    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// The mouse event an SDL event carries, if it carries one.
std::optional<PointerEvent> pointerEventFrom(const SDL_Event& event, const DrawingArea& area);

// Turns the window's mouse events into the cell reports a terminal delivers: a move only when the
// pointer reaches another cell, and presses and releases of the left button, all only over the
// screen.
class PointerInput {
  public:
    std::optional<MouseEvent> take(const PointerEvent& event, const render::Fit& fit);

    // Whether the pointer was last seen over the screen, where the program draws its own.
    bool overScreen() const { return last_.has_value(); }

  private:
    std::optional<ScreenCell> last_;
};

}  // namespace quipola::window

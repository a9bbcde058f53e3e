/*
 * Maps window mouse events to screen cells. pointerEventFrom scales SDL's points to drawing-area
 * pixels, keeping only motion, button and leave events, and PointerInput::take finds the cell
 * through cellUnder and the current fit. Its one piece of state, the last cell seen, drops moves
 * within a cell and answers overScreen.
 */
#include "platform/window/pointer_input.h"

namespace quipola::window {

namespace {

// A point of the window in pixels of its drawing area.
int toPixels(int point, int points, int pixels) {
    // Left unscaled when the area has no size yet or points equal pixels; point 100 of 800 points
    // over 1600 pixels gives 200, with the product taken in long long.
    if (points <= 0 || points == pixels) return point;
    return static_cast<int>(static_cast<long long>(point) * pixels / points);
}

}  // namespace

std::optional<ScreenCell> cellUnder(const render::Fit& fit, int x, int y) {
    // A scale below 1 counts as 1, so no division here is by zero.
    const int scale = fit.scale < 1 ? 1 : fit.scale;
    const int left = x - fit.x;
    const int top = y - fit.y;
    if (left < 0 || top < 0) return std::nullopt;
    const int column = left / scale / render::kCellWidth;
    const int row = top / scale / render::kCellHeight;
    // Beyond the last column or row lies the bar on the right or below.
    if (column >= kScreenColumns || row >= kScreenRows) return std::nullopt;
    return ScreenCell{column, row};
}

std::optional<PointerEvent> pointerEventFrom(const SDL_Event& event, const DrawingArea& area) {
    PointerEvent read;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            read.kind = PointerEvent::Kind::Motion;
            read.x = event.motion.x;
            read.y = event.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            read.kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::ButtonDown
                                                          : PointerEvent::Kind::ButtonUp;
            read.button = event.button.button;
            read.x = event.button.x;
            read.y = event.button.y;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return std::nullopt;
            read.kind = PointerEvent::Kind::Left;
            return read;
        default:
            return std::nullopt;
    }
    read.x = toPixels(read.x, area.pointWidth, area.pixelWidth);
    read.y = toPixels(read.y, area.pointHeight, area.pixelHeight);
    return read;
}

std::optional<MouseEvent> PointerInput::take(const PointerEvent& event, const render::Fit& fit) {
    if (event.kind == PointerEvent::Kind::Left) {
        last_.reset();
        return std::nullopt;
    }
    const std::optional<ScreenCell> cell = cellUnder(fit, event.x, event.y);
    const std::optional<ScreenCell> before = last_;
    // Kept before the checks, so leaving the screen clears it and coming back to the same cell
    // reports a move again.
    last_ = cell;
    if (!cell) return std::nullopt;
    switch (event.kind) {
        case PointerEvent::Kind::Motion:
            if (cell == before) return std::nullopt;
            return MouseEvent{MouseAction::Move, cell->column, cell->row};
        case PointerEvent::Kind::ButtonDown:
        case PointerEvent::Kind::ButtonUp:
            // Other buttons still update the last cell but report nothing.
            if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
            return MouseEvent{event.kind == PointerEvent::Kind::ButtonDown ? MouseAction::Press
                                                                           : MouseAction::Release,
                              cell->column, cell->row};
        case PointerEvent::Kind::Left:
            break;
    }
    return std::nullopt;
}

}  // namespace quipola::window

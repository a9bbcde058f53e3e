#pragma once

#include <optional>

#include "platform/input_event.h"

namespace quipola::ui {

// How every window takes the mouse. A press lands on a target, and the window says whether it
// counts towards a click; letting go then makes the click, which the window judges from where the
// button went down and where it came up. A press and release in one report is both at one place.
// The window provides:
//   Target targetAt(int column, int row) const;
//   bool press(const Target& target);
//   Outcome release(const Target& target, const Target& pressedAt);
template <typename Outcome, typename Window, typename Target>
Outcome routeMouse(Window& window, const MouseEvent& mouse, std::optional<Target>& pressed) {
    const Target target = window.targetAt(mouse.column, mouse.row);
    switch (mouse.action) {
        case MouseAction::Press:
            pressed.reset();
            if (window.press(target)) pressed = target;
            return {};
        case MouseAction::Release: {
            const auto pressedAt = pressed;
            pressed.reset();
            if (!pressedAt) return {};
            return window.release(target, *pressedAt);
        }
        case MouseAction::Click:
            pressed.reset();
            if (!window.press(target)) return {};
            return window.release(target, target);
        case MouseAction::Move:
            return {};
    }
    return {};
}

}  // namespace quipola::ui

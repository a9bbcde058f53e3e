#pragma once

#include <optional>

#include "platform/window_control.h"
#include "ui/form_description.h"

namespace quipola::ui {

// Whether the window can carry out a command of the control menu as things stand: Minimize where
// it can be made an icon, Maximize while it does not fill the screen and Restore while it does;
// Move and Size never, since the window manager moves and sizes the window itself.
bool commandOffered(WindowCommand command, const WindowAbilities& abilities);

// The frame's maximize button: Maximize, or Restore once the window fills the screen.
WindowCommand maximizeButtonCommand(const WindowAbilities& abilities);

// What the window is asked to do for a command; nothing for the commands it does not carry out
// (Close ends the run instead).
std::optional<WindowRequest> requestFor(WindowCommand command);

}  // namespace quipola::ui

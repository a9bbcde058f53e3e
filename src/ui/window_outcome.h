#pragma once

#include <optional>

#include "ui/form_description.h"

namespace quipola::ui {

// What one key or click did to the windows.
struct WindowOutcome {
    std::optional<int> click;   // the index of the form's control whose click was raised
    bool close = false;         // Close from the control menu, or Alt+F4
    std::optional<int> answer;  // the code of the message-box button pressed
    // Minimize, Maximize or Restore, from the control menu or the frame's buttons, for the
    // window to carry out.
    WindowCommand command = WindowCommand::None;
};

}  // namespace quipola::ui

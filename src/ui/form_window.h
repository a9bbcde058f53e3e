#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "display/display.h"
#include "display/screen.h"
#include "platform/input_event.h"
#include "ui/form_description.h"

namespace quipola::ui {

// What one input did to the form.
struct FormOutcome {
    std::optional<int> click;  // the index of the control whose click was raised
    bool close = false;        // Close from the control menu, or Alt+F4
};

// The window layer: draws the form from its description and turns keys and mouse into focus moves,
// menus opening and closing, and clicks of controls.
class FormWindow {
  public:
    FormWindow(const FormDescription& form, display::Screen& screen);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Draws the frame, caption, menu bar, box frames and buttons into the screen's base. Client
    // areas are the surfaces' business and are left alone.
    void paint();

    FormOutcome handle(const InputEvent& event);

    // The pointer character over a cell of the form, or nothing for the default pointer.
    std::optional<std::uint8_t> pointerAt(int column, int row) const;

    int focusedControl() const;
    bool menuOpen() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quipola::ui

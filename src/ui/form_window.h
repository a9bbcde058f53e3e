#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/screen.h"
#include "platform/input_event.h"
#include "platform/window_control.h"
#include "ui/form_description.h"
#include "ui/window_outcome.h"

namespace quipola::ui {

// The form's window: draws the form from its description and turns keys and mouse into focus
// moves, menus opening and closing, and clicks of controls.
class FormWindow {
  public:
    FormWindow(const FormDescription& form, display::Screen& screen);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Draws the frame, caption, menu bar, box frames and buttons into the screen's base, and
    // hands the screen the pointer's shapes over them. Client areas are the surfaces' business and
    // are left alone.
    void paint();

    WindowOutcome handle(const InputEvent& event);

    // What the window the form is shown in can do from now on: the control menu's items and
    // the frame's minimize and maximize buttons follow it. Until told, it can do nothing.
    void setWindowAbilities(const WindowAbilities& abilities);

    // The pointer over the form: the form's own everywhere, each box's and button's over it.
    std::vector<display::PointerArea> pointerAreas() const;

    int focusedControl() const;
    bool menuOpen() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quipola::ui

/*
 * Holds the form and at most one message box on the screen, sending input to the box while it is
 * open. Opening or closing the box adds or removes it as an overlay on the screen.
 */
#include "ui/windows.h"

namespace quipola::ui {

Windows::Windows(const FormDescription& form, display::Screen& screen)
    : screen_(screen), form_(form, screen) {}

Windows::~Windows() {
    // Closing here takes any open box off the screen before the object it points to goes away.
    close();
}

WindowOutcome Windows::handle(const InputEvent& event) {
    if (box_) return box_->handle(event);
    return form_.handle(event);
}

void Windows::open(const display::MessageBoxRequest& request) {
    // A box still open is taken off the screen first, so opening replaces it.
    close();
    box_.emplace(layOutMessageBox(request));
    // The screen is given the box kept in box_, which stays in place until close removes it.
    screen_.pushOverlay(*box_);
}

std::optional<int> Windows::deliver(const InputEvent& event) {
    return handle(event).answer;
}

display::Rect Windows::close() {
    if (!box_) return {};
    // Returns the area the box covered, for the caller to redraw; with no box open the rectangle
    // is empty.
    const display::Rect covered = box_->layout().frame;
    screen_.removeOverlay(*box_);
    box_.reset();
    return covered;
}

}  // namespace quipola::ui

#pragma once

#include <cstddef>
#include <optional>

#include "display/screen.h"
#include "platform/input_event.h"
#include "ui/message_box_layout.h"
#include "ui/window_outcome.h"

namespace quipola::ui {

// A message box on the screen: its text and a row of buttons, one of which has the focus. Keys
// and the mouse work in it as on the form; it answers with the code of the button pressed.
class MessageBoxWindow : public display::Overlay {
  public:
    explicit MessageBoxWindow(MessageBoxLayout layout);

    void drawOver(CellGrid& cells) const override;
    bool covers(int column, int row) const override { return layout_.frame.contains(column, row); }

    WindowOutcome handle(const InputEvent& event);

    const MessageBoxLayout& layout() const { return layout_; }
    std::size_t focusedButton() const { return focused_; }

    // For the mouse routing: a button, or nothing.
    using Target = std::optional<std::size_t>;
    Target targetAt(int column, int row) const;
    bool press(const Target& target);
    WindowOutcome release(const Target& target, const Target& pressedAt);

  private:
    WindowOutcome key(const KeyPress& key);
    WindowOutcome answer(std::size_t button) const;
    void drawButton(CellGrid& cells, std::size_t button) const;

    MessageBoxLayout layout_;
    std::size_t focused_ = 0;
    std::optional<Target> pressed_;
};

}  // namespace quipola::ui

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "display/geometry.h"
#include "display/screen.h"
#include "platform/input_event.h"
#include "platform/window_control.h"
#include "ui/access_key.h"
#include "ui/control_geometry.h"
#include "ui/form_description.h"

namespace quipola::ui {

// The form's control menu: a list under the control-menu box with each item's shortcut at the
// right, separators as lines, unavailable items greyed. An item is available when its
// description says so, or when the window can carry out its command at the moment (see
// ui/window_commands.h). Only available items can be lit or chosen. While open it lies on the
// screen over the form.
class ControlMenu : public display::Overlay {
  public:
    // The menu hangs with its top-left corner at the given cell.
    ControlMenu(std::span<const ControlMenuItem> items, display::Screen& screen, int column,
                int row);
    ~ControlMenu() override;
    ControlMenu(const ControlMenu&) = delete;
    ControlMenu& operator=(const ControlMenu&) = delete;

    bool isOpen() const { return open_; }
    std::optional<std::size_t> litItem() const { return lit_; }

    // Opens with the first available item lit.
    void open();
    void close();
    void light(std::size_t item);

    // What the window can do from now on; the items that depend on it follow.
    void offer(const WindowAbilities& abilities) { abilities_ = abilities; }

    // Chooses an item: an available one closes the menu and gives its command; an unavailable
    // one or a separator does nothing.
    std::optional<WindowCommand> choose(std::size_t item);

    // A key while the menu is open; the command of a chosen item, if one was chosen.
    std::optional<WindowCommand> handleKey(const KeyPress& key);

    std::optional<std::size_t> itemAt(int column, int row) const;
    const display::Rect& frame() const { return frame_; }

    void drawOver(CellGrid& cells) const override;
    bool covers(int column, int row) const override {
        return open_ && frame_.contains(column, row);
    }

  private:
    bool available(const ControlMenuItem& item) const;
    bool selectable(std::size_t item) const;
    void step(int direction);
    std::optional<std::size_t> itemWithAccessKey(char32_t key) const;
    int itemRow(std::size_t item) const {
        return frame_.row + kMenuFrameCells + static_cast<int>(item);
    }

    std::span<const ControlMenuItem> items_;
    display::Screen& screen_;
    display::Rect frame_;
    int shortcutColumn_ = 0;  // where the shortcuts start, from the frame's left
    bool open_ = false;
    std::optional<std::size_t> lit_;
    WindowAbilities abilities_;
};

}  // namespace quipola::ui

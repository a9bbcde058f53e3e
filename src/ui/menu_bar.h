#pragma once

#include <cstddef>
#include <optional>

#include "display/screen.h"
#include "platform/input_event.h"
#include "ui/drop_down.h"
#include "ui/form_description.h"
#include "ui/menu_layout.h"

namespace quipola::ui {

// The menu bar: which title is highlighted, which drop-down is open and which of its items is
// lit. It keeps its row of the screen's base up to date and its drop-down on the screen while
// open.
class MenuBar {
  public:
    MenuBar(const FormDescription& form, const MenuLayout& layout, display::Screen& screen);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    bool active() const { return title_.has_value(); }
    bool dropDownOpen() const { return open_; }
    std::optional<std::size_t> highlightedTitle() const { return title_; }
    std::size_t highlightedItem() const { return item_; }

    // The bar becomes active with its first title highlighted and nothing open.
    void activate();
    // Opens a title's drop-down with its first item lit.
    void open(std::size_t title);
    void lightItem(std::size_t item);
    // Closes the drop-down and leaves the bar.
    void close();
    // Chooses the lit item: the menus close and its control index comes back.
    int choose();

    // A key while the bar is active; the control index of a chosen item, if one was chosen.
    std::optional<int> handleKey(const KeyPress& key);

    // Where a cell falls: a title on the bar, an item of the open drop-down.
    std::optional<std::size_t> titleAt(int column, int row) const;
    std::optional<std::size_t> itemAt(int column, int row) const;
    bool dropDownCovers(int column, int row) const;

    // Draws the bar row into the cells.
    void paint(CellGrid& cells) const;

  private:
    void moveTitle(int step);
    void moveItem(int step);
    void showDropDown();
    void hideDropDown();
    std::size_t itemCount() const;

    const FormDescription& form_;
    const MenuLayout& layout_;
    display::Screen& screen_;
    DropDown dropDown_;
    std::optional<std::size_t> title_;
    bool open_ = false;
    bool pushed_ = false;
    std::size_t item_ = 0;
};

}  // namespace quipola::ui

#pragma once

#include <vector>

#include "display/geometry.h"
#include "ui/form_description.h"

namespace quipola::ui {

// Where the menu bar, its titles and their drop-downs lie on the screen.
struct MenuLayout {
    struct Title {
        int control = 0;         // the title's control index
        display::Rect slot;      // the title on the bar, with a blank either side of its caption
        std::vector<int> items;  // control indexes, top to bottom
        display::Rect dropDown;  // the drop-down's frame, shadow not included
    };

    display::Rect bar;
    std::vector<Title> titles;  // left to right

    // The row and the columns of a drop-down item, inside the frame.
    display::Rect itemRect(std::size_t title, std::size_t item) const;
};

// Titles stand on the bar in index order, each with a blank either side of its caption; a
// drop-down hangs under its title, moved left where it would run off the screen with its shadow.
MenuLayout layOutMenus(const FormDescription& form);

}  // namespace quipola::ui

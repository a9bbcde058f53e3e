/*
 * Works out where the menu bar, each of its titles and each title's drop-down lie, from the form's
 * controls alone. layOutMenus sets the bar inside the form's border, then walks the controls in
 * index order. Each title whose parent is the form goes right after the one before, with its
 * visible items gathered under it, and dropDownFor sizes and places its frame. itemRect reads back
 * a frame made here, so its indexes must fall within the layout's titles and their items.
 */
#include "ui/menu_layout.h"

#include <algorithm>

#include "platform/cell.h"
#include "ui/control_geometry.h"
#include "ui/look.h"

namespace quipola::ui {

namespace {

constexpr int kCaptionPadding = 1;  // blank cells either side of a caption

int captionWidth(const ControlDescription& c) {
    return static_cast<int>(c.caption.size());
}

display::Rect dropDownFor(const FormDescription& form, const MenuLayout::Title& title) {
    int widest = 0;
    for (int item : title.items)
        widest = std::max(widest, captionWidth(form.controls[static_cast<std::size_t>(item)]));
    // The frame is as wide as the widest item caption, plus a blank on each side and a frame cell
    // on each side; a widest caption of 6 gives 6 + 2 + 2 * kMenuFrameCells.
    const int columns = widest + 2 * kCaptionPadding + 2 * kMenuFrameCells;
    const int rows = static_cast<int>(title.items.size()) + 2 * kMenuFrameCells;
    // The last column the frame can start at and still leave room for itself and its shadow;
    // clamping to it shifts the drop-down left, and the max with 0 keeps it from starting left of
    // the screen.
    const int rightmost = kScreenColumns - look::kShadowColumns - columns;
    return display::Rect{std::max(0, std::min(title.slot.column, rightmost)), title.slot.bottom(),
                         columns, rows};
}

}  // namespace

// Item n lies n rows below the frame's top edge, across the frame's inner width; neither index is
// checked here.
display::Rect MenuLayout::itemRect(std::size_t title, std::size_t item) const {
    const display::Rect& frame = titles[title].dropDown;
    return display::Rect{frame.column + kMenuFrameCells,
                         frame.row + kMenuFrameCells + static_cast<int>(item),
                         frame.columns - 2 * kMenuFrameCells, 1};
}

MenuLayout layOutMenus(const FormDescription& form) {
    MenuLayout layout;
    const display::Rect formOuter = outerRect(form, 0);
    const int border = borderCells(form.controls[0].border);
    // The bar has no height when the form has no menu bar, so titles laid out then sit on a
    // zero-row bar.
    layout.bar = display::Rect{formOuter.column + border, formOuter.row + border,
                               formOuter.columns - 2 * border, hasMenuBar(form) ? 1 : 0};

    int column = layout.bar.column;
    for (const auto& c : form.controls) {
        // Only titles standing directly on the form (parent 0) go on the bar.
        if (c.kind != ControlKind::MenuTitle || c.parent != 0) continue;
        MenuLayout::Title title;
        title.control = c.index;
        title.slot =
            display::Rect{column, layout.bar.row, captionWidth(c) + 2 * kCaptionPadding, 1};
        for (const auto& item : form.controls)
            if (item.kind == ControlKind::MenuItem && item.parent == c.index && item.visible)
                title.items.push_back(item.index);
        title.dropDown = dropDownFor(form, title);
        // The next title starts where this slot ends, so the slots touch with no gap beyond their
        // own blanks.
        column = title.slot.right();
        layout.titles.push_back(std::move(title));
    }
    return layout;
}

}  // namespace quipola::ui

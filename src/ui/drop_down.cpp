/*
 * Paints the open drop-down of the title last passed to show as a screen overlay, and answers
 * which cells it occupies from the same drop-down rectangle.
 */
#include "ui/drop_down.h"

#include "ui/cell_writer.h"
#include "ui/look.h"
#include "ui/shadow.h"

namespace quipola::ui {

void DropDown::drawOver(CellGrid& cells) const {
    const MenuLayout::Title& title = layout_.titles[title_];
    const display::Rect& f = title.dropDown;
    constexpr auto ink = look::kMenuText;
    constexpr auto back = look::kMenuBack;

    paintSingleLineFrame(cells, f, ink, back);

    for (std::size_t i = 0; i < title.items.size(); ++i) {
        const display::Rect r = layout_.itemRect(title_, i);
        const bool lit = i == highlighted_;
        const auto itemInk = lit ? look::kMenuHighlightText : ink;
        const auto itemBack = lit ? look::kMenuHighlightBack : back;
        // Filling the whole row first makes the highlight span the item's full width rather than
        // only its caption, which starts one column in.
        fillRow(cells, r.column, r.row, r.columns, ' ', itemInk, itemBack);
        const auto& caption = form_.controls[static_cast<std::size_t>(title.items[i])].caption;
        putText(cells, r.column + 1, r.row, caption, itemInk, itemBack);
    }
    drawShadow(cells, f);
}

bool DropDown::covers(int column, int row) const {
    return layout_.titles[title_].dropDown.contains(column, row);
}

}  // namespace quipola::ui

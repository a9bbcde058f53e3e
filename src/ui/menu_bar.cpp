/*
 * Keeps the menu bar's state: which title is lit, whether its drop-down is open and which item is
 * highlighted. It repaints the bar into the screen's base on each change. The drop-down is an
 * overlay pushed onto the screen while open and removed on close, and pushed_ makes sure it is
 * pushed once and removed once. An empty title_ means the bar is inactive; choose and moveTitle
 * dereference it, so they need an active bar.
 */
#include "ui/menu_bar.h"

#include "ui/cell_writer.h"
#include "ui/look.h"
#include "ui/wrap_step.h"

namespace quipola::ui {

MenuBar::MenuBar(const FormDescription& form, const MenuLayout& layout, display::Screen& screen)
    : form_(form), layout_(layout), screen_(screen), dropDown_(form, layout) {}

// Removing the overlay here keeps the screen from holding a reference to the destroyed drop-down.
MenuBar::~MenuBar() {
    hideDropDown();
}

void MenuBar::activate() {
    // With no titles there is nothing to light, so activate does nothing.
    if (layout_.titles.empty()) return;
    hideDropDown();
    open_ = false;
    title_ = 0;
    paint(screen_.base());
}

void MenuBar::open(std::size_t title) {
    if (title >= layout_.titles.size()) return;
    title_ = title;
    open_ = true;
    item_ = 0;
    showDropDown();
    paint(screen_.base());
}

void MenuBar::lightItem(std::size_t item) {
    if (!open_ || item >= itemCount()) return;
    item_ = item;
    showDropDown();
}

void MenuBar::close() {
    hideDropDown();
    open_ = false;
    title_.reset();
    item_ = 0;
    paint(screen_.base());
}

int MenuBar::choose() {
    // The control is read before close, which clears title_ and resets item_.
    const int control = layout_.titles[*title_].items[item_];
    close();
    return control;
}

std::size_t MenuBar::itemCount() const {
    return title_ ? layout_.titles[*title_].items.size() : 0;
}

void MenuBar::moveTitle(int step) {
    const std::size_t next = wrapStep(*title_, step, layout_.titles.size());
    // On an open bar the drop-down follows the lit title; a bar that is only lit just repaints.
    if (open_) {
        open(next);
    } else {
        title_ = next;
        paint(screen_.base());
    }
}

void MenuBar::moveItem(int step) {
    // An empty drop-down has no item to move to.
    if (itemCount() == 0) return;
    lightItem(wrapStep(item_, step, itemCount()));
}

std::optional<int> MenuBar::handleKey(const KeyPress& key) {
    if (!title_) return std::nullopt;
    switch (key.key) {
        case Key::Escape:
        case Key::F10:
            close();
            break;
        case Key::Left:
            moveTitle(-1);
            break;
        case Key::Right:
            moveTitle(1);
            break;
        case Key::Up:
            if (open_) moveItem(-1);
            break;
        case Key::Down:
            if (open_) {
                moveItem(1);
            } else {
                open(*title_);
            }
            break;
        case Key::Enter:
            // Enter on a lit title opens it; on an open drop-down it chooses the highlighted item,
            // unless the title has no items.
            if (!open_) {
                open(*title_);
            } else if (itemCount() > 0) {
                return choose();
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<std::size_t> MenuBar::titleAt(int column, int row) const {
    for (std::size_t t = 0; t < layout_.titles.size(); ++t)
        if (layout_.titles[t].slot.contains(column, row)) return t;
    return std::nullopt;
}

std::optional<std::size_t> MenuBar::itemAt(int column, int row) const {
    if (!open_) return std::nullopt;
    for (std::size_t i = 0; i < itemCount(); ++i)
        if (layout_.itemRect(*title_, i).contains(column, row)) return i;
    return std::nullopt;
}

bool MenuBar::dropDownCovers(int column, int row) const {
    return open_ && dropDown_.covers(column, row);
}

void MenuBar::paint(CellGrid& cells) const {
    const display::Rect& bar = layout_.bar;
    // A form with no menu bar has a zero-row bar and nothing to paint.
    if (bar.rows == 0) return;
    fillRow(cells, bar.column, bar.row, bar.columns, ' ', look::kMenuText, look::kMenuBack);
    for (std::size_t t = 0; t < layout_.titles.size(); ++t) {
        const auto& title = layout_.titles[t];
        const bool lit = title_ == t;
        const auto ink = lit ? look::kMenuHighlightText : look::kMenuText;
        const auto back = lit ? look::kMenuHighlightBack : look::kMenuBack;
        fillRow(cells, title.slot.column, title.slot.row, title.slot.columns, ' ', ink, back);
        putText(cells, title.slot.column + 1, title.slot.row,
                form_.controls[static_cast<std::size_t>(title.control)].caption, ink, back);
    }
}

void MenuBar::showDropDown() {
    dropDown_.show(*title_, item_);
    // show updates the drop-down's title and item on every call, but the overlay is pushed only
    // once.
    if (!pushed_) screen_.pushOverlay(dropDown_);
    pushed_ = true;
}

void MenuBar::hideDropDown() {
    if (pushed_) screen_.removeOverlay(dropDown_);
    pushed_ = false;
}

}  // namespace quipola::ui

/*
 * Implements the control menu as a screen overlay. The constructor sizes the frame from the widest
 * shown caption and shortcut; open lights the first selectable item and pushes the overlay onto
 * the screen, and close removes it, which the destructor also runs so the screen keeps no overlay
 * for a destroyed menu. Keys move the lit item, skipping separators and unavailable items, or
 * choose an item, which closes the menu and returns its command. drawOver paints the frame, the
 * rows and the shadow into a cell grid.
 */
#include "ui/control_menu.h"

#include <algorithm>

#include "ui/cell_writer.h"
#include "ui/control_geometry.h"
#include "ui/look.h"
#include "ui/shadow.h"
#include "ui/window_commands.h"
#include "ui/wrap_step.h"

namespace quipola::ui {

namespace {

constexpr int kPadding = 1;      // blank cells at either end of an item
constexpr int kShortcutGap = 3;  // blank cells at least between a caption and its shortcut

}  // namespace

ControlMenu::ControlMenu(std::span<const ControlMenuItem> items, display::Screen& screen,
                         int column, int row)
    : items_(items), screen_(screen) {
    int captions = 0;
    int shortcuts = 0;
    for (const auto& item : items_) {
        // Widths count the shown caption, without its '&' markers, since the markers are not
        // drawn.
        captions = std::max(captions, static_cast<int>(splitAccessKey(item.caption).shown.size()));
        shortcuts = std::max(shortcuts, static_cast<int>(item.shortcut.size()));
    }
    // Captions up to 8 wide and shortcuts up to 6 give shortcutColumn_ 1 + 1 + 8 + 3 = 13 and 13 +
    // 6 + 1 + 1 = 21 columns; the rows are one per item plus the top and bottom frame lines.
    shortcutColumn_ = kMenuFrameCells + kPadding + captions + kShortcutGap;
    const int columns = shortcutColumn_ + shortcuts + kPadding + kMenuFrameCells;
    frame_ =
        display::Rect{column, row, columns, static_cast<int>(items_.size()) + 2 * kMenuFrameCells};
}

ControlMenu::~ControlMenu() {
    close();
}

bool ControlMenu::available(const ControlMenuItem& item) const {
    // An item marked available in its description stays available whatever offer() last passed;
    // any other item follows the current abilities.
    return item.available || commandOffered(item.command, abilities_);
}

bool ControlMenu::selectable(std::size_t item) const {
    // An empty caption marks a separator; out-of-range indices are refused, so light and choose
    // accept any value.
    return item < items_.size() && !items_[item].caption.empty() && available(items_[item]);
}

void ControlMenu::open() {
    // An empty menu never opens, and an open menu is not pushed onto the screen a second time.
    if (open_ || items_.empty()) return;
    open_ = true;
    lit_.reset();
    // With no selectable item lit_ stays empty, and then Enter and the arrow keys do nothing.
    for (std::size_t i = 0; i < items_.size() && !lit_; ++i)
        if (selectable(i)) lit_ = i;
    screen_.pushOverlay(*this);
}

void ControlMenu::close() {
    if (!open_) return;
    open_ = false;
    screen_.removeOverlay(*this);
}

void ControlMenu::light(std::size_t item) {
    if (selectable(item)) lit_ = item;
}

std::optional<WindowCommand> ControlMenu::choose(std::size_t item) {
    if (!open_ || !selectable(item)) return std::nullopt;
    // The overlay is already removed when the caller acts on the returned command.
    close();
    return items_[item].command;
}

void ControlMenu::step(int direction) {
    if (!lit_) return;
    std::size_t at = *lit_;
    // At most items_.size() steps are tried, so the loop ends even when no other item is
    // selectable, leaving lit_ unchanged.
    for (std::size_t tried = 0; tried < items_.size(); ++tried) {
        at = wrapStep(at, direction, items_.size());
        if (selectable(at)) {
            lit_ = at;
            return;
        }
    }
}

// The first match in item order wins; separators have no caption and so never match, and choose
// refuses a match that is unavailable.
std::optional<std::size_t> ControlMenu::itemWithAccessKey(char32_t key) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (isAccessKey(items_[i].caption, key)) return i;
    return std::nullopt;
}

std::optional<WindowCommand> ControlMenu::handleKey(const KeyPress& key) {
    switch (key.key) {
        // These three keys only close the menu and yield no command.
        case Key::Escape:
        case Key::F10:
        case Key::AltSpace:
            close();
            return std::nullopt;
        case Key::Up:
            step(-1);
            return std::nullopt;
        case Key::Down:
            step(1);
            return std::nullopt;
        case Key::Enter:
            if (lit_) return choose(*lit_);
            return std::nullopt;
        case Key::Character:
        case Key::AltCharacter:
            if (const auto item = itemWithAccessKey(key.character)) return choose(*item);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<std::size_t> ControlMenu::itemAt(int column, int row) const {
    if (!open_) return std::nullopt;
    // Each item has its own row just below the top frame line; columns on the frame's side lines
    // do not count as the item.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (row == itemRow(i) && column >= frame_.column + kMenuFrameCells &&
            column < frame_.right() - kMenuFrameCells)
            return i;
    return std::nullopt;
}

void ControlMenu::drawOver(CellGrid& cells) const {
    const display::Rect& f = frame_;
    constexpr auto ink = look::kMenuText;
    constexpr auto back = look::kMenuBack;
    paintSingleLineFrame(cells, f, ink, back);

    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ControlMenuItem& item = items_[i];
        const int row = itemRow(i);
        // A separator is a horizontal line across the inside, joined to both side lines by tee
        // pieces.
        if (item.caption.empty()) {
            fillRow(cells, f.column + kMenuFrameCells, row, f.columns - 2 * kMenuFrameCells,
                    look::kHorizontal, ink, back);
            putCell(cells, f.column, row, look::kTeeRight, ink, back);
            putCell(cells, f.right() - 1, row, look::kTeeLeft, ink, back);
            continue;
        }
        const bool lit = lit_ == i;
        const auto face = lit ? look::kMenuHighlightBack : back;
        const bool offered = available(item);
        // Grey wins over the highlight, which shows when offer() takes away an ability that the
        // item already lit depends on.
        const auto text = !offered ? look::kMenuGreyText : lit ? look::kMenuHighlightText : ink;
        fillRow(cells, f.column + kMenuFrameCells, row, f.columns - 2 * kMenuFrameCells, ' ', text,
                face);
        const auto split = splitAccessKey(item.caption);
        const int captionColumn = f.column + kMenuFrameCells + kPadding;
        putText(cells, captionColumn, row, split.shown, text, face);
        // On the lit row the letter keeps the row's ink: red on green would be hard to read.
        if (split.accessAt && offered && !lit)
            putCell(cells, captionColumn + static_cast<int>(*split.accessAt), row,
                    static_cast<std::uint8_t>(split.shown[*split.accessAt]), look::kMenuAccessText,
                    face);
        // Every item's shortcut starts in the same column, fixed by the constructor from the
        // widest caption.
        putText(cells, f.column + shortcutColumn_, row, item.shortcut, text, face);
    }
    drawShadow(cells, f);
}

}  // namespace quipola::ui

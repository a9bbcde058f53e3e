#include "ui/control_menu.h"

#include <algorithm>
#include <cctype>

#include "ui/cell_writer.h"
#include "ui/drop_down.h"
#include "ui/look.h"

namespace quipola::ui {

namespace {

constexpr int kPadding = 1;      // blank cells at either end of an item
constexpr int kShortcutGap = 3;  // blank cells at least between a caption and its shortcut

char lower(char32_t c) {
    return static_cast<char>(std::tolower(static_cast<int>(c)));
}

}  // namespace

AccessKeyCaption splitAccessKey(std::string_view caption) {
    AccessKeyCaption result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && !result.accessAt) result.accessAt = result.shown.size();
        }
        result.shown.push_back(caption[i]);
    }
    return result;
}

ControlMenu::ControlMenu(std::span<const ControlMenuItem> items, display::Screen& screen,
                         int column, int row)
    : items_(items), screen_(screen) {
    int captions = 0;
    int shortcuts = 0;
    for (const auto& item : items_) {
        captions = std::max(captions, static_cast<int>(splitAccessKey(item.caption).shown.size()));
        shortcuts = std::max(shortcuts, static_cast<int>(item.shortcut.size()));
    }
    shortcutColumn_ = 1 + kPadding + captions + kShortcutGap;
    const int columns = shortcutColumn_ + shortcuts + kPadding + 1;
    frame_ = display::Rect{column, row, columns, static_cast<int>(items_.size()) + 2};
}

ControlMenu::~ControlMenu() {
    close();
}

bool ControlMenu::selectable(std::size_t item) const {
    return item < items_.size() && !items_[item].caption.empty() && items_[item].available;
}

void ControlMenu::open() {
    if (open_ || items_.empty()) return;
    open_ = true;
    lit_.reset();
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
    close();
    return items_[item].command;
}

void ControlMenu::step(int direction) {
    if (!lit_) return;
    const auto count = static_cast<long>(items_.size());
    long at = static_cast<long>(*lit_);
    for (long tried = 0; tried < count; ++tried) {
        at = ((at + direction) % count + count) % count;
        if (selectable(static_cast<std::size_t>(at))) {
            lit_ = static_cast<std::size_t>(at);
            return;
        }
    }
}

std::optional<std::size_t> ControlMenu::itemWithAccessKey(char32_t key) const {
    if (key > 127) return std::nullopt;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto split = splitAccessKey(items_[i].caption);
        if (split.accessAt &&
            lower(static_cast<unsigned char>(split.shown[*split.accessAt])) == lower(key))
            return i;
    }
    return std::nullopt;
}

std::optional<WindowCommand> ControlMenu::handleKey(const KeyPress& key) {
    switch (key.key) {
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
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (row == itemRow(i) && column > frame_.column && column < frame_.right() - 1) return i;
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
        if (item.caption.empty()) {
            fillRow(cells, f.column + 1, row, f.columns - 2, look::kHorizontal, ink, back);
            putCell(cells, f.column, row, look::kTeeRight, ink, back);
            putCell(cells, f.right() - 1, row, look::kTeeLeft, ink, back);
            continue;
        }
        const bool lit = lit_ == i;
        const auto face = lit ? look::kMenuHighlightBack : back;
        const auto text = !item.available ? look::kMenuGreyText
                          : lit           ? look::kMenuHighlightText
                                          : ink;
        fillRow(cells, f.column + 1, row, f.columns - 2, ' ', text, face);
        const auto split = splitAccessKey(item.caption);
        putText(cells, f.column + 1 + kPadding, row, split.shown, text, face);
        // On the lit row the letter keeps the row's ink: red on green would be hard to read.
        if (split.accessAt && item.available && !lit)
            putCell(cells, f.column + 1 + kPadding + static_cast<int>(*split.accessAt), row,
                    static_cast<std::uint8_t>(split.shown[*split.accessAt]), look::kMenuAccessText,
                    face);
        putText(cells, f.column + shortcutColumn_, row, item.shortcut, text, face);
    }
    drawShadow(cells, f);
}

}  // namespace quipola::ui

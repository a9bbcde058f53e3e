/*
 * Draws a message box over the screen's cells and turns keys and the mouse into an answer.
 * drawOver fills the frame, draws its border, centred title, text lines and buttons, all at
 * positions taken from the layout. Keys go through keyIntent to focus moves or answers; mouse
 * events go through routeMouse, which calls targetAt, press and release and keeps the button
 * pressed in pressed_. An empty WindowOutcome leaves the box up; one carrying answer holds the
 * chosen button's code.
 */
#include "ui/message_box_window.h"

#include <string>

#include "ui/access_key.h"
#include "ui/cell_writer.h"
#include "ui/key_intent.h"
#include "ui/look.h"
#include "ui/mouse_routing.h"
#include "ui/wrap_step.h"

namespace quipola::ui {

MessageBoxWindow::MessageBoxWindow(MessageBoxLayout layout) : layout_(std::move(layout)) {}

void MessageBoxWindow::drawOver(CellGrid& cells) const {
    const display::Rect& f = layout_.frame;
    for (int row = f.row; row < f.bottom(); ++row)
        fillRow(cells, f.column, row, f.columns, ' ', look::kBoxInk, look::kBoxFace);
    paintSingleLineFrame(cells, f, look::kBoxInk, look::kBoxFace);

    if (!layout_.title.empty()) {
        const std::string shown = " " + layout_.title + " ";
        // Centres the title with its two blanks on the frame's top row, over the border.
        const int start = f.column + (f.columns - static_cast<int>(shown.size())) / 2;
        putText(cells, start, f.row, shown, look::kBoxTitleInk, look::kBoxTitleBack);
    }
    for (std::size_t line = 0; line < layout_.lines.size(); ++line)
        putText(cells, layout_.textColumn(), layout_.textRow() + static_cast<int>(line),
                layout_.lines[line], look::kBoxInk, look::kBoxFace);
    for (std::size_t b = 0; b < layout_.buttons.size(); ++b) drawButton(cells, b);
}

// Wider than the form's buttons, with '<' and '>' set in by a cell and a shadow row under it.
void MessageBoxWindow::drawButton(CellGrid& cells, std::size_t button) const {
    const display::Rect r = layout_.buttonRect(button);
    const bool focused = button == focused_;
    // The focused button swaps ink and face, so it shows in reverse.
    const std::uint8_t ink = focused ? look::kBoxButtonFace : look::kBoxInk;
    const std::uint8_t face = focused ? look::kBoxInk : look::kBoxButtonFace;
    fillRow(cells, r.column, r.row, r.columns, ' ', ink, face);
    // The shadow row starts one column right of the button and one row below it, keeping the
    // button's width.
    fillRow(cells, r.column + 1, r.row + 1, r.columns, look::kUpperHalfBlock,
            look::kBoxButtonShadowInk, look::kBoxFace);
    putCell(cells, r.column + 1, r.row, look::kLessThan, ink, face);
    putCell(cells, r.right() - 2, r.row, look::kGreaterThan, ink, face);

    const AccessKeyCaption caption = splitAccessKey(layout_.buttons[button].caption);
    const int start = r.column + (r.columns - static_cast<int>(caption.shown.size())) / 2;
    // The caption is shown with its '&' removed; its access letter is then drawn again at its
    // offset in the access-key ink.
    putText(cells, start, r.row, caption.shown, ink, face);
    if (caption.accessAt)
        putCell(cells, start + static_cast<int>(*caption.accessAt), r.row,
                static_cast<std::uint8_t>(caption.shown[*caption.accessAt]), look::kBoxAccessInk,
                face);
}

WindowOutcome MessageBoxWindow::answer(std::size_t button) const {
    WindowOutcome outcome;
    outcome.answer = layout_.buttons[button].answer;
    return outcome;
}

WindowOutcome MessageBoxWindow::key(const KeyPress& k) {
    const std::size_t count = layout_.buttons.size();
    switch (keyIntent(k, true)) {
        case KeyIntent::FocusNext:
            // Tab moves round the ring of buttons: with Yes and No, Tab from No comes back to Yes.
            focused_ = wrapStep(focused_, 1, count);
            return {};
        case KeyIntent::FocusPrevious:
            focused_ = wrapStep(focused_, -1, count);
            return {};
        case KeyIntent::PressFocused:
            // Enter answers with whichever button has the focus, which a mouse press may have
            // moved.
            return answer(focused_);
        case KeyIntent::Cancel:
            // Only a box with a single OK may be dismissed: a question needs its answer.
            if (count == 1) return answer(0);
            return {};
        case KeyIntent::AccessKey:
            for (std::size_t b = 0; b < count; ++b)
                if (isAccessKey(layout_.buttons[b].caption, k.character)) return answer(b);
            return {};
        case KeyIntent::MenuBar:
        case KeyIntent::None:
            return {};
    }
    return {};
}

MessageBoxWindow::Target MessageBoxWindow::targetAt(int column, int row) const {
    for (std::size_t b = 0; b < layout_.buttons.size(); ++b)
        if (layout_.buttonRect(b).contains(column, row)) return b;
    return std::nullopt;
}

bool MessageBoxWindow::press(const Target& target) {
    // A press counts only on a button, and it moves the focus there at once, before the release.
    if (!target) return false;
    focused_ = *target;
    return true;
}

WindowOutcome MessageBoxWindow::release(const Target& target, const Target& pressedAt) {
    // The box answers only when the button comes up on the same button it went down on; sliding
    // off it before letting go answers nothing.
    if (!target || target != pressedAt) return {};
    return answer(*target);
}

WindowOutcome MessageBoxWindow::handle(const InputEvent& event) {
    if (const auto* k = std::get_if<KeyPress>(&event)) return key(*k);
    if (const auto* mouse = std::get_if<MouseEvent>(&event))
        return routeMouse<WindowOutcome>(*this, *mouse, pressed_);
    // Any other kind of event leaves the box unchanged.
    return {};
}

}  // namespace quipola::ui

/*
 * Paints into a cell grid the parts of a form that the window layer draws itself: the form's
 * border with its frame buttons and caption, picture-box frames and command buttons. Each function
 * writes over whatever cells it covers. Positions come from an already computed FrameLayout or
 * outer rectangle. Colours come from the control's description, with fixed fallbacks.
 */
#include "ui/form_painter.h"

#include <cstdint>
#include <optional>

#include "ui/button_caption.h"
#include "ui/cell_writer.h"
#include "ui/look.h"

namespace quipola::ui {

namespace {

// A stored colour keeps only its low four bits, a palette index from 0 to 15, so 23 becomes 7;
// kNoColour picks the fallback instead.
std::uint8_t colour(int value, std::uint8_t fallback) {
    return value == kNoColour ? fallback : static_cast<std::uint8_t>(value & 15);
}

// A frame button takes three cells, its mark between brackets; an absent button paints nothing.
void paintFrameButton(CellGrid& cells, const std::optional<display::Rect>& at, std::uint8_t mark) {
    if (!at) return;
    putCell(cells, at->column, at->row, '[', look::kFrameLine, look::kFrameBack);
    putCell(cells, at->column + 1, at->row, mark, look::kFrameMark, look::kFrameBack);
    putCell(cells, at->column + 2, at->row, ']', look::kFrameLine, look::kFrameBack);
}

}  // namespace

void paintFormFrame(CellGrid& cells, const ControlDescription& form, const FrameLayout& frame) {
    if (form.border == BorderStyle::None) return;
    const display::Rect& r = frame.outer;
    paintSingleLineFrame(cells, r, look::kFrameLine, look::kFrameBack);

    // The grip overwrites the bottom-right corner that the frame has just drawn, so it has to come
    // after the frame.
    if (form.border == BorderStyle::SizableSingleLine)
        putCell(cells, r.right() - 1, r.bottom() - 1, look::kBottomRight, look::kGripText,
                look::kGripBack);

    paintFrameButton(cells, frame.controlBox, look::kControlMenuMark);
    paintFrameButton(cells, frame.minimizeButton, look::kMinimizeMark);
    paintFrameButton(cells, frame.maximizeButton, look::kMaximizeMark);

    if (form.caption.empty()) return;
    // A blank either side parts the caption from the border line.
    const int length = static_cast<int>(form.caption.size());
    // With a 5-character caption at captionColumn 20, the blanks go to columns 19 and 25.
    putCell(cells, frame.captionColumn - 1, r.row, ' ', look::kCaptionText, look::kFrameBack);
    putText(cells, frame.captionColumn, r.row, form.caption, look::kCaptionText, look::kFrameBack);
    putCell(cells, frame.captionColumn + length, r.row, ' ', look::kCaptionText, look::kFrameBack);
}

void paintBoxFrame(CellGrid& cells, const display::Rect& outer, const ControlDescription& box,
                   bool focused) {
    if (box.border == BorderStyle::None) return;
    paintFrame(cells, outer, focused ? display::kDoubleLines : display::kSingleLines,
               colour(box.text, 0), colour(box.back, 7));
}

void paintButton(CellGrid& cells, const display::Rect& outer, const ControlDescription& button,
                 bool focused) {
    const std::uint8_t own = colour(button.back, 7);
    const std::uint8_t face = focused ? look::kFocusedButtonFace : own;
    // The focus swaps face and ink, so the button's own colour becomes the caption's colour on a
    // black face.
    const std::uint8_t ink = focused ? own : look::kButtonInk;

    for (int row = outer.row; row < outer.bottom(); ++row)
        fillRow(cells, outer.column, row, outer.columns, ' ', ink, face);
    if (outer.rows == 1) {
        putCell(cells, outer.column, outer.row, look::kLessThan, ink, face);
        putCell(cells, outer.right() - 1, outer.row, look::kGreaterThan, ink, face);
    }
    const CaptionPlacement placed = placeButtonCaption(button.caption, outer.columns);
    putText(cells, outer.column + placed.offset, outer.row, placed.shown, ink, face);
}

}  // namespace quipola::ui

/*
 * Works out where the parts of the form's frame lie from the form's stored position and size. The
 * frame buttons are placed leftwards from the top-right corner, maximize first and minimize to its
 * left.
 */
#include "ui/frame_layout.h"

namespace quipola::ui {

namespace {
constexpr int kFrameButtonColumns = 3;  // a mark between brackets
}  // namespace

FrameLayout layOutFrame(const ControlDescription& form) {
    FrameLayout layout;
    layout.outer = display::Rect{form.left, form.top, form.width, form.height};
    const int row = layout.outer.row;
    const int last = layout.outer.right() - 1;  // the top-right corner
    if (form.controlBox)
        layout.controlBox = display::Rect{layout.outer.column + 1, row, kFrameButtonColumns, 1};
    int right = last;
    if (form.maxButton) {
        right -= kFrameButtonColumns;
        layout.maximizeButton = display::Rect{right, row, kFrameButtonColumns, 1};
    }
    if (form.minButton) {
        right -= kFrameButtonColumns;
        layout.minimizeButton = display::Rect{right, row, kFrameButtonColumns, 1};
    }
    const int length = static_cast<int>(form.caption.size());
    // The caption is centred on the whole outer width, whatever buttons are present: a width of 40
    // and a 10-character caption give an offset of 15.
    layout.captionColumn = layout.outer.column + (layout.outer.columns - length) / 2;
    return layout;
}

}  // namespace quipola::ui
